// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "CivilDate.h"

#include <cmath>

namespace chncalendar::astro {

namespace {
constexpr long kDayNumberOf1899_12_30 = 2415019;  // day 0 of lunar::civil::DaysFromCivil
constexpr double kBeijingOffset_days = 8.0 / 24.0;
constexpr double kDay_s = 86400.0;

// Day number on the local clock: midnight falls on whole numbers.
double BeijingClock_days(double jd_ut) { return jd_ut + 0.5 + kBeijingOffset_days; }
constexpr double kDay_minutes = 1440.0;
}  // namespace

long DayNumberFromCivil(int year, int month, int day) {
    return static_cast<long>(lunar::civil::DaysFromCivil(year, month, day)) + kDayNumberOf1899_12_30;
}

CivilDate CivilFromDayNumber(long day_number) {
    return lunar::civil::CivilFromDays(day_number - kDayNumberOf1899_12_30);
}

long BeijingDayNumber(double jd_ut) {
    return static_cast<long>(std::floor(BeijingClock_days(jd_ut)));
}

double SecondsFromBeijingMidnight(double jd_ut) {
    const double clock_days = BeijingClock_days(jd_ut);
    return (clock_days - std::round(clock_days)) * kDay_s;
}

long long BeijingMinute(double jd_ut)
{
    // The day numbers first, so that the fraction keeps its precision.
    const double days = (jd_ut - kDayNumberOf1899_12_30) + 0.5 + kBeijingOffset_days;
    return static_cast<long long>(std::floor(days * kDay_minutes + 0.5));
}

}  // namespace chncalendar::astro
