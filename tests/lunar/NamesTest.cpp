// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/Names.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

using namespace chncalendar;

namespace {

TEST(Names, SetsInIndexOrder) {
    EXPECT_EQ(lunar::StemBranchName(0), "甲子");
    EXPECT_EQ(lunar::StemBranchName(1), "乙丑");
    // An index fixes both halves of the name: 40 % 10 = 0 gives 甲 and 40 % 12 = 4 gives 辰, while
    // 54 gives stem 4 and branch 6, 戊午.
    EXPECT_EQ(lunar::StemBranchName(40), "甲辰");
    EXPECT_EQ(lunar::StemBranchName(54), "戊午");
    EXPECT_EQ(lunar::StemBranchName(59), "癸亥");
    EXPECT_EQ(lunar::AnimalName(0), "鼠");
    EXPECT_EQ(lunar::AnimalName(3), "兔");
    EXPECT_EQ(lunar::AnimalName(11), "猪");
    EXPECT_EQ(lunar::ConstellationName(0), "白羊");
    EXPECT_EQ(lunar::ConstellationName(9), "摩羯");
    EXPECT_EQ(lunar::ConstellationName(11), "双鱼");
    // Terms count from 小寒, the first in the civil year, which puts 立春 at 2 and 冬至 at 23.
    EXPECT_EQ(lunar::SolarTermName(0), "小寒");
    EXPECT_EQ(lunar::SolarTermName(2), "立春");
    EXPECT_EQ(lunar::SolarTermName(6), "清明");
    EXPECT_EQ(lunar::SolarTermName(23), "冬至");
}

TEST(Names, LunarDayTexts) {
    // Days count from 1, and the rows sit where the wording changes: 初 up to 10, 十 from 11, 廿 from
    // 21, with 二十 and 三十 written out.
    const std::pair<int, const char*> cases[] = {{1, "初一"},  {9, "初九"},  {10, "初十"}, {11, "十一"},
                                                 {19, "十九"}, {20, "二十"}, {21, "廿一"}, {29, "廿九"},
                                                 {30, "三十"}};
    for (const auto& [day, text] : cases) EXPECT_EQ(lunar::LunarDayText(day), text) << day;
}

TEST(Names, EmptyOutsideTheirRanges) {
    // The number beside each function is the first index past its range. LunarDayText has 31
    // because its days are 1 to 30, so its lower edge, 0, needs the separate check at the end.
    const std::pair<std::string_view (*)(int), int> sets[] = {
        {lunar::StemBranchName, 60}, {lunar::AnimalName, 12},   {lunar::ConstellationName, 12},
        {lunar::SolarTermName, 24},  {lunar::LunarDayText, 31},
    };
    for (const auto& [name, end] : sets) {
        for (int index : {-1, end, INT_MIN, INT_MAX}) EXPECT_TRUE(name(index).empty()) << end << " " << index;
        // The last valid index must still have a name; otherwise a function that returned nothing
        // at all would pass.
        EXPECT_FALSE(name(end - 1).empty());
    }
    EXPECT_TRUE(lunar::LunarDayText(0).empty());
}

TEST(Names, EveryNameIsTwoCharactersOrOne) {
    // size() counts bytes, and each of these characters takes three in UTF-8, so 6 means two
    // characters and 3 means one.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(lunar::StemBranchName(i).size(), 6u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(lunar::AnimalName(i).size(), 3u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(lunar::SolarTermName(i).size(), 6u);
}

TEST(Names, WeekdaysAndLunarMonths)
{
    EXPECT_EQ(lunar::WeekdayName(0), "星期日");
    EXPECT_EQ(lunar::WeekdayName(6), "星期六");
    EXPECT_EQ(lunar::WeekdayShortName(0), "日");
    EXPECT_EQ(lunar::WeekdayShortName(3), "三");
    struct Month {
        int month;
        bool leap;
        const char *name, *text, *full;
    };
    // Months 1, 11 and 12 have names of their own in place of numerals. The short text drops 月
    // after a leap month (闰四) where the full text keeps it (闰四月); for an ordinary month the two
    // agree.
    for (const Month& m : {Month{1, false, "正", "正月", "正月"}, Month{4, true, "四", "闰四", "闰四月"},
                           Month{11, false, "冬", "冬月", "冬月"}, Month{11, true, "冬", "闰冬", "闰冬月"},
                           Month{12, false, "腊", "腊月", "腊月"}}) {
        EXPECT_EQ(lunar::LunarMonthName(m.month), m.name);
        EXPECT_STREQ(lunar::LunarMonthNameCString(m.month), m.name);
        EXPECT_EQ(lunar::LunarMonthText(m.month, m.leap), m.text);
        EXPECT_EQ(lunar::LunarMonthFullText(m.month, m.leap), m.full);
    }
    // The date joins the full month text to the day text, so a leap month keeps its 月 here.
    EXPECT_EQ(lunar::LunarDateText(6, true, 1), "闰六月初一");
    EXPECT_EQ(lunar::LunarDateText(11, false, 7), "冬月初七");
    for (const int bad : {0, 13, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(lunar::LunarMonthName(bad).empty()) << bad;
        // EXPECT_STREQ tells a null pointer from "", so a bad month must still yield a terminated
        // string.
        EXPECT_STREQ(lunar::LunarMonthNameCString(bad), "");
        // Passing leap as true makes sure a bad month does not leave a lone 闰 behind.
        EXPECT_TRUE(lunar::LunarMonthText(bad, true).empty()) << bad;
        EXPECT_TRUE(lunar::LunarDateText(bad, false, 1).empty()) << bad;
    }
    for (const int bad : {-1, 7, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(lunar::WeekdayName(bad).empty()) << bad;
        EXPECT_TRUE(lunar::WeekdayShortName(bad).empty()) << bad;
    }
    // The month is valid here, so day 31 alone must empty the whole text rather than leave 正月.
    EXPECT_TRUE(lunar::LunarDateText(1, false, 31).empty());
}

TEST(Names, NumeralsAndYears)
{
    // 15 drops the leading 一, but 110 keeps it after 百. A run of zeros inside a number is read as
    // one 零, as in 1005. 10000 and -3 come back as plain digits.
    const std::pair<int, const char*> numerals[] = {
        {0, "零"},         {1, "一"},         {10, "十"},         {15, "十五"},
        {20, "二十"},      {25, "二十五"},    {61, "六十一"},     {100, "一百"},
        {105, "一百零五"}, {110, "一百一十"}, {1005, "一千零五"}, {2026, "二千零二十六"},
        {10000, "10000"},  {-3, "-3"},
    };
    for (const auto& [number, text] : numerals) EXPECT_EQ(lunar::ChineseNumeral(number), text) << number;
    // Year 0 is 1 BC, so a year y <= 0 is shown as 1 - y: -849 gives 850. For INT_MIN that is
    // 2147483649, which no longer fits a 32-bit int.
    const std::pair<std::int64_t, const char*> years[] = {
        {2026, "2026年"}, {1, "1年"}, {0, "公元前1年"}, {-849, "公元前850年"}, {INT_MIN, "公元前2147483649年"}};
    for (const auto& [year, text] : years) EXPECT_EQ(lunar::YearText(year), text) << year;
}

// A festival has one name; a schedule's names find the same festival, the notices'
// 元旦 among them.
TEST(Names, FestivalsAndTheNamesSchedulesGiveThem)
{
    // Festivals must keep consecutive values from 1 up to Other; one added before Other is then
    // checked here too. The round trip also fails if two festivals share a name.
    for (int id = 1; id < static_cast<int>(lunar::Festival::Other); ++id) {
        const auto festival = static_cast<lunar::Festival>(id);
        EXPECT_FALSE(lunar::FestivalName(festival).empty()) << id;
        EXPECT_EQ(lunar::FestivalOfName(lunar::FestivalName(festival)), festival) << id;
    }
    EXPECT_EQ(lunar::FestivalOfName("元旦"), lunar::Festival::NewYear);
    EXPECT_EQ(lunar::FestivalName(lunar::Festival::NewYear), "元旦节");
    EXPECT_EQ(lunar::FestivalOfName("清明节"), lunar::Festival::Qingming);
    EXPECT_EQ(lunar::FestivalOfName("抗战胜利纪念日"), lunar::Festival::VictoryDay);
    // An unknown name gives Other and an empty one None. Neither has a name to give back, so the
    // original text cannot be recovered from the value.
    EXPECT_EQ(lunar::FestivalOfName("公司年会"), lunar::Festival::Other);
    EXPECT_EQ(lunar::FestivalOfName(""), lunar::Festival::None);
    EXPECT_TRUE(lunar::FestivalName(lunar::Festival::None).empty());
    EXPECT_TRUE(lunar::FestivalName(lunar::Festival::Other).empty());
}

}  // namespace
