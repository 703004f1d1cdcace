// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "support/ReferenceMonths.h"
#include "calendar/ChnCalendarUse.h"

using namespace chncalendar;

namespace {

struct HolidayCase {
    int year, month, day;
    std::string expected;
};

TEST(GetHoliday, FixedDaysAndNthWeekdays) {
    const HolidayCase cases[] = {
        {2024, 1, 1, "元旦节"},   {2024, 2, 14, "情人节"}, {2024, 3, 8, "妇女节"},
        {2024, 4, 1, "愚人节"},   {2024, 5, 1, "劳动节"},  {2024, 5, 4, "青年节"},
        {2024, 6, 1, "儿童节"},   {2024, 7, 1, "建党节"},  {2024, 8, 1, "建军节"},
        {2024, 9, 10, "教师节"},  {2024, 10, 1, "国庆节"}, {2024, 10, 6, "老人节"},
        {1875, 10, 6, "老人节"},  {2024, 10, 31, "万圣节"}, {2024, 11, 8, "记者日"},
        {2024, 12, 25, "圣诞节"},
        {2024, 5, 12, "母亲节"},  // second Sunday of May
        {2024, 5, 5, ""},         // its first Sunday
        {2024, 5, 19, ""},        // its third Sunday
        {2024, 6, 16, "父亲节"},  // third Sunday of June
        {2024, 6, 9, ""},
        {2024, 11, 28, "感恩节"}, // fourth Thursday of November
        {2024, 11, 21, ""},
        {2018, 11, 29, ""},       // a fifth Thursday is no 感恩节
        {2018, 11, 22, "感恩节"},
        {2024, 1, 2, ""},         {2024, 12, 24, ""},
    };
    for (const HolidayCase& c : cases) {
        EXPECT_EQ(GetHoliday(c.day, EncodeDate(c.year, c.month, c.day)), c.expected)
            << c.year << '-' << c.month << '-' << c.day;
    }
}

TEST(GetHoliday, DayThatIsNoDateOfTheMonthGivesNoWeekdayFestival) {
    const TDateTime may = EncodeDate(2024, 5, 1);
    for (int day : {0, -6, 32, INT_MIN, INT_MAX}) {
        EXPECT_EQ(GetHoliday(day, may), "") << day;
    }
}

TEST(GetHoliday, UndecodableDateGivesEmptyText) {
    for (double date : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
        EXPECT_EQ(GetHoliday(1, date), "") << date;
    }
}

struct LunarHolidayCase {
    int lunarMonth, lunarDay;
    std::string expected;
};

TEST(GetLunarHoliday, FixedLunarDays) {
    const TDateTime anyDate = EncodeDate(2024, 6, 1);  // the date matters for 除夕 only
    const LunarHolidayCase cases[] = {
        {1, 1, "春节"},   {5, 5, "端午节"}, {7, 7, "七夕节"}, {12, 8, "腊八节"},
        {9, 9, "重阳节"}, {8, 15, "中秋节"}, {1, 15, "元宵节"},
        {3, 15, ""},      {2, 1, ""},        {5, 7, ""},        {12, 1, ""},
        {12, 15, ""},     {0, 0, ""},        {INT_MIN, INT_MAX, ""},
    };
    for (const LunarHolidayCase& c : cases) {
        EXPECT_EQ(GetLunarHoliday(c.lunarMonth, c.lunarDay, anyDate), c.expected)
            << c.lunarMonth << '/' << c.lunarDay;
    }
}

struct NewYearsEveCase {
    int year, month, day;  // Gregorian date
    int lunarMonth, lunarDay;
    std::string expected;
};

TEST(GetLunarHoliday, NewYearsEveIsTheLastDayOfTheTwelfthMonth) {
    const NewYearsEveCase cases[] = {
        {2024, 2, 9, 12, 30, "除夕"},   // a 30-day twelfth month
        {2025, 1, 28, 12, 29, "除夕"},  // a 29-day one
        {2024, 2, 8, 12, 29, ""},       // day 29 of a 30-day month
        {-95, 1, 22, 12, 30, ""},       // followed by a leap twelfth month, not the new year
        {-95, 2, 20, 12, 29, "除夕"},   // the last day of that leap twelfth month
        {2100, 12, 31, 12, 30, ""},     // the next day lies outside the calendar
    };
    for (const NewYearsEveCase& c : cases) {
        EXPECT_EQ(GetLunarHoliday(c.lunarMonth, c.lunarDay, EncodeDate(c.year, c.month, c.day)), c.expected)
            << c.year << '-' << c.month << '-' << c.day;
    }
}

// Every lunar new year of the calendar, across its whole range, has its 除夕 on the
// day before; this holds the short twelfth month of 236 and the leap twelfth months.
TEST(GetLunarHoliday, EveryLunarNewYearHasItsEveTheDayBefore) {
    const std::vector<ReferenceMonth> months = ReadReferenceMonths();
    ASSERT_GT(months.size(), 30000u);
    int eves = 0;
    for (std::size_t i = 1; i < months.size(); ++i) {
        const ReferenceMonth& before = months[i - 1];
        if (months[i].month != 1 || months[i].leap || before.month != 12) {
            continue;
        }
        const ReferenceDate first = months[i].firstDay;
        const TDateTime eve = EncodeDate(first.year, first.month, first.day) - 1;
        if (eve < EncodeDate(-849, 1, 1) || eve > EncodeDate(2100, 12, 31)) {
            continue;  // outside the calendar
        }
        EXPECT_EQ(GetLunarHoliday(12, before.length_days, eve), "除夕") << FormatYYYYMMDD(eve);
        EXPECT_EQ(GetLunarHoliday(12, before.length_days - 1, eve - 1), "") << FormatYYYYMMDD(eve - 1);
        ++eves;
    }
    EXPECT_GT(eves, 2900);
}

struct SolarTermCase {
    int year, month, day;
    std::string expected;
};

TEST(GetSolarTerm, NamesTheTermOfTheDay) {
    const SolarTermCase cases[] = {
        {2024, 2, 4, "立春"}, {2024, 1, 6, "小寒"}, {2024, 1, 20, "大寒"}, {2024, 12, 21, "冬至"},
        {2024, 4, 4, "清明"}, {2024, 2, 5, ""},     {2024, 1, 5, ""},
    };
    for (const SolarTermCase& c : cases) {
        EXPECT_EQ(GetSolarTerm(EncodeDate(c.year, c.month, c.day)), c.expected)
            << c.year << '-' << c.month << '-' << c.day;
    }
}

// Every term of the reference table 1901-2100 is named on its day and only there.
TEST(GetSolarTerm, AgreesWithTheReferenceTable) {
    std::ifstream file(CHN_DATA_DIR "/solar_terms_1901_2100.tsv");
    std::string line;
    std::getline(file, line);
    int terms = 0;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        int year = 0, index = 0;
        std::string name, date;
        fields >> year >> index >> name >> date;
        const ReferenceDate read = ParseReferenceDate(date);
        const TDateTime day = EncodeDate(read.year, read.month, read.day);
        EXPECT_EQ(GetSolarTerm(day), name) << date;
        EXPECT_EQ(GetSolarTerm(day + 1), "") << date << " + 1";
        ++terms;
    }
    EXPECT_EQ(terms, 200 * 24);
}

TEST(GetSolarTerm, DateOutsideTheCalendarGivesEmptyText) {
    for (double date : {EncodeDate(2101, 1, 5), EncodeDate(-850, 2, 4), std::nan(""), -1e300, 1e300}) {
        EXPECT_EQ(GetSolarTerm(date), "") << date;
    }
}

}  // namespace
