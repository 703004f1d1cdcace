// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The lunar date and the solar term of a TDateTime, and the names of the lunar months.
#include <array>
#include <string>

#include "platform/DateRoutines.h"

// Lunar month names indexed 1..12 (index 0 unused): 正 二 … 冬 腊.
extern const std::array<const char*, 13> LunarMonthNames;

bool GetLunarDate(TDateTime date, int& lunarYear, int& lunarMonth, int& lunarDay, bool& isLeap);
std::string GetSolarTerm(TDateTime date);
