// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Yearly rules: every SKIP case against dates read off data/lunar_months.tsv by hand,
// the lunar year a rule counts, and the rule text as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/YearlyRule.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using namespace calendar::personal_dates;

std::string DateText(std::int64_t day)
{
    const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::int64_t Day(int year, int month, int day)
{
    return lunar::civil::DaysFromCivil(year, month, day);
}

YearlyRule Lunar(const char* monthDay, Skip skip = Skip::Backward)
{
    YearlyRule rule;
    rule.skip = skip;
    EXPECT_TRUE(ParseLunarMonthDay(monthDay, rule)) << monthDay;
    return rule;
}

YearlyRule Gregorian(const char* monthDay, Skip skip = Skip::Backward)
{
    YearlyRule rule;
    rule.skip = skip;
    EXPECT_TRUE(ParseGregorianMonthDay(monthDay, rule)) << monthDay;
    return rule;
}

// For each rule and year, what backward, forward and omit give ("-": no day).
struct SkipCase {
    const char* what;
    bool lunar;
    const char* monthDay;
    int year;
    const char* backward;
    const char* forward;
    const char* omit;
};

const SkipCase kSkipCases[] = {
    {"闰月 in a year with it", true, "闰02-10", 2023, "2023-03-31", "2023-03-31", "2023-03-31"},
    {"闰月 in a year with it (2025 闰六月)", true, "闰06-05", 2025, "2025-07-29", "2025-07-29", "2025-07-29"},
    {"闰月 in a year without it", true, "闰02-10", 2024, "2024-03-19", "2024-04-18", "-"},
    {"三十 of a 29-day 闰月", true, "闰02-30", 2023, "2023-04-19", "2023-04-20", "-"},
    {"闰四月三十, no 闰四月, 四月 of 29 days", true, "闰04-30", 2021, "2021-06-09", "2021-07-09", "-"},
    {"三十 in a 30-day month", true, "08-30", 2024, "2024-10-02", "2024-10-02", "2024-10-02"},
    {"三十 in a 29-day month", true, "09-30", 2024, "2024-10-31", "2024-11-01", "-"},
    {"腊月三十 of a 29-day 腊月: 除夕, or 春节", true, "12-30", 2024, "2025-01-28", "2025-01-29", "-"},
    {"腊月三十 of a 30-day 腊月, in the next Gregorian year", true, "12-30", 2023, "2024-02-09", "2024-02-09",
     "2024-02-09"},
    {"2-29 in a common year", false, "02-29", 2023, "2023-02-28", "2023-03-01", "-"},
    {"2-29 in a leap year", false, "02-29", 2024, "2024-02-29", "2024-02-29", "2024-02-29"},
    {"236: 腊月 of 28 days", true, "12-28", 236, "0237-02-11", "0237-02-11", "0237-02-11"},
    {"236: 腊月廿九 the reform month lacks", true, "12-29", 236, "0237-02-11", "0237-02-12", "-"},
    {"236: 腊月三十", true, "12-30", 236, "0237-02-11", "0237-02-12", "-"},
    {"237: no 三月, between 二月 and 四月", true, "03-05", 237, "0237-03-18", "0237-04-16", "-"},
    {"237: 闰三月, no 三月 either", true, "闰03-05", 237, "0237-03-18", "0237-04-16", "-"},
    {"8: no 腊月, forward into 9's 正月", true, "12-01", 8, "0008-12-15", "0009-01-13", "-"},
    {"the last covered lunar 腊月 starts on the last day", true, "12-01", 2100, "2100-12-31", "2100-12-31",
     "2100-12-31"},
    {"past the last covered day", true, "12-02", 2100, "-", "-", "-"},
};

TEST(YearlyRule, SkipCases)
{
    for (const SkipCase& c : kSkipCases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.monthDay + " in " + std::to_string(c.year));
        const Skip skips[] = {Skip::Backward, Skip::Forward, Skip::Omit};
        const char* expected[] = {c.backward, c.forward, c.omit};
        for (int i = 0; i < 3; ++i) {
            const YearlyRule rule = c.lunar ? Lunar(c.monthDay, skips[i]) : Gregorian(c.monthDay, skips[i]);
            const std::optional<Occurrence> occurrence = OccurrenceIn(rule, c.year);
            EXPECT_EQ(occurrence ? DateText(occurrence->day) : "-", expected[i]) << SkipName(skips[i]);
            if (occurrence) {
                EXPECT_EQ(occurrence->year, c.year);
                // Moved exactly when another skip gives another day or none.
                const bool allAgree = std::string(c.backward) == c.forward && std::string(c.forward) == c.omit;
                EXPECT_EQ(occurrence->moved, !allAgree) << SkipName(skips[i]);
            }
        }
    }
}

// The lunar year runs from 正月初一 to 除夕: 腊月 of lunar year 2026 lies in 2027, and
// the days of a range belong to the lunar year they fall in.
TEST(YearlyRule, LunarYearsRunFromNewYearToNewYearsEve)
{
    EXPECT_EQ(DateText(OccurrenceIn(Lunar("12-08"), 2026)->day), "2027-01-15");
    EXPECT_EQ(DateText(OccurrenceIn(Lunar("01-01"), 2026)->day), "2026-02-17");

    // January 2025 holds 腊月 of lunar 2024 and 正月初一 of 2025.
    std::vector<Occurrence> found;
    AppendOccurrencesBetween(Lunar("12-08"), Day(2025, 1, 1), Day(2025, 1, 31), found);
    AppendOccurrencesBetween(Lunar("01-01"), Day(2025, 1, 1), Day(2025, 1, 31), found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].year, 2024);
    EXPECT_EQ(DateText(found[0].day), "2025-01-07");
    EXPECT_EQ(found[1].year, 2025);
    EXPECT_EQ(DateText(found[1].day), "2025-01-29");

    // The next day a rule gives, from a day of the same lunar year after it, is the next year's.
    EXPECT_EQ(DateText(NextOccurrence(Lunar("12-08"), Day(2025, 1, 8))->day), "2026-01-26");
    EXPECT_EQ(DateText(NextOccurrence(Lunar("12-08"), Day(2025, 1, 7))->day), "2025-01-07");
    EXPECT_FALSE(NextOccurrence(Lunar("12-08"), Day(2100, 12, 31)));
}

TEST(YearlyRule, OccurrencesOverYears)
{
    // A 闰月 birthday kept by omit comes only in the years with that 闰月.
    std::vector<Occurrence> years;
    AppendOccurrencesInYears(Lunar("闰04-05", Skip::Omit), 1900, 2100, years);
    std::vector<int> leapYears;
    for (const Occurrence& o : years) leapYears.push_back(o.year);
    EXPECT_EQ(leapYears,
              (std::vector<int>{1906, 1925, 1944, 1963, 1974, 1982, 2001, 2012, 2020, 2058, 2069, 2077, 2088, 2096}));
    // Backward gives one each year, in order.
    std::vector<Occurrence> every;
    AppendOccurrencesInYears(Lunar("闰04-05"), 2000, 2099, every);
    ASSERT_EQ(every.size(), 100u);
    for (std::size_t i = 1; i < every.size(); ++i) EXPECT_LT(every[i - 1].day, every[i].day);
    // Years outside the covered ones give nothing.
    std::vector<Occurrence> outside;
    AppendOccurrencesInYears(Gregorian("05-01"), 2101, 2200, outside);
    AppendOccurrencesInYears(Gregorian("05-01"), -1000, -850, outside);
    EXPECT_TRUE(outside.empty());
}

TEST(YearlyRule, MonthAndDayAsTyped)
{
    struct Case {
        const char* text;
        bool lunar;
        bool valid;
    };
    const Case cases[] = {
        {"04-05", true, true},   {"闰04-05", true, true},    {"12-30", true, true},    {"01-01", true, true},
        {"13-01", true, false},  {"00-05", true, false},     {"闰00-01", true, false}, {"04-31", true, false},
        {"04-00", true, false},  {"4-5", true, false},       {"04-5", true, false},    {"04-05x", true, false},
        {"闰", true, false},     {"", true, false},          {"04/05", true, false},   {"02-29", false, true},
        {"02-30", false, false}, {"04-31", false, false},    {"12-31", false, true},   {"闰04-05", false, false},
        {"-4-05", true, false},  {"０４-０５", true, false},
    };
    for (const Case& c : cases) {
        YearlyRule rule;
        const bool parsed = c.lunar ? ParseLunarMonthDay(c.text, rule) : ParseGregorianMonthDay(c.text, rule);
        EXPECT_EQ(parsed, c.valid) << c.text << (c.lunar ? " (lunar)" : " (Gregorian)");
        if (parsed) {
            EXPECT_EQ(MonthDayText(rule), c.text);
        } else {
            EXPECT_EQ(rule, YearlyRule{}) << c.text;  // left as it was
        }
    }
    Skip skip = Skip::Omit;
    EXPECT_TRUE(ParseSkip("forward", skip));
    EXPECT_EQ(skip, Skip::Forward);
    EXPECT_FALSE(ParseSkip("Forward", skip));
    EXPECT_FALSE(ParseSkip("", skip));
}

}  // namespace
