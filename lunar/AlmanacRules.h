// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The classical rules of the 黄历 (the almanac of a day), each from the stems and
// branches of the day, its solar month or its day number, as small exact functions
// and tables. Indices count as everywhere in lunar/: stems-branches 0 甲子 .. 59 癸亥,
// stems 0 甲 .. 9 癸, branches 0 子 .. 11 亥 (a table lookup reads its index in its
// cycle, a test of another index is false). The names are in AlmanacNames.h.
//
// Sources: 御定星历考原 (1713) and 钦定协纪辨方书 (1740), the Qing court's handbooks of
// the almanac rules, for 建除, 黄道黑道, 二十八宿, 三煞; 三命通会 for 纳音 and the noble
// men; the verses the printed almanacs (通书) give for 彭祖百忌, 胎神, 喜神 福神 财神.
// Each rule names its source where it is defined. Published almanac pages that agree
// with every rule here are cited in tests/lunar/AlmanacTest.cpp.
#include <array>
#include <cstdint>

#include "lunar/CivilDay.h"

namespace chncalendar::lunar::almanac {

constexpr int FloorMod(std::int64_t a, int n)
{
    const auto r = static_cast<int>(a % n);
    return r < 0 ? r + n : r;
}
constexpr int FloorMod(int a, int n)
{
    const int r = a % n;
    return r < 0 ? r + n : r;
}

constexpr int StemOf(int stemBranch)
{
    return stemBranch % 10;
}
constexpr int BranchOf(int stemBranch)
{
    return stemBranch % 12;
}

// Directions, clockwise from the north: 0 正北, 1 东北, 2 正东, 3 东南, 4 正南, 5 西南,
// 6 正西, 7 西北.
constexpr int kNorth = 0, kNorthEast = 1, kEast = 2, kSouthEast = 3, kSouth = 4, kSouthWest = 5, kWest = 6,
              kNorthWest = 7;

// The direction of a branch on the compass of twelve: 子 north, 卯 east, 午 south, 酉
// west, the others in the corners between (丑寅 东北, 辰巳 东南, 未申 西南, 戌亥 西北).
constexpr int DirectionOfBranch(int branch)
{
    constexpr std::array<std::int8_t, 12> kByBranch = {kNorth, kNorthEast, kNorthEast, kEast, kSouthEast, kSouthEast,
                                                       kSouth, kSouthWest, kSouthWest, kWest, kNorthWest, kNorthWest};
    return kByBranch[static_cast<std::size_t>(FloorMod(branch, 12))];
}

// 建除十二值星, 0 建 1 除 2 满 3 平 4 定 5 执 6 破 7 危 8 成 9 收 10 开 11 闭.
// 星历考原 卷五 (月建十二神), after 淮南子·天文训: "正月建寅，则寅为建，卯为除，辰为满…
// 丑为闭"; "其法从月建上起建…顺行十二辰". The month is the solar month, so "每月交节，
// 则叠两值日": the day of a 节 repeats the officer of the day before.
constexpr int OfficerOf(int monthBranch, int dayBranch)
{
    return FloorMod(dayBranch - monthBranch, 12);
}

// 黄道黑道十二神 (值神), 0 青龙 1 明堂 2 天刑 3 朱雀 4 金匮 5 天德 6 白虎 7 玉堂 8 天牢
// 9 玄武 10 司命 11 勾陈, in the branch order from 青龙. 星历考原 卷三, after 李鼎祚:
// "青龙正月起子，金匮正月起辰，司命正月起戌，皆顺行六阳辰": 青龙 stands on 子 in the 寅
// month and two branches on each month after (寅申 子, 卯酉 寅, 辰戌 辰, 巳亥 午, 子午 申,
// 丑未 戌). The hours take the day's branch as the days take the month's ("日起时").
constexpr int AzureDragonBranch(int rulingBranch)
{
    return (2 * rulingBranch + 8) % 12;
}
constexpr int DutyGodOf(int rulingBranch, int branch)
{
    return FloorMod(branch - AzureDragonBranch(rulingBranch), 12);
}

// 神枢经 (quoted there): "青龙、明堂、金匮、天德、玉堂、司命皆月内天黄道之神也"; the
// other six are the 黑道. A 黄道 hour is 吉, a 黑道 hour 凶.
constexpr std::uint16_t kYellowPathDutyGods = 1u << 0 | 1u << 1 | 1u << 4 | 1u << 5 | 1u << 7 | 1u << 10;
constexpr bool IsYellowPath(int dutyGod)
{
    return dutyGod >= 0 && dutyGod < 12 && (kYellowPathDutyGods >> dutyGod & 1u) != 0;
}

// 二十八宿值日, 0 角 .. 27 轸: one lodge a day, an unbroken cycle of 28 days. 协纪辨方书
// (二十八宿配日, after 星历考原): "日有六十，宿有二十八，四百二十日而一周…一元甲子
// 日起虚…" and the seven luminaries of the lodges are the days of the week of the 宿曜经:
// "虚昴星房属日，危毕张心属月，室觜翼尾属火，壁参轸箕属水，奎井角斗属木，娄鬼亢牛属金，
// 胃柳氐女属土". So the lodge of a Sunday is 房, 虚, 昴 or 星, and the 七元 (甲子 days on
// 虚 奎 毕 鬼 翼 氐 箕, four lodges apart) say which: the lodge is fixed by the week and
// the day's stems-branches together. The almanacs print it so: 2021-02-11, a Thursday
// and a 庚寅 day, was 角 (东方角木蛟).
constexpr std::int64_t kLodgeAnchorDay = civil::DaysFromCivil(2021, 2, 11);  // 角
constexpr int LodgeOf(std::int64_t dayNumber)
{
    return FloorMod(dayNumber - kLodgeAnchorDay, 28);
}

// The luminary (七政) of a lodge: 0 木 1 金 2 土 3 日 4 月 5 火 6 水, 角 being 木; its day
// of the week (0 Sunday .. 6 Saturday) is the luminary's: 日 Sunday, 月 Monday, ...
constexpr int LuminaryOfLodge(int lodge)
{
    return lodge % 7;
}
constexpr int WeekdayOfLuminary(int luminary)
{
    return (luminary + 4) % 7;
}
static_assert(civil::WeekdayOfDayNumber(kLodgeAnchorDay) == WeekdayOfLuminary(LuminaryOfLodge(0)));

// 吉 lodges by the lodge verses of the almanacs (each lodge's 造作 verse:
// 毕星造作主光前 吉, 氐星造作主灾凶 凶, ...):
// 角 房 尾 箕 斗 室 壁 娄 胃 毕 参 井 张 轸; the other fourteen are 凶.
constexpr std::uint32_t kAuspiciousLodges = 1u << 0 | 1u << 3 | 1u << 5 | 1u << 6 | 1u << 7 | 1u << 12 | 1u << 13 |
    1u << 15 | 1u << 16 | 1u << 18 | 1u << 20 | 1u << 21 | 1u << 25 | 1u << 27;
constexpr bool IsAuspiciousLodge(int lodge)
{
    return lodge >= 0 && lodge < 28 && (kAuspiciousLodges >> lodge & 1u) != 0;
}

// 冲: the branch opposite the day's (子午, 丑未, 寅申, 卯酉, 辰戌, 巳亥 相冲), with the stem
// the day's stem overcomes (甲 wood overcomes 戊 earth: 甲子 冲 戊午; 癸亥 冲 丁巳), as
// the almanacs print it: four stems and six branches on, 54 places on in the cycle.
constexpr int ClashOf(int stemBranch)
{
    return (stemBranch + 54) % 60;
}
static_assert(ClashOf(0) == 54 && ClashOf(59) == 53);

// 煞 (三煞) of a day, by the day branch's 三合 group, as 星历考原 places the 三煞 of a
// year by its branch: for 申子辰 in 巳午未 (南), for 寅午戌 in 亥子丑 (北), for 巳酉丑 in
// 寅卯辰 (东), for 亥卯未 in 申酉戌 (西). The groups are the branches of one remainder mod 4.
constexpr int ShaDirectionOf(int dayBranch)
{
    constexpr std::array<std::int8_t, 4> kByGroup = {kSouth, kEast, kNorth, kWest};  // 申子辰, 巳酉丑, 寅午戌, 亥卯未
    return kByGroup[static_cast<std::size_t>(FloorMod(dayBranch, 4))];
}

// 纳音 0 海中金 .. 29 大海水: one for each pair of stems-branches in order (三命通会,
// 论纳音取象: 甲子乙丑海中金, 丙寅丁卯炉中火, ...).
constexpr int NayinOf(int stemBranch)
{
    return stemBranch / 2;
}

// 胎神 of a day (日胎神占方): a place by the stem (甲己 门, 乙庚 碓磨, 丙辛 厨灶, 丁壬 仓库,
// 戊癸 房床) and the branch (子午 碓, 丑未 厕, 寅申 炉, 卯酉 门, 辰戌 鸡栖, 巳亥 床), the
// 天干/地支六甲胎神歌 of the almanacs; stem and branch repeat together every 30 days.
// The place names are AlmanacNames' FetusPlaceName, 0 占门碓 (甲子) .. 29 占房床 (癸巳).
constexpr int FetusPlaceOf(int stemBranch)
{
    return stemBranch % 30;
}

// Where that place is: it moves round the house outside (外), six days and five in
// turn from 外东南 through south, west and north, sixteen days in the room (房内北,
// 中, 南, 东), then 外东北 and 外正东. Directions: FetusDirectionName, 0 外东南 .. 11 外正东.
constexpr int kFetusDirectionCount = 12;
namespace detail {
// The first stems-branches of each run of the same direction, in the order of the names.
constexpr std::array<std::int8_t, kFetusDirectionCount + 1> kFetusRunStarts = {0,  2,  7,  13, 18, 24, 29,
                                                                               34, 36, 40, 45, 51, 56};
constexpr std::array<std::int8_t, 60> FetusDirections()
{
    std::array<std::int8_t, 60> directions{};
    for (int run = 0; run <= kFetusDirectionCount; ++run)
        for (int i = kFetusRunStarts[static_cast<std::size_t>(run)]; i < 60; ++i)
            directions[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(run % kFetusDirectionCount);
    return directions;
}
constexpr std::array<std::int8_t, 60> kFetusDirections = FetusDirections();
}  // namespace detail
constexpr int FetusDirectionOf(int stemBranch)
{
    return detail::kFetusDirections[static_cast<std::size_t>(FloorMod(stemBranch, 60))];
}
static_assert(FetusDirectionOf(15) == 3 && FetusDirectionOf(34) == 7 && FetusDirectionOf(59) == 0);

// 喜神 by the day's stem: "甲己在艮乙庚乾，丙辛坤位安喜神，丁壬只在离宫坐，戊癸游来在巽宫"
// (艮 东北, 乾 西北, 坤 西南, 离 正南, 巽 东南).
constexpr int JoyGodDirection(int dayStem)
{
    constexpr std::array<std::int8_t, 5> kByStemPair = {kNorthEast, kNorthWest, kSouthWest, kSouth, kSouthEast};
    return kByStemPair[static_cast<std::size_t>(FloorMod(dayStem, 5))];
}

// 福神: "甲己正北是福神，丙辛西北乾宫存，乙庚坤位戊癸艮，丁壬巽上妙追寻".
constexpr int FortuneGodDirection(int dayStem)
{
    constexpr std::array<std::int8_t, 5> kByStemPair = {kNorth, kSouthWest, kNorthWest, kSouthEast, kNorthEast};
    return kByStemPair[static_cast<std::size_t>(FloorMod(dayStem, 5))];
}

// 财神: "甲乙东北是财神，丙丁向在西南寻，戊己正北坐方位，庚辛正东去安身，壬癸原来正南坐".
constexpr int WealthGodDirection(int dayStem)
{
    constexpr std::array<std::int8_t, 5> kByStemPair = {kNorthEast, kSouthWest, kNorth, kEast, kSouth};
    return kByStemPair[static_cast<std::size_t>(FloorMod(dayStem, 10) / 2)];
}

// 阳贵神 and 阴贵神, the day and night 天乙贵人 (三命通会: "甲戊庚牛羊，乙己鼠猴乡，丙丁
// 猪鸡位，壬癸兔蛇藏，六辛逢虎马"), split as the almanacs give them: 甲日阳贵在未、阴贵在丑,
// 乙 申 子, 丙 酉 亥, 丁 亥 酉, 戊 丑 未, 己 子 申, 庚 丑 未, 辛 寅 午, 壬 卯 巳, 癸 巳 卯;
// each stands in the direction of its branch.
constexpr int YangNobleGodDirection(int dayStem)
{
    constexpr std::array<std::int8_t, 10> kBranchByStem = {7, 8, 9, 11, 1, 0, 1, 2, 3, 5};
    return DirectionOfBranch(kBranchByStem[static_cast<std::size_t>(FloorMod(dayStem, 10))]);
}
constexpr int YinNobleGodDirection(int dayStem)
{
    constexpr std::array<std::int8_t, 10> kBranchByStem = {1, 0, 11, 9, 7, 8, 7, 6, 5, 3};
    return DirectionOfBranch(kBranchByStem[static_cast<std::size_t>(FloorMod(dayStem, 10))]);
}

// The twelve double hours, 0 子 (23–1 时) .. 11 亥 (21–23 时). The 子 hour's stem by the
// 五鼠遁: "甲己还加甲，乙庚丙作初，丙辛从戊起，丁壬庚子居，戊癸何方发，壬子是真途" (甲子,
// 丙子, 戊子, 庚子, 壬子: 12 places on for each stem pair); the hours after it follow in
// the cycle.
constexpr int kHourCount = 12;
constexpr int FirstHourStemBranch(int dayStem)
{
    return 12 * (dayStem % 5);
}

}  // namespace chncalendar::lunar::almanac
