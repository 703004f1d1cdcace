#pragma once
// Indices 0..59 in the sexagenary cycle (0 甲子 .. 59 癸亥) of a Gregorian date's
// year, month and day. The year and month change on the sectional solar terms
// (the year on 立春). Dates the tables don't cover give -1.

namespace lunar {

int YearStemBranchIndex(int year, int month, int day);
int MonthStemBranchIndex(int year, int month, int day);
int DayStemBranchIndex(int year, int month, int day);

// Zodiac animal of a lunar year: (year - 4) mod 12, 0 鼠 .. 11 猪.
int AnimalIndex(int lunarYear);

// Western constellation of a month and day, 0 白羊 .. 11 双鱼; -1 for a date no
// range holds (month or day out of range).
int ConstellationIndex(int month, int day);

}  // namespace lunar
