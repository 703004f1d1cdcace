// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Every solar term of a run of Gregorian years, in order, as the table generator and
// its tests need them.

#include <cstdint>
#include <vector>

#include "SolarTermSearch.h"

namespace chncalendar::astro {

struct SolarTermYear {
    int year = 0;
    SolarTermDay terms[kTermsPerYear];
};

// The terms of one year, each search starting from the term before. A year is computed
// on its own, so the same year comes out the same whatever range or thread it is
// computed in.
SolarTermYear ComputeSolarTermYear(int year);

// The terms of the years first_year..last_year.
std::vector<SolarTermYear> ComputeSolarTermYears(int first_year, int last_year);

// The table word of one year (lunar/SolarTermTable.h); throws when the days do not fit.
std::uint64_t PackSolarTermYear(const SolarTermYear& year);

}  // namespace chncalendar::astro
