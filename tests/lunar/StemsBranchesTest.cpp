// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Stems and branches of year, month and day, and the animal.
#include "lunar/StemsBranches.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "GregorianDays.h"
#include "lunar/LunarDate.h"
#include "lunar/Names.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;

namespace {

struct DateCase {
    int y, m, d;
    int (*index)(int, int, int);
    const char* name;
};

TEST(StemsBranches, WorkedExamples) {
    using namespace lunar;
    const DateCase cases[] = {
        {2024, 2, 3, YearStemBranchIndex, "癸卯"},   // the day before 立春
        {2024, 2, 4, YearStemBranchIndex, "甲辰"},   // 立春 belongs to the new year
        {2024, 1, 31, YearStemBranchIndex, "癸卯"},
        {2024, 12, 31, YearStemBranchIndex, "甲辰"},
        {2024, 1, 5, MonthStemBranchIndex, "甲子"},  // 子 month of a 癸 year, before 小寒
        {2024, 1, 6, MonthStemBranchIndex, "乙丑"},  // 小寒
        {2024, 2, 3, MonthStemBranchIndex, "乙丑"},
        {2024, 2, 4, MonthStemBranchIndex, "丙寅"},  // a 甲 year begins with 丙寅
        {2024, 3, 4, MonthStemBranchIndex, "丙寅"},
        {2024, 3, 5, MonthStemBranchIndex, "丁卯"},  // 惊蛰
        {2024, 12, 6, MonthStemBranchIndex, "丙子"}, // 大雪
        {2025, 2, 3, MonthStemBranchIndex, "戊寅"},  // 乙 year (立春 2025-02-03)
        {2026, 2, 4, MonthStemBranchIndex, "庚寅"},  // 丙 year
        {2027, 2, 4, MonthStemBranchIndex, "壬寅"},  // 丁 year
        {2028, 2, 4, MonthStemBranchIndex, "甲寅"},  // 戊 year
        {2000, 1, 1, DayStemBranchIndex, "戊午"},
        {2000, 1, 2, DayStemBranchIndex, "己未"},
        {1949, 10, 1, DayStemBranchIndex, "甲子"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE((GregorianDay{c.y, c.m, c.d}.Text()));
        EXPECT_EQ(StemBranchName(c.index(c.y, c.m, c.d)), c.name);
    }
    EXPECT_EQ(DayStemBranchIndex(2000, 1, 1), 54);
    EXPECT_EQ(DayStemBranchIndex(1949, 10, 1), 0);
    EXPECT_EQ(YearStemBranchIndex(2024, 2, 3), 39);
    EXPECT_EQ(YearStemBranchIndex(2024, 2, 4), 40);
}

// The sectional terms (even term numbers from 小寒) of 1901..2100 as the reference
// data gives them, so the test does not lean on the term table it checks.
std::set<GregorianDay> ReferenceSectionalTermDays(std::set<GregorianDay>& springStarts) {
    std::ifstream in(CHN_DATA_DIR "/solar_terms_1901_2100.tsv");
    std::string line, name, date;
    std::getline(in, line);
    std::set<GregorianDay> days;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int year = 0, term = 0;
        fields >> year >> term >> name >> date;
        if (term % 2 != 0) continue;
        days.insert(GregorianDay::Parse(date));
        if (term == 2) springStarts.insert(GregorianDay::Parse(date));
    }
    return days;
}

TEST(StemsBranches, ChangeExactlyOnTheSectionalTerms) {
    std::set<GregorianDay> springStarts;
    const std::set<GregorianDay> sectional = ReferenceSectionalTermDays(springStarts);
    ASSERT_EQ(sectional.size(), 200u * 12);
    GregorianDay day{1901, 1, 1};
    int year = lunar::YearStemBranchIndex(day.year, day.month, day.day);
    int month = lunar::MonthStemBranchIndex(day.year, day.month, day.day);
    for (day = day.Next(); day.year <= 2100; day = day.Next()) {
        SCOPED_TRACE(day.Text());
        const int nextYear = lunar::YearStemBranchIndex(day.year, day.month, day.day);
        const int nextMonth = lunar::MonthStemBranchIndex(day.year, day.month, day.day);
        ASSERT_EQ(nextYear, springStarts.count(day) ? (year + 1) % 60 : year);
        ASSERT_EQ(nextMonth, sectional.count(day) ? (month + 1) % 60 : month);
        year = nextYear;
        month = nextMonth;
    }
}

TEST(StemsBranches, CyclesRunOnThroughTheWholeRange) {
    // Years <= 0 continue the cycles: no jump at year 0 or anywhere else.
    GregorianDay day{lunar::kFirstYear, 1, 1};
    int yearIndex = lunar::YearStemBranchIndex(day.year, day.month, day.day);
    int monthIndex = lunar::MonthStemBranchIndex(day.year, day.month, day.day);
    int dayIndex = lunar::DayStemBranchIndex(day.year, day.month, day.day);
    int yearChanges = 0, monthChanges = 0;
    for (day = day.Next(); day.year <= lunar::kLastYear; day = day.Next()) {
        const int y = lunar::YearStemBranchIndex(day.year, day.month, day.day);
        const int m = lunar::MonthStemBranchIndex(day.year, day.month, day.day);
        const int d = lunar::DayStemBranchIndex(day.year, day.month, day.day);
        ASSERT_TRUE(y == yearIndex || y == (yearIndex + 1) % 60) << day.Text();
        ASSERT_TRUE(m == monthIndex || m == (monthIndex + 1) % 60) << day.Text();
        ASSERT_EQ(d, (dayIndex + 1) % 60) << day.Text();
        yearChanges += y != yearIndex;
        monthChanges += m != monthIndex;
        yearIndex = y, monthIndex = m, dayIndex = d;
    }
    const int years = lunar::kLastYear - lunar::kFirstYear + 1;
    EXPECT_EQ(yearChanges, years);
    EXPECT_EQ(monthChanges, 12 * years);
    // Year 4 (from its 立春) was 甲子; year 0 was 庚申 and year -849 辛亥.
    EXPECT_EQ(lunar::YearStemBranchIndex(4, 6, 1), 0);
    EXPECT_EQ(lunar::StemBranchName(lunar::YearStemBranchIndex(0, 6, 1)), "庚申");
    EXPECT_EQ(lunar::StemBranchName(lunar::YearStemBranchIndex(-849, 6, 1)), "辛亥");
}

TEST(StemsBranches, UncoveredDatesGiveMinusOne) {
    const int bad[][3] = {{-850, 12, 31}, {2101, 1, 1}, {INT_MIN, 1, 1}, {INT_MAX, 1, 1}, {2024, 0, 1},
                          {2024, 13, 1},  {2024, 1, 0},  {2024, 1, 32},   {2023, 2, 29},   {2024, INT_MIN, 1}};
    for (const auto& t : bad) {
        SCOPED_TRACE(std::to_string(t[0]) + "-" + std::to_string(t[1]) + "-" + std::to_string(t[2]));
        EXPECT_EQ(lunar::YearStemBranchIndex(t[0], t[1], t[2]), -1);
        EXPECT_EQ(lunar::MonthStemBranchIndex(t[0], t[1], t[2]), -1);
        EXPECT_EQ(lunar::DayStemBranchIndex(t[0], t[1], t[2]), -1);
    }
}

TEST(StemsBranches, Animals) {
    const std::pair<int, const char*> cases[] = {{2023, "兔"}, {2024, "龙"}, {2020, "鼠"}, {4, "鼠"},
                                                 {3, "猪"},    {0, "猴"},    {-849, "猪"}, {-850, "狗"}};
    for (const auto& [year, name] : cases) EXPECT_EQ(lunar::AnimalName(lunar::AnimalIndex(year)), name) << year;
    for (int year : {INT_MIN, INT_MIN + 1, INT_MAX, -1}) {
        const int index = lunar::AnimalIndex(year);
        EXPECT_TRUE(index >= 0 && index < 12) << year;
    }
}

// The three pillars at once are the three indices, and the numbered year and day
// agree with the dated ones: a lunar year is named by its number, a day by its day
// number, whatever the day (beyond the tables too).
TEST(StemsBranches, PillarsAndTheIndicesOfNumberedYearsAndDays)
{
    for (const GregorianDay day : {GregorianDay{2024, 2, 3}, GregorianDay{2024, 2, 4}, GregorianDay{-849, 1, 1},
                                   GregorianDay{0, 3, 1}, GregorianDay{2100, 12, 31}}) {
        SCOPED_TRACE(day.Text());
        const lunar::Pillars pillars = lunar::PillarsOfDay(day.year, day.month, day.day);
        EXPECT_EQ(pillars.year, lunar::YearStemBranchIndex(day.year, day.month, day.day));
        EXPECT_EQ(pillars.month, lunar::MonthStemBranchIndex(day.year, day.month, day.day));
        EXPECT_EQ(pillars.day, lunar::DayStemBranchIndex(day.year, day.month, day.day));
        EXPECT_EQ(pillars.day, lunar::StemBranchOfDayNumber(lunar::civil::DaysFromCivil(day.year, day.month, day.day)));
    }
    EXPECT_EQ(lunar::PillarsOfDay(2101, 1, 1).year, -1);
    EXPECT_EQ(lunar::StemBranchOfYear(2028), lunar::YearStemBranchIndex(2028, 6, 1));  // 戊申
    EXPECT_EQ(lunar::StemBranchName(lunar::StemBranchOfYear(2028)), "戊申");
    EXPECT_EQ(lunar::StemBranchOfYear(4), 0);
    EXPECT_EQ(lunar::StemBranchName(lunar::StemBranchOfYear(-849)), "辛亥");
    for (const int year : {INT_MIN, INT_MAX, -1}) {
        const int index = lunar::StemBranchOfYear(year);
        EXPECT_TRUE(index >= 0 && index < 60) << year;
    }
    EXPECT_EQ(lunar::StemBranchOfDayNumber(0), 8);  // 1899-12-30, 壬申
    EXPECT_EQ(lunar::StemBranchOfDayNumber(-1), 7);
    for (const std::int64_t day : {INT64_MIN, INT64_MAX, std::int64_t{-61}}) {
        const int index = lunar::StemBranchOfDayNumber(day);
        EXPECT_TRUE(index >= 0 && index < 60) << day;
    }
}

}  // namespace
