// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Gregorian (proleptic, astronomical years) to Chinese lunar date and back, for the
// years -849..2100. The months come from the reference data in data/, packed into
// LunarMonthTable.generated.cpp by tools/gen_lunar_months (layout in
// LunarMonthTable.h). Safe to call from several threads.
#include <cstdint>

#include "lunar/CalendarRange.h"

namespace chncalendar::lunar {

struct LunarDate {
    int year = 0;    // Gregorian year in which this lunar year's 正月初一 falls (see data/README.md)
    int month = 0;   // 1..12; a leap month carries the number of the month it follows
    int day = 0;     // 1..30
    bool leap = false;
};

// True and fills `out` for a valid date of the years -849..2100; otherwise false and
// `out` is left untouched.
bool GregorianToLunar(int year, int month, int day, LunarDate& out);

// The same for day number `dayNumber` (days since 1899-12-30, CivilDay.h), a day of
// kFirstCoveredDay..kLastCoveredDay.
bool LunarDateOfDay(std::int64_t dayNumber, LunarDate& out);

// The Gregorian date of a lunar date; false when no such lunar date exists
// (a leap month the year lacks, a 30th of a 29-day month, outside -849..2100).
// "Outside" means a Gregorian date outside the years -849..2100, so every date this
// answers goes back through GregorianToLunar to the same lunar date.
bool LunarToGregorian(const LunarDate& lunar, int& year, int& month, int& day);

// The days of month `month` (1..12, `leap` for the leap month after it) of lunar year
// `year`: 29 or 30, and 28 for the last month of 236, which the calendar reform of 237
// cut short; 0 when that year has no such month or lies outside the table.
int LunarMonthLength(int year, int month, bool leap);

}  // namespace chncalendar::lunar
