// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The solar terms' moments as the calendar reads them: against the days the terms are
// shown on, over the whole range, and at the edges.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "lunar/CivilDay.h"
#include "lunar/SolarTermMoments.h"
#include "lunar/SolarTermTable.h"
#include "lunar/SolarTerms.h"

using namespace chncalendar;

namespace {

using lunar::civil::DaysFromCivil;

TEST(SolarTermMomentsTest, MomentsOnAnotherDayThanTheOfficialOne1901To2100)
{
    // The five terms the issued calendars placed otherwise, and the two instants in the
    // last half minute of their day (1923 雨水 23:59:40, 1979 大寒 23:59:55), which
    // read 00:00 of the day after. Every other moment falls on the official day.
    std::set<std::pair<int, int>> otherDay;
    for (int year = 1901; year <= 2100; ++year)
        for (int term = 0; term < lunar::kTermCount; ++term) {
            lunar::SolarTermMoment moment;
            ASSERT_TRUE(lunar::SolarTermMomentOf(year, term, moment));
            EXPECT_EQ(moment.year, year);
            EXPECT_EQ(moment.term, term);
            if (moment.MomentOnOtherDay()) otherDay.insert({year, term});
        }
    const std::set<std::pair<int, int>> expected = {{1912, 21}, {1913, 17}, {1917, 22}, {1927, 16},
                                                    {1928, 11}, {1923, 3},  {1979, 1}};
    EXPECT_EQ(otherDay, expected);
    lunar::SolarTermMoment dahan;
    ASSERT_TRUE(lunar::SolarTermMomentOf(1979, 1, dahan));
    EXPECT_EQ(dahan.day, DaysFromCivil(1979, 1, 20));
    EXPECT_EQ(dahan.moment.Day(), DaysFromCivil(1979, 1, 21));
    EXPECT_EQ(dahan.moment.MinuteOfDay(), 0);
}

TEST(SolarTermMomentsTest, EveryMomentBelongsToItsAstronomicalDay)
{
    // Over the whole range each moment falls in the day the day table gives (or is the
    // midnight it rounds up to), the terms in order, 14.5 to 16 days apart.
    namespace days = lunar::solar_term_table;
    std::int64_t previous = std::numeric_limits<std::int64_t>::min();
    for (int year = lunar::kFirstYear; year <= lunar::kLastYear; ++year) {
        int dayOfYear[days::kTerms];
        days::UnpackYear(days::kYearWords[year - days::kFirstYear], dayOfYear);
        for (int term = 0; term < lunar::kTermCount; ++term) {
            lunar::SolarTermMoment moment;
            ASSERT_TRUE(lunar::SolarTermMomentOf(year, term, moment));
            const std::int64_t astronomicalDay = DaysFromCivil(year, 1, 1) + dayOfYear[term];
            const std::int64_t sinceDayStart = moment.moment.minutes - astronomicalDay * lunar::kMinutesPerDay;
            ASSERT_GE(sinceDayStart, 0) << year << " term " << term;
            ASSERT_LE(sinceDayStart, lunar::kMinutesPerDay) << year << " term " << term;
            if (previous != std::numeric_limits<std::int64_t>::min()) {
                ASSERT_GT(moment.moment.minutes - previous, 14 * lunar::kMinutesPerDay + 720) << year << " " << term;
                ASSERT_LT(moment.moment.minutes - previous, 16 * lunar::kMinutesPerDay) << year << " " << term;
            }
            previous = moment.moment.minutes;
        }
    }
}

TEST(SolarTermMomentsTest, PublishedMoments)
{
    // The equinoxes and solstices of 2024 as the almanacs give them (UTC + 8 h).
    struct Case {
        int term, month, day, hour, minute;
    };
    for (const Case& c : {Case{5, 3, 20, 11, 6}, Case{11, 6, 21, 4, 51}, Case{17, 9, 22, 20, 44}}) {
        lunar::SolarTermMoment moment;
        ASSERT_TRUE(lunar::SolarTermMomentOf(2024, c.term, moment));
        EXPECT_EQ(moment.moment.Day(), DaysFromCivil(2024, c.month, c.day)) << c.term;
        EXPECT_EQ(moment.moment.Hour(), c.hour) << c.term;
        EXPECT_EQ(moment.moment.Minute(), c.minute) << c.term;
        EXPECT_FALSE(moment.MomentOnOtherDay());
    }
}

TEST(SolarTermMomentsTest, RangesAndEdges)
{
    const std::vector<lunar::SolarTermMoment> year2024 =
        lunar::SolarTermMomentsBetween(DaysFromCivil(2024, 1, 1), DaysFromCivil(2024, 12, 31));
    ASSERT_EQ(year2024.size(), 24u);
    for (int term = 0; term < 24; ++term) EXPECT_EQ(year2024[static_cast<std::size_t>(term)].term, term);
    // By the moment's day: 1912 小雪 is shown on 11-23 and came on 11-22.
    const auto xiaoxue = lunar::SolarTermMomentsBetween(DaysFromCivil(1912, 11, 22), DaysFromCivil(1912, 11, 22));
    ASSERT_EQ(xiaoxue.size(), 1u);
    EXPECT_EQ(xiaoxue[0].term, 21);
    EXPECT_EQ(xiaoxue[0].day, DaysFromCivil(1912, 11, 23));

    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(lunar::SolarTermMomentsBetween(kMin, kMax).size(), 2950u * 24u);
    EXPECT_TRUE(lunar::SolarTermMomentsBetween(kMax - 1, kMax).empty());
    EXPECT_TRUE(lunar::SolarTermMomentsBetween(DaysFromCivil(2024, 2, 1), DaysFromCivil(2024, 1, 1)).empty());
    struct Case {
        int year, term;
    };
    for (const Case c :
         {Case{-850, 23}, Case{2101, 0}, Case{2024, -1}, Case{2024, 24}, Case{INT_MIN, 0}, Case{INT_MAX, 0}}) {
        lunar::SolarTermMoment moment;
        moment.term = -7;
        EXPECT_FALSE(lunar::SolarTermMomentOf(c.year, c.term, moment)) << c.year << " " << c.term;
        EXPECT_EQ(moment.term, -7);
    }
}

}  // namespace
