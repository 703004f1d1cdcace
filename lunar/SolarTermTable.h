// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The packed solar-term table: one 64-bit word per Gregorian year -849..2100, written
// into SolarTermTable.generated.cpp by tools/gen_solar_terms (see its README) from the
// astronomy, and read by SolarTerms.cpp. A word holds:
//   bits 0..3    the day of the year (0 = 1 January) of term 0, 小寒;
//   bits 4..49   for each term 1..23, its distance in days from the term before,
//                less 14, in two bits (the Sun takes 14.7 to 15.7 days per 15 degrees,
//                so the distances are 14, 15 or 16 days).
// A year is decoded from its own word alone, without walking the table.

#include <cstdint>

#include "lunar/CalendarRange.h"

namespace chncalendar::lunar::solar_term_table {

constexpr int kFirstYear = lunar::kFirstYear;
constexpr int kLastYear = lunar::kLastYear;
constexpr int kYearCount = kLastYear - kFirstYear + 1;
constexpr int kTerms = 24;

constexpr int kFirstTermBits = 4;
constexpr int kGapBits = 2;
constexpr int kShortestGap_days = 14;
constexpr int kLongestGap_days = kShortestGap_days + 2;

extern const std::uint64_t kYearWords[kYearCount];

// The 24 term days (days of the year, 0 = 1 January) of the year packed in `word`.
constexpr void UnpackYear(std::uint64_t word, int (&day_of_year)[kTerms]) {
    int day = static_cast<int>(word & ((1u << kFirstTermBits) - 1));
    word >>= kFirstTermBits;
    for (int term = 0; term < kTerms; ++term) {
        day_of_year[term] = day;
        day += kShortestGap_days + static_cast<int>(word & ((1u << kGapBits) - 1));
        word >>= kGapBits;
    }
}

// Packs the 24 term days of one year (days of the year, 0 = 1 January, in order);
// false when they do not fit the layout.
constexpr bool PackYear(const int (&day_of_year)[kTerms], std::uint64_t& word) {
    if (day_of_year[0] < 0 || day_of_year[0] >= (1 << kFirstTermBits)) return false;
    std::uint64_t packed = static_cast<std::uint64_t>(day_of_year[0]);
    for (int term = 1; term < kTerms; ++term) {
        const int gap_days = day_of_year[term] - day_of_year[term - 1];
        if (gap_days < kShortestGap_days || gap_days > kLongestGap_days) return false;
        packed |= static_cast<std::uint64_t>(gap_days - kShortestGap_days)
                  << (kFirstTermBits + kGapBits * (term - 1));
    }
    word = packed;
    return true;
}

}  // namespace chncalendar::lunar::solar_term_table
