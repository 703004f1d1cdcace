// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Delta T = TT - UT, the Earth's clock error, by the Espenak-Meeus polynomials
// (Five Millennium Canon of Solar Eclipses, 2006): the convention the published
// Chinese calendar tables follow for future years.

namespace chncalendar::astro {

// Delta T in seconds at a decimal year (2000.0 is the start of 2000; astronomical years).
double DeltaT_s(double decimal_year);

// The decimal year of a Julian date (any time scale: Delta T varies too slowly to care).
double DecimalYearOfJd(double jd);

// Universal time of a TT instant.
double JdUtFromJdTt(double jd_tt);

}  // namespace chncalendar::astro
