// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/LunarDate.h"

#include "lunar/CivilDay.h"
#include "lunar/LunarMonthTable.h"

namespace chncalendar::lunar {

namespace {

using namespace table;

// Table year holding `dayNumber`. Year starts lie within kMaxStartCorrection (< 1 year)
// after the mean year's, so the guess from the mean year length is at most one year
// off either way: one step back if the guessed year starts later, one step on if the
// next one has begun. Comparisons, no loops, so no branch to mispredict.
int YearIndexOf(int dayNumber) {
    int index = static_cast<int>(static_cast<std::uint32_t>(dayNumber - kLunarTableBaseDay) * 400u / 146097u);
    if (index > kLunarYearCount - 1) index = kLunarYearCount - 1;
    index -= dayNumber < StartOfYear(index) ? 1 : 0;
    index += dayNumber >= StartOfYear(index + 1) ? 1 : 0;
    return index;
}

// Position of the month holding the day `dayOfYear` (0-based) of a year. Months have
// 29 or 30 days, so the position is dayOfYear / 30 or the one after it.
int MonthPositionOf(std::uint32_t word, int dayOfYear) {
    const int guess = dayOfYear / 30;
    return guess + (MonthOffset(word, guess + 1) <= dayOfYear ? 1 : 0);
}

// One lunar month as day numbers [first, end), with its date on the first day.
struct MonthSpan {
    int first = 0;
    int end = 0;  // empty until the first lookup
    LunarDate firstDate;
};

MonthSpan MonthHolding(int dayNumber) {
    const int index = YearIndexOf(dayNumber);
    const std::uint32_t word = kLunarYearWords[index];
    const int yearStart = StartOfYear(index);
    const int nextYearStart = StartOfYear(index + 1);
    const int position = MonthPositionOf(word, dayNumber - yearStart);
    const MonthName name = MonthAt(word, position);
    MonthSpan span;
    span.first = yearStart + MonthOffset(word, position);
    span.end = yearStart + MonthEndOffset(word, position, nextYearStart - yearStart);
    span.firstDate = {kLunarTableFirstLabel + index, name.number, 1, name.leap};
    return span;
}

// Callers mostly ask for day after day (a month grid, a table of days), so each thread
// keeps the month of its last answer and answers from it while the days stay inside.
thread_local MonthSpan lastMonth;

}  // namespace

bool GregorianToLunar(int year, int month, int day, LunarDate& out) {
    if (year < kFirstYear || year > kLastYear || !civil::IsDate(year, month, day)) return false;
    return LunarDateOfDay(civil::DaysFromCivil(year, month, day), out);
}

bool LunarDateOfDay(std::int64_t dayNumber, LunarDate& out)
{
    if (!IsCoveredDay(dayNumber)) return false;
    const int day = static_cast<int>(dayNumber);
    MonthSpan& span = lastMonth;
    if (day < span.first || day >= span.end) span = MonthHolding(day);
    out = span.firstDate;
    out.day = day - span.first + 1;
    return true;
}

}  // namespace chncalendar::lunar
