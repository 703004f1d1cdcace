// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The Moon's phases: the instants at which the Moon's apparent longitude exceeds the
// Sun's by 0 (朔), 90 (上弦), 180 (望) and 270 (下弦) degrees.

namespace chncalendar::astro {

constexpr int kQuartersPerLunation = 4;

// The instant (TT) nearest `guess_jd_tt` (within a few days) at which the Moon's
// apparent longitude exceeds the Sun's by 90 * `quarter` degrees (quarter 0..3).
double MoonPhase_jd_tt(int quarter, double guess_jd_tt);

// The instant (TT) of phase `phase`: quarter phase mod 4 of lunation floor(phase / 4),
// lunation 0 being the new moon of 2000-01-06 (lunar/MoonPhaseTable.h numbers them so).
double MoonPhaseOfIndex_jd_tt(long phase);

}  // namespace chncalendar::astro
