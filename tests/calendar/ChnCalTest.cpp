// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calendar/ChnCalendarUse.h"
#include "lunar/Names.h"
#include "lunar/StemsBranches.h"

using namespace chncalendar;

namespace {

// Every text of the object in one line, so that two objects compare at once and a
// failure shows them all.
std::string AllTexts(const TChnCal& cal) {
    return std::to_string(cal.FLunarYear) + " " + std::to_string(cal.FLunarMonth) + " " + cal.FLunarYearText +
           "|" + cal.FLunarMonthText + "|" + cal.FLunarDayText + "|" + cal.FYearStemBranch + "|" +
           cal.FMonthStemBranch + "|" + cal.FDayStemBranch + "|" + cal.FAnimal + "|" + cal.FConstellation + "|" +
           cal.FHoliday + "|" + cal.FLunarHoliday + "|" + cal.FSolarTerm + "|" + cal.FEraText;
}

TChnCal CalOn(int year, int month, int day) {
    TChnCal cal;
    cal.SetDate(EncodeDate(year, month, day));
    return cal;
}

struct WholeDayCase {
    int year, month, day;
    std::string expected;  // AllTexts
};

TEST(TChnCal, FillsEveryFactOfADay) {
    const WholeDayCase cases[] = {
        {2024, 2, 10, "2024 1 2024|正月|初一|甲辰|丙寅|甲辰|龙|宝瓶||春节||"},
        {2024, 2, 4, "2023 12 2023|腊月|廿五|甲辰|丙寅|戊戌|兔|宝瓶|||立春|"},
        {2009, 9, 4, "2009 7 2009|七月|十六|己丑|壬申|壬子|牛|处女||||"},
        {2024, 10, 1, "2024 8 2024|八月|廿九|甲辰|癸酉|戊戌|龙|天秤|国庆节|||"},
        {1488, 3, 1, "1488 1 1488|闰正|初九|戊申|甲寅|甲戌|猴|双鱼||||[明]孝宗 朱祐樘 弘治元年"},
    };
    for (const WholeDayCase& c : cases) {
        EXPECT_EQ(AllTexts(CalOn(c.year, c.month, c.day)), c.expected) << c.year << '-' << c.month << '-' << c.day;
    }
}

struct TextCase {
    int year, month, day;
    std::string TChnCal::*text;
    std::string expected;
};

TEST(TChnCal, MonthDayConstellationAndDayStemsBranchTexts) {
    const auto month = &TChnCal::FLunarMonthText;
    const auto day = &TChnCal::FLunarDayText;
    const auto constellation = &TChnCal::FConstellation;
    const auto dayStemBranch = &TChnCal::FDayStemBranch;
    const TextCase cases[] = {
        {2024, 2, 10, month, "正月"}, {2024, 12, 1, month, "冬月"}, {2024, 12, 31, month, "腊月"},
        {2020, 5, 22, month, "四月"}, {2020, 5, 23, month, "闰四"}, {2023, 3, 22, month, "闰二"},
        {2024, 2, 10, day, "初一"},   {2024, 2, 19, day, "初十"},   {2024, 2, 20, day, "十一"},
        {2024, 2, 29, day, "二十"},   {2024, 3, 1, day, "廿一"},    {2024, 2, 9, day, "三十"},
        {2024, 3, 21, constellation, "白羊"}, {2024, 3, 20, constellation, "双鱼"},
        {2024, 12, 22, constellation, "摩羯"}, {2024, 1, 19, constellation, "摩羯"},
        {2024, 1, 20, constellation, "宝瓶"}, {2024, 2, 29, constellation, "双鱼"},
        {2000, 1, 1, dayStemBranch, "戊午"}, {2000, 1, 2, dayStemBranch, "己未"},
        {1949, 10, 1, dayStemBranch, "甲子"}, {1949, 9, 30, dayStemBranch, "癸亥"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(CalOn(c.year, c.month, c.day).*c.text, c.expected) << c.year << '-' << c.month << '-' << c.day;
    }
}

TEST(TChnCal, DateOutsideTheCalendarChangesOnlyTheDate) {
    TChnCal cal;
    cal.SetDate(EncodeDate(2024, 1, 1));
    const std::string before = AllTexts(cal);
    const double outside[] = {EncodeDate(2101, 1, 1), EncodeDate(-850, 12, 31), -1e300, 1e300, 1e18,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (double date : outside) {
        cal.SetDate(date);
        EXPECT_EQ(cal.FDate, date);
        EXPECT_EQ(AllTexts(cal), before) << date;
    }
    cal.SetDate(std::nan(""));
    EXPECT_TRUE(std::isnan(cal.FDate));
    EXPECT_EQ(AllTexts(cal), before);
}

TEST(TChnCal, NewObjectKeepsEmptyTextsForADateOutsideTheCalendar) {
    TChnCal cal;
    cal.SetDate(EncodeDate(2101, 1, 1));
    EXPECT_EQ(AllTexts(cal), "0 0 |||||||||||");
}

// Lunar year 0 (1 BC) is a year like any other: the first date set fills its texts.
TEST(TChnCal, LunarYearZeroIsFilled) {
    const TChnCal cal = CalOn(0, 6, 1);
    EXPECT_EQ(cal.FLunarYear, 0);
    EXPECT_EQ(cal.FLunarYearText, "0");
    EXPECT_EQ(cal.FAnimal, "猴");
    EXPECT_FALSE(cal.FYearStemBranch.empty());
}

// The texts of a year or a month have boundaries of their own, which fall inside a
// lunar year or month; whatever the date set before, each text belongs to the new date.
struct BoundaryCase {
    const char* what;
    int year, month, day;       // a date before the boundary
    std::string TChnCal::*text;
    std::string before, after;  // the text on that date and on the next day
};

TEST(TChnCal, TextsFollowTheirOwnBoundariesInsideALunarYearOrMonth) {
    const BoundaryCase cases[] = {
        {"立春 inside lunar year 2023", 2024, 2, 3, &TChnCal::FYearStemBranch, "癸卯", "甲辰"},
        {"惊蛰 inside 正月 of 2024", 2024, 3, 4, &TChnCal::FMonthStemBranch, "丙寅", "丁卯"},
        {"a leap fourth month after the fourth", 2020, 5, 22, &TChnCal::FLunarMonthText, "四月", "闰四"},
        {"a leap eleventh month after the eleventh", 2033, 12, 21, &TChnCal::FLunarMonthText, "冬月", "闰冬"},
        {"1 January inside lunar year 1911", 1911, 12, 31, &TChnCal::FEraText, "[清]宣统帝 爱新觉罗·溥仪 宣统3年",
         "[近、现代]中华民国  民国元年"},
        {"the lunar new year of 1900", 1900, 1, 30, &TChnCal::FEraText, "[清]德宗 爱新觉罗·载湉 光绪25年",
         "[清]德宗 爱新觉罗·载湉 光绪26年"},
    };
    for (const BoundaryCase& c : cases) {
        const TDateTime date = EncodeDate(c.year, c.month, c.day);
        TChnCal cal;
        cal.SetDate(date);
        if (!c.before.empty()) {
            EXPECT_EQ(cal.*c.text, c.before) << c.what;
        }
        cal.SetDate(date + 1);
        EXPECT_EQ(cal.*c.text, c.after) << c.what << ", forward";
        cal.SetDate(date);
        EXPECT_EQ(cal.*c.text, CalOn(c.year, c.month, c.day).*c.text) << c.what << ", back";
        if (!c.before.empty()) {
            EXPECT_EQ(cal.*c.text, c.before) << c.what << ", back";
        }
    }
}

// Until the Republic an era counted lunar years, so a day before the lunar new year
// belongs to the era year before its Gregorian one; the Republic counted Gregorian
// years from 1912-01-01, lunar year 1911 not yet over.
TEST(TChnCal, EraTextCountsLunarYearsBefore1912AndGregorianYearsFrom1912) {
    const struct {
        int year, month, day;
        std::string era;
    } cases[] = {
        {1900, 1, 15, "[清]德宗 爱新觉罗·载湉 光绪25年"},
        {1911, 12, 31, "[清]宣统帝 爱新觉罗·溥仪 宣统3年"},
        {1912, 1, 1, "[近、现代]中华民国  民国元年"},
        {1912, 2, 17, "[近、现代]中华民国  民国元年"},
        {1314, 1, 14, "[元]仁宗 孛儿只斤·爱育黎拔力八达 皇庆2年"},
        {1948, 12, 31, "[近、现代]中华民国  民国37年"},
        {1949, 1, 28, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalOn(c.year, c.month, c.day).FEraText, c.era) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Whatever the order of the dates set, one object gives the facts a new object gives
// for the same date: forward and backward over years with every kind of boundary
// (a leap month, 立春 before and after the new year, a leap twelfth month, 民国).
TEST(TChnCal, FactsDoNotDependOnTheDatesSetBefore) {
    const int ranges[][2] = {{1911, 1913}, {2019, 2025}, {2033, 2034}, {-96, -95}};
    for (const auto& range : ranges) {
        const TDateTime first = EncodeDate(range[0], 1, 1);
        const TDateTime last = EncodeDate(range[1], 12, 31);
        TChnCal forward, backward;
        for (TDateTime date = first; date <= last; date += 1) {
            TChnCal fresh;
            fresh.SetDate(date);
            forward.SetDate(date);
            ASSERT_EQ(AllTexts(forward), AllTexts(fresh)) << FormatYYYYMMDD(date) << " forward";
            const TDateTime mirrored = last - (date - first);
            fresh = TChnCal();
            fresh.SetDate(mirrored);
            backward.SetDate(mirrored);
            ASSERT_EQ(AllTexts(backward), AllTexts(fresh)) << FormatYYYYMMDD(mirrored) << " backward";
        }
    }
}

// One object set day by day (as a month refill sets it) keeps the stems-branches of
// year and month that the calendar arithmetic gives for each single day.
TEST(TChnCal, StemsBranchesOfYearAndMonthFollowTheArithmeticDayByDay) {
    const int ranges[][2] = {{-849, -845}, {1900, 2100}};
    for (const auto& range : ranges) {
        TChnCal cal;
        for (TDateTime date = EncodeDate(range[0], 1, 1); date <= EncodeDate(range[1], 12, 31); date += 1) {
            cal.SetDate(date);
            int year = 0, month = 0, day = 0;
            DecodeDate(date, year, month, day);
            ASSERT_EQ(cal.FYearStemBranch, lunar::StemBranchName(lunar::YearStemBranchIndex(year, month, day)))
                << FormatYYYYMMDD(date);
            ASSERT_EQ(cal.FMonthStemBranch, lunar::StemBranchName(lunar::MonthStemBranchIndex(year, month, day)))
                << FormatYYYYMMDD(date);
        }
    }
}

// The time of day plays no part.
TEST(TChnCal, TimeOfDayIsIgnored) {
    EXPECT_EQ(AllTexts(CalOn(2024, 2, 9)), [] {
        TChnCal cal;
        cal.SetDate(EncodeDate(2024, 2, 9) + 0.99);
        return AllTexts(cal);
    }());
}

TEST(LunarMonthNames, TwelveNames) {
    const char* expected[] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_STREQ(LunarMonthNames[month], expected[month - 1]);
    }
}

TEST(GetLunarDate, SplitsTheDateAndFailsOutsideTheCalendar) {
    int year = -1, month = -1, day = -1;
    bool leap = false;
    ASSERT_TRUE(GetLunarDate(EncodeDate(2020, 6, 1), year, month, day, leap));
    EXPECT_EQ(year, 2020);
    EXPECT_EQ(month, 4);
    EXPECT_EQ(day, 10);
    EXPECT_TRUE(leap);
    for (double date : {EncodeDate(2101, 1, 1), std::nan(""), 1e300}) {
        year = month = day = -1;
        EXPECT_FALSE(GetLunarDate(date, year, month, day, leap));
        EXPECT_EQ(year, -1);
    }
}

}  // namespace
