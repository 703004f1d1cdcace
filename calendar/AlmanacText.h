// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The 黄历 of a day (lunar/Almanac.h) as the day's views show it: the fields as the
// almanacs print them, the month table's lists as words (so that a view can wrap
// them between words), the twelve double hours, and the one-line 宜 and 忌 of the
// tooltip and the spoken description.
#include <array>
#include <string>
#include <vector>

#include "lunar/Almanac.h"

namespace chncalendar::calendar::day_details {

struct AlmanacHourText {
    std::string branch;       // 子
    std::string span;         // 23–1时
    std::string stemBranch;   // 甲子 (五鼠遁)
    std::string dutyGod;      // 青龙
    bool auspicious = false;  // a 黄道 hour: 吉
    std::string clash;        // 冲马(戊午)
};

struct AlmanacText {
    std::vector<std::string> yi, ji;  // 宜 and 忌, the words of the month table in its order
    std::vector<std::string> auspiciousSpirits, inauspiciousSpirits;  // 吉神宜趋, 凶煞宜忌
    std::string clashSha;                                             // 冲蛇(丁巳) 煞西
    std::string dutyGod;                                              // 青龙
    bool yellowPath = false;
    std::string officer;  // 闭日
    std::string lodge;    // 尾火虎
    bool auspiciousLodge = false;
    std::string nayin;  // the day's: 海中金
    std::vector<std::string> pengzu;  // 彭祖百忌: the stem's phrase, the branch's (甲不开仓财物耗散, 子不问卜自惹祸殃)
    std::string fetusGod;  // 占门碓 外东南
    std::array<AlmanacHourText, lunar::almanac::kHourCount> hours;
};

AlmanacText AlmanacTextOf(const lunar::almanac::DayAlmanac& day);

// 宜：祭祀 祈福 求嗣 and 忌：动土 破土, one line each.
std::string YiLine(const lunar::almanac::DayAlmanac& day);
std::string JiLine(const lunar::almanac::DayAlmanac& day);

// The almanac of `text` as plain lines, for a copy or a screen reader: 宜, 忌, then
// one line for each field (冲煞 冲蛇(丁巳) 煞西), then the hours (吉时 子 丑 …).
std::string AlmanacPlainText(const AlmanacText& text);

}  // namespace chncalendar::calendar::day_details
