// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The names of the calendar's numbers (UTF-8), said once: every view, the control and
// chncal write them from here, and the readers of typed dates and of schedule files
// read them with the same tables. Every function gives the empty text for a number
// outside its range. (The almanac's and the seasons' names: AlmanacNames.h,
// SeasonNames.h; the eras': calendar/Eras.h.)
#include <cstdint>
#include <string>
#include <string_view>

namespace chncalendar::lunar {

std::string_view StemBranchName(int index);     // 0..59: 甲子 .. 癸亥
std::string_view AnimalName(int index);         // 0..11: 鼠 .. 猪
std::string_view ConstellationName(int index);  // 0..11: 白羊 .. 双鱼
std::string_view SolarTermName(int term);       // 0..23: 小寒 .. 冬至, as in SolarTerms.h
std::string_view LunarDayText(int day);         // 1..30: 初一 .. 三十

// Weekdays 0 Sunday .. 6 Saturday (civil::WeekdayOfDayNumber): 星期日 .. 星期六, and
// the short heads of a month's columns, 日 一 .. 六.
std::string_view WeekdayName(int weekday);
std::string_view WeekdayShortName(int weekday);

// Lunar months 1..12. The bare name: 正 二 .. 十 冬 腊. The month's text as a day cell
// and the control show it: 正月 .. 腊月, and for a leap month 闰 and the bare name (闰四).
// The month written out in a date: 正月 .. 腊月, 闰四月.
std::string_view LunarMonthName(int month);
const char* LunarMonthNameCString(int month);  // the same as a C string; "" outside 1..12
std::string_view LunarMonthText(int month, bool leap);
std::string_view LunarMonthFullText(int month, bool leap);
// The mark of a leap month, before its name (闰四月) and in a rule's month (闰04-05).
constexpr std::string_view kLeapMark = "闰";
// A lunar date without its year: 冬月初七, 闰六月初一; empty unless month and day are in range.
std::string LunarDateText(int month, bool leap, int day);

// Chinese numerals: a digit 0..9 (零 .. 九), and a number 0..9999 written out as a
// year of an era is (二十五, 一百零五, 二千零二十六); other numbers in digits.
std::string_view ChineseDigit(int digit);
std::string ChineseNumeral(int number);

// A year as people write it: 2026年, and for astronomical years 0 and before 公元前
// and the year BC (0 is 公元前1年). A reader of such years takes the same two words.
constexpr std::string_view kBeforeCommonEra = "公元前";
constexpr std::string_view kYearWord = "年";
std::string YearText(std::int64_t year);
// A month and day as people write them: 12月21日.
std::string MonthDayText(int month, int day);

// The festivals a day can have: those of the Gregorian calendar and of the lunar one,
// and the items of the official schedule of days off (HolidaySchedule), which share
// these ids, so a day's festival and its days off name one festival once.
enum class Festival : std::uint8_t {
    None,
    // On a Gregorian date.
    NewYear,         // 元旦节 (the notices: 元旦)
    Valentines,      // 情人节
    WomensDay,       // 妇女节
    AprilFools,      // 愚人节
    LabourDay,       // 劳动节
    YouthDay,        // 青年节
    MothersDay,      // 母亲节
    ChildrensDay,    // 儿童节
    FathersDay,      // 父亲节
    PartyDay,        // 建党节
    ArmyDay,         // 建军节
    TeachersDay,     // 教师节
    NationalDay,     // 国庆节
    EldersDay,       // 老人节
    AllSaints,       // 万圣节
    HallowsEve,      // 万圣夜
    JournalistsDay,  // 记者日
    Thanksgiving,    // 感恩节
    Christmas,       // 圣诞节
    VictoryDay,      // 抗战胜利纪念日
    // On a lunar date.
    SpringFestival,   // 春节
    LanternFestival,  // 元宵节
    DragonBoat,       // 端午节
    DoubleSeventh,    // 七夕节
    MidAutumn,        // 中秋节
    DoubleNinth,      // 重阳节
    Laba,             // 腊八节
    NewYearsEve,      // 除夕
    // The day of the solar term 清明.
    Qingming,  // 清明节
    // A festival of a user's schedule file that has no name here.
    Other,
};

std::string_view FestivalName(Festival festival);
// The festival a schedule names: by its name here or as the State Council's notices
// write it (元旦); None for the empty text and Other for any other.
Festival FestivalOfName(std::string_view name);

}  // namespace chncalendar::lunar
