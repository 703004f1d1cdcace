// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// GetHoliday and GetLunarHoliday: the festival of a day as text.
#include "calendar/FestivalText.h"

#include <string>

#include "calendar/Festivals.h"
#include "lunar/LunarDate.h"
#include "lunar/Names.h"

namespace lunar = chncalendar::lunar;
namespace festivals = chncalendar::calendar::festivals;

namespace {

// True when the Gregorian day after (year, month, day) is 正月初一.
bool NextDayIsLunarNewYear(int year, int month, int day)
{
    if (!IsValidDate(year, month, day)) return false;
    lunar::LunarDate next;
    return lunar::LunarDateOfDay(lunar::civil::DaysFromCivil(year, month, day) + 1, next) && next.month == 1 &&
        next.day == 1;
}

}  // namespace

std::string GetHoliday(int dayOfMonth, TDateTime date) {
    int year = 0, month = 0, day = 0;
    if (!TryDecodeDate(date, year, month, day)) return {};
    // A weekday rule needs the weekday of the day asked about, which must be a date.
    const int weekday = IsValidDate(year, month, dayOfMonth)
        ? lunar::civil::WeekdayOfDayNumber(lunar::civil::DaysFromCivil(year, month, dayOfMonth))
        : -1;
    const lunar::Festival festival =
        festivals::GregorianFestival(festivals::FestivalSet::EveryYear, {year, month, dayOfMonth}, weekday);
    return std::string(lunar::FestivalName(festival));
}

std::string GetLunarHoliday(int lunarMonth, int lunarDay, TDateTime date) {
    int year = 0, month = 0, day = 0;
    TryDecodeDate(date, year, month, day);  // an undecodable date only rules out 除夕
    const bool eve =
        lunarMonth == 12 && lunarDay >= festivals::kShortestLunarMonth_days && NextDayIsLunarNewYear(year, month, day);
    return std::string(lunar::FestivalName(festivals::LunarFestival(lunarMonth, lunarDay, eve)));
}
