// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "EclipticOfDate.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "Vector.h"

namespace chncalendar::astro {

EclipticOfDate::EclipticOfDate(double jd_tt, Nutation nutation) {
    double nutation_longitude_rad = 0.0;
    double nutation_obliquity_rad = 0.0;
    if (nutation == Nutation::kIau2000A)
        eraNut06a(ERFA_DJ00, jd_tt - ERFA_DJ00, &nutation_longitude_rad, &nutation_obliquity_rad);
    else
        eraNut00b(ERFA_DJ00, jd_tt - ERFA_DJ00, &nutation_longitude_rad, &nutation_obliquity_rad);

    double mean_obliquity_rad = 0.0;
    double bias[3][3], precession[3][3], bias_precession[3][3], nutation_matrix[3][3];
    eraPn06(ERFA_DJ00, jd_tt - ERFA_DJ00, nutation_longitude_rad, nutation_obliquity_rad,
            &mean_obliquity_rad, bias, precession, bias_precession, nutation_matrix,
            gcrs_to_ecliptic_);
    // gcrs_to_ecliptic_ now takes the GCRS to the true equator and equinox of date;
    // turning about the equinox by the true obliquity lays the equator onto the ecliptic.
    eraRx(mean_obliquity_rad + nutation_obliquity_rad, gcrs_to_ecliptic_);
}

double EclipticOfDate::Longitude_deg(const double gcrs_direction[3]) const {
    double ecliptic[3];
    for (int row = 0; row < 3; ++row) ecliptic[row] = Dot(gcrs_to_ecliptic_[row], gcrs_direction);
    const double longitude_deg = std::atan2(ecliptic[1], ecliptic[0]) * ERFA_DR2D;
    return longitude_deg < 0.0 ? longitude_deg + 360.0 : longitude_deg;
}

double SignedAngle_deg(double angle_deg) {
    double reduced = std::fmod(angle_deg, 360.0);
    if (reduced <= -180.0) reduced += 360.0;
    if (reduced > 180.0) reduced -= 360.0;
    return reduced;
}

}  // namespace chncalendar::astro
