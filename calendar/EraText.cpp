// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// GetEraText: the era of a year as the calendar unit gives it.
#include "calendar/EraText.h"

#include "calendar/Eras.h"

namespace eras = chncalendar::calendar::eras;

std::string GetEraText(int year)
{
    return eras::EraText(eras::EraOfYear(year));
}
