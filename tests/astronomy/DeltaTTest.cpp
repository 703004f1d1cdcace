// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Delta T by the Espenak-Meeus polynomials: the values the polynomials were fitted to,
// and the joins between them (a mistyped coefficient shows as a jump).

#include <gtest/gtest.h>

#include "DeltaT.h"

using namespace chncalendar;

namespace {

TEST(DeltaTTest, MatchesTheTabulatedValues) {
    // Delta T at the start of the year (s) as tabulated for the Five Millennium Canon,
    // with the polynomials' own tolerance.
    struct Case { double year, delta_t_s, tolerance_s; };
    for (const Case c : {Case{-1000, 25400, 30}, Case{-500, 17190, 20}, Case{0, 10580, 10},
                         Case{500, 5710, 10}, Case{1000, 1570, 10}, Case{1500, 200, 5},
                         Case{1600, 120, 1}, Case{1700, 9, 1}, Case{1800, 14, 1},
                         Case{1850, 7, 1}, Case{1900, -3, 1}, Case{1950, 29.1, 0.3},
                         Case{1980, 50.5, 0.5}, Case{2000, 63.8, 0.3}, Case{2005, 64.7, 0.3}})
        EXPECT_NEAR(astro::DeltaT_s(c.year), c.delta_t_s, c.tolerance_s) << c.year;
}

TEST(DeltaTTest, ThePiecesJoin) {
    constexpr double kJust_years = 1e-9;
    for (const double join : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0,
                              1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0})
        EXPECT_NEAR(astro::DeltaT_s(join - kJust_years), astro::DeltaT_s(join), 2.0) << join;
}

TEST(DeltaTTest, UniversalTimeRunsBehindTerrestrialTime) {
    constexpr double kJ2000_jd_tt = 2451545.0;
    EXPECT_NEAR((kJ2000_jd_tt - astro::JdUtFromJdTt(kJ2000_jd_tt)) * 86400.0, 63.9, 0.1);
    EXPECT_NEAR(astro::DecimalYearOfJd(kJ2000_jd_tt), 2000.0014, 1e-4);
}

}  // namespace
