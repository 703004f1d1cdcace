// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/RuleWords.h"

#include <algorithm>

#include "calendar/PersonalEvent.h"
#include "lunar/CivilDay.h"
#include "lunar/LunarDate.h"
#include "lunar/Names.h"

namespace chncalendar::calendar::personal_dates {

namespace {

std::string MonthName(int month, bool leap)
{
    return std::string(lunar::LunarMonthFullText(month, leap));
}

std::string DayName(int day)
{
    return std::string(lunar::LunarDayText(day));
}

// Where a year without the date keeps it, by SKIP: "在四月初五过", "不过".
std::string Kept(Skip skip, const std::string& backward, const std::string& forward)
{
    if (skip == Skip::Omit) return "不过";
    return "在" + (skip == Skip::Backward ? backward : forward) + "过";
}

std::string GregorianExplanation(const YearlyRule& rule)
{
    if (rule.month != 2 || rule.day != 29) return {};
    return "2月29日只在闰年才有，平年" + Kept(rule.skip, "2月28日", "3月1日") + "。";
}

std::string LunarExplanation(const YearlyRule& rule)
{
    const std::string month = MonthName(rule.month, false), leapMonth = MonthName(rule.month, true);
    const std::string nextMonth = MonthName(rule.month % 12 + 1, false);
    const bool thirtieth = rule.day == 30;
    if (rule.leap && thirtieth) {
        const std::string kept = rule.skip == Skip::Omit ? "只在有" + leapMonth + "且它有三十的年份过"
            : rule.skip == Skip::Backward ? "没有" + leapMonth + "时在" + month + "过，没有三十时在那个月的最后一天过"
                                          : "没有" + leapMonth + "时在" + nextMonth + "过，没有三十时在下个月初一过";
        return leapMonth + "不是每年都有，也可能只有二十九天：" + kept + "。";
    }
    if (rule.leap)
        return leapMonth + "不是每年都有：没有" + leapMonth + "的年份" +
            Kept(rule.skip, month + DayName(rule.day), nextMonth + DayName(rule.day)) + "。";
    if (thirtieth) {
        const std::string lastDay = rule.month == 12 ? month + "廿九（除夕）" : month + "廿九";
        return "农历的月份有大有小，" + month + "只有二十九天的年份" + Kept(rule.skip, lastDay, nextMonth + "初一") +
            "。";
    }
    return {};
}

}  // namespace

std::string SkipExplanation(const YearlyRule& rule)
{
    if (!IsValidRule(rule)) return {};
    return rule.calendar == RuleCalendar::Lunar ? LunarExplanation(rule) : GregorianExplanation(rule);
}

std::string SkipNote(const YearlyRule& rule, int year)
{
    if (!IsValidRule(rule)) return {};
    if (rule.calendar == RuleCalendar::Gregorian) {
        const int length = lunar::civil::MonthLength(year, rule.month);
        if (rule.day <= length) return {};
        return "当年" + std::to_string(rule.month) + "月只有" + std::to_string(length) + "天";
    }
    std::string note;
    int monthYear = year, month = rule.month;
    bool leap = rule.leap;
    if (lunar::LunarMonthLength(year, month, leap) == 0) {
        note = "当年没有" + MonthName(month, leap);
        // The month SKIP takes instead (YearlyRule.h), for the day's note.
        if (rule.skip == Skip::Forward) {
            monthYear += month == 12 ? 1 : 0;
            month = month % 12 + 1;
        } else if (!leap) {
            month = std::max(1, month - 1);
        }
        leap = false;
    }
    const int length = lunar::LunarMonthLength(monthYear, month, leap);
    if (length > 0 && rule.day > length) {
        const char* days = length == 29 ? "二十九" : "二十八";
        note += (note.empty() ? "当年" : "，") + MonthName(month, leap) + "只有" + days + "天";
    }
    return note;
}

}  // namespace chncalendar::calendar::personal_dates
