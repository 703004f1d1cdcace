// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Which festival falls on a day, by the rules of the Gregorian and the lunar
// festivals; their names are lunar/Names.h's.
#include "lunar/CivilDay.h"
#include "lunar/Names.h"

namespace chncalendar::calendar::festivals {

// Two sets of Gregorian festivals.
enum class FestivalSet {
    // The calendar control's table (and chncal facts'): eighteen festivals on their
    // days in every year, 老人节 on 10-06 and 万圣节 on 10-31 among them.
    EveryYear,
    // 万年历's: each festival from the year it was first kept, every date checked
    // against a source (Festivals.cpp).
    SinceFirstKept,
};

// The Gregorian festival of a day written `written` (the month and day of the
// calendar it is shown in: 圣诞节 falls on the Julian 25 December before the reform
// when the Julian calendar is shown) that is a `weekday` (0 Sunday .. 6 Saturday).
lunar::Festival GregorianFestival(FestivalSet set, const lunar::civil::Date& written, int weekday);

// The lunar festival of a lunar month and day; `eveOfNewYear` says the next day is
// 正月初一 (除夕, also at the end of a leap twelfth month). A leap month keeps the
// festivals of its number.
lunar::Festival LunarFestival(int lunarMonth, int lunarDay, bool eveOfNewYear);

// No lunar month is shorter than this (the twelfth month of 236, cut short by a
// calendar reform, has 28 days; every other month has 29 or 30), so an earlier day of
// the twelfth month can never be 除夕 and needs no look at the next day.
constexpr int kShortestLunarMonth_days = 28;

}  // namespace chncalendar::calendar::festivals
