// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The lunar months of data/lunar_months.tsv, one 32-bit word per lunar year
// (LunarMonthTable.generated.cpp and .h, written by tools/gen_lunar_months). Lunar
// year i of the table has the label kLunarTableFirstLabel + i; a last word closes the
// final year.
//
// A year's months are its "positions" 0, 1, 2, ... in order. Word layout:
//   bits  0..12  month length at each position: 1 = 30 days, 0 = 29 (a year's last
//                month ends where the next year begins, which is how the reform
//                month of 28 days in 0237-01 is held)
//   bits 13..16  position of the leap month, 0 for none (it repeats the number before it)
//   bits 17..20  a month number the year skips, 0 for none (the reforms of 8 and 237)
//   bits 21..31  first day of the year, as a correction to the mean year (see YearStart)
// The table starts in lunar month 11 of -850; that year's earlier months, which no
// supported date reaches, stand in the word as months of 29 days.
#include <cstdint>

#include "lunar/LunarMonthTable.generated.h"

namespace chncalendar::lunar::table {

extern const std::uint32_t kLunarYearWords[kLunarYearCount + 1];

constexpr int kLeapShift = 13, kSkipShift = 17, kStartShift = 21;
constexpr std::uint32_t kFourBits = 0xF;
constexpr std::uint32_t kLongBitsMask = 0x1FFF;
constexpr std::uint32_t kStartMask = 0x7FF;
// Largest start correction the generator writes. Below a year, it keeps a guess of a
// day's year from the mean year length within one year of the truth (LunarDate.cpp).
constexpr int kMaxStartCorrection = 364;
constexpr int kMaxPositions = 13;

// Whole days in `index` mean Gregorian years (146097 days per 400 years); exact in
// 32 bits for the few thousand years of the table.
constexpr int MeanYearsDays(int index) {
    return static_cast<int>(static_cast<std::uint32_t>(index) * 146097u / 400u);
}

// Day number of the first day of table year `index`: the base plus whole mean
// Gregorian years plus the word's correction (0..kMaxStartCorrection days).
constexpr int YearStart(std::uint32_t word, int index, int baseDay) {
    return baseDay + MeanYearsDays(index) + static_cast<int>((word >> kStartShift) & kStartMask);
}

// Day number of the first day of table year `index` (0..kLunarYearCount; the last
// word closes the final year).
inline int StartOfYear(int index)
{
    return YearStart(kLunarYearWords[index], index, kLunarTableBaseDay);
}

// Bits set in a 13-bit field. Spelled out because std::popcount becomes a library call
// on processors the build cannot assume a popcount instruction for.
constexpr int CountBits13(std::uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x5555u);
    bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
    bits = (bits + (bits >> 4)) & 0x0F0Fu;
    return static_cast<int>((bits + (bits >> 8)) & 0x1Fu);
}

// Days from the year's first day to the first day of the month at `position`.
constexpr int MonthOffset(std::uint32_t word, int position) {
    const std::uint32_t longBefore = word & kLongBitsMask & ((1u << position) - 1u);
    return 29 * position + CountBits13(longBefore);
}

// Days from the year's first day to the day after the month at `position`, in a year
// of `yearLength` days: a year's last month ends where the next year begins.
constexpr int MonthEndOffset(std::uint32_t word, int position, int yearLength)
{
    const int end = MonthOffset(word, position + 1);
    return end < yearLength ? end : yearLength;
}

struct MonthName {
    int number;  // 1..12
    bool leap;
};

// Number and leap flag of the month at `position`.
constexpr MonthName MonthAt(std::uint32_t word, int position) {
    const int leapPosition = static_cast<int>((word >> kLeapShift) & kFourBits);
    const int skipped = static_cast<int>((word >> kSkipShift) & kFourBits);
    const bool afterLeap = leapPosition != 0 && position >= leapPosition;
    int number = position + 1 - (afterLeap ? 1 : 0);
    if (skipped != 0 && number >= skipped) ++number;
    return {number, leapPosition != 0 && position == leapPosition};
}

}  // namespace chncalendar::lunar::table
