// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/AlmanacNames.h"

#include "lunar/AlmanacMonthTable.h"
#include "lunar/Names.h"

namespace chncalendar::lunar {

namespace {

// As in Names.cpp: every name of a set has the same number of Chinese characters, 3
// bytes each in UTF-8, so a set is one string and a name a slice of it.
constexpr std::size_t kCharBytes = 3;

constexpr std::string_view kOfficers = "建除满平定执破危成收开闭";
constexpr std::string_view kDutyGods = "青龙明堂天刑朱雀金匮天德白虎玉堂天牢玄武司命勾陈";
constexpr std::string_view kPaths = "黄道黑道";
constexpr std::string_view kLucks = "吉凶";
constexpr std::string_view kLodges =
    "角木蛟亢金龙氐土貉房日兔心月狐尾火虎箕水豹斗木獬牛金牛女土蝠虚日鼠危月燕室火猪壁水貐"
    "奎木狼娄金狗胃土雉昴日鸡毕月乌觜火猴参水猿井木犴鬼金羊柳土獐星日马张月鹿翼火蛇轸水蚓";
constexpr std::string_view kLuminaries = "木金土日月火水";
constexpr std::string_view kNayins = "海中金炉中火大林木路旁土剑锋金山头火涧下水城头土白蜡金杨柳木"
                                     "泉中水屋上土霹雳火松柏木长流水沙中金山下火平地木壁上土金箔金"
                                     "覆灯火天河水大驿土钗钏金桑柘木大溪水沙中土天上火石榴木大海水";
constexpr std::string_view kPengzuStems =
    "甲不开仓财物耗散乙不栽植千株不长丙不修灶必见灾殃丁不剃头头必生疮戊不受田田主不祥"
    "己不破券二比并亡庚不经络织机虚张辛不合酱主人不尝壬不汲水更难提防癸不词讼理弱敌强";
constexpr std::string_view kPengzuBranches =
    "子不问卜自惹祸殃丑不冠带主不还乡寅不祭祀神鬼不尝卯不穿井水泉不香辰不哭泣必主重丧巳不远行财物伏藏"
    "午不苫盖屋主更张未不服药毒气入肠申不安床鬼祟入房酉不会客醉坐颠狂戌不吃犬作怪上床亥不嫁娶不利新郎";
constexpr std::string_view kFetusPlaces = "占门碓碓磨厕厨灶炉仓库门房床栖占门床占碓磨厨灶厕仓库炉房床门"
                                          "门鸡栖碓磨床厨灶碓仓库厕房床炉占大门碓磨栖厨灶床仓库碓房床厕"
                                          "占门炉碓磨门厨灶栖仓库床房床碓占门厕碓磨炉厨灶门仓库栖占房床";
constexpr std::string_view kFetusDirections =
    "外东南外正南外西南外正西外西北外正北房内北房内中房内南房内东外东北外正东";
constexpr std::string_view kDirections = "正北东北正东东南正南西南正西西北";

static_assert(kOfficers.size() == 12 * kCharBytes && kDutyGods.size() == 24 * kCharBytes);
static_assert(kLodges.size() == 28 * 3 * kCharBytes && kLuminaries.size() == 7 * kCharBytes);
static_assert(kNayins.size() == 30 * 3 * kCharBytes && kFetusPlaces.size() == 30 * 3 * kCharBytes);
static_assert(kPengzuStems.size() == 10 * 8 * kCharBytes && kPengzuBranches.size() == 12 * 8 * kCharBytes);
static_assert(kFetusDirections.size() == 12 * 3 * kCharBytes && kDirections.size() == 8 * 2 * kCharBytes);

// Characters `first` .. `first + chars - 1` of name `index` (0-based) of a set of
// `count` names of `width` characters each.
std::string_view Slice(std::string_view names, int index, int count, std::size_t width, std::size_t first = 0,
                       std::size_t chars = 0)
{
    if (index < 0 || index >= count) return {};
    return names.substr((static_cast<std::size_t>(index) * width + first) * kCharBytes,
                        (chars == 0 ? width : chars) * kCharBytes);
}

std::string_view Word(const std::string_view* words, int count, int index)
{
    return index < 0 || index >= count ? std::string_view{} : words[index];
}

}  // namespace

std::string_view OfficerName(int officer)
{
    return Slice(kOfficers, officer, 12, 1);
}
std::string_view DutyGodName(int dutyGod)
{
    return Slice(kDutyGods, dutyGod, 12, 2);
}
std::string_view PathName(bool yellowPath)
{
    return Slice(kPaths, yellowPath ? 0 : 1, 2, 2);
}
std::string_view LuckName(bool auspicious)
{
    return Slice(kLucks, auspicious ? 0 : 1, 2, 1);
}
std::string_view LodgeName(int lodge)
{
    return Slice(kLodges, lodge, 28, 3, 0, 1);
}
std::string_view LodgeFullName(int lodge)
{
    return Slice(kLodges, lodge, 28, 3);
}
std::string_view LuminaryName(int luminary)
{
    return Slice(kLuminaries, luminary, 7, 1);
}
std::string_view NayinName(int nayin)
{
    return Slice(kNayins, nayin, 30, 3);
}
std::string_view PengzuStemPhrase(int stem)
{
    return Slice(kPengzuStems, stem, 10, 8);
}
std::string_view PengzuBranchPhrase(int branch)
{
    return Slice(kPengzuBranches, branch, 12, 8);
}
std::string_view FetusPlaceName(int place)
{
    return Slice(kFetusPlaces, place, 30, 3);
}
std::string_view FetusDirectionName(int direction)
{
    return Slice(kFetusDirections, direction, 12, 3);
}
std::string_view DirectionName(int direction)
{
    return Slice(kDirections, direction, 8, 2);
}
std::string_view CardinalName(int direction)
{
    return direction % 2 != 0 ? std::string_view{} : Slice(kDirections, direction, 8, 2, 1, 1);
}

std::string_view ActivityName(int index)
{
    return Word(almanac_month_table::kActivityWords, almanac_month_table::kActivityWordCount, index);
}
std::string_view SpiritName(int index)
{
    return Word(almanac_month_table::kSpiritWords, almanac_month_table::kSpiritWordCount, index);
}

std::string ClashText(int clashStemBranch)
{
    if (clashStemBranch < 0 || clashStemBranch >= 60) return {};
    std::string text = "冲";
    text.append(AnimalName(clashStemBranch % 12)).append("(").append(StemBranchName(clashStemBranch));
    return text.append(")");
}

std::string ShaText(int direction)
{
    const std::string_view cardinal = CardinalName(direction);
    return cardinal.empty() ? std::string{} : "煞" + std::string(cardinal);
}

std::string PengzuText(int dayStemBranch)
{
    if (dayStemBranch < 0 || dayStemBranch >= 60) return {};
    std::string text(PengzuStemPhrase(dayStemBranch % 10));
    return text.append(" ").append(PengzuBranchPhrase(dayStemBranch % 12));
}

std::string FetusGodText(int place, int direction)
{
    if (FetusPlaceName(place).empty() || FetusDirectionName(direction).empty()) return {};
    std::string text(FetusPlaceName(place));
    return text.append(" ").append(FetusDirectionName(direction));
}

std::string WordListText(int row, almanac::WordList list)
{
    std::string_view (*name)(int) = almanac::HoldsActivities(list) ? ActivityName : SpiritName;
    std::string text;
    for (const std::uint8_t word : almanac::MonthTableWords(row, list)) {
        if (!text.empty()) text.append(" ");
        text.append(name(word));
    }
    return text;
}

std::string HourLucksText(const almanac::DayAlmanac& day)
{
    std::string text;
    for (int hour = 0; hour < almanac::kHourCount; ++hour) text.append(LuckName(almanac::IsAuspiciousHour(day, hour)));
    return text;
}

}  // namespace chncalendar::lunar
