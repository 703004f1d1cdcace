// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The seasonal counts: the almanacs' dates of some years, the rules over every year,
// the edges; and their names.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "lunar/CivilDay.h"
#include "lunar/SeasonNames.h"
#include "lunar/SeasonalDays.h"
#include "lunar/SolarTerms.h"
#include "lunar/StemsBranches.h"

using namespace chncalendar;

namespace {

using lunar::civil::DaysFromCivil;

// Stem of a day number, 甲 being 0, so 戊 is 4 and 庚 is 6. The day goes through its civil date
// because the index function takes year, month and day; 2000-01-01 has index 54 and so stem 4.
int Stem(std::int64_t day)
{
    const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
    return lunar::DayStemBranchIndex(date.year, date.month, date.day) % 10;
}

// Day number of a term, for measuring distances in days. The year and term must lie within the
// table, because SolarTermDate writes nothing for others.
std::int64_t TermDay(int year, int term)
{
    int month = 0, day = 0;
    lunar::SolarTermDate(year, term, month, day);
    return DaysFromCivil(year, month, day);
}

TEST(SeasonalDaysTest, DatesAsTheAlmanacsGiveThem)
{
    // An empty text is an expectation as well: the day must lie outside that count.
    struct Case {
        int year, month, day;
        const char* nine;
        const char* fu;
        const char* pentad;
        const char* mark;  // 入梅 出梅 春社 秋社
    };
    // Many rows sit on either side of a boundary. 初伏 starts on the third 庚 day from 夏至 and 末伏 on
    // the first from 立秋, with 中伏 filling the gap: in 2024 the 庚 days 6-25, 7-5 and 7-15 lead to
    // 初伏, and 8-14, the first after 立秋, leaves 中伏 twenty days.
    const Case cases[] = {
        {2024, 12, 21, "一九第1天", "", "蚯蚓结", ""},  // 冬至
        {2024, 1, 1, "二九第2天", "", "水泉动", ""},    // 2023 冬至 12-22, ten days on
        {2024, 3, 11, "九九第9天", "", "仓庚鸣", ""},   // the 81st day
        {2024, 3, 12, "", "", "仓庚鸣", ""},
        {2024, 2, 4, "五九第9天", "", "东风解冻", ""},   // 立春
        {2024, 2, 9, "六九第5天", "", "蛰虫始振", ""},   // five days on
        {2024, 2, 18, "七九第5天", "", "鱼陟负冰", ""},  // the third 候 runs until 雨水
        {2024, 2, 19, "七九第6天", "", "獭祭鱼", ""},    // 雨水
        {2024, 7, 14, "", "", "蟋蟀居宇", ""},
        {2024, 7, 15, "", "初伏第1天", "蟋蟀居宇", ""},  // 2024: 7-15, 7-25, 8-14
        {2024, 7, 25, "", "中伏第1天", "腐草为萤", ""},
        {2024, 8, 13, "", "中伏第20天", "白露降", ""},
        {2024, 8, 23, "", "末伏第10天", "鹰乃祭鸟", ""},
        {2024, 8, 24, "", "", "鹰乃祭鸟", ""},
        {2023, 7, 11, "", "初伏第1天", "温风至", ""},  // 2023: 7-11, 7-21, 8-10
        {2023, 8, 10, "", "末伏第1天", "凉风至", ""},
        {2025, 8, 8, "", "中伏第10天", "凉风至", ""},  // 2025: 中伏 of ten days
        {2025, 8, 9, "", "末伏第1天", "凉风至", ""},
        {2023, 9, 17, "", "", "玄鸟归", "秋社"},  // 立秋 8-8 is itself a 戊 day
        {2024, 6, 11, "", "", "鵙始鸣", "入梅"},
        {2024, 7, 6, "", "", "温风至", "出梅"},  // 小暑 on a 未 day
        {2024, 3, 15, "", "", "鹰化为鸠", "春社"},
    };
    for (const Case& c : cases) {
        const std::int64_t day = DaysFromCivil(c.year, c.month, c.day);
        const std::string date = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
        const lunar::CountDay nine = lunar::NineOfDay(day), fu = lunar::FuOfDay(day);
        // 2024-02-04 is 44 days after 冬至: 44 / 9 = 4 remainder 8, so the fifth nine, day 9. A day
        // outside the count takes the same path, as its period has no name and an empty name gives
        // an empty text.
        EXPECT_EQ(lunar::CountDayText(lunar::NineName(nine.period), nine.day), c.nine) << date;
        EXPECT_EQ(lunar::CountDayText(lunar::FuName(fu.period), fu.day), c.fu) << date;
        // 2024-02-09 is five days after 立春, term 2, so its index is 3 * 2 + 1 = 7, 蛰虫始振.
        EXPECT_EQ(lunar::PentadName(lunar::PentadOfDay(day)), c.pentad) << date;
        // Joining both names lets one column serve the two kinds of mark, and an unexpected second
        // mark on a day fails the comparison too.
        const std::string mark = std::string(lunar::PlumRainName(lunar::PlumRainOnDay(day))) +
            std::string(lunar::SheDayName(lunar::SheDayOnDay(day)));
        EXPECT_EQ(mark, c.mark) << date;
    }
}

TEST(SeasonalDaysTest, TheRulesHoldEveryYear)
{
    for (int year = 1901; year <= 2100; ++year) {
        const std::int64_t first = DaysFromCivil(year, 1, 1), last = DaysFromCivil(year, 12, 31);
        int fuDays = 0, zhongDays = 0, plumMarks = 0, sheDays = 0;
        for (std::int64_t day = first; day <= last; ++day) {
            const lunar::CountDay fu = lunar::FuOfDay(day);
            // The periods of 伏 count from 0, unlike the nines, which count from 1; a negative
            // period means the day is in none.
            if (fu.period >= 0) {
                ++fuDays;
                if (fu.day == 1) {
                    EXPECT_EQ(Stem(day), 6) << year;  // every 伏 starts on a 庚 day
                }
                if (fu.period == 1) ++zhongDays;
            }
            const int plum = lunar::PlumRainOnDay(day);
            if (plum >= 0) {
                ++plumMarks;
                const std::int64_t from = TermDay(year, plum == 0 ? 10 : 12);  // 芒种, 小暑
                EXPECT_GE(day, from) << year;
                // These 10 and 12 are cycle lengths, not the term numbers used just above. 入梅 is
                // the first 丙 day from 芒种, and stems repeat every ten days; 出梅 is the first 未 day
                // from 小暑, and branches repeat every twelve.
                EXPECT_LT(day, from + (plum == 0 ? 10 : 12)) << year;
            }
            const int she = lunar::SheDayOnDay(day);
            if (she >= 0) {
                ++sheDays;
                EXPECT_EQ(Stem(day), 4) << year;
                const std::int64_t from = TermDay(year, she == 0 ? 2 : 14);  // 立春, 立秋
                // A 社 day is the fifth 戊 day counted from the term's own day. The first comes 0 to
                // 9 days on and the fifth forty days later, hence 40 to 49.
                EXPECT_GE(day - from, 40) << year;
                EXPECT_LT(day - from, 50) << year;
            }
            const int pentad = lunar::PentadOfDay(day);
            const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
            const int term = lunar::SolarTermOnDay(date.year, date.month, date.day);
            if (term >= 0) {
                // Each term opens a new group of three 候, so 立春, term 2, must start at 6 however
                // long the term before it ran.
                EXPECT_EQ(pentad, 3 * term) << year << " term " << term;
            }
        }
        // 中伏 lasts ten or twenty days, depending on where the 庚 days fall around 立秋.
        EXPECT_TRUE(zhongDays == 10 || zhongDays == 20) << year;
        // 初伏 and 末伏 have ten days each, so a year has 30 or 40 in all.
        EXPECT_EQ(fuDays, 20 + zhongDays) << year;
        EXPECT_EQ(plumMarks, 2) << year;
        EXPECT_EQ(sheDays, 2) << year;
        // 数九 runs 81 days from 冬至, into the next year.
        const std::int64_t solstice = TermDay(year, 23);
        EXPECT_EQ(lunar::NineOfDay(solstice - 1), lunar::CountDay{});
        EXPECT_EQ(lunar::NineOfDay(solstice), (lunar::CountDay{1, 1}));
        // The count from the 冬至 of 2100 would end in 2101, past the calendar's last day, so its
        // end is not checked.
        if (year < 2100) {
            // 80 = 8 * 9 + 8, which is the ninth day of the ninth nine.
            EXPECT_EQ(lunar::NineOfDay(solstice + 80), (lunar::CountDay{9, 9}));
            EXPECT_EQ(lunar::NineOfDay(solstice + 81), lunar::CountDay{});
        }
    }
}

TEST(SeasonalDaysTest, OutsideTheCalendarsDaysThereIsNone)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The first two are the nearest days outside the calendar on either side; the extremes are
    // there because adding to or subtracting from them would overflow.
    for (const std::int64_t day : {DaysFromCivil(-849, 1, 1) - 1, DaysFromCivil(2101, 1, 1), kMin, kMax}) {
        EXPECT_EQ(lunar::NineOfDay(day), lunar::CountDay{});
        EXPECT_EQ(lunar::FuOfDay(day), lunar::CountDay{});
        EXPECT_EQ(lunar::PentadOfDay(day), -1);
        EXPECT_EQ(lunar::PlumRainOnDay(day), -1);
        EXPECT_EQ(lunar::SheDayOnDay(day), -1);
    }
    // The first days of -849 come before any term of the table: no 候 yet.
    EXPECT_EQ(lunar::PentadOfDay(DaysFromCivil(-849, 1, 1)), -1);
    // 小寒 is the first term of the year, so the 候 begin with it at index 0.
    EXPECT_EQ(lunar::PentadOfDay(TermDay(-849, 0)), 0);
    // 2100's 数九 runs on past the calendar's last day and stops with it.
    EXPECT_GE(lunar::NineOfDay(DaysFromCivil(2100, 12, 31)).period, 1);
}

TEST(SeasonNamesTest, NamesAndTheirRanges)
{
    EXPECT_EQ(lunar::MoonPhaseName(0), "朔");
    EXPECT_EQ(lunar::MoonPhaseName(1), "上弦");
    EXPECT_EQ(lunar::MoonPhaseName(2), "望");
    EXPECT_EQ(lunar::MoonPhaseName(3), "下弦");
    EXPECT_EQ(lunar::NineName(1), "一九");
    EXPECT_EQ(lunar::NineName(9), "九九");
    EXPECT_EQ(lunar::FuName(2), "末伏");
    EXPECT_EQ(lunar::PentadName(0), "雁北乡");
    EXPECT_EQ(lunar::PentadName(6), "东风解冻");  // 立春's first
    // 64 = 3 * 21 + 1, the second 候 of 小雪.
    EXPECT_EQ(lunar::PentadName(64), "天气上升地气下降");
    EXPECT_EQ(lunar::PentadName(71), "水泉动");
    EXPECT_EQ(lunar::PlumRainName(1), "出梅");
    EXPECT_EQ(lunar::SheDayName(0), "春社");
    // 72 is the first index past the 候, 24 terms of three each. -1 is what the day lookups give
    // for none, so passing that result straight to a name function must yield an empty name.
    for (const int outside : {-1, 72, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(lunar::PentadName(outside).empty());
        EXPECT_TRUE(lunar::MoonPhaseName(outside).empty());
        EXPECT_TRUE(lunar::NineName(outside).empty());
        EXPECT_TRUE(lunar::FuName(outside).empty());
        EXPECT_TRUE(lunar::PlumRainName(outside).empty());
        EXPECT_TRUE(lunar::SheDayName(outside).empty());
    }
    // The nines start at 1, so 0 is outside for them, while in the other sets it names the first
    // entry.
    EXPECT_TRUE(lunar::NineName(0).empty());
    EXPECT_EQ(lunar::CountDayText("中伏", 12), "中伏第12天");
    EXPECT_TRUE(lunar::CountDayText("", 3).empty());
    EXPECT_TRUE(lunar::CountDayText("初伏", 0).empty());
    for (int pentad = 0; pentad < 72; ++pentad) {
        const std::string_view name = lunar::PentadName(pentad);
        // The names differ in length, so only a minimum of two characters, six bytes, is required.
        EXPECT_GE(name.size(), 6u) << pentad;
        EXPECT_EQ(name.find(' '), std::string_view::npos) << pentad;
    }
}

}  // namespace
