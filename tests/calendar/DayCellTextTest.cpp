// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "calendar/DayCellText.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

struct CellCase {
    int year, month, day;
    std::string text;
    TDayCellTextKind kind;
};

TEST(DayCellText, LunarFestivalBeforeSolarTermBeforeFestivalBeforeMonthName) {
    const CellCase cases[] = {
        {2024, 3, 11, "初二", TDayCellTextKind::LunarDay},
        {2024, 3, 10, "二月", TDayCellTextKind::LunarMonth},    // 初一
        {2020, 5, 23, "闰四", TDayCellTextKind::LunarMonth},    // 初一 of a leap month
        {2024, 10, 1, "国庆节", TDayCellTextKind::Holiday},
        {2024, 2, 4, "立春", TDayCellTextKind::SolarTerm},
        {2023, 11, 8, "立冬", TDayCellTextKind::SolarTerm},     // also 记者日
        {2024, 2, 10, "春节", TDayCellTextKind::LunarHoliday},  // also 初一
        {2020, 10, 1, "中秋节", TDayCellTextKind::LunarHoliday}, // also 国庆节
    };
    for (const CellCase& c : cases) {
        const TDayCellText cell =
            DayCellText(day_facts::FactsOfDay(lunar::civil::DaysFromCivil(c.year, c.month, c.day)));
        EXPECT_EQ(cell.Text, c.text) << c.year << '-' << c.month << '-' << c.day;
        EXPECT_EQ(cell.Kind, c.kind) << c.year << '-' << c.month << '-' << c.day;
    }
}

// The first day of a lunar month is known by its number: its cell names the month,
// whatever text the day would have; a day the calendar does not cover has no line.
TEST(DayCellText, FirstDayOfALunarMonthByNumberAndNoLineOutsideTheCalendar)
{
    day_facts::DayFacts facts = day_facts::FactsOfDay(lunar::civil::DaysFromCivil(2024, 3, 10));
    ASSERT_EQ(facts.lunarDay, 1);
    facts.leap = true;
    EXPECT_EQ(DayCellText(facts).Text, "闰二");
    EXPECT_EQ(DayCellText(day_facts::FactsOfDay(lunar::civil::DaysFromCivil(2101, 1, 1))).Text, "");
}

}  // namespace
