// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Indices 0..59 in the sexagenary cycle (0 甲子 .. 59 癸亥) of a Gregorian date's
// year, month and day. The year and month change on the sectional solar terms
// (the year on 立春); years <= 0 continue the cycles. An invalid date or a year
// outside -849..2100 (where the solar terms end) gives -1.
#include <cstdint>

namespace chncalendar::lunar {

int YearStemBranchIndex(int year, int month, int day);
int MonthStemBranchIndex(int year, int month, int day);
int DayStemBranchIndex(int year, int month, int day);

// The three at once, from one look at the solar terms: the pillars of the year, the
// month and the day (年柱 月柱 日柱); all -1 where the indices above are.
struct Pillars {
    int year = -1;
    int month = -1;
    int day = -1;
};
Pillars PillarsOfDay(int year, int month, int day);

// The index of a year counted by number: (year - 4) mod 60 for any int (4 CE was a
// 甲子 year). A lunar year, counted from its 正月初一, is named by it; so is the year
// of the solar terms, counted from 立春, which YearStemBranchIndex finds for a date.
int StemBranchOfYear(int year);

// The index of day number `dayNumber` (days since 1899-12-30, CivilDay.h), any day.
int StemBranchOfDayNumber(std::int64_t dayNumber);

// Zodiac animal of a lunar year: (year - 4) mod 12 (floored, so any int), 0 鼠 .. 11 猪.
int AnimalIndex(int lunarYear);

}  // namespace chncalendar::lunar
