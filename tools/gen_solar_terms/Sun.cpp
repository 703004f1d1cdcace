// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "Sun.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "EclipticOfDate.h"
#include "Vector.h"

namespace chncalendar::astro {

ApparentPosition ApparentSun(double jd_tt, const EclipticOfDate& frame) {
    // Heliocentric and barycentric Earth, au and au/day, in the BCRS (TDB taken as TT:
    // they differ by under 2 ms). Outside 1900..2100 eraEpv00 says so in its result and
    // grows less exact, slowly; there Delta T, hours uncertain in antiquity, dominates.
    double earth_helio[2][3], earth_bary[2][3];
    eraEpv00(ERFA_DJ00, jd_tt - ERFA_DJ00, earth_helio, earth_bary);

    // The Sun seen from the Earth where it was when the light left it.
    double sun[3], sun_velocity_bary_au_per_day[3];
    for (int i = 0; i < 3; ++i) {
        sun[i] = -earth_helio[0][i];
        sun_velocity_bary_au_per_day[i] = earth_bary[1][i] - earth_helio[1][i];
    }
    const double distance_au = Norm(sun);
    const double light_time_days = distance_au * ERFA_AULT / ERFA_DAYSEC;
    for (int i = 0; i < 3; ++i) sun[i] -= sun_velocity_bary_au_per_day[i] * light_time_days;

    // Annual aberration from the Earth's barycentric velocity.
    double direction[3], observer_velocity_c[3], apparent[3];
    Normalised(sun, direction);
    for (int i = 0; i < 3; ++i) observer_velocity_c[i] = earth_bary[1][i] / ERFA_DC;
    const double inverse_lorentz = std::sqrt(1.0 - Dot(observer_velocity_c, observer_velocity_c));
    eraAb(direction, observer_velocity_c, Norm(sun), inverse_lorentz, apparent);

    double relative_velocity[3];
    for (int i = 0; i < 3; ++i) relative_velocity[i] = -earth_helio[1][i];
    return {frame.Longitude_deg(apparent), AngularSpeed_deg_per_day(sun, relative_velocity)};
}

ApparentPosition ApparentSun(double jd_tt) { return ApparentSun(jd_tt, EclipticOfDate(jd_tt)); }

}  // namespace chncalendar::astro
