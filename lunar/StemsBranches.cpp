// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/StemsBranches.h"

#include "lunar/CalendarRange.h"
#include "lunar/CivilDay.h"
#include "lunar/SolarTerms.h"

namespace chncalendar::lunar {

namespace {

int FloorMod(std::int64_t a, int n)
{
    const auto r = static_cast<int>(a % n);
    return r < 0 ? r + n : r;
}

bool IsCovered(int year, int month, int day) {
    return year >= kFirstYear && year <= kLastYear && civil::IsDate(year, month, day);
}

// The month of the solar calendar behind the stems and branches: it begins on a
// sectional term, and its year begins on 立春.
struct SectionalMonth {
    int year;     // changes on 立春 (so January belongs to the year before)
    int ordinal;  // 0 the 寅 month (from 立春) .. 10 the 子 month (from 大雪), 11 the 丑 month (from 小寒)
};

// False when the term table does not cover the date.
bool SectionalMonthOf(int year, int month, int day, SectionalMonth& out) {
    // Gregorian month M holds one sectional term, term 2(M-1) counted from 小寒:
    // 小寒 in January, 立春 in February, ..., 大雪 in December.
    int termMonth = 0, termDay = 0;
    if (!SolarTermDate(year, 2 * (month - 1), termMonth, termDay)) return false;
    const bool termReached = month * 100 + day >= termMonth * 100 + termDay;
    out.ordinal = (month + (termReached ? 10 : 9)) % 12;
    out.year = month > 2 || (month == 2 && termReached) ? year : year - 1;
    return true;
}

// The 寅 month of year y has the index 12 * (y mod 5) + 14 (mod 60): a year whose stem
// is 甲 or 己 (2024: y mod 5 = 4) begins with 丙寅 (2), and each year after it moves
// the months on by 12 (戊寅, 庚寅, 壬寅, 甲寅).
constexpr int kMonthCycleOffset = 14;
// 1899-12-30, day number 0, was a 壬申 day (8).
constexpr int kDayCycleOffset = 8;
// 4 CE was a 甲子 year.
constexpr int kYearCycleOffset = -4;

int MonthIndexOf(const SectionalMonth& sectional)
{
    return FloorMod(12 * FloorMod(sectional.year, 5) + sectional.ordinal + kMonthCycleOffset, 60);
}

}  // namespace

Pillars PillarsOfDay(int year, int month, int day)
{
    SectionalMonth sectional{};
    if (!IsCovered(year, month, day) || !SectionalMonthOf(year, month, day, sectional)) return {};
    return {StemBranchOfYear(sectional.year), MonthIndexOf(sectional),
            StemBranchOfDayNumber(civil::DaysFromCivil(year, month, day))};
}

int YearStemBranchIndex(int year, int month, int day)
{
    return PillarsOfDay(year, month, day).year;
}
int MonthStemBranchIndex(int year, int month, int day)
{
    return PillarsOfDay(year, month, day).month;
}

int DayStemBranchIndex(int year, int month, int day) {
    if (!IsCovered(year, month, day)) return -1;
    return StemBranchOfDayNumber(civil::DaysFromCivil(year, month, day));
}

int StemBranchOfYear(int year)
{
    return FloorMod(std::int64_t{year} + kYearCycleOffset, 60);
}

int StemBranchOfDayNumber(std::int64_t dayNumber)
{
    // Shifted by a whole number of cycles so that any day number stays in range.
    return FloorMod(dayNumber % 60 + kDayCycleOffset, 60);
}

int AnimalIndex(int lunarYear) { return FloorMod(FloorMod(lunarYear, 12) - 4, 12); }

}  // namespace chncalendar::lunar
