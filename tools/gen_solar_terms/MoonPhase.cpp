// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "MoonPhase.h"

#include <cmath>
#include <stdexcept>

#include "EclipticOfDate.h"
#include "Moon.h"
#include "NewMoon.h"
#include "Sun.h"

namespace chncalendar::astro {

namespace {
// The speeds are the geometric ones, within a part in 10^4 of the apparent: a step under
// 1e-6 days (0.09 s) leaves the instant within a millisecond.
constexpr double kFinalStep_days = 1e-6;
constexpr int kMaxSteps = 12;
}  // namespace

double MoonPhase_jd_tt(int quarter, double guess_jd_tt)
{
    const double elongation_deg = 90.0 * quarter;
    double jd_tt = guess_jd_tt;
    for (int step = 0; step < kMaxSteps; ++step) {
        const EclipticOfDate frame(jd_tt);
        const ApparentPosition sun = ApparentSun(jd_tt, frame);
        const ApparentPosition moon = ApparentMoon(jd_tt, frame);
        const double step_days = SignedAngle_deg(elongation_deg - (moon.longitude_deg - sun.longitude_deg)) /
            (moon.rate_deg_per_day - sun.rate_deg_per_day);
        jd_tt += step_days;
        if (std::fabs(step_days) < kFinalStep_days) return jd_tt;
    }
    throw std::runtime_error("Moon phase search did not converge");
}

double MoonPhaseOfIndex_jd_tt(long phase)
{
    const long lunation = phase >= 0 ? phase / kQuartersPerLunation : -((-phase - 1) / kQuartersPerLunation) - 1;
    const int quarter = static_cast<int>(phase - lunation * kQuartersPerLunation);
    const double mean_jd_tt = kMeanNewMoon2000_jd_tt + kSynodicMonth_days * (lunation + quarter / 4.0);
    return MoonPhase_jd_tt(quarter, mean_jd_tt);
}

}  // namespace chncalendar::astro
