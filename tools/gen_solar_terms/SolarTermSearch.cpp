// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "SolarTermSearch.h"

#include <cmath>
#include <stdexcept>

#include "CivilDate.h"
#include "DeltaT.h"
#include "EclipticOfDate.h"
#include "Sun.h"

namespace chncalendar::astro {

namespace {
constexpr double kTropicalYear_days = 365.24219;
constexpr double kMarchEquinox2000_jd_tt = 2451623.81;
constexpr int kSpringEquinoxTerm = 5;  // 春分, longitude 0
// The speed used for a Newton step is the Sun's geometric angular speed, within 1e-4 of
// the speed of the apparent longitude (precession, nutation): a step shorter than this
// leaves an error under 0.02 s, so the search stops after taking it without looking
// again. A guess a day off takes two looks; the second is the one that counts.
constexpr double kFinalStep_days = 2e-3;
constexpr int kMaxSteps = 12;
}  // namespace

double TermLongitude_deg(int term) {
    return std::fmod(15.0 * (term - kSpringEquinoxTerm) + 360.0, 360.0);
}

double SunReachesLongitude_jd_tt(double longitude_deg, double guess_jd_tt) {
    double jd_tt = guess_jd_tt;
    for (int step = 0; step < kMaxSteps; ++step) {
        // The first look, from the guess, only has to land within minutes of the instant;
        // the answer always comes from a look with the full nutation.
        const bool first_look = step == 0;
        const EclipticOfDate frame(jd_tt, first_look ? Nutation::kIau2000B : Nutation::kIau2000A);
        const ApparentPosition sun = ApparentSun(jd_tt, frame);
        const double step_days =
            SignedAngle_deg(longitude_deg - sun.longitude_deg) / sun.rate_deg_per_day;
        jd_tt += step_days;
        if (!first_look && std::fabs(step_days) < kFinalStep_days) return jd_tt;
    }
    throw std::runtime_error("solar longitude search did not converge");
}

double SolarTermGuess_jd_tt(int year, int term) {
    const double march_equinox_jd_tt = kMarchEquinox2000_jd_tt + kTropicalYear_days * (year - 2000);
    return march_equinox_jd_tt + kTropicalYear_days * (term - kSpringEquinoxTerm) / kTermsPerYear;
}

double SolarTermInstant_jd_tt(int year, int term) {
    return SunReachesLongitude_jd_tt(TermLongitude_deg(term), SolarTermGuess_jd_tt(year, term));
}

SolarTermDay SolarTermDayFromInstant(double jd_tt) {
    const double jd_ut = JdUtFromJdTt(jd_tt);
    return {jd_ut, BeijingDayNumber(jd_ut)};
}

}  // namespace chncalendar::astro
