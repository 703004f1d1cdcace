// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Day numbers and Beijing days of the astronomy.

#include <gtest/gtest.h>

#include "CivilDate.h"

using namespace chncalendar;

namespace {

using astro::CivilDate;

TEST(CivilDateTest, DayNumbersOfKnownDates) {
    struct Case { CivilDate date; long day_number; };
    // Dates are Gregorian even before 1582, with a year 0 that is a leap year: 1 January of year 0
    // is 1721060, and 31 + 29 days later 1 March is 1721120.
    for (const Case c : {Case{{2000, 1, 1}, 2451545}, Case{{1582, 10, 15}, 2299161},
                         Case{{1899, 12, 30}, 2415019}, Case{{0, 3, 1}, 1721120},
                         Case{{-849, 1, 1}, 1410969}}) {
        EXPECT_EQ(astro::DayNumberFromCivil(c.date.year, c.date.month, c.date.day), c.day_number);
        EXPECT_EQ(astro::CivilFromDayNumber(c.day_number), c.date);
    }
}

TEST(CivilDateTest, EveryDayRoundTripsAcrossTheRange) {
    const long first = astro::DayNumberFromCivil(-851, 1, 1);
    const long last = astro::DayNumberFromCivil(2102, 12, 31);
    // The day before the range, so that the first day has a predecessor to be compared with as
    // well.
    CivilDate previous = astro::CivilFromDayNumber(first - 1);
    for (long day = first; day <= last; ++day) {
        const CivilDate date = astro::CivilFromDayNumber(day);
        // ASSERT rather than EXPECT: the loop covers over a million days, and one error could
        // repeat on each of them.
        ASSERT_EQ(astro::DayNumberFromCivil(date.year, date.month, date.day), day);
        // A round trip alone would also pass if both functions shared the same mistake; successive
        // days must also have successive dates.
        const bool next_day = date.day == previous.day + 1 && date.month == previous.month;
        const bool next_month = date.day == 1 && (date.month == previous.month + 1 ||
                                                  (date.month == 1 && date.year == previous.year + 1));
        ASSERT_TRUE(next_day || next_month) << day;
        previous = date;
    }
}

TEST(CivilDateTest, BeijingDaysTurnAtSixteenHoursUniversalTime) {
    constexpr double kJ2000_noon_ut = 2451545.0;  // 2000-01-01 12:00 UT = 20:00 Beijing
    constexpr double kFourHours_days = 4.0 / 24.0;
    constexpr double kSecond_days = 1.0 / 86400.0;
    EXPECT_EQ(astro::BeijingDayNumber(kJ2000_noon_ut), 2451545);
    // Beijing is 8 hours ahead, so from 20:00 there four hours remain to midnight. One second to
    // either side keeps rounding from deciding the day.
    EXPECT_EQ(astro::BeijingDayNumber(kJ2000_noon_ut + kFourHours_days - kSecond_days), 2451545);
    EXPECT_EQ(astro::BeijingDayNumber(kJ2000_noon_ut + kFourHours_days + kSecond_days), 2451546);
    // The seconds are signed from the nearer midnight: a second before it is -1, not 86399. A
    // double of this size resolves about 0.00004 s, hence the tolerance.
    EXPECT_NEAR(astro::SecondsFromBeijingMidnight(kJ2000_noon_ut + kFourHours_days + kSecond_days), 1.0, 1e-4);
    EXPECT_NEAR(astro::SecondsFromBeijingMidnight(kJ2000_noon_ut + kFourHours_days - kSecond_days), -1.0, 1e-4);
}

}  // namespace
