// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The 黄历 of a day as the views show it. 2024-12-21 is a 己未 day of the 子 month
// (大雪 fell on 12-6), a Saturday: 危 (建 on 子 … 危 on 未), 勾陈 (青龙 on 申 in a 子
// month) and so 黑道, 女土蝠 (a Saturday's lodges are 胃 柳 氐 女), 冲牛(癸丑) 煞西
// (亥卯未), 天上火 (戊午 己未); its hours start at 甲子 (甲己还加甲) with 青龙 on 戌
// (丑未 日).
#include <gtest/gtest.h>

#include "calendar/AlmanacText.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

lunar::almanac::DayAlmanac AlmanacOn(int year, int month, int day)
{
    lunar::almanac::DayAlmanac almanac;
    EXPECT_TRUE(lunar::almanac::AlmanacOfDay(lunar::civil::DaysFromCivil(year, month, day), almanac));
    return almanac;
}

TEST(AlmanacText, TheFieldsOfADay)
{
    const day_details::AlmanacText text = day_details::AlmanacTextOf(AlmanacOn(2024, 12, 21));
    EXPECT_EQ(text.clashSha, "冲牛(癸丑) 煞西");
    EXPECT_EQ(text.dutyGod, "勾陈");
    EXPECT_FALSE(text.yellowPath);
    EXPECT_EQ(text.officer, "危日");
    EXPECT_EQ(text.lodge, "女土蝠");
    EXPECT_FALSE(text.auspiciousLodge);
    EXPECT_EQ(text.nayin, "天上火");
    EXPECT_EQ(text.pengzu, (std::vector<std::string>{"己不破券二比并亡", "未不服药毒气入肠"}));
    EXPECT_EQ(text.fetusGod, "占门厕 外正东");
    EXPECT_EQ(text.yi.front(), "安床");
    EXPECT_EQ(text.yi.size(), 14u);
    EXPECT_EQ(text.ji, (std::vector<std::string>{"安门", "栽种", "作灶", "治病"}));
    EXPECT_EQ(text.auspiciousSpirits, (std::vector<std::string>{"要安"}));
    EXPECT_EQ(text.inauspiciousSpirits.back(), "勾陈");
}

TEST(AlmanacText, TheTwelveHours)
{
    const day_details::AlmanacText text = day_details::AlmanacTextOf(AlmanacOn(2024, 12, 21));
    const auto& first = text.hours.front();
    EXPECT_EQ(first.branch, "子");
    EXPECT_EQ(first.span, "23–1时");
    EXPECT_EQ(first.stemBranch, "甲子");
    EXPECT_EQ(first.dutyGod, "天刑");
    EXPECT_FALSE(first.auspicious);
    EXPECT_EQ(first.clash, "冲马(戊午)");
    const auto& last = text.hours.back();
    EXPECT_EQ(last.branch, "亥");
    EXPECT_EQ(last.span, "21–23时");
    EXPECT_EQ(last.stemBranch, "乙亥");
    EXPECT_EQ(last.dutyGod, "明堂");
    EXPECT_TRUE(last.auspicious);
    std::string lucks;
    for (const auto& hour : text.hours) lucks += hour.auspicious ? "吉" : "凶";
    EXPECT_EQ(lucks, "凶凶吉吉凶吉凶凶吉凶吉吉");
}

TEST(AlmanacText, OneLineEachForTheTooltip)
{
    const lunar::almanac::DayAlmanac day = AlmanacOn(2024, 12, 21);
    EXPECT_EQ(day_details::YiLine(day), "宜：安床 祭祀 祈福 求嗣 冠笄 伐木 架马 动土 开池 开厕 结网 入殓 除服 成服");
    EXPECT_EQ(day_details::JiLine(day), "忌：安门 栽种 作灶 治病");
    const std::string plain = day_details::AlmanacPlainText(day_details::AlmanacTextOf(day));
    EXPECT_EQ(plain.substr(0, plain.find("\n冲煞")), day_details::YiLine(day) + "\n" + day_details::JiLine(day));
    EXPECT_NE(plain.find("\n值神：勾陈 黑道\n"), std::string::npos);
    EXPECT_NE(plain.find("\n吉时：寅 卯 巳 申 戌 亥"), std::string::npos);
}

}  // namespace
