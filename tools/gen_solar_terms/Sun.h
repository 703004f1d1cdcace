// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The Sun's apparent geocentric longitude: ERFA's Earth ephemeris (eraEpv00), the
// light time from the Sun, annual aberration (eraAb), precession and nutation of date.

namespace chncalendar::astro {

class EclipticOfDate;

struct ApparentPosition {
    double longitude_deg = 0.0;      // apparent longitude on the true ecliptic of date
    double rate_deg_per_day = 0.0;   // geometric angular speed, good enough for root finding
};

ApparentPosition ApparentSun(double jd_tt, const EclipticOfDate& frame);
ApparentPosition ApparentSun(double jd_tt);

}  // namespace chncalendar::astro
