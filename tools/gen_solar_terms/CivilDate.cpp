#include "CivilDate.h"

#include <cmath>

#include "lunar/CivilDay.h"

namespace astro {

namespace {
constexpr long kDayNumberOf1970_01_01 = 2440588;
constexpr long kDayNumberOf1899_12_30 = 2415019;  // day 0 of lunar::civil::DayNumber
constexpr double kBeijingOffset_days = 8.0 / 24.0;
constexpr double kDay_s = 86400.0;

// Day number on the local clock: midnight falls on whole numbers.
double BeijingClock_days(double jd_ut) { return jd_ut + 0.5 + kBeijingOffset_days; }
}  // namespace

long DayNumberFromCivil(int year, int month, int day) {
    return lunar::civil::DayNumber(year, month, day) + kDayNumberOf1899_12_30;
}

// The inverse of days_from_civil after H. Hinnant: 400-year eras of 146097 days, years
// taken from March so that the leap day comes last.
CivilDate CivilFromDayNumber(long day_number) {
    const long z = day_number - kDayNumberOf1970_01_01 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long day_of_era = z - era * 146097;
    const long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long shifted_month = (5 * day_of_year + 2) / 153;
    const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    const long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

long BeijingDayNumber(double jd_ut) {
    return static_cast<long>(std::floor(BeijingClock_days(jd_ut)));
}

double SecondsFromBeijingMidnight(double jd_ut) {
    const double clock_days = BeijingClock_days(jd_ut);
    return (clock_days - std::round(clock_days)) * kDay_s;
}

}  // namespace astro
