// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The day's lines of moments and seasons, and what the tooltip and the spoken
// description add to theirs.
#include <string>

#include <gtest/gtest.h>

#include "calendar/DayMomentLines.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using lunar::civil::Calendar;
using lunar::civil::DaysFromCivil;

struct TermLineCase {
    int year, month, day;
    Calendar calendar;
    const char* line;
};

TEST(DayMomentLines, TermsAroundTheDayAtTheirMoments)
{
    const TermLineCase cases[] = {
        // The day of a term: it and the next.
        {2024, 12, 21, Calendar::Gregorian, "冬至 12月21日 17:20 · 小寒 1月5日 10:33"},
        // Between terms, across the year's end.
        {2024, 12, 30, Calendar::Gregorian, "冬至 12月21日 17:20 · 小寒 1月5日 10:33"},
        {2024, 12, 20, Calendar::Gregorian, "大雪 12月6日 23:17 · 冬至 12月21日 17:20"},
        // The moment on the day after the day the almanac gives: both, with the reason.
        {1923, 2, 19, Calendar::Gregorian, "雨水 2月19日（历书所定，交节 2月20日 00:00） · 惊蛰 3月6日 22:24"},
        // Before the reform, as the historical reckoning writes the days.
        {1000, 12, 22, Calendar::Historical, "冬至 12月16日 01:53 · 小寒 12月30日 19:00"},
        // At the calendar's first day only the term after it is known.
        {-849, 1, 1, Calendar::Gregorian, "小寒 1月5日 08:13"},
        {2101, 1, 1, Calendar::Gregorian, ""},
    };
    for (const TermLineCase& c : cases)
        EXPECT_EQ(day_details::TermMomentsLine(DaysFromCivil(c.year, c.month, c.day), c.calendar), c.line)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(DayMomentLines, MoonPhaseOnlyOnItsDay)
{
    EXPECT_EQ(day_details::MoonPhaseLine(DaysFromCivil(2024, 12, 15)), "月相: 望 17:02");
    EXPECT_EQ(day_details::MoonPhaseLine(DaysFromCivil(2024, 12, 16)), "");
    EXPECT_EQ(day_details::MoonPhaseLine(DaysFromCivil(2101, 1, 1)), "");
}

TEST(DayMomentLines, SeasonalCountsOfTheDay)
{
    EXPECT_EQ(day_details::SeasonalCountsLine(DaysFromCivil(2025, 1, 11)), "三九第4天 · 小寒二候 鹊始巢");
    EXPECT_EQ(day_details::SeasonalCountsLine(DaysFromCivil(2024, 7, 26)), "中伏第2天 · 大暑初候 腐草为萤");
    EXPECT_EQ(day_details::SeasonalCountsLine(DaysFromCivil(2101, 1, 1)), "");
}

TEST(DayMomentLines, TooltipAndSpokenTextGainTheTermsMomentAndYiJi)
{
    const std::int64_t solstice = DaysFromCivil(2024, 12, 21);
    const std::string tooltip = day_details::TooltipWithAlmanac("2024年12月21日", solstice, Calendar::Gregorian);
    EXPECT_EQ(tooltip.rfind("2024年12月21日\n冬至 12月21日 17:20\n宜：", 0), 0u) << tooltip;
    const std::size_t ji = tooltip.find("\n忌：");
    ASSERT_NE(ji, std::string::npos) << tooltip;
    EXPECT_EQ(tooltip.find('\n', ji + 1), std::string::npos) << "宜 and 忌 one line each: " << tooltip;

    const std::string spoken = day_details::SpokenWithAlmanac("2024年12月21日", solstice, Calendar::Gregorian);
    EXPECT_EQ(spoken.find('\n'), std::string::npos) << spoken;
    EXPECT_EQ(spoken.rfind("2024年12月21日 冬至 12月21日 17:20 宜：", 0), 0u) << spoken;
    EXPECT_NE(spoken.find(" 忌："), std::string::npos) << spoken;

    // A day without a term has only 宜 and 忌; a day beyond the calendar nothing more.
    const std::string ordinary = day_details::TooltipWithAlmanac("x", solstice + 1, Calendar::Gregorian);
    EXPECT_EQ(ordinary.rfind("x\n宜：", 0), 0u) << ordinary;
    EXPECT_EQ(day_details::TooltipWithAlmanac("x", DaysFromCivil(2101, 1, 1), Calendar::Gregorian), "x");
}

}  // namespace
