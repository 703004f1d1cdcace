#pragma once
// The packed solar-term table: one 64-bit word per Gregorian year -849..2100, written
// into SolarTermTable.generated.cpp by tools/gen_solar_terms (see its README) from the
// astronomy, and read by SolarTerms.cpp. A word holds:
//   bits 0..3    the day of the year (0 = 1 January) of term 0, 小寒;
//   bits 4..49   for each term 1..23, its distance in days from the term before,
//                less 14, in two bits (the Sun takes 14.7 to 15.7 days per 15 degrees,
//                so the distances are 14, 15 or 16 days).
// Any one term is decoded from its year's word alone, without walking the table.

#include <bit>
#include <cstdint>

namespace lunar::solar_term_table {

constexpr int kFirstYear = -849;
constexpr int kLastYear = 2100;
constexpr int kYearCount = kLastYear - kFirstYear + 1;
constexpr int kTerms = 24;

constexpr int kFirstTermBits = 4;
constexpr int kGapBits = 2;
constexpr int kShortestGap_days = 14;
constexpr int kLongestGap_days = kShortestGap_days + 2;

extern const std::uint64_t kYearWords[kYearCount];

// Day of the year (0 = 1 January) of term `term` (0..23) of the year packed in `word`.
constexpr int TermDayOfYear(std::uint64_t word, int term) {
    constexpr std::uint64_t kLowBitOfEachGap = 0x5555555555555555ull;
    const std::uint64_t first_day = word & ((1u << kFirstTermBits) - 1);
    const std::uint64_t gaps = (word >> kFirstTermBits) & ((std::uint64_t{1} << (kGapBits * term)) - 1);
    const int gap_excess_days = std::popcount(gaps & kLowBitOfEachGap) +
                                2 * std::popcount(gaps & (kLowBitOfEachGap << 1));
    return static_cast<int>(first_day) + kShortestGap_days * term + gap_excess_days;
}

// The days between term `term` (0..22) and the term after it.
constexpr int GapAfterTerm_days(std::uint64_t word, int term) {
    return kShortestGap_days +
           static_cast<int>((word >> (kFirstTermBits + kGapBits * term)) & ((1u << kGapBits) - 1));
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

}  // namespace lunar::solar_term_table
