// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The classical month table of the almanac (宜, 忌, 吉神宜趋, 凶煞宜忌 by the solar
// month's branch and the day's stems-branches), packed from data/almanac_month_table.tsv
// into AlmanacMonthTable.generated.cpp by tools/gen_almanac. Its words are the file's,
// as they stand.
//
// Rows: 720, row = 60 * (month ordinal: 0 寅 .. 10 子, 11 丑) + day stems-branches
// (0 甲子 .. 59 癸亥), in the file's order. The bytes of a row are
// kRowBytes[kRowStart[row]] .. kRowBytes[kRowStart[row + 1] - 1]:
//   byte 0, 1, 2   the number of words of 宜, of 忌 and of 吉神宜趋;
//   then           the words of 宜 and then of 忌, as indices into kActivityWords;
//   then           the words of 吉神宜趋 and then of 凶煞宜忌 (to the row's end), as
//                  indices into kSpiritWords.
// Each vocabulary holds every word once, in the order of its first use in the file.
#include <cstdint>
#include <string_view>

namespace chncalendar::lunar::almanac_month_table {

constexpr int kRowCount = 720;
constexpr int kCountBytes = 3;
constexpr int kLargestVocabulary = 256;  // a word index is one byte

extern const std::string_view kActivityWords[];
extern const int kActivityWordCount;
extern const std::string_view kSpiritWords[];
extern const int kSpiritWordCount;
extern const std::uint16_t kRowStart[kRowCount + 1];
extern const std::uint8_t kRowBytes[];

// The row of a solar month's branch (0 子 .. 11 亥) and a day's stems-branches.
constexpr int RowOf(int monthBranch, int dayStemBranch)
{
    return 60 * ((monthBranch + 10) % 12) + dayStemBranch;
}
static_assert(RowOf(2, 0) == 0 && RowOf(1, 59) == kRowCount - 1 && RowOf(0, 0) == 600);

}  // namespace chncalendar::lunar::almanac_month_table
