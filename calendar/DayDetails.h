// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Every text 万年历 shows about one day beyond its cell: the detail panel's lines, the
// day's tooltip and its accessible description. Built from the same facts as the
// cells (DayFacts.h, with the festivals from the year each was first kept), for a
// date and today's date.
//
// Dates are proleptic Gregorian with astronomical years; a year <= 0 is written
// 公元前N年 (year 0 is 公元前1年). A date outside the calendar's years (-849..2100)
// gets its Gregorian lines and the relative day only.
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/HolidaySchedule.h"
#include "calendar/MonthModel.h"

namespace chncalendar::calendar::day_details {

using month_model::CivilDate;

struct TermDate {
    std::string name;  // 冬至
    CivilDate date;
};

struct DayDetails {
    day_facts::DayFacts facts;         // the numbers the lines are made of
    CivilDate date;                    // proleptic Gregorian, as asked for
    CivilDate writtenDate;             // the same day as the lines write it (Julian before the reform, if asked)
    std::string calendarName;          // 儒略历 or 格里历 where the date line names it, else empty
    bool covered = false;              // the calendar has the lunar facts of this date
    std::string dateLine;              // 2026年12月15日 星期二
    std::string weekday;               // 星期二
    std::string lunarDate;             // 冬月初七, 闰六月初一
    std::string lunarLine;             // 农历丙午马年冬月初七: the lunar year with its animal
    // 干支（立春起）：丙午年 庚子月 庚午日: the year and month of the solar terms, which
    // between 春节 and 立春 differ from the lunar year above.
    std::string stemsBranchesLine;
    std::string constellation;         // 射手座
    std::string solarTerm;             // the day's own term, else empty
    TermDate previousTerm;             // the last term before the day (empty name if unknown)
    TermDate nextTerm;                 // the first term after it
    std::string termLine;              // 冬至, or 大雪 12月7日 · 冬至 12月22日
    std::string termCountdown;         // 距冬至还有7天; empty on a term's own day
    std::vector<std::string> festivals;  // lunar festivals first, then Gregorian ones
    holidays::DayKind officialKind = holidays::DayKind::Normal;  // 休 or 班 by the official schedule
    std::string officialFestival;      // the festival a 休 or 班 day belongs to
    std::string scheduleLine;          // 春节 · 休, 春节 · 补班; empty for an ordinary day
    // 放假安排未公布 where the schedule's notices do not decide the day (a year after
    // the first notice whose notice is not in the schedule), else empty. A fact of the
    // year rather than of the day: a view of many days says it once.
    std::string scheduleNote;
    std::string eraLine;               // before 1949: [清]德宗 爱新觉罗载湉 光绪二十五年
    std::string relativeDay;           // 今天, 明天, 昨天, 3天后, 12天前
};

// The details of `date` (proleptic Gregorian) seen on `today`; with a schedule, the
// day's 休 or 班. `calendar` is how the dates in the lines are written: in the
// historical reckoning a date before 1582-10-15 is written as a Julian date, and up
// to the end of 1582 the date line names the calendar it is written in (儒略历 or 格里历).
DayDetails BuildDayDetails(const CivilDate& date, const CivilDate& today,
                           const holidays::HolidaySchedule* schedule = nullptr,
                           lunar::civil::Calendar calendar = lunar::civil::Calendar::Gregorian);

// Three or four lines joined by '\n': date, weekday and relative day; the lunar date
// and animal; the stems-branches; festivals, term and schedule when there are any.
std::string TooltipText(const DayDetails& details);

// What a screen reader says for the day: 2026年12月15日 星期二 农历冬月初七, then the
// day's festivals, term and schedule.
//
// In both, a festival that the schedule names (元旦 · 休 on 元旦节, 春节 · 休) is said
// once, with the schedule.
std::string AccessibleDescription(const DayDetails& details);

// The day's festivals but the one its schedule line names (春节 beside 春节 · 休).
std::vector<std::string> FestivalsBesideSchedule(const DayDetails& details);

// Days after today (negative before) as the lines say them: 今天, 明天, 3天后, 12天前.
std::string RelativeDayText(std::int64_t days);

}  // namespace chncalendar::calendar::day_details
