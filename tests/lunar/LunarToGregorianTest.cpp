// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Lunar date to Gregorian: every month of data/lunar_months.tsv by its first and last
// day, the day after its last and its length, and the months that do not exist.
#include <gtest/gtest.h>

#include <string>

#include "GregorianDays.h"
#include "lunar/LunarDate.h"
#include "support/ReferenceMonths.h"

using namespace chncalendar;

namespace {

bool InRange(const GregorianDay& g) { return g.year >= lunar::kFirstYear && g.year <= lunar::kLastYear; }

// "-" when refused, else the date.
std::string Gregorian(const lunar::LunarDate& date) {
    GregorianDay g;
    return lunar::LunarToGregorian(date, g.year, g.month, g.day) ? g.Text() : "-";
}

TEST(LunarToGregorian, EveryMonthOfTheReferenceDataRoundTrips)
{
    int months = 0;
    for (const ReferenceMonth& m : ReadReferenceMonths()) {
        const GregorianDay first{m.firstDay.year, m.firstDay.month, m.firstDay.day};
        const GregorianDay last = first.Plus(m.length_days - 1);
        SCOPED_TRACE(m.firstDayText);
        EXPECT_EQ(Gregorian({m.lunarYear, m.month, 1, m.leap}), InRange(first) ? first.Text() : "-");
        EXPECT_EQ(Gregorian({m.lunarYear, m.month, m.length_days, m.leap}), InRange(last) ? last.Text() : "-");
        EXPECT_EQ(Gregorian({m.lunarYear, m.month, m.length_days + 1, m.leap}), "-");  // the 30th of a 29-day month
        EXPECT_EQ(lunar::LunarMonthLength(m.lunarYear, m.month, m.leap), m.length_days);
        ++months;
    }
    EXPECT_EQ(months, 36500);
}

TEST(LunarToGregorian, NamedCases) {
    struct Case {
        lunar::LunarDate lunar;
        const char* gregorian;  // "-" for no such lunar date
    };
    const Case cases[] = {
        {{2027, 1, 1, false}, "2027-02-06"},
        {{2024, 1, 1, false}, "2024-02-10"},
        {{2023, 2, 1, true}, "2023-03-22"},  // 闰二月
        {{2023, 2, 30, true}, "-"},          // 闰二月 has 29 days
        {{2024, 2, 1, true}, "-"},           // 2024 has no leap month
        {{2023, 3, 1, true}, "-"},           // 2023's leap month is the second
        // Label years whose month 1 began in December of the year before.
        {{13, 1, 1, false}, "0012-12-30"},
        {{16, 1, 1, false}, "0015-12-28"},
        {{19, 1, 1, false}, "0018-12-25"},
        {{19, 1, 1, true}, "0019-01-23"},
        // The reforms: 8 has no month 12, 237 no month 3, 236's month 12 has 28 days.
        {{8, 12, 1, false}, "-"},
        {{237, 3, 1, false}, "-"},
        {{237, 4, 1, false}, "0237-04-12"},
        {{236, 12, 28, false}, "0237-02-11"},
        {{236, 12, 29, false}, "-"},
        // The ends of the calendar's years.
        {{-850, 11, 18, false}, "-0849-01-01"},
        {{-850, 11, 17, false}, "-"},
        {{-850, 1, 1, false}, "-"},
        {{2100, 12, 1, false}, "2100-12-31"},
        {{2100, 12, 2, false}, "-"},
        {{2101, 1, 1, false}, "-"},
        // Not dates at all.
        {{2024, 0, 1, false}, "-"},
        {{2024, 13, 1, false}, "-"},
        {{2024, 1, 0, false}, "-"},
        {{2024, 1, 31, false}, "-"},
        {{-851, 1, 1, false}, "-"},
        {{2102, 1, 1, false}, "-"},
        {{-2147483647 - 1, 1, 1, false}, "-"},
        {{2147483647, 1, 1, false}, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lunar.year) + "/" + (c.lunar.leap ? "闰" : "") + std::to_string(c.lunar.month) +
                     "/" + std::to_string(c.lunar.day));
        EXPECT_EQ(Gregorian(c.lunar), c.gregorian);
    }
}

// What a lunar month that is not in the reference data answers, and the reform month.
// The table's months past the covered days (lunar 2100's 腊月 runs into 2101) keep
// their lengths, so a rule can tell a month the year lacks from one past the range.
TEST(LunarToGregorian, MonthLengths)
{
    struct Case {
        int year, month;
        bool leap;
        int days;  // 0: no such month
    };
    const Case cases[] = {
        {236, 12, false, 28}, {2023, 2, true, 29}, {2024, 1, false, 29}, {8, 12, false, 0},
        {237, 3, false, 0},   {2024, 2, true, 0},  {2024, 0, false, 0},  {2024, 13, false, 0},
        {-851, 1, false, 0},  {2102, 1, false, 0}, {2023, 3, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lunar::LunarMonthLength(c.year, c.month, c.leap), c.days) << c.year << "/" << c.month << c.leap;
    EXPECT_GE(lunar::LunarMonthLength(2100, 12, false), 29);
}

}  // namespace
