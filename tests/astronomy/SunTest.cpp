// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The Sun's apparent longitude: the instants of equinoxes and solstices as published,
// the two terms of the official tables that fall seconds from midnight, and the frame
// against a second path through ERFA.

#include <gtest/gtest.h>

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "CivilDate.h"
#include "DeltaT.h"
#include "EclipticOfDate.h"
#include "SolarTermSearch.h"
#include "Sun.h"
#include "Vector.h"

using namespace chncalendar;

namespace {

constexpr double kDay_s = 86400.0;

double JdUt(int year, int month, int day, int hour, int minute) {
    return astro::DayNumberFromCivil(year, month, day) - 0.5 + (hour * 60.0 + minute) / 1440.0;
}

TEST(SunTest, EquinoxesAndSolsticesAsPublished) {
    // Universal time to the minute, as the almanacs give them.
    struct Case { int year, term, month, day, hour, minute; };
    for (const Case c : {Case{2000, 5, 3, 20, 7, 35}, Case{2000, 11, 6, 21, 1, 48},
                         Case{2000, 17, 9, 22, 17, 27}, Case{2000, 23, 12, 21, 13, 37},
                         Case{2024, 5, 3, 20, 3, 6}, Case{2024, 11, 6, 20, 20, 51},
                         Case{2024, 17, 9, 22, 12, 44}, Case{2024, 23, 12, 21, 9, 21}}) {
        const double jd_ut = astro::JdUtFromJdTt(astro::SolarTermInstant_jd_tt(c.year, c.term));
        EXPECT_NEAR((jd_ut - JdUt(c.year, c.month, c.day, c.hour, c.minute)) * kDay_s, 0.0, 60.0)
            << c.year << " term " << c.term;
    }
}

TEST(SunTest, TermsSecondsFromMidnightFallOnTheirSide) {
    // The official tables put 1979's 大寒 eight seconds before Beijing midnight and
    // 1951's 冬至 eleven seconds after it: a tenth of an arcsecond decides the day.
    const double dahan_1979_s = astro::SecondsFromBeijingMidnight(
        astro::JdUtFromJdTt(astro::SolarTermInstant_jd_tt(1979, 1)));
    EXPECT_LT(dahan_1979_s, 0.0);
    EXPECT_GT(dahan_1979_s, -15.0);
    const double dongzhi_1951_s = astro::SecondsFromBeijingMidnight(
        astro::JdUtFromJdTt(astro::SolarTermInstant_jd_tt(1951, 23)));
    EXPECT_GT(dongzhi_1951_s, 0.0);
    EXPECT_LT(dongzhi_1951_s, 15.0);
}

TEST(SunTest, TrueEclipticAgreesWithMeanEclipticPlusNutation) {
    // The same longitude by ERFA's ecliptic of date (eraEcm06) and the nutation in
    // longitude: the geometric direction, aberration left out on both sides.
    for (const double jd_tt : {1410969.3, 2086308.7, 2415020.1, 2451545.0, 2488069.9}) {
        double earth_helio[2][3], earth_bary[2][3];
        eraEpv00(ERFA_DJ00, jd_tt - ERFA_DJ00, earth_helio, earth_bary);
        double sun[3] = {-earth_helio[0][0], -earth_helio[0][1], -earth_helio[0][2]};

        double to_mean_ecliptic[3][3], ecliptic[3], nutation_longitude_rad, nutation_obliquity_rad;
        eraEcm06(ERFA_DJ00, jd_tt - ERFA_DJ00, to_mean_ecliptic);
        eraRxp(to_mean_ecliptic, sun, ecliptic);
        eraNut06a(ERFA_DJ00, jd_tt - ERFA_DJ00, &nutation_longitude_rad, &nutation_obliquity_rad);
        const double expected_deg =
            (std::atan2(ecliptic[1], ecliptic[0]) + nutation_longitude_rad) * ERFA_DR2D;

        const double got_deg = astro::EclipticOfDate(jd_tt).Longitude_deg(sun);
        EXPECT_NEAR(astro::SignedAngle_deg(got_deg - expected_deg) * 3600.0, 0.0, 0.001) << jd_tt;
    }
}

TEST(SunTest, AberrationAndLightTimeShiftTheSunBackAbout20Arcseconds) {
    for (const double jd_tt : {2451545.0, 2451545.0 + 182.6}) {
        double earth_helio[2][3], earth_bary[2][3];
        eraEpv00(ERFA_DJ00, jd_tt - ERFA_DJ00, earth_helio, earth_bary);
        double sun[3] = {-earth_helio[0][0], -earth_helio[0][1], -earth_helio[0][2]};
        const astro::EclipticOfDate frame(jd_tt);
        const double shift_arcsec =
            astro::SignedAngle_deg(astro::ApparentSun(jd_tt, frame).longitude_deg -
                                   frame.Longitude_deg(sun)) * 3600.0;
        // 20.496" at 1 au, scaled by the distance (0.983 au in January, 1.017 in July).
        EXPECT_NEAR(shift_arcsec, -20.496 / astro::Norm(sun), 0.05) << jd_tt;
    }
}

TEST(SunTest, TermLongitudesCountFromXiaohan) {
    EXPECT_EQ(astro::TermLongitude_deg(0), 285.0);  // 小寒
    EXPECT_EQ(astro::TermLongitude_deg(5), 0.0);    // 春分
    EXPECT_EQ(astro::TermLongitude_deg(23), 270.0); // 冬至
}

}  // namespace
