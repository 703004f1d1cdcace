// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The instants at which the Sun's apparent longitude reaches the multiples of 15 degrees.
// Terms are numbered as the calendar numbers them: 0 小寒 (285 deg), 1 大寒, ..., 23 冬至 (270 deg).

namespace chncalendar::astro {

constexpr int kTermsPerYear = 24;

// The longitude term `term` (0..23) stands for.
double TermLongitude_deg(int term);

// The instant (TT) nearest `guess_jd_tt` at which the apparent longitude reaches
// `longitude_deg`. The guess should be within a few days.
double SunReachesLongitude_jd_tt(double longitude_deg, double guess_jd_tt);

// A guess within about three days of term `term` of Gregorian year `year`.
double SolarTermGuess_jd_tt(int year, int term);

// The instant of term `term` (0..23) of Gregorian year `year` (TT).
double SolarTermInstant_jd_tt(int year, int term);

// One term with its Beijing day.
struct SolarTermDay {
    double jd_ut = 0.0;
    long beijing_day_number = 0;
};
SolarTermDay SolarTermDayFromInstant(double jd_tt);

}  // namespace chncalendar::astro
