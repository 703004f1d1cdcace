// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// True new moons against published instants.

#include <gtest/gtest.h>

#include <algorithm>

#include "CivilDate.h"
#include "DeltaT.h"
#include "NewMoon.h"

using namespace chncalendar;

namespace {

constexpr double kDay_s = 86400.0;

double JdAt(int year, int month, int day, int hour, int minute, int second) {
    return astro::DayNumberFromCivil(year, month, day) - 0.5 +
           ((hour * 60.0 + minute) * 60.0 + second) / kDay_s;
}

TEST(NewMoonTest, PublishedNewMoons) {
    // Universal time to the minute (the almanacs' new moons of 2000-01, 2009-07, 2017-08,
    // 2024-01). eraMoon98 is good to some 20 s.
    struct Case { long lunation; int year, month, day, hour, minute; };
    for (const Case c : {Case{0, 2000, 1, 6, 18, 14}, Case{118, 2009, 7, 22, 2, 35},
                         Case{218, 2017, 8, 21, 18, 30}, Case{297, 2024, 1, 11, 11, 57}}) {
        const double jd_ut = astro::JdUtFromJdTt(astro::TrueNewMoonOfLunation_jd_tt(c.lunation));
        EXPECT_NEAR((jd_ut - JdAt(c.year, c.month, c.day, c.hour, c.minute, 0)) * kDay_s, 0.0, 60.0)
            << c.year << "-" << c.month;
    }
    // Meeus' worked example, in dynamical time: 1977-02-18 03:37:42 TT.
    EXPECT_NEAR((astro::TrueNewMoonOfLunation_jd_tt(-283) - JdAt(1977, 2, 18, 3, 37, 42)) * kDay_s,
                0.0, 40.0);
}

TEST(NewMoonTest, ConsecutiveNewMoonsAreOneSynodicMonthApart) {
    // From 29.27 to 29.84 days: the true new moons, not the mean ones.
    double shortest_days = 100.0, longest_days = 0.0;
    double previous_jd_tt = astro::TrueNewMoonOfLunation_jd_tt(-500);
    for (long lunation = -499; lunation <= -300; ++lunation) {
        const double jd_tt = astro::TrueNewMoonOfLunation_jd_tt(lunation);
        shortest_days = std::min(shortest_days, jd_tt - previous_jd_tt);
        longest_days = std::max(longest_days, jd_tt - previous_jd_tt);
        previous_jd_tt = jd_tt;
    }
    EXPECT_GT(shortest_days, 29.25);
    EXPECT_LT(shortest_days, 29.45);
    EXPECT_GT(longest_days, 29.70);
    EXPECT_LT(longest_days, 29.86);
}

}  // namespace
