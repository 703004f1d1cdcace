// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The names that go with the almanac's indices (Almanac.h, AlmanacRules.h), UTF-8.
// Every function gives the empty text for an index outside its range.
#include <string>
#include <string_view>

#include "lunar/Almanac.h"

namespace chncalendar::lunar {

std::string_view OfficerName(int officer);  // 0..11: 建 除 满 平 定 执 破 危 成 收 开 闭
std::string_view DutyGodName(int dutyGod);  // 0..11: 青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈
std::string_view PathName(bool yellowPath);       // 黄道 or 黑道
std::string_view LuckName(bool auspicious);       // 吉 or 凶
std::string_view LodgeName(int lodge);            // 0..27: 角 .. 轸
std::string_view LodgeFullName(int lodge);        // 0..27: 角木蛟 .. 轸水蚓 (lodge, luminary, animal)
std::string_view LuminaryName(int luminary);      // 0..6: 木 金 土 日 月 火 水 (AlmanacRules' LuminaryOfLodge)
std::string_view NayinName(int nayin);            // 0..29: 海中金 .. 大海水
std::string_view PengzuStemPhrase(int stem);      // 0..9: 甲不开仓财物耗散 .. 癸不词讼理弱敌强
std::string_view PengzuBranchPhrase(int branch);  // 0..11: 子不问卜自惹祸殃 .. 亥不嫁娶不利新郎
std::string_view FetusPlaceName(int place);       // 0..29: 占门碓 .. 占房床
std::string_view FetusDirectionName(int direction);  // 0..11: 外东南 .. 外正东
std::string_view DirectionName(int direction);       // 0..7: 正北 东北 正东 东南 正南 西南 正西 西北
std::string_view CardinalName(int direction);        // 0, 2, 4, 6: 北 东 南 西 (the 煞 of 煞西); else empty

// The words of the classical month table as it has them: the activities of 宜 and 忌,
// and the spirits of 吉神宜趋 and 凶煞宜忌 (indices of Almanac.h's MonthTableWords).
std::string_view ActivityName(int index);
std::string_view SpiritName(int index);

// The fields of a day's almanac as the almanacs print them.
std::string ClashText(int clashStemBranch);                 // 冲蛇(丁巳): DayAlmanac::clash, HourClash
std::string ShaText(int direction);                         // 煞西: DayAlmanac::shaDirection
std::string PengzuText(int dayStemBranch);                  // 甲不开仓财物耗散 子不问卜自惹祸殃
std::string FetusGodText(int place, int direction);         // 占大门 外正西
std::string WordListText(int row, almanac::WordList list);  // the list's words separated by spaces, empty for none
std::string HourLucksText(const almanac::DayAlmanac& day);  // 吉 or 凶 for each hour, 子 .. 亥

}  // namespace chncalendar::lunar
