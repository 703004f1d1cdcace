// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The checked-in solar-term tables (days and moments) are what the astronomy gives:
// every year, recomputed in slices (a sample of years in the sanitizer build, where it
// would be slow).

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "MomentTables.h"
#include "SolarTermYears.h"
#include "lunar/SolarTermMoments.h"
#include "lunar/SolarTermTable.h"

using namespace chncalendar;

namespace {

namespace table = lunar::solar_term_table;

constexpr int kSliceYears = 150;
constexpr int kSlices = (table::kYearCount + kSliceYears - 1) / kSliceYears;
// Under the sanitizers every slice recomputes only its first years.
constexpr int kYearsPerSlice = ASTRO_SANITIZER_BUILD ? 6 : kSliceYears;

class SolarTermTableTest : public testing::TestWithParam<int> {};

TEST_P(SolarTermTableTest, TableEqualsTheAstronomy) {
    const int first_year = table::kFirstYear + GetParam() * kSliceYears;
    const int last_year = std::min(first_year + kYearsPerSlice - 1, table::kLastYear);
    for (const astro::SolarTermYear& year : astro::ComputeSolarTermYears(first_year, last_year)) {
        ASSERT_EQ(astro::PackSolarTermYear(year), table::kYearWords[year.year - table::kFirstYear])
            << "year " << year.year << ": regenerate with the target regenerate_solar_terms";
        for (int term = 0; term < table::kTerms; ++term) {
            lunar::SolarTermMoment moment;
            ASSERT_TRUE(lunar::SolarTermMomentOf(year.year, term, moment));
            ASSERT_EQ(moment.moment.minutes, astro::TermMinute(year, term))
                << year.year << " term " << term << ": regenerate with the target regenerate_solar_terms";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, SolarTermTableTest, testing::Range(0, kSlices));

TEST(SolarTermTableLayoutTest, PackedDaysComeBackOut) {
    const int days[table::kTerms] = {5,   20,  34,  49,  64,  79,  94,  109, 125, 140, 156, 171,
                                     187, 203, 218, 234, 250, 265, 281, 296, 311, 326, 341, 355};
    std::uint64_t word = 0;
    ASSERT_TRUE(table::PackYear(days, word));
    int unpacked[table::kTerms];
    table::UnpackYear(word, unpacked);
    EXPECT_TRUE(std::equal(std::begin(days), std::end(days), std::begin(unpacked)));

    int too_far_apart[table::kTerms];
    std::copy(std::begin(days), std::end(days), too_far_apart);
    too_far_apart[3] -= 2;  // 13 days after the term before
    EXPECT_FALSE(table::PackYear(too_far_apart, word));
    int too_late_a_start[table::kTerms];
    std::copy(std::begin(days), std::end(days), too_late_a_start);
    too_late_a_start[0] = 16;
    EXPECT_FALSE(table::PackYear(too_late_a_start, word));
}

}  // namespace
