// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The names of the Moon's phases and of the seasonal counts (SeasonalDays.h), UTF-8,
// beside Names.h. Every function gives the empty text for an index outside its range.
#include <string>
#include <string_view>

namespace chncalendar::lunar {

std::string_view MoonPhaseName(int phase);  // 0..3: 朔 上弦 望 下弦, as MoonPhase in MoonPhases.h
std::string_view NineName(int nine);        // 1..9: 一九 .. 九九 (数九)
std::string_view FuName(int fu);            // 0..2: 初伏 中伏 末伏 (三伏)
// 0..71: the 七十二候, three to a term from 小寒's (雁北乡 鹊始巢 雉始雊) to 冬至's
// (蚯蚓结 麋角解 水泉动), as the 月令七十二候集解 (元, 吴澄) names them (its text read
// at kingwise.com.cn, culture/assembly/2018/13873, and 24jq.cn, dushu 81605), in
// simplified characters; 小雪's second is its "天气上升，地气下降" as one name.
std::string_view PentadName(int pentad);
std::string_view PlumRainName(int mark);  // 0 入梅, 1 出梅
std::string_view SheDayName(int she);     // 0 春社, 1 秋社

// A count and its day as a calendar writes it: "一九第1天", "中伏第12天"; empty for an
// empty name or a day below 1.
std::string CountDayText(std::string_view name, int day);

}  // namespace chncalendar::lunar
