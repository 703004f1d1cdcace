// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The seasonal counts of a day in one line. Cases from the rules: 2024's 冬至 fell on
// 12-21; its 夏至 on 6-21, whose first three 庚 days are 6-25 庚申, 7-5 庚午 and 7-15 庚辰,
// and its 立秋 on 8-7, whose first 庚 day is 8-14 庚子: 初伏 7-15, 中伏 7-25 for twenty
// days, 末伏 8-14; its 芒种 on 6-5 (庚子), so 入梅 on 6-11 (丙午); 2023's 立秋 on 8-8
// (戊戌), so 秋社 on 9-17. Each 候 is five days from its term's day (2024: 小暑 7-6,
// 大暑 7-22, 处暑 8-22; 2025: 小寒 1-5, 惊蛰 3-5).
#include <gtest/gtest.h>

#include "calendar/SeasonalText.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

struct LineCase {
    int year, month, day;
    const char* line;
};

TEST(SeasonalText, TheLineOfTheDaysCounts)
{
    const LineCase cases[] = {
        {2024, 12, 21, "一九第1天 · 冬至初候 蚯蚓结"},
        {2024, 12, 26, "一九第6天 · 冬至二候 麋角解"},
        {2025, 1, 11, "三九第4天 · 小寒二候 鹊始巢"},
        {2025, 3, 11, "九九第9天 · 惊蛰二候 仓庚鸣"},  // the 81st day
        {2025, 3, 12, "惊蛰二候 仓庚鸣"},
        {2024, 7, 14, "小暑二候 蟋蟀居宇"},
        {2024, 7, 15, "初伏第1天 · 小暑二候 蟋蟀居宇"},
        {2024, 7, 26, "中伏第2天 · 大暑初候 腐草为萤"},
        {2024, 8, 13, "中伏第20天 · 立秋二候 白露降"},
        {2024, 8, 23, "末伏第10天 · 处暑初候 鹰乃祭鸟"},
        {2024, 6, 11, "入梅 · 芒种二候 鵙始鸣"},
        {2023, 9, 17, "秋社 · 白露二候 玄鸟归"},
    };
    for (const LineCase& c : cases) {
        const auto counts = day_details::SeasonalCountsOf(lunar::civil::DaysFromCivil(c.year, c.month, c.day));
        EXPECT_EQ(day_details::SeasonalLine(counts), c.line) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SeasonalText, NothingOutsideTheCalendar)
{
    const auto counts = day_details::SeasonalCountsOf(lunar::civil::DaysFromCivil(2101, 1, 1));
    EXPECT_EQ(counts, day_details::SeasonalCounts{});
    EXPECT_EQ(day_details::SeasonalLine(counts), "");
    EXPECT_EQ(day_details::PentadText(72), "");
    EXPECT_EQ(day_details::NineText({}), "");
}

}  // namespace
