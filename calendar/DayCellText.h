// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The lower line of a day in a month view: the lunar day; on the first day of a
// lunar month the month's name instead; a Gregorian festival before those, a solar
// term before that, a lunar festival before everything.
#include <string>

#include "calendar/DayFacts.h"

namespace chncalendar::calendar {

enum class TDayCellTextKind { LunarDay, LunarMonth, Holiday, SolarTerm, LunarHoliday };

struct TDayCellText {
    std::string Text;
    TDayCellTextKind Kind = TDayCellTextKind::LunarDay;
};

// The lower line of a day; empty for a day without lunar facts.
TDayCellText DayCellText(const day_facts::DayFacts& facts);

}  // namespace chncalendar::calendar
