#pragma once
// Every solar term of a run of Gregorian years, in order, as the table generator and
// its tests need them.

#include <cstdint>
#include <vector>

#include "SolarTermSearch.h"

namespace astro {

struct SolarTermYear {
    int year = 0;
    SolarTermDay terms[kTermsPerYear];
};

// Terms of the years first_year..last_year, each search starting from the term before.
std::vector<SolarTermYear> ComputeSolarTermYears(int first_year, int last_year);

// The table word of one year (lunar/SolarTermTable.h); throws when the days do not fit.
std::uint64_t PackSolarTermYear(const SolarTermYear& year);

}  // namespace astro
