// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The Moon's apparent geocentric longitude from ERFA's eraMoon98 (Meeus' truncated
// ELP series, about 10" in longitude: some 20 s in the time of a new moon).

namespace chncalendar::astro {

class EclipticOfDate;
struct ApparentPosition;

ApparentPosition ApparentMoon(double jd_tt, const EclipticOfDate& frame);

}  // namespace chncalendar::astro
