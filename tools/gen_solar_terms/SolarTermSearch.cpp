#include "SolarTermSearch.h"

#include <cmath>
#include <stdexcept>

#include "CivilDate.h"
#include "DeltaT.h"
#include "EclipticOfDate.h"
#include "Sun.h"

namespace astro {

namespace {
constexpr double kTropicalYear_days = 365.24219;
constexpr double kMarchEquinox2000_jd_tt = 2451623.81;
constexpr int kSpringEquinoxTerm = 5;  // 春分, longitude 0
// Newton steps shorter than this leave an error far below a millisecond, so the search
// stops after taking such a step without looking again.
constexpr double kFinalStep_days = 1e-3;
constexpr int kMaxSteps = 12;
}  // namespace

double TermLongitude_deg(int term) {
    return std::fmod(15.0 * (term - kSpringEquinoxTerm) + 360.0, 360.0);
}

double SunReachesLongitude_jd_tt(double longitude_deg, double guess_jd_tt) {
    double jd_tt = guess_jd_tt;
    for (int step = 0; step < kMaxSteps; ++step) {
        const ApparentPosition sun = ApparentSun(jd_tt);
        const double step_days =
            SignedAngle_deg(longitude_deg - sun.longitude_deg) / sun.rate_deg_per_day;
        jd_tt += step_days;
        if (std::fabs(step_days) < kFinalStep_days) return jd_tt;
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

}  // namespace astro
