// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The Moon's phases as the calendar reads them: the new moons against the month table,
// the order of the phases over the whole range, the lookups by day and their edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "lunar/CivilDay.h"
#include "lunar/LunarDate.h"
#include "lunar/MoonPhases.h"

using namespace chncalendar;

namespace {

using lunar::civil::DaysFromCivil;

const std::int64_t kFirstDay = DaysFromCivil(-849, 1, 1);
const std::int64_t kLastDay = DaysFromCivil(2100, 12, 31);

std::string DateText(std::int64_t day)
{
    const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

TEST(MoonPhasesTest, NewMoonsFallOnTheFirstDaysOfTheMonths1901To2100)
{
    // The month table follows the true new moons from 1901 on except where the issued
    // calendars of 1914, 1916 and 1920 placed a month's first day otherwise, and where
    // the 2097-08 new moon comes seconds before midnight (it reads 2097-08-08 00:00):
    // there, and only there, the 朔 is the day after or before the month's 初一.
    std::set<std::int64_t> newMoonDays, firstDays;
    for (const lunar::MoonPhaseMoment& phase :
         lunar::MoonPhasesBetween(DaysFromCivil(1901, 1, 1), DaysFromCivil(2100, 12, 31)))
        if (phase.phase == lunar::MoonPhase::New) newMoonDays.insert(phase.moment.Day());
    for (std::int64_t day = DaysFromCivil(1901, 1, 1); day <= DaysFromCivil(2100, 12, 31); ++day) {
        const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
        lunar::LunarDate lunarDate;
        ASSERT_TRUE(lunar::GregorianToLunar(date.year, date.month, date.day, lunarDate));
        if (lunarDate.day == 1) firstDays.insert(day);
    }
    std::set<std::int64_t> firstDaysWithoutNewMoon, newMoonsOffTheFirstDay;
    std::set_difference(firstDays.begin(), firstDays.end(), newMoonDays.begin(), newMoonDays.end(),
                        std::inserter(firstDaysWithoutNewMoon, firstDaysWithoutNewMoon.end()));
    std::set_difference(newMoonDays.begin(), newMoonDays.end(), firstDays.begin(), firstDays.end(),
                        std::inserter(newMoonsOffTheFirstDay, newMoonsOffTheFirstDay.end()));
    const std::set<std::int64_t> exceptions = {DaysFromCivil(1914, 11, 17), DaysFromCivil(1916, 2, 3),
                                               DaysFromCivil(1920, 11, 10), DaysFromCivil(2097, 8, 7)};
    EXPECT_EQ(firstDaysWithoutNewMoon, exceptions);
    ASSERT_EQ(newMoonsOffTheFirstDay.size(), exceptions.size());
    for (const std::int64_t day : newMoonsOffTheFirstDay)
        EXPECT_TRUE(exceptions.count(day - 1) + exceptions.count(day + 1) == 1) << DateText(day);
    EXPECT_EQ(newMoonDays.size(), firstDays.size());
}

TEST(MoonPhasesTest, PhasesFollowEachOtherOverTheWholeRange)
{
    // 朔, 上弦, 望, 下弦 in turn, 6 to 9 days apart, from the first days to the last, and
    // each found again on its day by MoonPhaseOnDay, which finds nothing on other days.
    const std::vector<lunar::MoonPhaseMoment> phases = lunar::MoonPhasesBetween(kFirstDay, kLastDay);
    ASSERT_GT(phases.size(), 145000u);
    EXPECT_LT(phases.front().moment.Day() - kFirstDay, 8);
    EXPECT_LT(kLastDay - phases.back().moment.Day(), 8);
    std::size_t next = 0;
    for (std::int64_t day = kFirstDay; day <= kLastDay; ++day) {
        lunar::MoonPhaseMoment onDay;
        const bool found = lunar::MoonPhaseOnDay(day, onDay);
        const bool expected = next < phases.size() && phases[next].moment.Day() == day;
        ASSERT_EQ(found, expected) << DateText(day);
        if (!found) continue;
        ASSERT_EQ(onDay, phases[next]) << DateText(day);
        if (next > 0) {
            const std::int64_t gap_minutes = phases[next].moment.minutes - phases[next - 1].moment.minutes;
            ASSERT_GT(gap_minutes, 6 * lunar::kMinutesPerDay) << DateText(day);
            ASSERT_LT(gap_minutes, 9 * lunar::kMinutesPerDay) << DateText(day);
            ASSERT_EQ((static_cast<int>(phases[next - 1].phase) + 1) % lunar::kMoonPhaseCount,
                      static_cast<int>(phases[next].phase))
                << DateText(day);
        }
        ++next;
    }
    EXPECT_EQ(next, phases.size());
}

TEST(MoonPhasesTest, PublishedPhases)
{
    // The phases of January 2024 as the almanacs give them (UTC + 8 h).
    struct Case {
        int year, month, day, hour, minute;
        lunar::MoonPhase phase;
    };
    for (const Case& c :
         {Case{2024, 1, 4, 11, 30, lunar::MoonPhase::LastQuarter}, Case{2024, 1, 11, 19, 57, lunar::MoonPhase::New},
          Case{2024, 1, 18, 11, 53, lunar::MoonPhase::FirstQuarter},
          Case{2024, 1, 26, 1, 54, lunar::MoonPhase::Full}}) {
        lunar::MoonPhaseMoment phase;
        ASSERT_TRUE(lunar::MoonPhaseOnDay(DaysFromCivil(c.year, c.month, c.day), phase)) << c.day;
        EXPECT_EQ(phase.phase, c.phase) << c.day;
        EXPECT_EQ(phase.moment.Hour(), c.hour) << c.day;
        EXPECT_EQ(phase.moment.Minute(), c.minute) << c.day;
    }
}

TEST(MoonPhasesTest, OutsideTheCalendarsDaysNothingIsFound)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    lunar::MoonPhaseMoment phase;
    for (const std::int64_t day : {kFirstDay - 1, kLastDay + 1, kMin, kMax})
        EXPECT_FALSE(lunar::MoonPhaseOnDay(day, phase)) << day;
    EXPECT_TRUE(lunar::MoonPhasesBetween(kLastDay + 1, kMax).empty());
    EXPECT_TRUE(lunar::MoonPhasesBetween(kMin, kFirstDay - 1).empty());
    EXPECT_TRUE(lunar::MoonPhasesBetween(kLastDay, kFirstDay).empty());
    EXPECT_EQ(lunar::MoonPhasesBetween(kMin, kMax), lunar::MoonPhasesBetween(kFirstDay, kLastDay));
}

}  // namespace
