#pragma once
// The true ecliptic and equinox of date: the frame in which the apparent longitudes of
// the Sun and the Moon are measured. Built on ERFA's IAU 2006 precession and IAU 2000A
// nutation (eraNut06a), with the ecliptic tilted by the true obliquity.

namespace astro {

class EclipticOfDate {
public:
    explicit EclipticOfDate(double jd_tt);

    // Ecliptic longitude, 0 <= result < 360, of a direction given in the GCRS.
    double Longitude_deg(const double gcrs_direction[3]) const;

private:
    double gcrs_to_ecliptic_[3][3];
};

// `angle_deg` reduced to -180 < result <= 180.
double SignedAngle_deg(double angle_deg);

}  // namespace astro
