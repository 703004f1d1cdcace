// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/SeasonNames.h"

#include <array>
#include <cstddef>

namespace chncalendar::lunar {

namespace {

// Names of one length are slices of one string, as in Names.cpp; names of several
// lengths are one string with a space after each, and a table of where each starts
// made from it when compiled.
constexpr std::size_t kCharBytes = 3;

constexpr std::string_view kNines = "一九二九三九四九五九六九七九八九九九";
constexpr std::string_view kFus = "初伏中伏末伏";
constexpr std::string_view kPlumRains = "入梅出梅";
constexpr std::string_view kSheDays = "春社秋社";
constexpr std::string_view kMoonPhases = "朔 上弦 望 下弦 ";
constexpr std::string_view kPentads = "雁北乡 鹊始巢 雉始雊 "                  // 小寒
                                      "鸡始乳 征鸟厉疾 水泽腹坚 "              // 大寒
                                      "东风解冻 蛰虫始振 鱼陟负冰 "            // 立春
                                      "獭祭鱼 候雁北 草木萌动 "                // 雨水
                                      "桃始华 仓庚鸣 鹰化为鸠 "                // 惊蛰
                                      "玄鸟至 雷乃发声 始电 "                  // 春分
                                      "桐始华 田鼠化为鴽 虹始见 "              // 清明
                                      "萍始生 鸣鸠拂其羽 戴胜降于桑 "          // 谷雨
                                      "蝼蝈鸣 蚯蚓出 王瓜生 "                  // 立夏
                                      "苦菜秀 靡草死 麦秋至 "                  // 小满
                                      "螳螂生 鵙始鸣 反舌无声 "                // 芒种
                                      "鹿角解 蜩始鸣 半夏生 "                  // 夏至
                                      "温风至 蟋蟀居宇 鹰始挚 "                // 小暑
                                      "腐草为萤 土润溽暑 大雨时行 "            // 大暑
                                      "凉风至 白露降 寒蝉鸣 "                  // 立秋
                                      "鹰乃祭鸟 天地始肃 禾乃登 "              // 处暑
                                      "鸿雁来 玄鸟归 群鸟养羞 "                // 白露
                                      "雷始收声 蛰虫坯户 水始涸 "              // 秋分
                                      "鸿雁来宾 雀入大水为蛤 菊有黄华 "        // 寒露
                                      "豺乃祭兽 草木黄落 蛰虫咸俯 "            // 霜降
                                      "水始冰 地始冻 雉入大水为蜃 "            // 立冬
                                      "虹藏不见 天气上升地气下降 闭塞而成冬 "  // 小雪
                                      "鹖鴠不鸣 虎始交 荔挺出 "                // 大雪
                                      "蚯蚓结 麋角解 水泉动 ";                 // 冬至

constexpr int kPentadCount = 72;

std::string_view Slice(std::string_view names, int index, int count, std::size_t chars)
{
    if (index < 0 || index >= count) return {};
    const std::size_t width = chars * kCharBytes;
    return names.substr(static_cast<std::size_t>(index) * width, width);
}

// Where each of the `N` space-ended names of `names` starts, and where the last ends.
template <std::size_t N> constexpr std::array<std::size_t, N + 1> Starts(std::string_view names)
{
    std::array<std::size_t, N + 1> starts{};
    std::size_t name = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == ' ' && name < N) starts[++name] = i + 1;
    return starts;
}

template <std::size_t N>
std::string_view Spaced(std::string_view names, const std::array<std::size_t, N + 1>& starts, int index)
{
    if (index < 0 || index >= static_cast<int>(N)) return {};
    const auto i = static_cast<std::size_t>(index);
    return names.substr(starts[i], starts[i + 1] - starts[i] - 1);
}

constexpr auto kMoonPhaseStarts = Starts<4>(kMoonPhases);
constexpr auto kPentadStarts = Starts<kPentadCount>(kPentads);

constexpr bool EveryNameEndsWithASpace(std::string_view names, std::size_t count)
{
    std::size_t spaces = 0;
    for (const char c : names) spaces += c == ' ' ? 1 : 0;
    return spaces == count && names.back() == ' ';
}
static_assert(EveryNameEndsWithASpace(kPentads, kPentadCount) && EveryNameEndsWithASpace(kMoonPhases, 4));
static_assert(kNines.size() == 18 * kCharBytes && kFus.size() == 6 * kCharBytes);

}  // namespace

std::string_view MoonPhaseName(int phase)
{
    return Spaced<4>(kMoonPhases, kMoonPhaseStarts, phase);
}
std::string_view NineName(int nine)
{
    if (nine < 1) return {};  // (nine - 1 would overflow for INT_MIN)
    return Slice(kNines, nine - 1, 9, 2);
}
std::string_view FuName(int fu)
{
    return Slice(kFus, fu, 3, 2);
}
std::string_view PentadName(int pentad)
{
    return Spaced<kPentadCount>(kPentads, kPentadStarts, pentad);
}
std::string_view PlumRainName(int mark)
{
    return Slice(kPlumRains, mark, 2, 2);
}
std::string_view SheDayName(int she)
{
    return Slice(kSheDays, she, 2, 2);
}

std::string CountDayText(std::string_view name, int day)
{
    if (name.empty() || day < 1) return {};
    return std::string(name) + "第" + std::to_string(day) + "天";
}

}  // namespace chncalendar::lunar
