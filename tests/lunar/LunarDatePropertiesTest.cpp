// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Properties of the lunar calendar over every day of -849..2100, and the answers
// outside that range.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <random>
#include <vector>

#include "GregorianDays.h"
#include "lunar/LunarDate.h"

using namespace chncalendar;

namespace {

using lunar::LunarDate;

bool SameMonth(const LunarDate& a, const LunarDate& b) {
    return a.year == b.year && a.month == b.month && a.leap == b.leap;
}

// The reforms of the years 9..23 and 236..239 renumber months; data/README.md.
bool IsReformYear(int label) { return (label >= 8 && label <= 23) || (label >= 236 && label <= 239); }

TEST(LunarDateProperties, EveryDayAdvancesByOneLunarDay) {
    GregorianDay day{lunar::kFirstYear, 1, 1};
    const GregorianDay end{lunar::kLastYear, 12, 31};
    LunarDate previous;
    ASSERT_TRUE(lunar::GregorianToLunar(day.year, day.month, day.day, previous));
    std::map<int, int> monthsInYear;
    int previousMonthLength = 0;  // 0 until a whole month has been seen
    for (day = day.Next(); day <= end; day = day.Next()) {
        LunarDate today;
        ASSERT_TRUE(lunar::GregorianToLunar(day.year, day.month, day.day, today)) << day.Text();
        if (SameMonth(today, previous)) {
            ASSERT_EQ(today.day, previous.day + 1) << day.Text();
        } else {
            SCOPED_TRACE(day.Text());
            ASSERT_EQ(today.day, 1);
            ++monthsInYear[today.year];
            const bool reformMonth = previous.year == 236 && previous.month == 12;  // 28 days
            if (previousMonthLength != 0 && !reformMonth) {
                ASSERT_TRUE(previous.day == 29 || previous.day == 30);
            }
            if (today.leap) {
                ASSERT_EQ(today.month, previous.month);  // a leap month repeats the number before it
                ASSERT_FALSE(previous.leap);
            } else if (!IsReformYear(today.year) && !IsReformYear(previous.year)) {
                ASSERT_EQ(today.month, previous.month % 12 + 1);
                ASSERT_EQ(today.year, previous.year + (today.month == 1 ? 1 : 0));
            }
            previousMonthLength = previous.day;
        }
        previous = today;
    }
    for (const auto& [label, count] : monthsInYear) {
        if (label == lunar::kFirstYear - 1 || label == 237) continue;  // entered late; reform year of 11 months
        EXPECT_TRUE(count == 12 || count == 13) << label << " has " << count << " months";
    }
}

// The answer for a day must not depend on the days asked before it (the last month
// answered is kept to speed up runs of days).
TEST(LunarDateProperties, AnswersDoNotDependOnTheOrderOfAsking) {
    struct Asked {
        GregorianDay day;
        LunarDate date;
    };
    std::vector<Asked> inOrder;
    for (GregorianDay day{lunar::kFirstYear, 1, 1}; day.year <= lunar::kLastYear; day = day.Plus(5)) {
        Asked asked{day, {}};
        ASSERT_TRUE(lunar::GregorianToLunar(day.year, day.month, day.day, asked.date));
        inOrder.push_back(asked);
    }
    std::shuffle(inOrder.begin(), inOrder.end(), std::mt19937(7));
    for (const Asked& asked : inOrder) {
        LunarDate again;
        ASSERT_TRUE(lunar::GregorianToLunar(asked.day.year, asked.day.month, asked.day.day, again));
        ASSERT_TRUE(SameMonth(again, asked.date) && again.day == asked.date.day) << asked.day.Text();
    }
}

TEST(LunarDateProperties, OutsideTheRangeNothingIsSet) {
    const int bad[][3] = {{-850, 12, 31}, {2101, 1, 1}, {INT_MIN, 1, 1}, {INT_MAX, 12, 31},
                          {2024, 0, 1},   {2024, 13, 1}, {2024, 1, 0},  {2024, 1, 32},
                          {2023, 2, 29},  {2100, 2, 29}, {2024, -5, 3}, {2024, 6, INT_MIN}};
    for (const auto& t : bad) {
        LunarDate out{7, 8, 9, true};
        EXPECT_FALSE(lunar::GregorianToLunar(t[0], t[1], t[2], out)) << t[0] << "-" << t[1] << "-" << t[2];
        EXPECT_EQ(out.year, 7);
        EXPECT_EQ(out.month, 8);
        EXPECT_EQ(out.day, 9);
        EXPECT_TRUE(out.leap);
    }
}

TEST(LunarDateProperties, WellKnownNewYears) {
    struct Case {
        int y, m, d, label, month, day;
        bool leap;
    };
    const Case cases[] = {
        {2024, 2, 10, 2024, 1, 1, false},   // 春节 2024
        {2024, 2, 9, 2023, 12, 30, false},  // 除夕, before the new year: label of the year before
        {2023, 3, 22, 2023, 2, 1, true},    // 闰二月 2023
        {2020, 5, 23, 2020, 4, 1, true},    // 闰四月 2020
        {2000, 1, 1, 1999, 11, 25, false},
        {12, 12, 30, 13, 1, 1, false},      // the reform year 13 began in December of 12
    };
    for (const Case& c : cases) {
        LunarDate out;
        ASSERT_TRUE(lunar::GregorianToLunar(c.y, c.m, c.d, out));
        EXPECT_EQ(out.year, c.label) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(out.month, c.month) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(out.day, c.day) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(out.leap, c.leap) << c.y << "-" << c.m << "-" << c.d;
    }
}

}  // namespace
