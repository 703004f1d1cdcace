// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The civil-date module: Gregorian and Julian dates against published day numbers,
// the round trip over the whole calendar, and the historical reckoning at the reform.
#include "lunar/CivilDay.h"

#include <gtest/gtest.h>

#include "lunar/LunarDate.h"
#include "lunar/StemsBranches.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace chncalendar;

namespace {

using lunar::civil::Calendar;
using lunar::civil::Date;

std::string Text(Date d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// Julian day number (the day's noon) to our day number, counted from 1899-12-30.
constexpr std::int64_t FromJulianDayNumber(std::int64_t jdn) { return jdn - 2415019; }

struct Correspondence {
    Date julian;
    Date gregorian;
    std::int64_t julianDayNumber;
    int weekday;  // 0 = Sunday
};

// From published conversion tables (the Julian day numbers of astronomy almanacs).
const Correspondence kCorrespondences[] = {
    {{-4712, 1, 1}, {-4713, 11, 24}, 0, 1},
    {{0, 12, 30}, {0, 12, 28}, 1721422, 4},
    {{1, 1, 1}, {0, 12, 30}, 1721424, 6},
    {{1, 1, 3}, {1, 1, 1}, 1721426, 1},
    {{1500, 1, 1}, {1500, 1, 10}, 2268933, 3},
    {{1500, 2, 29}, {1500, 3, 10}, 2268992, 6},
    {{1582, 10, 4}, {1582, 10, 14}, 2299160, 4},  // a Thursday, the last Julian day
    {{1582, 10, 5}, {1582, 10, 15}, 2299161, 5},  // a Friday, the first Gregorian day
    {{1700, 2, 29}, {1700, 3, 11}, 2342042, 4},
    {{1900, 2, 29}, {1900, 3, 13}, 2415092, 2},
    {{1999, 12, 19}, {2000, 1, 1}, 2451545, 6},
};

TEST(CivilDay, JulianAndGregorianDatesMatchPublishedDayNumbers) {
    for (const Correspondence& c : kCorrespondences) {
        SCOPED_TRACE(Text(c.julian));
        const std::int64_t days = FromJulianDayNumber(c.julianDayNumber);
        EXPECT_EQ(lunar::civil::DaysFromJulian(c.julian.year, c.julian.month, c.julian.day), days);
        EXPECT_EQ(lunar::civil::DaysFromCivil(c.gregorian.year, c.gregorian.month, c.gregorian.day), days);
        EXPECT_EQ(lunar::civil::JulianFromDays(days), c.julian);
        EXPECT_EQ(lunar::civil::CivilFromDays(days), c.gregorian);
        EXPECT_EQ((days % 7 + 7 + 6) % 7, c.weekday);  // day 0, 1899-12-30, was a Saturday
    }
}

// Every day from before the tables' first year to after their last, in both
// calendars: the dates follow one another by NextDay, each day number gives its date
// back, and February 29 appears exactly in the leap years.
TEST(CivilDay, EveryDayOfTheCalendarRoundTripsInBothCalendars) {
    const std::int64_t first = lunar::civil::DaysFromCivil(-1000, 1, 1);
    const std::int64_t last = lunar::civil::DaysFromCivil(2200, 12, 31);
    Date gregorian = lunar::civil::CivilFromDays(first);
    Date julian = lunar::civil::JulianFromDays(first);
    for (std::int64_t days = first; days <= last; ++days) {
        ASSERT_EQ(lunar::civil::CivilFromDays(days), gregorian) << days;
        ASSERT_EQ(lunar::civil::JulianFromDays(days), julian) << days;
        ASSERT_EQ(lunar::civil::DaysFromCivil(gregorian.year, gregorian.month, gregorian.day), days);
        ASSERT_EQ(lunar::civil::DaysFromJulian(julian.year, julian.month, julian.day), days);
        gregorian = lunar::civil::NextDay(gregorian);
        julian = lunar::civil::NextDay(Calendar::Julian, julian);
    }
}

TEST(CivilDay, TheEndsOfTheRangeConvertInBothCalendars) {
    const std::int64_t ends[] = {lunar::civil::kFirstDay, lunar::civil::kLastDay};
    for (const std::int64_t days : ends) {
        const Date gregorian = lunar::civil::CivilFromDays(days);
        const Date julian = lunar::civil::JulianFromDays(days);
        EXPECT_EQ(lunar::civil::DaysFromCivil(gregorian.year, gregorian.month, gregorian.day), days);
        EXPECT_EQ(lunar::civil::DaysFromJulian(julian.year, julian.month, julian.day), days);
    }
    EXPECT_EQ(lunar::civil::CivilFromDays(lunar::civil::kFirstDay), (Date{-2147483647 - 1, 1, 1}));
    EXPECT_EQ(lunar::civil::CivilFromDays(lunar::civil::kLastDay), (Date{2147483647, 12, 31}));
}

TEST(CivilDay, HistoricalDatesAreJulianToTheReformAndGregorianAfter) {
    struct Case {
        Date date;
        bool exists;
    };
    const Case cases[] = {
        {{1500, 2, 29}, true},   {{1582, 10, 4}, true},   {{1582, 10, 5}, false}, {{1582, 10, 10}, false},
        {{1582, 10, 14}, false}, {{1582, 10, 15}, true},  {{1582, 10, 31}, true}, {{1700, 2, 29}, false},
        {{1600, 2, 29}, true},   {{-1, 2, 29}, false},    {{-4, 2, 29}, true},    {{1582, 2, 29}, false},
        {{1582, 13, 1}, false},  {{1582, 11, 31}, false}, {{1582, 10, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lunar::civil::IsDate(Calendar::Historical, c.date), c.exists) << Text(c.date);

    const std::int64_t reform = lunar::civil::kFirstGregorianDay;
    EXPECT_EQ(lunar::civil::DaysFromDate(Calendar::Historical, {1582, 10, 4}), reform - 1);
    EXPECT_EQ(lunar::civil::DaysFromDate(Calendar::Historical, {1582, 10, 15}), reform);
    EXPECT_EQ(lunar::civil::DateFromDays(Calendar::Historical, reform - 1), (Date{1582, 10, 4}));
    EXPECT_EQ(lunar::civil::DateFromDays(Calendar::Historical, reform), (Date{1582, 10, 15}));
    EXPECT_EQ(lunar::civil::NextDay(Calendar::Historical, {1582, 10, 4}), (Date{1582, 10, 15}));
    EXPECT_EQ(lunar::civil::NextDay(Calendar::Historical, {1500, 2, 28}), (Date{1500, 2, 29}));
    EXPECT_EQ(lunar::civil::NextDay(Calendar::Gregorian, {1500, 2, 28}), (Date{1500, 3, 1}));
    EXPECT_TRUE(lunar::civil::WritesJulian(Calendar::Historical, reform - 1));
    EXPECT_FALSE(lunar::civil::WritesJulian(Calendar::Historical, reform));
    EXPECT_FALSE(lunar::civil::WritesJulian(Calendar::Gregorian, reform - 1));
}

// A calendar page's days: consecutive day numbers, labelled by DateFromDays.
std::vector<int> Labels(Calendar calendar, int year, int month) {
    const lunar::civil::MonthDays days = lunar::civil::DaysOfMonth(calendar, year, month);
    std::vector<int> labels;
    for (int i = 0; i < days.length; ++i) {
        const Date date = lunar::civil::DateFromDays(calendar, days.first + i);
        EXPECT_EQ(date.year * 100 + date.month, year * 100 + month) << i;
        labels.push_back(date.day);
    }
    return labels;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> labels;
    for (int day = from; day <= to; ++day) labels.push_back(day);
    return labels;
}

TEST(CivilDay, HistoricalMonthsLayOutTheirDays) {
    std::vector<int> october1582 = Range(1, 4);
    for (int day : Range(15, 31)) october1582.push_back(day);
    EXPECT_EQ(Labels(Calendar::Historical, 1582, 10), october1582);
    EXPECT_EQ(Labels(Calendar::Gregorian, 1582, 10), Range(1, 31));
    EXPECT_EQ(Labels(Calendar::Historical, 1582, 9), Range(1, 30));
    EXPECT_EQ(Labels(Calendar::Historical, 1582, 11), Range(1, 30));
    EXPECT_EQ(Labels(Calendar::Historical, 1500, 2), Range(1, 29));
    EXPECT_EQ(Labels(Calendar::Historical, 1700, 2), Range(1, 28));
    EXPECT_EQ(Labels(Calendar::Gregorian, 1500, 2), Range(1, 28));
    // Each page continues the one before it, so weekdays run on across the reform.
    for (const auto& [year, month] : {std::pair{1582, 10}, std::pair{1582, 11}, std::pair{1501, 1}}) {
        const auto page = lunar::civil::DaysOfMonth(Calendar::Historical, year, month);
        const auto before = lunar::civil::DaysOfMonth(Calendar::Historical, month == 1 ? year - 1 : year,
                                                      month == 1 ? 12 : month - 1);
        EXPECT_EQ(before.first + before.length, page.first) << year << "-" << month;
    }
}

// Dates as Chinese–Western date tables write them (Julian before the reform), and the
// lunar dates those tables give for them.
TEST(CivilDay, HistoricalDatesFindTheLunarDatesOfTheDateTables) {
    struct Case {
        Date historical;
        int lunarYear, lunarMonth, lunarDay;
    };
    const Case cases[] = {
        {{1500, 1, 1}, 1499, 12, 1},   // 腊月初一 (proleptic Gregorian 1500-01-01 is 冬月廿一)
        {{1582, 10, 4}, 1582, 9, 18},  // 九月十八
        {{1582, 10, 15}, 1582, 9, 19}, // 九月十九, the next day
        {{1, 1, 1}, 0, 11, 18},        // 冬月十八
        {{4, 2, 9}, 3, 12, 30},        // still the 猪 year 3: 甲子 year 4 begins the next day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.historical));
        const Date gregorian =
            lunar::civil::CivilFromDays(lunar::civil::DaysFromDate(Calendar::Historical, c.historical));
        lunar::LunarDate date;
        ASSERT_TRUE(lunar::GregorianToLunar(gregorian.year, gregorian.month, gregorian.day, date));
        EXPECT_EQ(date.year, c.lunarYear);
        EXPECT_EQ(date.month, c.lunarMonth);
        EXPECT_EQ(date.day, c.lunarDay);
        EXPECT_FALSE(date.leap);
    }
    EXPECT_EQ(lunar::AnimalIndex(3), 11);  // 猪
}

}  // namespace
