// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// What 万年历 says about the years without a rule's date.
#include <gtest/gtest.h>

#include "calendar/RuleWords.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using namespace calendar::personal_dates;

YearlyRule Rule(bool lunar, const char* monthDay, Skip skip)
{
    YearlyRule rule;
    rule.skip = skip;
    EXPECT_TRUE(lunar ? ParseLunarMonthDay(monthDay, rule) : ParseGregorianMonthDay(monthDay, rule)) << monthDay;
    return rule;
}

TEST(RuleWords, OneSentenceForEachKindOfMissingDate)
{
    struct Case {
        bool lunar;
        const char* monthDay;
        Skip skip;
        const char* sentence;
    };
    const Case cases[] = {
        {true, "闰04-05", Skip::Backward, "闰四月不是每年都有：没有闰四月的年份在四月初五过。"},
        {true, "闰04-05", Skip::Forward, "闰四月不是每年都有：没有闰四月的年份在五月初五过。"},
        {true, "闰04-05", Skip::Omit, "闰四月不是每年都有：没有闰四月的年份不过。"},
        {true, "08-30", Skip::Backward, "农历的月份有大有小，八月只有二十九天的年份在八月廿九过。"},
        {true, "12-30", Skip::Backward, "农历的月份有大有小，腊月只有二十九天的年份在腊月廿九（除夕）过。"},
        {true, "12-30", Skip::Forward, "农历的月份有大有小，腊月只有二十九天的年份在正月初一过。"},
        {true, "闰06-30", Skip::Backward,
         "闰六月不是每年都有，也可能只有二十九天：没有闰六月时在六月过，没有三十时在那个月的最后一天过。"},
        {false, "02-29", Skip::Backward, "2月29日只在闰年才有，平年在2月28日过。"},
        {false, "02-29", Skip::Forward, "2月29日只在闰年才有，平年在3月1日过。"},
        {true, "04-05", Skip::Backward, ""},
        {false, "10-01", Skip::Omit, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SkipExplanation(Rule(c.lunar, c.monthDay, c.skip)), c.sentence) << c.monthDay;
}

TEST(RuleWords, NotesForAYearWithoutTheDate)
{
    EXPECT_EQ(SkipNote(Rule(true, "闰04-05", Skip::Backward), 2021), "当年没有闰四月");
    EXPECT_EQ(SkipNote(Rule(true, "闰04-05", Skip::Backward), 2020), "");
    EXPECT_EQ(SkipNote(Rule(true, "09-30", Skip::Backward), 2024), "当年九月只有二十九天");
    EXPECT_EQ(SkipNote(Rule(true, "闰04-30", Skip::Backward), 2021), "当年没有闰四月，四月只有二十九天");
    EXPECT_EQ(SkipNote(Rule(true, "12-30", Skip::Backward), 236), "当年腊月只有二十八天");
    EXPECT_EQ(SkipNote(Rule(true, "03-05", Skip::Backward), 237), "当年没有三月");
    EXPECT_EQ(SkipNote(Rule(false, "02-29", Skip::Backward), 2023), "当年2月只有28天");
    EXPECT_EQ(SkipNote(Rule(false, "02-29", Skip::Backward), 2024), "");
}

}  // namespace
