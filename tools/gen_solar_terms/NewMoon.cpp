// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "NewMoon.h"

#include "MoonPhase.h"

namespace chncalendar::astro {

double TrueNewMoon_jd_tt(double guess_jd_tt)
{
    return MoonPhase_jd_tt(0, guess_jd_tt);
}

double TrueNewMoonOfLunation_jd_tt(long lunation) {
    return TrueNewMoon_jd_tt(kMeanNewMoon2000_jd_tt + kSynodicMonth_days * lunation);
}

}  // namespace chncalendar::astro
