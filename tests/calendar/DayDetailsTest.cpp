// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "calendar/DayDetails.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using day_details::BuildDayDetails;
using day_details::CivilDate;
using day_details::DayDetails;

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "、") + part;
    return text;
}

struct PanelCase {
    CivilDate date, today;
    const char* dateLine;
    const char* lunarLine;
    const char* stemsBranches;
    const char* termLine;
    const char* countdown;
    const char* festivals;
    const char* era;
    const char* relative;
};

TEST(DayDetails, PanelLinesOfDaysAcrossTheCalendar) {
    const PanelCase cases[] = {
        {{2026, 12, 15}, {2026, 12, 12}, "2026年12月15日 星期二", "农历丙午马年冬月初七", "干支（立春起）：丙午年 庚子月 癸亥日",
         "大雪 12月7日 · 冬至 12月22日", "距冬至还有7天", "", "", "3天后"},
        {{2024, 2, 10}, {2024, 2, 22}, "2024年2月10日 星期六", "农历甲辰龙年正月初一", "干支（立春起）：甲辰年 丙寅月 甲辰日",
         "立春 2月4日 · 雨水 2月19日", "距雨水还有9天", "春节", "", "12天前"},
        // A leap month; yesterday seen from today.
        {{2025, 7, 25}, {2025, 7, 24}, "2025年7月25日 星期五", "农历乙巳蛇年闰六月初一", "干支（立春起）：乙巳年 癸未月 乙未日",
         "大暑 7月22日 · 立秋 8月7日", "距立秋还有13天", "", "", "明天"},
        // A term's own day names only that term.
        {{2024, 12, 21}, {2024, 12, 22}, "2024年12月21日 星期六", "农历甲辰龙年冬月廿一", "干支（立春起）：甲辰年 丙子月 己未日",
         "冬至", "", "", "", "昨天"},
        // Lunar festival before the Gregorian one.
        {{2020, 10, 1}, {2020, 10, 1}, "2020年10月1日 星期四", "农历庚子鼠年八月十五", "干支（立春起）：庚子年 乙酉月 丁丑日",
         "秋分 9月22日 · 寒露 10月8日", "距寒露还有7天", "中秋节、国庆节", "", "今天"},
        // Before 1949: the era with its year in Chinese numerals.
        {{1899, 6, 15}, {1899, 6, 15}, "1899年6月15日 星期四", "农历己亥猪年五月初八", "干支（立春起）：己亥年 庚午月 甲寅日",
         "芒种 6月6日 · 夏至 6月21日", "距夏至还有6天", "", "[清]德宗 爱新觉罗·载湉 光绪二十五年", "今天"},
        // 劳动节 is kept from 1950.
        {{1948, 5, 1}, {1948, 5, 2}, "1948年5月1日 星期六", "农历戊子鼠年三月廿三", "干支（立春起）：戊子年 丙辰月 丙戌日",
         "谷雨 4月20日 · 立夏 5月5日", "距立夏还有4天", "", "[近、现代]中华民国 民国三十七年", "昨天"},
        // 1-01-01 lies in the lunar year 0, the last of 元寿 (元始 begins with the lunar
        // year 1); 元旦 is kept from 1912.
        {{1, 1, 1}, {1, 1, 1}, "1年1月1日 星期一", "农历庚申猴年冬月二十", "干支（立春起）：庚申年 戊子月 己卯日",
         "冬至 12月21日 · 小寒 1月4日", "距小寒还有3天", "", "[西汉]哀帝 刘欣 元寿二年", "今天"},
        // Astronomical year 0 is 1 BC.
        {{0, 3, 1}, {1, 3, 1}, "公元前1年3月1日 星期三", "农历庚申猴年正月初九", "干支（立春起）：庚申年 戊寅月 癸酉日",
         "雨水 2月19日 · 惊蛰 3月5日", "距惊蛰还有4天", "", "[西汉]哀帝 刘欣 元寿二年", "365天前"},
        // The calendar's first and last days: no term beyond its years.
        {{-849, 1, 1}, {-849, 1, 1}, "公元前850年1月1日 星期一", "农历庚戌狗年冬月十八", "干支（立春起）：庚戌年 戊子月 壬戌日",
         "小寒 1月5日", "距小寒还有4天", "", "[西周]厉王 姬胡 厉王二十七年", "今天"},
        {{2100, 12, 31}, {2100, 12, 31}, "2100年12月31日 星期五", "农历庚申猴年腊月初一", "干支（立春起）：庚申年 戊子月 丁未日",
         "冬至 12月22日", "", "", "", "今天"},
        // Outside the calendar's years: the Gregorian lines only.
        {{2101, 1, 1}, {2100, 12, 31}, "2101年1月1日 星期六", "", "", "", "", "", "", "明天"},
        {{-850, 12, 31}, {-849, 1, 1}, "公元前851年12月31日 星期日", "", "", "", "", "", "", "昨天"},
    };
    for (const PanelCase& c : cases) {
        const DayDetails d = BuildDayDetails(c.date, c.today);
        SCOPED_TRACE(c.dateLine);
        EXPECT_EQ(d.dateLine, c.dateLine);
        EXPECT_EQ(d.covered, *c.lunarLine != '\0');
        EXPECT_EQ(d.lunarLine, c.lunarLine);
        EXPECT_EQ(d.stemsBranchesLine, c.stemsBranches);
        EXPECT_EQ(d.termLine, c.termLine);
        EXPECT_EQ(d.termCountdown, c.countdown);
        EXPECT_EQ(Joined(d.festivals), c.festivals);
        EXPECT_EQ(d.eraLine, c.era);
        EXPECT_EQ(d.relativeDay, c.relative);
    }
}

TEST(DayDetails, ConstellationAndTermOfTheDay) {
    const DayDetails winter = BuildDayDetails({2024, 12, 21}, {2024, 12, 21});
    EXPECT_EQ(winter.constellation, "射手座");
    EXPECT_EQ(winter.solarTerm, "冬至");
    EXPECT_EQ(winter.previousTerm.name, "大雪");
    EXPECT_EQ(winter.nextTerm.name, "小寒");
    EXPECT_EQ(winter.nextTerm.date, (CivilDate{2025, 1, 5}));
}

TEST(DayDetails, ImpossibleDatesGiveNoLinesAndExtremeYearsDoNotOverflow) {
    for (const CivilDate date : {CivilDate{2023, 2, 29}, CivilDate{2024, 13, 1}, CivilDate{2024, 4, 31}, CivilDate{}}) {
        const DayDetails d = BuildDayDetails(date, {2024, 1, 1});
        EXPECT_TRUE(d.dateLine.empty());
        EXPECT_FALSE(d.covered);
        EXPECT_TRUE(d.relativeDay.empty());
    }
    const DayDetails far = BuildDayDetails({INT_MAX, 12, 31}, {INT_MIN, 1, 1});
    EXPECT_EQ(far.dateLine.rfind("2147483647年12月31日 星期", 0), 0u) << far.dateLine;
    EXPECT_FALSE(far.covered);
    EXPECT_EQ(far.relativeDay.back(), "后"[2]);
    EXPECT_EQ(BuildDayDetails({INT_MIN, 1, 1}, {2024, 1, 1}).dateLine.rfind("公元前2147483649年1月1日", 0), 0u);
}

TEST(DayDetails, ScheduleLineNamesTheFestivalAndItIsSaidOnce) {
    const holidays::HolidaySchedule schedule;
    const DayDetails springFestival = BuildDayDetails({2024, 2, 10}, {2024, 2, 10}, &schedule);
    EXPECT_EQ(springFestival.scheduleLine, "春节 · 休");
    EXPECT_EQ(day_details::TooltipText(springFestival),
              "2024年2月10日 星期六 · 今天\n农历甲辰龙年正月初一\n干支（立春起）：甲辰年 丙寅月 甲辰日\n春节 · 休");
    EXPECT_EQ(day_details::AccessibleDescription(springFestival), "2024年2月10日 星期六 农历正月初一 春节 · 休");

    const DayDetails makeUp = BuildDayDetails({2024, 2, 4}, {2024, 2, 10}, &schedule);
    EXPECT_EQ(makeUp.scheduleLine, "春节 · 补班");
    EXPECT_EQ(day_details::TooltipText(makeUp),
              "2024年2月4日 星期日 · 6天前\n农历癸卯兔年腊月廿五\n干支（立春起）：甲辰年 丙寅月 戊戌日\n立春  春节 · 补班");

    // An ordinary day, and a year no notice covers, have no schedule line.
    for (const CivilDate date : {CivilDate{2024, 2, 20}, CivilDate{2031, 1, 1}, CivilDate{INT_MAX, 12, 31}}) {
        EXPECT_EQ(BuildDayDetails(date, {2024, 1, 1}, &schedule).scheduleLine, "") << date.year;
    }
}

TEST(DayDetails, TooltipAndAccessibleDescriptionOfAnOrdinaryDay) {
    const DayDetails d = BuildDayDetails({2026, 12, 15}, {2026, 12, 15});
    EXPECT_EQ(day_details::TooltipText(d),
              "2026年12月15日 星期二 · 今天\n农历丙午马年冬月初七\n干支（立春起）：丙午年 庚子月 癸亥日");
    EXPECT_EQ(day_details::AccessibleDescription(d), "2026年12月15日 星期二 农历冬月初七");
    const DayDetails leap = BuildDayDetails({2025, 7, 25}, {2026, 12, 15});
    EXPECT_EQ(day_details::AccessibleDescription(leap), "2025年7月25日 星期五 农历闰六月初一");
    // Outside the calendar only the date is known.
    EXPECT_EQ(day_details::TooltipText(BuildDayDetails({2101, 1, 1}, {2101, 1, 1})), "2101年1月1日 星期六 · 今天");
}

TEST(DayDetailsText, RelativeDays) {
    const std::pair<long long, const char*> relative[] = {
        {0, "今天"}, {1, "明天"}, {-1, "昨天"}, {2, "2天后"}, {-12, "12天前"}, {1095000, "1095000天后"}};
    for (const auto& [days, text] : relative) EXPECT_EQ(day_details::RelativeDayText(days), text) << days;
}

}  // namespace

namespace {

TEST(DayDetails, TheHistoricalReckoningWritesJulianDatesAndNamesTheCalendarUpToTheReformYear) {
    using lunar::civil::Calendar;
    const auto line = [](day_details::CivilDate date) {
        return day_details::BuildDayDetails(date, {2026, 12, 15}, nullptr, Calendar::Historical).dateLine;
    };
    EXPECT_EQ(line({1582, 10, 14}), "1582年10月4日 星期四 · 儒略历");
    EXPECT_EQ(line({1582, 10, 15}), "1582年10月15日 星期五 · 格里历");
    EXPECT_EQ(line({1500, 1, 10}), "1500年1月1日 星期三 · 儒略历");
    EXPECT_EQ(line({2026, 12, 15}), "2026年12月15日 星期二");
    EXPECT_EQ(day_details::BuildDayDetails({1500, 1, 10}, {2026, 12, 15}).dateLine, "1500年1月10日 星期三");
}

TEST(DayDetails, HistoricalDaysHaveTheWesternFestivalOfTheirWrittenDate) {
    using lunar::civil::Calendar;
    const auto festivals = [](day_details::CivilDate date, Calendar calendar) {
        return day_details::BuildDayDetails(date, {2026, 12, 15}, nullptr, calendar).festivals;
    };
    // Julian 1500-12-25 is the proleptic Gregorian 1501-01-04.
    EXPECT_EQ(festivals({1501, 1, 4}, Calendar::Historical), std::vector<std::string>{"圣诞节"});
    EXPECT_EQ(festivals({1500, 12, 25}, Calendar::Historical), std::vector<std::string>{});
    EXPECT_EQ(festivals({1500, 12, 25}, Calendar::Gregorian), std::vector<std::string>{"圣诞节"});
}

}  // namespace

namespace {

using day_details::TooltipText;

// One rule for the era of every view: the lunar year before 1912, so the days before
// 春节 still belong to the year before.
TEST(DayDetails, TheEraCountsTheLunarYearBefore1912) {
    const std::pair<CivilDate, const char*> cases[] = {
        {{1900, 1, 15}, "光绪二十五年"},  // 己亥年腊月
        {{1900, 2, 1}, "光绪二十六年"},   // 庚子年正月初二
        {{1875, 1, 20}, "同治十三年"},    // 甲戌年腊月
        {{1911, 1, 15}, "宣统二年"},
        {{1912, 1, 1}, "民国元年"},       // the Republic counts from 1 January
    };
    for (const auto& [date, ending] : cases) {
        const std::string era = BuildDayDetails(date, date).eraLine;
        EXPECT_EQ(era.substr(era.size() - std::string(ending).size()), ending) << date.year << "-" << date.month;
    }
}

// Between 春节 and 立春 the lunar year and the year of the solar terms differ: the
// animal goes with the lunar year, and the stems-branches line says whose year it is.
TEST(DayDetails, TheAnimalGoesWithTheLunarYearAndTheSolarYearIsLabelled) {
    const DayDetails d = BuildDayDetails({2028, 1, 26}, {2028, 1, 26});
    EXPECT_EQ(d.lunarLine, "农历戊申猴年正月初一");
    EXPECT_EQ(d.stemsBranchesLine, "干支（立春起）：丁未年 癸丑月 庚戌日");
}

// A modern festival from the year it was first kept, and none without a source.
TEST(DayDetails, FestivalsFromTheYearTheyWereFirstKept) {
    const std::pair<CivilDate, const char*> cases[] = {
        {{1949, 10, 1}, ""},      {{1950, 10, 1}, "国庆节"}, {{1582, 10, 1}, ""},         {{1935, 10, 1}, ""},
        {{500, 6, 1}, ""},        {{1950, 6, 1}, "儿童节"},  {{1949, 5, 1}, ""},          {{1950, 5, 1}, "劳动节"},
        {{1911, 1, 1}, ""},       {{1912, 1, 1}, "元旦节"},  {{1984, 9, 10}, ""},         {{1985, 9, 10}, "教师节"},
        {{2024, 10, 6}, ""},      {{2024, 10, 31}, "万圣夜"}, {{2024, 11, 28}, "感恩节"}, {{1941, 11, 27}, ""},
    };
    for (const auto& [date, festival] : cases) {
        const lunar::Festival found = BuildDayDetails(date, date).facts.festival;
        EXPECT_EQ(lunar::FestivalName(found), festival) << date.year << "-" << date.month;
    }
}

// A year whose notice is not in the schedule: the panel says so, in a line of its own
// that the day's tooltip leaves out; years before the first notice have no note.
TEST(DayDetails, AYearWithoutItsNoticeSaysTheScheduleIsNotPublished) {
    const holidays::HolidaySchedule schedule;
    const DayDetails springFestival2028 = BuildDayDetails({2028, 1, 26}, {2028, 1, 26}, &schedule);
    EXPECT_EQ(springFestival2028.scheduleNote, "放假安排未公布");
    EXPECT_EQ(springFestival2028.scheduleLine, "");
    EXPECT_EQ(TooltipText(springFestival2028).find("放假安排"), std::string::npos);
    EXPECT_EQ(BuildDayDetails({2024, 2, 10}, {2024, 2, 10}, &schedule).scheduleNote, "");
    EXPECT_EQ(BuildDayDetails({1990, 10, 1}, {2024, 2, 10}, &schedule).scheduleNote, "");
    EXPECT_EQ(BuildDayDetails({2028, 1, 26}, {2028, 1, 26}).scheduleNote, "");  // no schedule asked about
}

int Occurrences(const std::string& text, std::string_view word) {
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++count;
    return count;
}

// Every day off and make-up day of the built-in notices names its festival once in
// the tooltip and the spoken description: 2024-01-01 is 元旦 · 休, not 元旦节 beside it.
TEST(DayDetails, EveryScheduledFestivalIsSaidOnce) {
    const holidays::HolidaySchedule schedule;
    int scheduled = 0;
    for (std::int64_t day = lunar::civil::DaysFromCivil(2004, 1, 1); day <= lunar::civil::DaysFromCivil(2027, 12, 31);
         ++day) {
        const holidays::DayStatus status = schedule.StatusOfSerialDay(day);
        if (status.kind == holidays::DayKind::Normal) continue;
        ++scheduled;
        const CivilDate date = lunar::civil::CivilFromDays(day);
        const DayDetails d = BuildDayDetails(date, date, &schedule);
        ASSERT_EQ(Occurrences(TooltipText(d), status.festival), 1) << TooltipText(d);
        ASSERT_EQ(Occurrences(day_details::AccessibleDescription(d), status.festival), 1)
            << day_details::AccessibleDescription(d);
    }
    EXPECT_GT(scheduled, 800);
    const DayDetails newYear = BuildDayDetails({2024, 1, 1}, {2024, 1, 1}, &schedule);
    EXPECT_EQ(newYear.festivals, std::vector<std::string>{"元旦节"});
    EXPECT_EQ(day_details::FestivalsBesideSchedule(newYear), std::vector<std::string>{});
    EXPECT_EQ(TooltipText(newYear).substr(TooltipText(newYear).rfind('\n') + 1), "元旦 · 休");
}

}  // namespace
