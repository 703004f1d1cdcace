// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/Almanac.h"

#include <array>

#include "lunar/AlmanacMonthTable.h"
#include "lunar/CalendarRange.h"
#include "lunar/CivilDay.h"
#include "lunar/SolarTerms.h"
#include "lunar/StemsBranches.h"

namespace chncalendar::lunar::almanac {

namespace {

// Bit h set for each 黄道 hour of a day, by the 值神 of its 子 hour (DutyGodOf).
constexpr std::array<std::uint16_t, 12> kAuspiciousHoursByFirstDutyGod = [] {
    std::array<std::uint16_t, 12> masks{};
    for (int first = 0; first < 12; ++first)
        for (int hour = 0; hour < kHourCount; ++hour)
            if (IsYellowPath((first + hour) % 12)) masks[static_cast<std::size_t>(first)] |= 1u << hour;
    return masks;
}();

// What the day's stems-branches alone decide, for each of the 60; the month, the year
// and the day number fill in the rest.
constexpr DayAlmanac OfDayStemBranch(int dayStemBranch)
{
    const int dayStem = StemOf(dayStemBranch), dayBranch = BranchOf(dayStemBranch);
    DayAlmanac day;
    day.dayStemBranch = static_cast<std::int8_t>(dayStemBranch);
    day.clash = static_cast<std::int8_t>(ClashOf(dayStemBranch));
    day.shaDirection = static_cast<std::int8_t>(ShaDirectionOf(dayBranch));
    day.fetusPlace = static_cast<std::int8_t>(FetusPlaceOf(dayStemBranch));
    day.fetusDirection = static_cast<std::int8_t>(FetusDirectionOf(dayStemBranch));
    day.joyGod = static_cast<std::int8_t>(JoyGodDirection(dayStem));
    day.fortuneGod = static_cast<std::int8_t>(FortuneGodDirection(dayStem));
    day.wealthGod = static_cast<std::int8_t>(WealthGodDirection(dayStem));
    day.yangNobleGod = static_cast<std::int8_t>(YangNobleGodDirection(dayStem));
    day.yinNobleGod = static_cast<std::int8_t>(YinNobleGodDirection(dayStem));
    day.firstHourStemBranch = static_cast<std::int8_t>(FirstHourStemBranch(dayStem));
    day.firstHourDutyGod = static_cast<std::int8_t>(DutyGodOf(dayBranch, 0));
    day.auspiciousHours = kAuspiciousHoursByFirstDutyGod[static_cast<std::size_t>(day.firstHourDutyGod)];
    return day;
}

constexpr std::array<DayAlmanac, 60> kByDayStemBranch = [] {
    std::array<DayAlmanac, 60> days{};
    for (int i = 0; i < 60; ++i) days[static_cast<std::size_t>(i)] = OfDayStemBranch(i);
    return days;
}();

}  // namespace

namespace {

// An index of the sexagenary cycle, read mod 60; the callers' indices are in range.
int InCycle(int stemBranch)
{
    return static_cast<unsigned>(stemBranch) < 60u ? stemBranch : FloorMod(stemBranch, 60);
}

}  // namespace

DayAlmanac AlmanacOf(std::int64_t dayNumber, int yearStemBranch, int monthStemBranch, int dayStemBranch)
{
    DayAlmanac day = kByDayStemBranch[static_cast<std::size_t>(InCycle(dayStemBranch))];
    day.yearStemBranch = static_cast<std::int8_t>(InCycle(yearStemBranch));
    day.monthStemBranch = static_cast<std::int8_t>(InCycle(monthStemBranch));
    const int monthBranch = BranchOf(day.monthStemBranch), dayBranch = BranchOf(day.dayStemBranch);
    day.officer = static_cast<std::int8_t>(OfficerOf(monthBranch, dayBranch));
    day.dutyGod = static_cast<std::int8_t>(DutyGodOf(monthBranch, dayBranch));
    day.lodge = static_cast<std::int8_t>(LodgeOf(dayNumber));
    day.monthTableRow = static_cast<std::int16_t>(almanac_month_table::RowOf(monthBranch, day.dayStemBranch));
    return day;
}

namespace {

// Days that share their year and solar month: the part of a Gregorian month before its
// 节, or the part from it on. A walk through the days (chncal almanac, a month page)
// reads the numbers from the days it is in; only a day outside them looks up the
// terms, of its own Gregorian year alone. Per thread, so no locking.
struct SolarMonthDays {
    std::int64_t first = 1, last = 0;  // none yet
    int yearStemBranch = 0, monthStemBranch = 0;
    int firstDayStemBranch = 0;
};

// For a day of the term table's years.
SolarMonthDays SolarMonthOf(std::int64_t dayNumber)
{
    const civil::Date date = civil::CivilFromDays(dayNumber);
    SolarMonthDays days;
    days.yearStemBranch = YearStemBranchIndex(date.year, date.month, date.day);
    days.monthStemBranch = MonthStemBranchIndex(date.year, date.month, date.day);
    // Gregorian month M holds the 节 2 (M - 1), counted from 小寒.
    int termMonth = 0, termDay = 0;
    SolarTermDate(date.year, 2 * (date.month - 1), termMonth, termDay);
    const std::int64_t sectionalDay = civil::DaysFromCivil(date.year, termMonth, termDay);
    const std::int64_t monthStart = dayNumber - (date.day - 1);
    if (dayNumber >= sectionalDay) {
        days.first = sectionalDay;
        days.last = monthStart + civil::MonthLength(date.year, date.month) - 1;
    } else {
        days.first = monthStart;
        days.last = sectionalDay - 1;
    }
    days.firstDayStemBranch =
        FloorMod(DayStemBranchIndex(date.year, date.month, date.day) - (dayNumber - days.first), 60);
    return days;
}

}  // namespace

bool AlmanacOfDay(std::int64_t dayNumber, DayAlmanac& out)
{
    if (!IsCoveredDay(dayNumber)) return false;
    thread_local SolarMonthDays month;
    if (dayNumber < month.first || dayNumber > month.last) month = SolarMonthOf(dayNumber);
    const int dayStemBranch = (month.firstDayStemBranch + static_cast<int>(dayNumber - month.first)) % 60;
    out = AlmanacOf(dayNumber, month.yearStemBranch, month.monthStemBranch, dayStemBranch);
    return true;
}

std::span<const std::uint8_t> MonthTableWords(int row, WordList list)
{
    namespace table = almanac_month_table;
    if (row < 0 || row >= table::kRowCount) return {};
    const std::uint8_t* bytes = table::kRowBytes + table::kRowStart[row];
    const std::uint8_t* end = table::kRowBytes + table::kRowStart[row + 1];
    const std::uint8_t* words = bytes + table::kCountBytes;
    const int which = static_cast<int>(list);
    for (int before = 0; before < which; ++before) words += bytes[before];
    return {words, which < table::kCountBytes ? words + bytes[which] : end};
}

}  // namespace chncalendar::lunar::almanac
