// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// True new moons: the instants at which the Moon's apparent longitude equals the Sun's.

namespace chncalendar::astro {

// Mean synodic month (days) and the mean new moon of lunation 0 (2000-01-06, TT).
constexpr double kSynodicMonth_days = 29.530588861;
constexpr double kMeanNewMoon2000_jd_tt = 2451550.09766;

// The true new moon (TT) nearest `guess_jd_tt` (the guess within a few days).
double TrueNewMoon_jd_tt(double guess_jd_tt);

// The true new moon of lunation `lunation` (0 = January 2000, negative before).
double TrueNewMoonOfLunation_jd_tt(long lunation);

}  // namespace chncalendar::astro
