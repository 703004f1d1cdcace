// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The festival of a day as text: the Gregorian one of a day of a month, the lunar one
// of a lunar day.
#include <string>

#include "platform/DateRoutines.h"

std::string GetHoliday(int dayOfMonth, TDateTime date);
std::string GetLunarHoliday(int lunarMonth, int lunarDay, TDateTime date);
