// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// What the jump field reads: Gregorian and lunar dates in the forms people type, and
// a clear reason for everything else.
#include <gtest/gtest.h>

#include "calendar/DateArgument.h"
#include "calendar/DateQuery.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using date_query::ReadDateQuery;
using month_model::CivilDate;

struct Good {
    const char* text;
    CivilDate date;
    bool lunar;
};

class DateQueryReads : public testing::TestWithParam<Good> {};

TEST_P(DateQueryReads, TheDateItNames) {
    const auto answer = ReadDateQuery(GetParam().text);
    ASSERT_TRUE(answer.ok) << GetParam().text << ": " << answer.message;
    EXPECT_EQ(answer.date, GetParam().date) << GetParam().text;
    EXPECT_EQ(answer.lunar, GetParam().lunar) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DateQueryReads,
    testing::Values(Good{"2027-02-06", {2027, 2, 6}, false}, Good{" 2027/2/6 ", {2027, 2, 6}, false},
                    Good{"2027.2.6", {2027, 2, 6}, false}, Good{"2027年2月6日", {2027, 2, 6}, false},
                    Good{"２０２７年２月６日", {2027, 2, 6}, false}, Good{"-0849-01-01", {-849, 1, 1}, false},
                    Good{"公元前104年5月1日", {-103, 5, 1}, false}, Good{"2100-12-31", {2100, 12, 31}, false},
                    Good{"农历2027年正月初一", {2027, 2, 6}, true}, Good{"2027年正月初一", {2027, 2, 6}, true},
                    Good{"农历2027-01-01", {2027, 2, 6}, true}, Good{"2025年闰六月初一", {2025, 7, 25}, true},
                    Good{"农历2025-闰06-01", {2025, 7, 25}, true}, Good{"农历2024年腊月廿九", {2025, 1, 28}, true},
                    Good{"农历2026年冬月初七", {2026, 12, 15}, true}, Good{"农历2026年十一月初十", {2026, 12, 18}, true},
                    Good{"农历2026年十月二十", {2026, 11, 28}, true}, Good{"农历2026年十月二十一", {2026, 11, 29}, true}));

struct Bad {
    const char* text;
    const char* messageStart;  // what the reason begins with
};

class DateQueryRefuses : public testing::TestWithParam<Bad> {};

TEST_P(DateQueryRefuses, WithAReason) {
    const auto answer = ReadDateQuery(GetParam().text);
    EXPECT_FALSE(answer.ok) << GetParam().text;
    EXPECT_EQ(answer.message.rfind(GetParam().messageStart, 0), 0u) << GetParam().text << ": " << answer.message;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, DateQueryRefuses,
    testing::Values(Bad{"", "请输入日期"}, Bad{"   ", "请输入日期"}, Bad{"hello", "无法识别"},
                    Bad{"2027-02-30", "2027年2月没有30日"}, Bad{"2027-13-01", "没有13月"},
                    Bad{"2101-01-01", "超出范围"}, Bad{"-0850-12-31", "超出范围"},
                    Bad{"9999999999-01-01", "无法识别"}, Bad{"2027-02-06x", "无法识别"},
                    Bad{"农历2024年闰六月初一", "农历2024年没有闰六月"},   // 2024 has no leap month
                    Bad{"农历2026年二月三十", "农历2026年二月只有29天"},   // a 29-day month
                    Bad{"农历2027年正月初", "无法识别"}, Bad{"公元前0年1月1日", "无法识别"},
                    Bad{"\xff\xfe", "无法识别"}));

TEST(DateQuery, HugeTextIsRefusedBeforeItIsRead) {
    EXPECT_FALSE(ReadDateQuery(std::string(1 << 20, '9')).ok);
    EXPECT_FALSE(ReadDateQuery(std::string(date_query::kMaxQueryBytes + 1, ' ')).ok);
}

}  // namespace

namespace {

// In the historical reckoning a Gregorian-form text before 1582-10-15 is a Julian date.
TEST(DateQuery, ReadsJulianDatesBeforeTheReformWhenAsked) {
    using lunar::civil::Calendar;
    struct Case {
        const char* text;
        bool ok;
        CivilDate date;  // proleptic Gregorian
        const char* messageStart;
    };
    for (const Case& c : {Case{"1500-02-29", true, {1500, 3, 10}, ""}, Case{"1582-10-04", true, {1582, 10, 14}, ""},
                          Case{"1582-10-15", true, {1582, 10, 15}, ""}, Case{"0001-01-01", true, {0, 12, 30}, ""},
                          Case{"农历1499年腊月初一", true, {1500, 1, 10}, ""},  // lunar dates need no reckoning
                          Case{"1582-10-10", false, {}, "1582年10月5日至14日不存在"},
                          Case{"1700-02-29", false, {}, "1700年2月没有29日"},
                          Case{"-0849-01-08", false, {}, "超出范围"}}) {
        const auto answer = date_query::ReadDateQuery(c.text, Calendar::Historical);
        EXPECT_EQ(answer.ok, c.ok) << c.text << ": " << answer.message;
        if (c.ok) EXPECT_EQ(answer.date, c.date) << c.text;
        else EXPECT_EQ(answer.message.rfind(c.messageStart, 0), 0u) << c.text << ": " << answer.message;
    }
    EXPECT_FALSE(date_query::ReadDateQuery("1500-02-29").ok);  // proleptic Gregorian has no such day
}

}  // namespace

namespace {

// The out-of-range message names the first and last day as the calendar shown writes
// them: with the Julian calendar before the reform the first day is Julian 1月9日.
TEST(DateQuery, TheRangeIsWrittenAsTheCalendarShownWritesIt)
{
    using lunar::civil::Calendar;
    EXPECT_EQ(ReadDateQuery("-0849-01-01", Calendar::Historical).message,
              "超出范围：可查的日期为公元前850年1月9日（儒略历）至2100年12月31日");
    EXPECT_EQ(ReadDateQuery("2101-01-01").message, "超出范围：可查的日期为公元前850年1月1日至2100年12月31日");
    EXPECT_TRUE(ReadDateQuery("-0849-01-09", Calendar::Historical).ok);
}

}  // namespace

namespace {

// A typed date and a command-line date of the same text are the same day, in the
// calendar the window shows.
TEST(DateArgument, ReadsTheSameDayAsTheJumpField)
{
    using lunar::civil::Calendar;
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Historical}) {
        std::int64_t day = 0;
        std::string error;
        ASSERT_TRUE(date_argument::ReadCoveredDay("1500-01-10", calendar, day, error)) << error;
        const auto answer = ReadDateQuery("1500-01-10", calendar);
        ASSERT_TRUE(answer.ok);
        EXPECT_EQ(lunar::civil::CivilFromDays(day), answer.date);
    }
    std::int64_t day = 0;
    std::string error;
    EXPECT_FALSE(date_argument::ReadCoveredDay("-0849-01-01", Calendar::Historical, day, error));
    EXPECT_EQ(error, "\"-0849-01-01\" is outside -0849-01-09..2100-12-31");
    EXPECT_FALSE(date_argument::ReadCoveredDay("1582-10-10", Calendar::Historical, day, error));
    EXPECT_TRUE(date_argument::ReadCoveredDay("1582-10-10", Calendar::Gregorian, day, error));
    EXPECT_FALSE(date_argument::ReadCoveredMonth("2024-13", Calendar::Gregorian, day, error));
    EXPECT_EQ(error, "\"2024-13\" is not a month of the form YYYY-MM (2024-02, -0849-03)");
    EXPECT_TRUE(date_argument::ReadCoveredMonth("-0849-01", Calendar::Gregorian, day, error));
    EXPECT_EQ(date_argument::CoveredRangeText(Calendar::Gregorian, true), "-0849-01..2100-12");
}

}  // namespace
