// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The 黄历 of a day as numbers: what its stems-branches, its solar month (月建, the
// branch of the month that begins on each 节, the whole 节 day in the new month) and
// its day number give by the classical rules (AlmanacRules.h), and the row of the
// classical month table (AlmanacMonthTable.h) that holds its 宜, 忌 and spirits. The
// names of every index are in AlmanacNames.h and are applied where the almanac is
// shown. Table lookups only; safe to call from several threads.
#include <cstdint>
#include <span>

#include "lunar/AlmanacRules.h"

namespace chncalendar::lunar::almanac {

struct DayAlmanac {
    std::int8_t yearStemBranch = 0;   // 0..59, the year of the solar terms (changes on 立春)
    std::int8_t monthStemBranch = 0;  // 0..59, the solar month; its branch (% 12) is the 月建
    std::int8_t dayStemBranch = 0;    // 0..59
    std::int8_t officer = 0;          // 建除: 0 建 .. 11 闭
    std::int8_t dutyGod = 0;          // 值神: 0 青龙 .. 11 勾陈 (黄道 by IsYellowPath)
    std::int8_t lodge = 0;            // 二十八宿: 0 角 .. 27 轸 (吉 by IsAuspiciousLodge)
    std::int8_t clash = 0;            // 冲: the stems-branches 0..59 the day clashes with; its animal is clash % 12
    std::int8_t shaDirection = 0;     // 煞: a direction of AlmanacRules.h (正东, 正南, 正西 or 正北)
    std::int8_t fetusPlace = 0;       // 胎神: 0 占门碓 .. 29 占房床
    std::int8_t fetusDirection = 0;   // 胎神: 0 外东南 .. 11 外正东
    std::int8_t joyGod = 0;           // 喜神, a direction
    std::int8_t fortuneGod = 0;       // 福神, a direction
    std::int8_t wealthGod = 0;        // 财神, a direction
    std::int8_t yangNobleGod = 0;     // 阳贵神, a direction
    std::int8_t yinNobleGod = 0;      // 阴贵神, a direction
    std::int8_t firstHourStemBranch = 0;  // the 子 hour's stems-branches (五鼠遁); hour h has (first + h) % 60
    std::int8_t firstHourDutyGod = 0;     // the 子 hour's 值神; hour h has (first + h) % 12
    std::uint16_t auspiciousHours = 0;    // bit h (0 子 .. 11 亥) set for a 吉 (黄道) hour
    std::int16_t monthTableRow = 0;       // 0..719: the row of the month table (宜, 忌, spirits)

    friend bool operator==(const DayAlmanac&, const DayAlmanac&) = default;
};

// The almanac of day number `dayNumber` (days since 1899-12-30, lunar/CivilDay.h):
// true and `out` for a day of -0849-01-01..2100-12-31, where the solar terms are
// known; otherwise false and `out` is left untouched.
bool AlmanacOfDay(std::int64_t dayNumber, DayAlmanac& out);

// The same from the day's numbers, for a caller that has them already: its day number
// and the stems-branches (0..59) of its year, solar month and day, as lunar/StemsBranches.h
// gives them. Any int is read mod 60.
DayAlmanac AlmanacOf(std::int64_t dayNumber, int yearStemBranch, int monthStemBranch, int dayStemBranch);

// The twelve double hours of the day, `hour` 0 子 (23–1 时) .. 11 亥 (21–23 时).
constexpr int HourStemBranch(const DayAlmanac& day, int hour)
{
    return (day.firstHourStemBranch + hour) % 60;
}
constexpr int HourDutyGod(const DayAlmanac& day, int hour)
{
    return (day.firstHourDutyGod + hour) % 12;
}
constexpr bool IsAuspiciousHour(const DayAlmanac& day, int hour)
{
    return hour >= 0 && hour < kHourCount && (day.auspiciousHours >> hour & 1u) != 0;
}
constexpr int HourClash(const DayAlmanac& day, int hour)
{
    return ClashOf(HourStemBranch(day, hour));
}

// The lists of the month table; 宜 and 忌 hold activities (AlmanacNames' ActivityName),
// the spirits hold spirits (SpiritName).
enum class WordList { Yi, Ji, AuspiciousSpirits, InauspiciousSpirits };
constexpr bool HoldsActivities(WordList list)
{
    return list == WordList::Yi || list == WordList::Ji;
}

// The word indices of one list of month-table row `row` (DayAlmanac::monthTableRow), in
// the table's order; empty for a row outside 0..719.
std::span<const std::uint8_t> MonthTableWords(int row, WordList list);

}  // namespace chncalendar::lunar::almanac
