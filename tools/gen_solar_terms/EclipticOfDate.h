// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The true ecliptic and equinox of date: the frame in which the apparent longitudes of
// the Sun and the Moon are measured. Built on ERFA's IAU 2006 precession and IAU 2000A
// nutation (eraNut06a), with the ecliptic tilted by the true obliquity.

namespace chncalendar::astro {

// IAU 2000A is the full nutation series (some 40 us a call); IAU 2000B, cut to 77 terms,
// stays within about 1 mas of it and is ten times faster: good for a first step
// towards an instant, not for the last.
enum class Nutation { kIau2000A, kIau2000B };

class EclipticOfDate {
public:
    explicit EclipticOfDate(double jd_tt, Nutation nutation = Nutation::kIau2000A);

    // Ecliptic longitude, 0 <= result < 360, of a direction given in the GCRS.
    double Longitude_deg(const double gcrs_direction[3]) const;

private:
    double gcrs_to_ecliptic_[3][3];
};

// `angle_deg` reduced to -180 < result <= 180.
double SignedAngle_deg(double angle_deg);

}  // namespace chncalendar::astro
