// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Lunar date to Gregorian: the year's word of the packed month table gives where each
// month starts; the month's position is found by its number and leap flag.
#include "lunar/CivilDay.h"
#include "lunar/LunarDate.h"
#include "lunar/LunarMonthTable.h"

namespace chncalendar::lunar {

namespace {

using namespace table;

// Position of month (number, leap) in a year of `yearLength` days, or -1 when the year
// has no such month. A year has at most 13 months.
int PositionOf(std::uint32_t word, int yearLength, int number, bool leap) {
    for (int position = 0; position < kMaxPositions && MonthOffset(word, position) < yearLength; ++position) {
        const MonthName name = MonthAt(word, position);
        if (name.number == number && name.leap == leap) return position;
    }
    return -1;
}

// The first day (a day number) and the length of month (number, leap) of lunar year
// `year`; false when the table has no such month. A year's last month ends where the
// next year begins, which makes the month of the reform of 237 (from 0237-01-15) 28
// days long.
bool MonthSpan(int year, int number, bool leap, int& firstDay, int& length)
{
    if (year < kLunarTableFirstLabel || year >= kLunarTableFirstLabel + kLunarYearCount) return false;
    const int index = year - kLunarTableFirstLabel;
    const std::uint32_t word = kLunarYearWords[index];
    const int yearStart = StartOfYear(index);
    const int yearLength = StartOfYear(index + 1) - yearStart;
    const int position = PositionOf(word, yearLength, number, leap);
    if (position < 0) return false;
    firstDay = yearStart + MonthOffset(word, position);
    length = yearStart + MonthEndOffset(word, position, yearLength) - firstDay;
    return true;
}

}  // namespace

int LunarMonthLength(int year, int month, bool leap)
{
    int firstDay = 0, length = 0;
    return MonthSpan(year, month, leap, firstDay, length) ? length : 0;
}

bool LunarToGregorian(const LunarDate& lunar, int& year, int& month, int& day)
{
    int firstDay = 0, length = 0;
    if (!MonthSpan(lunar.year, lunar.month, lunar.leap, firstDay, length)) return false;
    if (lunar.day < 1 || lunar.day > length) return false;
    const civil::Date date = civil::CivilFromDays(firstDay + lunar.day - 1);
    if (date.year < kFirstYear || date.year > kLastYear) return false;
    year = date.year;
    month = date.month;
    day = date.day;
    return true;
}

}  // namespace chncalendar::lunar
