// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// An independent check of the moment tables of lunar/: the solar terms and the Moon's
// phases as the program reads them (to the minute) against the Swiss Ephemeris, a
// library with its own theories and its own precession and nutation: for 1901..2100
// every term and every phase, on JPL's DE431 (its files of 1800..2400); before, a
// sample of every era on its built-in Moshier ephemeris (fit to DE404 over
// -3000..3000). Both sides take Delta T from the generator (Espenak-Meeus), so the
// difference is the ephemeris and the rounding to the minute alone. The medians and
// maxima go to the test's output.

#include <gtest/gtest.h>

#include <swephexp.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DeltaT.h"
#include "EclipticOfDate.h"
#include "lunar/CivilDay.h"
#include "lunar/MoonPhases.h"
#include "lunar/SolarTermMoments.h"

using namespace chncalendar;

namespace {

constexpr double kDay_s = 86400.0;
constexpr double kJdOfDayNumber0 = 2415018.5;  // 1899-12-30 00:00 UT
constexpr double kBeijingOffset_days = 8.0 / 24.0;

// The reference: the Swiss Ephemeris' apparent geocentric longitudes of date.
class SwissEphemeris {
public:
    explicit SwissEphemeris(int ephemeris) : flags_(ephemeris | SEFLG_SPEED)
    {
        swe_set_ephe_path(const_cast<char*>(CHN_SWISS_EPHEMERIS_DIR));
    }
    ~SwissEphemeris() { swe_close(); }

    // The instant (TT) near `guess_jd_tt` at which the Sun's longitude reaches
    // `longitude_deg`, or at which the Moon's exceeds it by `elongation_deg`.
    double SunReaches(double longitude_deg, double guess_jd_tt) const
    {
        return Solve(guess_jd_tt, [&](double jd_tt, double& rate) {
            double speed = 0.0;
            const double sun = Longitude(SE_SUN, jd_tt, speed);
            rate = speed;
            return longitude_deg - sun;
        });
    }
    double MoonLeads(double elongation_deg, double guess_jd_tt) const
    {
        return Solve(guess_jd_tt, [&](double jd_tt, double& rate) {
            double sun_speed = 0.0, moon_speed = 0.0;
            const double sun = Longitude(SE_SUN, jd_tt, sun_speed);
            const double moon = Longitude(SE_MOON, jd_tt, moon_speed);
            rate = moon_speed - sun_speed;
            return elongation_deg - (moon - sun);
        });
    }

private:
    double Longitude(int body, double jd_tt, double& speed_deg_per_day) const
    {
        double position[6] = {};
        char error[AS_MAXCH] = "";
        const int used = swe_calc(jd_tt, body, flags_, position, error);
        if (used < 0 || (used & flags_ & (SEFLG_SWIEPH | SEFLG_MOSEPH)) == 0)
            throw std::runtime_error(std::string("Swiss Ephemeris: not the ephemeris asked for: ") + error);
        speed_deg_per_day = position[3];
        return position[0];
    }

    template <class Offset> static double Solve(double jd_tt, const Offset& offset)
    {
        for (int step = 0; step < 20; ++step) {
            double rate = 0.0;
            const double step_days = astro::SignedAngle_deg(offset(jd_tt, rate)) / rate;
            jd_tt += step_days;
            if (std::fabs(step_days) < 1e-7) return jd_tt;  // 10 ms
        }
        throw std::runtime_error("Swiss Ephemeris search did not converge");
    }

    int flags_;
};

double JdTtOf(lunar::Moment moment)
{
    const double jd_ut = kJdOfDayNumber0 + static_cast<double>(moment.minutes) / 1440.0 - kBeijingOffset_days;
    return jd_ut + astro::DeltaT_s(astro::DecimalYearOfJd(jd_ut)) / kDay_s;
}

// The table's moment less the reference instant, seconds (both in TT).
double Difference_s(lunar::Moment moment, double reference_jd_tt)
{
    return (JdTtOf(moment) - reference_jd_tt) * kDay_s;
}

struct Figures {
    std::vector<double> differences_s;
    double Max() const
    {
        double max = 0.0;
        for (const double d : differences_s) max = std::max(max, std::fabs(d));
        return max;
    }
    double Median() const
    {
        std::vector<double> sizes;
        for (const double d : differences_s) sizes.push_back(std::fabs(d));
        std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
        return sizes.empty() ? 0.0 : sizes[sizes.size() / 2];
    }
};

// The uncertainty of Delta T in seconds at a year (one standard error, after Morrison
// and Stephenson 2004 as the Five Millennium Canon of Solar Eclipses tabulates it,
// linear between its years, and growing as the square of the distance from 1820
// before -500, as its parabola does); from 1901 on taken as none.
double DeltaTUncertainty_s(int year)
{
    struct Point {
        int year;
        double sigma_s;
    };
    constexpr Point kPoints[] = {{-500, 430}, {0, 260},  {500, 160}, {1000, 55},
                                 {1500, 20},  {1700, 5}, {1800, 1},  {1900, 0}};
    if (year < kPoints[0].year) {
        const double ratio = (1820.0 - year) / (1820.0 - kPoints[0].year);
        return kPoints[0].sigma_s * ratio * ratio;
    }
    for (std::size_t i = 1; i < std::size(kPoints); ++i)
        if (year <= kPoints[i].year) {
            const double t = static_cast<double>(year - kPoints[i - 1].year) / (kPoints[i].year - kPoints[i - 1].year);
            return kPoints[i - 1].sigma_s + t * (kPoints[i].sigma_s - kPoints[i - 1].sigma_s);
        }
    return 0.0;
}

struct Era {
    const char* name;
    int first_year, last_year;
    int ephemeris;  // SEFLG_SWIEPH (DE431 files) or SEFLG_MOSEPH
    int stride;     // every stride-th term and phase
    double term_limit_s, phase_limit_s;
};

// The goal: a minute for terms, three for phases, the rounding to the minute
// included; before 1901 the limit grows by the uncertainty of Delta T at the year (the
// moments of -849 stand on a Delta T of six hours, known to some ten minutes).
const Era kEras[] = {
    {"1901..2100", 1901, 2100, SEFLG_SWIEPH, 1, 60.0, 180.0},
    {"1500..1900", 1500, 1900, SEFLG_MOSEPH, 7, 60.0, 180.0},
    {"0..1499", 0, 1499, SEFLG_MOSEPH, 13, 60.0, 180.0},
    {"-849..-1", -849, -1, SEFLG_MOSEPH, 13, 60.0, 180.0},
};

void PrintTo(const Era& era, std::ostream* out)
{
    *out << era.name;
}

class IndependentEphemerisTest : public testing::TestWithParam<Era> {};

TEST_P(IndependentEphemerisTest, MomentsAgreeWithTheSwissEphemeris)
{
    const Era& era = GetParam();
    const SwissEphemeris reference(era.ephemeris);
    const std::int64_t first_day = lunar::civil::DaysFromCivil(era.first_year, 1, 1);
    const std::int64_t last_day = lunar::civil::DaysFromCivil(era.last_year, 12, 31);

    Figures terms;
    const auto all_terms = lunar::SolarTermMomentsBetween(first_day, last_day);
    for (std::size_t i = 0; i < all_terms.size(); i += static_cast<std::size_t>(era.stride)) {
        const lunar::SolarTermMoment& term = all_terms[i];
        const double longitude_deg = std::fmod(15.0 * (term.term - 5) + 360.0, 360.0);  // 5 春分 at 0
        const double difference_s = Difference_s(term.moment, reference.SunReaches(longitude_deg, JdTtOf(term.moment)));
        terms.differences_s.push_back(difference_s);
        EXPECT_LE(std::fabs(difference_s), era.term_limit_s + DeltaTUncertainty_s(term.year))
            << term.year << " term " << term.term;
    }
    Figures phases;
    const auto all_phases = lunar::MoonPhasesBetween(first_day, last_day);
    for (std::size_t i = 0; i < all_phases.size(); i += static_cast<std::size_t>(era.stride)) {
        const lunar::MoonPhaseMoment& phase = all_phases[i];
        const double elongation_deg = 90.0 * static_cast<int>(phase.phase);
        const double difference_s =
            Difference_s(phase.moment, reference.MoonLeads(elongation_deg, JdTtOf(phase.moment)));
        phases.differences_s.push_back(difference_s);
        const lunar::civil::Date date = lunar::civil::CivilFromDays(phase.moment.Day());
        EXPECT_LE(std::fabs(difference_s), era.phase_limit_s + DeltaTUncertainty_s(date.year))
            << date.year << "-" << date.month << "-" << date.day << " phase " << static_cast<int>(phase.phase);
    }
    std::printf("%s: %zu terms: median %.1f s, max %.1f s; %zu phases: median %.1f s, max %.1f s\n", era.name,
                terms.differences_s.size(), terms.Median(), terms.Max(), phases.differences_s.size(), phases.Median(),
                phases.Max());
    if (era.stride == 1) {
        EXPECT_EQ(terms.differences_s.size(), 4800u);
        EXPECT_GT(phases.differences_s.size(), 9800u);
    }
}

INSTANTIATE_TEST_SUITE_P(Eras, IndependentEphemerisTest, testing::ValuesIn(kEras),
                         [](const testing::TestParamInfo<Era>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             std::replace(name.begin(), name.end(), '-', 'm');
                             return "Years" + name;
                         });

}  // namespace
