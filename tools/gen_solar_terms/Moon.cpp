// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "Moon.h"

#include <erfa.h>
#include <erfam.h>

#include "EclipticOfDate.h"
#include "Sun.h"
#include "Vector.h"

namespace chncalendar::astro {

ApparentPosition ApparentMoon(double jd_tt, const EclipticOfDate& frame) {
    double moon[2][3];  // geocentric, GCRS, au and au/day
    eraMoon98(ERFA_DJ00, jd_tt - ERFA_DJ00, moon);
    // Seen where it was when the light left it (about 1.3 s earlier); the Earth's own
    // motion cancels out for a geocentric body.
    const double light_time_days = Norm(moon[0]) * ERFA_AULT / ERFA_DAYSEC;
    double seen[3];
    for (int i = 0; i < 3; ++i) seen[i] = moon[0][i] - moon[1][i] * light_time_days;
    return {frame.Longitude_deg(seen), AngularSpeed_deg_per_day(moon[0], moon[1])};
}

}  // namespace chncalendar::astro
