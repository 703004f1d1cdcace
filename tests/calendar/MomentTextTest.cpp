// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The moments of terms and Moon phases as the day's lines write them.
#include <string>

#include <gtest/gtest.h>

#include "calendar/MomentText.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using lunar::civil::Calendar;
using lunar::civil::DaysFromCivil;

lunar::SolarTermMoment TermOn(int year, int month, int day)
{
    lunar::SolarTermMoment term;
    EXPECT_TRUE(day_details::TermMomentOnDay(DaysFromCivil(year, month, day), term))
        << year << "-" << month << "-" << day;
    return term;
}

TEST(MomentText, ClockTextHasTwoDigitsForHourAndMinute)
{
    const lunar::Moment midnight{DaysFromCivil(2024, 1, 1) * lunar::kMinutesPerDay};
    EXPECT_EQ(day_details::ClockText(midnight), "00:00");
    EXPECT_EQ(day_details::ClockText({midnight.minutes + 9 * 60 + 5}), "09:05");
    EXPECT_EQ(day_details::ClockText({midnight.minutes - 1}), "23:59");  // the day before
    EXPECT_EQ(day_details::MomentText({midnight.minutes - 1}, Calendar::Gregorian), "12月31日 23:59");
}

struct TermCase {
    int year, month, day;  // the day the calendar shows the term on
    Calendar calendar;
    const char* text;
};

TEST(MomentText, TermsWithTheirMoments)
{
    const TermCase cases[] = {
        {2024, 12, 21, Calendar::Gregorian, "冬至 12月21日 17:20"},
        {2025, 1, 5, Calendar::Gregorian, "小寒 1月5日 10:33"},
        // The instant in the last half minute of the day: to the minute it is 00:00 of
        // the next day, and the official day stays.
        {1979, 1, 20, Calendar::Gregorian, "大寒 1月20日（历书所定，交节 1月21日 00:00）"},
        {1923, 2, 19, Calendar::Gregorian, "雨水 2月19日（历书所定，交节 2月20日 00:00）"},
        // Before the reform both the day and the moment are written as the reckoning
        // writes them: 1000-12-22 (proleptic Gregorian) is Julian 12-16.
        {1000, 12, 22, Calendar::Historical, "冬至 12月16日 01:53"},
        {1000, 12, 22, Calendar::Gregorian, "冬至 12月22日 01:53"},
    };
    for (const TermCase& c : cases)
        EXPECT_EQ(day_details::TermMomentText(TermOn(c.year, c.month, c.day), c.calendar), c.text)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(MomentText, OnlyTheDayOfATermHasOne)
{
    lunar::SolarTermMoment term;
    EXPECT_FALSE(day_details::TermMomentOnDay(DaysFromCivil(2024, 12, 22), term));
    EXPECT_FALSE(day_details::TermMomentOnDay(DaysFromCivil(1979, 1, 21), term));  // its moment's day, not its own
    EXPECT_FALSE(day_details::TermMomentOnDay(DaysFromCivil(2101, 1, 5), term));   // beyond the calendar
    EXPECT_TRUE(day_details::TermMomentOnDay(DaysFromCivil(-849, 1, 5), term) ||
                day_details::TermMomentOnDay(DaysFromCivil(-849, 1, 6), term));
}

TEST(MomentText, MoonPhaseWithItsTime)
{
    lunar::MoonPhaseMoment phase;
    ASSERT_TRUE(lunar::MoonPhaseOnDay(DaysFromCivil(2024, 12, 15), phase));
    EXPECT_EQ(day_details::MoonPhaseText(phase), "望 17:02");
}

}  // namespace
