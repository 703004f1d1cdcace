// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/DayCellText.h"

#include "lunar/Names.h"

namespace chncalendar::calendar {

TDayCellText DayCellText(const day_facts::DayFacts& facts)
{
    if (!facts.covered) {
        return {};
    }
    if (facts.lunarFestival != lunar::Festival::None) {
        return {std::string(lunar::FestivalName(facts.lunarFestival)), TDayCellTextKind::LunarHoliday};
    }
    if (facts.solarTerm >= 0) {
        return {std::string(lunar::SolarTermName(facts.solarTerm)), TDayCellTextKind::SolarTerm};
    }
    if (facts.festival != lunar::Festival::None) {
        return {std::string(lunar::FestivalName(facts.festival)), TDayCellTextKind::Holiday};
    }
    if (facts.lunarDay == 1) {
        return {std::string(lunar::LunarMonthText(facts.lunarMonth, facts.leap)), TDayCellTextKind::LunarMonth};
    }
    return {std::string(lunar::LunarDayText(facts.lunarDay)), TDayCellTextKind::LunarDay};
}

}  // namespace chncalendar::calendar
