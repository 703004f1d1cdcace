// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The Gregorian and lunar festivals of a day.
#include "calendar/Festivals.h"

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>

#include "lunar/CalendarRange.h"
#include "lunar/LunarDate.h"
#include "platform/DateRoutines.h"

namespace chncalendar::calendar::festivals {

namespace {

using lunar::Festival;

// A festival on a fixed day of a month (weekday -1), or on the n-th given weekday of
// a month (day 0; weekday 0 = Sunday, ordinal 0 = the first week of days 1..7), from
// its first year on. Each set lists its rules by month.
struct GregorianRule {
    int month;
    int day;
    int weekday;
    int ordinal;
    Festival festival;
    int firstYear;
};

constexpr int kFixedDay = -1;
constexpr int kSunday = 0;
constexpr int kThursday = 4;
constexpr int kAlways = INT_MIN;

// The table of the calendar control.
constexpr GregorianRule kEveryYear[] = {
    {1, 1, kFixedDay, 0, Festival::NewYear, kAlways},          // 元旦节
    {2, 14, kFixedDay, 0, Festival::Valentines, kAlways},      // 情人节
    {3, 8, kFixedDay, 0, Festival::WomensDay, kAlways},        // 妇女节
    {4, 1, kFixedDay, 0, Festival::AprilFools, kAlways},       // 愚人节
    {5, 1, kFixedDay, 0, Festival::LabourDay, kAlways},        // 劳动节
    {5, 4, kFixedDay, 0, Festival::YouthDay, kAlways},         // 青年节
    {5, 0, kSunday, 1, Festival::MothersDay, kAlways},         // 母亲节, the second Sunday
    {6, 1, kFixedDay, 0, Festival::ChildrensDay, kAlways},     // 儿童节
    {6, 0, kSunday, 2, Festival::FathersDay, kAlways},         // 父亲节, the third Sunday
    {7, 1, kFixedDay, 0, Festival::PartyDay, kAlways},         // 建党节
    {8, 1, kFixedDay, 0, Festival::ArmyDay, kAlways},          // 建军节
    {9, 10, kFixedDay, 0, Festival::TeachersDay, kAlways},     // 教师节
    {10, 1, kFixedDay, 0, Festival::NationalDay, kAlways},     // 国庆节
    {10, 6, kFixedDay, 0, Festival::EldersDay, kAlways},       // 老人节
    {10, 31, kFixedDay, 0, Festival::AllSaints, kAlways},      // 万圣节
    {11, 8, kFixedDay, 0, Festival::JournalistsDay, kAlways},  // 记者日
    {11, 0, kThursday, 3, Festival::Thanksgiving, kAlways},    // 感恩节, the fourth Thursday
    {12, 25, kFixedDay, 0, Festival::Christmas, kAlways},      // 圣诞节
};

// Each festival from the year it was first kept. 老人节 on 10-06 has no source and is
// left out: the statutory 老年节 is 重阳节, a lunar festival. 10-31 is the eve of All
// Saints' Day (1 November): 万圣夜.
constexpr GregorianRule kSinceFirstKept[] = {
    // 1912-01-01, 中华民国元年元旦: the Republic took up the Gregorian calendar (临时大总统
    // 孙中山's order to 改用阳历).
    {1, 1, kFixedDay, 0, Festival::NewYear, 1912},
    // The feast of St Valentine, set on 14 February by Pope Gelasius I in 496.
    {2, 14, kFixedDay, 0, Festival::Valentines, 496},
    // First kept in China at Guangzhou on 1924-03-08, at the meeting 何香凝 led (广州民国日报,
    // March 1924); 政务院's 全国年节及纪念日放假办法 of 1949-12-23 made it 妇女节.
    {3, 8, kFixedDay, 0, Festival::WomensDay, 1924},
    // The earliest plain record of fools' errands on 1 April: Eduard de Dene's poem of 1539.
    {4, 1, kFixedDay, 0, Festival::AprilFools, 1539},
    // 全国年节及纪念日放假办法 (政务院, 1949-12-23): 劳动节 on 5月1日, kept from 1950.
    {5, 1, kFixedDay, 0, Festival::LabourDay, 1950},
    // 陕甘宁边区西北青年救国联合会 named 5月4日 中国青年节 in 1939.
    {5, 4, kFixedDay, 0, Festival::YouthDay, 1939},
    // The second Sunday of May: President Wilson's proclamation of 1914-05-09.
    {5, 0, kSunday, 1, Festival::MothersDay, 1914},
    // 全国年节及纪念日放假办法 (1949-12-23): 儿童节 on 6月1日, first kept in 1950, the first
    // International Children's Day.
    {6, 1, kFixedDay, 0, Festival::ChildrensDay, 1950},
    // The third Sunday of June: first kept at Spokane, Washington, on 1910-06-19.
    {6, 0, kSunday, 2, Festival::FathersDay, 1910},
    // 中共中央's directive of 1941-06-30 first named 七一 the Party's birthday.
    {7, 1, kFixedDay, 0, Festival::PartyDay, 1941},
    // 中华苏维埃共和国临时中央政府, 1933-07-11: 8月1日 the founding day of the Red Army,
    // first kept at 瑞金 on 1933-08-01.
    {8, 1, kFixedDay, 0, Festival::ArmyDay, 1933},
    // 全国人大常委会's decision of 1985-01-21: 9月10日 教师节, first kept in 1985.
    {9, 10, kFixedDay, 0, Festival::TeachersDay, 1985},
    // 中央人民政府委员会's resolution of 1949-12-02 (关于中华人民共和国国庆日的决议): "自1950
    // 年起，即以每年的十月一日 … 为中华人民共和国的国庆日".
    {10, 1, kFixedDay, 0, Festival::NationalDay, 1950},
    // The eve of All Saints' Day, which Pope Gregory IV made a feast of the whole Western
    // church on 1 November in 835.
    {10, 31, kFixedDay, 0, Festival::HallowsEve, 835},
    // 国务院's reply of 2000-08-01 to 中国记协: 11月8日 记者节, first kept in 2000.
    {11, 8, kFixedDay, 0, Festival::JournalistsDay, 2000},
    // The fourth Thursday of November: the United States' joint resolution signed
    // 1941-12-26, in force from 1942 (before it, the last Thursday).
    {11, 0, kThursday, 3, Festival::Thanksgiving, 1942},
    // The Chronography of 354 records Christ's birth kept at Rome on 25 December by 336.
    {12, 25, kFixedDay, 0, Festival::Christmas, 336},
};

// A set's rules by month: those of month m are rules [first[m], first[m + 1]).
template <std::size_t Count>
constexpr std::array<std::uint8_t, 14> FirstRuleOfMonth(const GregorianRule (&rules)[Count])
{
    std::array<std::uint8_t, 14> first{};
    std::size_t rule = 0;
    for (int month = 1; month <= 13; ++month) {
        while (rule < Count && rules[rule].month < month) ++rule;
        first[static_cast<std::size_t>(month)] = static_cast<std::uint8_t>(rule);
    }
    return first;
}
constexpr auto kEveryYearByMonth = FirstRuleOfMonth(kEveryYear);
constexpr auto kSinceFirstKeptByMonth = FirstRuleOfMonth(kSinceFirstKept);

// The rules of `month` (1..12) of a set.
std::span<const GregorianRule> RulesOf(FestivalSet set, int month)
{
    const bool sinceFirstKept = set == FestivalSet::SinceFirstKept;
    const std::span<const GregorianRule> rules =
        sinceFirstKept ? std::span<const GregorianRule>(kSinceFirstKept) : std::span<const GregorianRule>(kEveryYear);
    const auto& first = sinceFirstKept ? kSinceFirstKeptByMonth : kEveryYearByMonth;
    const auto at = static_cast<std::size_t>(month);
    return rules.subspan(first[at], first[at + 1] - first[at]);
}

bool Holds(const GregorianRule& rule, const lunar::civil::Date& written, int weekday)
{
    if (written.year < rule.firstYear) return false;
    if (rule.weekday == kFixedDay) return rule.day == written.day;
    return (static_cast<std::int64_t>(written.day) - 1) / 7 == rule.ordinal && weekday == rule.weekday;  // any int day
}

// Lunar festivals on a fixed day of a fixed month; 除夕 is handled apart.
struct LunarRule {
    int lunarDay;
    int lunarMonth;
    Festival festival;
};

constexpr LunarRule kLunarRules[] = {
    {1, 1, Festival::SpringFestival},   {5, 5, Festival::DragonBoat},
    {7, 7, Festival::DoubleSeventh},    {8, 12, Festival::Laba},
    {9, 9, Festival::DoubleNinth},      {15, 8, Festival::MidAutumn},
    {15, 1, Festival::LanternFestival},
};

constexpr int kLastMonth = 12;

}  // namespace

Festival GregorianFestival(FestivalSet set, const lunar::civil::Date& written, int weekday)
{
    if (written.month < 1 || written.month > 12) return Festival::None;
    for (const GregorianRule& rule : RulesOf(set, written.month))
        if (Holds(rule, written, weekday)) return rule.festival;
    return Festival::None;
}

Festival LunarFestival(int lunarMonth, int lunarDay, bool eveOfNewYear)
{
    bool dayHasRule = false;
    for (const LunarRule& rule : kLunarRules) {
        if (rule.lunarDay != lunarDay) continue;
        dayHasRule = true;
        if (rule.lunarMonth == lunarMonth) return rule.festival;
    }
    return !dayHasRule && lunarMonth == kLastMonth && eveOfNewYear ? Festival::NewYearsEve : Festival::None;
}

}  // namespace chncalendar::calendar::festivals
