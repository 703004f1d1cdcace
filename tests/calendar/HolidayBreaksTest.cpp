// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The breaks of a year's notice, as 放假安排 lists them, read off the schedule's days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/HolidayBreaks.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

std::string Text(std::int64_t day)
{
    const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
    return std::to_string(date.month) + "/" + std::to_string(date.day);
}

// 春节 2/10-2/17 (班 2/4 2/18)
std::vector<std::string> Lines(const std::vector<holidays::HolidayBreak>& breaks)
{
    std::vector<std::string> lines;
    for (const holidays::HolidayBreak& b : breaks) {
        std::string line = b.festival + " " + Text(b.firstDay) + "-" + Text(b.lastDay);
        if (!b.makeUpDays.empty()) {
            line += " (班";
            for (const std::int64_t day : b.makeUpDays) line += " " + Text(day);
            line += ")";
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(HolidayBreaks, AYearsNoticeAsPeopleReadIt)
{
    const holidays::HolidaySchedule schedule;
    EXPECT_EQ(Lines(holidays::BreaksOfYear(schedule, 2024)),
              (std::vector<std::string>{"元旦 12/30-1/1", "春节 2/10-2/17 (班 2/4 2/18)", "清明节 4/4-4/6 (班 4/7)",
                                        "劳动节 5/1-5/5 (班 4/28 5/11)", "端午节 6/8-6/10",
                                        "中秋节 9/15-9/17 (班 9/14)", "国庆节 10/1-10/7 (班 9/29 10/12)"}));
    // 中秋节 and 国庆节 a few days apart, each with its own make-up days.
    const std::vector<std::string> y2026 = Lines(holidays::BreaksOfYear(schedule, 2026));
    ASSERT_EQ(y2026.size(), 7u);
    EXPECT_EQ(y2026[5], "中秋节 9/25-9/27");
    EXPECT_EQ(y2026[6], "国庆节 10/1-10/7 (班 9/20 10/10)");
    // The 元旦 break that starts in late December belongs to the next year.
    EXPECT_EQ(Lines(holidays::BreaksOfYear(schedule, 2017)).back(), "国庆节 10/1-10/8 (班 9/30)");
    EXPECT_EQ(Lines(holidays::BreaksOfYear(schedule, 2018)).front(), "元旦 12/30-1/1");
    EXPECT_TRUE(holidays::BreaksOfYear(schedule, 2030).empty());
}

TEST(HolidayBreaks, TheNextBreaks)
{
    const holidays::HolidaySchedule schedule;
    EXPECT_EQ(Lines(holidays::NextBreaks(schedule, lunar::civil::DaysFromCivil(2024, 10, 3), 2)),
              (std::vector<std::string>{"国庆节 10/1-10/7 (班 9/29 10/12)", "元旦 1/1-1/1"}));
    EXPECT_TRUE(holidays::NextBreaks(schedule, lunar::civil::DaysFromCivil(2028, 1, 1), 3).empty());
}

}  // namespace
