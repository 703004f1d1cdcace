// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The days the program covers, named once.
#include <cstdint>

#include "lunar/CivilDay.h"

namespace chncalendar::lunar {

// The Gregorian years of the lunar-month and solar-term tables: every lookup answers
// for the days -0849-01-01 .. 2100-12-31 and for no others.
constexpr int kFirstYear = -849;
constexpr int kLastYear = 2100;

// The same as day numbers (days since 1899-12-30, CivilDay.h).
constexpr std::int64_t kFirstCoveredDay = civil::DaysFromCivil(kFirstYear, 1, 1);
constexpr std::int64_t kLastCoveredDay = civil::DaysFromCivil(kLastYear, 12, 31);

constexpr bool IsCoveredDay(std::int64_t day)
{
    return day >= kFirstCoveredDay && day <= kLastCoveredDay;
}

}  // namespace chncalendar::lunar
