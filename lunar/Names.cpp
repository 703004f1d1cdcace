// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/Names.h"

#include <array>

namespace chncalendar::lunar {

namespace {

// Every name of a set is the same number of Chinese characters, 3 bytes each in
// UTF-8, so a set of names is one string and a name is a slice of it.
constexpr std::size_t kCharBytes = 3;

constexpr std::string_view kStems = "甲乙丙丁戊己庚辛壬癸";
constexpr std::string_view kBranches = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::string_view kAnimals = "鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr std::string_view kConstellations = "白羊金牛双子巨蟹狮子处女天秤天蝎射手摩羯宝瓶双鱼";
constexpr std::string_view kSolarTerms =
    "小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至"
    "小暑大暑立秋处暑白露秋分寒露霜降立冬小雪大雪冬至";
constexpr std::string_view kLunarDays =
    "初一初二初三初四初五初六初七初八初九初十"
    "十一十二十三十四十五十六十七十八十九二十"
    "廿一廿二廿三廿四廿五廿六廿七廿八廿九三十";
constexpr std::string_view kWeekdaysShort = "日一二三四五六";
constexpr std::string_view kWeekdayWord = "星期";
constexpr std::string_view kLunarMonths = "正二三四五六七八九十冬腊";
constexpr std::string_view kMonthWord = "月";
constexpr std::string_view kDigits = "零一二三四五六七八九";
constexpr std::string_view kPlaces[] = {"", "十", "百", "千"};

// A set of `count` names of `chars` characters each.
struct NameSet {
    std::string_view names;
    int count;
    std::size_t chars;

    constexpr std::string_view operator[](int index) const
    {
        if (index < 0 || index >= count) return {};
        const std::size_t width = chars * kCharBytes;
        return names.substr(static_cast<std::size_t>(index) * width, width);
    }
};

// The names a[i mod a.count] + b[i mod b.count] for i = 0 .. Count - 1, built at
// compile time: the 60 pairs of stems and branches, the months with 月 or 闰.
template <int Count, std::size_t Chars> struct JoinedNames {
    std::array<char, Count * Chars * kCharBytes> bytes{};

    constexpr JoinedNames(NameSet a, NameSet b)
    {
        std::size_t at = 0;
        for (int i = 0; i < Count; ++i)
            for (const std::string_view part : {a[i % a.count], b[i % b.count]})
                for (const char c : part) bytes[at++] = c;
    }
    constexpr NameSet Set() const { return {std::string_view(bytes.data(), bytes.size()), Count, Chars}; }
};

constexpr NameSet kMonthNames{kLunarMonths, 12, 1};
constexpr NameSet kMonth{kMonthWord, 1, 1};
constexpr NameSet kLeap{kLeapMark, 1, 1};

constexpr JoinedNames<60, 2> kStemBranches({kStems, 10, 1}, {kBranches, 12, 1});
constexpr JoinedNames<7, 3> kWeekdays({kWeekdayWord, 1, 2}, {kWeekdaysShort, 7, 1});
constexpr JoinedNames<12, 2> kMonthTexts(kMonthNames, kMonth);                    // 正月
constexpr JoinedNames<12, 2> kLeapMonthTexts(kLeap, kMonthNames);                 // 闰四
constexpr JoinedNames<12, 3> kLeapMonthFullTexts(kLeapMonthTexts.Set(), kMonth);  // 闰四月

// The bare month names as C strings, each with its terminating zero.
constexpr std::array<char, 12 * (kCharBytes + 1)> kLunarMonthCStrings = [] {
    std::array<char, 12 * (kCharBytes + 1)> strings{};
    for (std::size_t month = 0; month < 12; ++month)
        for (std::size_t b = 0; b < kCharBytes; ++b)
            strings[month * (kCharBytes + 1) + b] = kLunarMonths[month * kCharBytes + b];
    return strings;
}();

static_assert(kStems.size() == 10 * kCharBytes && kBranches.size() == 12 * kCharBytes);
static_assert(kAnimals.size() == 12 * kCharBytes && kConstellations.size() == 24 * kCharBytes);
static_assert(kSolarTerms.size() == 48 * kCharBytes && kLunarDays.size() == 60 * kCharBytes);
static_assert(kLunarMonths.size() == 12 * kCharBytes && kDigits.size() == 10 * kCharBytes);
static_assert(kStemBranches.Set()[59] == "癸亥" && kWeekdays.Set()[6] == "星期六" &&
              kLeapMonthFullTexts.Set()[10] == "闰冬月");

constexpr std::string_view kFestivalNames[] = {
    "",       "元旦节", "情人节", "妇女节", "愚人节",         "劳动节", "青年节", "母亲节",
    "儿童节", "父亲节", "建党节", "建军节", "教师节",         "国庆节", "老人节", "万圣节",
    "万圣夜", "记者日", "感恩节", "圣诞节", "抗战胜利纪念日", "春节",   "元宵节", "端午节",
    "七夕节", "中秋节", "重阳节", "腊八节", "除夕",           "清明节",
};
static_assert(std::size(kFestivalNames) == static_cast<std::size_t>(Festival::Other));

// Names the State Council's notices give festivals that have another name here.
struct NoticeName {
    std::string_view name;
    Festival festival;
};
constexpr NoticeName kNoticeNames[] = {{"元旦", Festival::NewYear}};

// The sets count from 0, the days and months from 1 (any int, INT_MIN too).
constexpr int FromOne(int number)
{
    return number < 1 ? -1 : number - 1;
}

}  // namespace

std::string_view StemBranchName(int index)
{
    return kStemBranches.Set()[index];
}
std::string_view AnimalName(int index)
{
    return NameSet{kAnimals, 12, 1}[index];
}
std::string_view ConstellationName(int index)
{
    return NameSet{kConstellations, 12, 2}[index];
}
std::string_view SolarTermName(int index)
{
    return NameSet{kSolarTerms, 24, 2}[index];
}
std::string_view LunarDayText(int day)
{
    return NameSet{kLunarDays, 30, 2}[FromOne(day)];
}

std::string_view WeekdayName(int weekday)
{
    return kWeekdays.Set()[weekday];
}
std::string_view WeekdayShortName(int weekday)
{
    return NameSet{kWeekdaysShort, 7, 1}[weekday];
}

std::string_view LunarMonthName(int month)
{
    return kMonthNames[FromOne(month)];
}
const char* LunarMonthNameCString(int month)
{
    if (month < 1 || month > 12) return "";
    return kLunarMonthCStrings.data() + static_cast<std::size_t>(month - 1) * (kCharBytes + 1);
}
std::string_view LunarMonthText(int month, bool leap)
{
    return (leap ? kLeapMonthTexts : kMonthTexts).Set()[FromOne(month)];
}
std::string_view LunarMonthFullText(int month, bool leap)
{
    return leap ? kLeapMonthFullTexts.Set()[FromOne(month)] : kMonthTexts.Set()[FromOne(month)];
}

std::string LunarDateText(int month, bool leap, int day)
{
    const std::string_view monthText = LunarMonthFullText(month, leap), dayText = LunarDayText(day);
    if (monthText.empty() || dayText.empty()) return {};
    return std::string(monthText).append(dayText);
}

std::string_view ChineseDigit(int digit)
{
    return NameSet{kDigits, 10, 1}[digit];
}

// Places from the highest down; a run of zeros inside the number reads as one 零,
// trailing zeros not at all, and 10..19 drop the leading 一 (十五, not 一十五).
std::string ChineseNumeral(int number)
{
    if (number < 0 || number > 9999) return std::to_string(number);
    if (number == 0) return std::string(ChineseDigit(0));
    const std::string digits = std::to_string(number);
    const int count = static_cast<int>(digits.size());
    std::string text;
    bool pendingZero = false;
    for (int i = 0; i < count; ++i) {
        const int digit = digits[static_cast<std::size_t>(i)] - '0';
        const int place = count - 1 - i;
        if (digit == 0) {
            pendingZero = !text.empty();
            continue;
        }
        if (pendingZero) text += ChineseDigit(0);
        pendingZero = false;
        if (!(digit == 1 && place == 1 && text.empty())) text += ChineseDigit(digit);
        text += kPlaces[place];
    }
    return text;
}

std::string YearText(std::int64_t year)
{
    if (year <= 0) return std::string(kBeforeCommonEra).append(std::to_string(1 - year)).append(kYearWord);
    return std::to_string(year).append(kYearWord);
}

std::string MonthDayText(int month, int day)
{
    return std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string_view FestivalName(Festival festival)
{
    const auto index = static_cast<std::size_t>(festival);
    return index < std::size(kFestivalNames) ? kFestivalNames[index] : std::string_view{};
}

Festival FestivalOfName(std::string_view name)
{
    if (name.empty()) return Festival::None;
    for (std::size_t index = 1; index < std::size(kFestivalNames); ++index)
        if (kFestivalNames[index] == name) return static_cast<Festival>(index);
    for (const NoticeName& notice : kNoticeNames)
        if (notice.name == name) return notice.festival;
    return Festival::Other;
}

}  // namespace chncalendar::lunar
