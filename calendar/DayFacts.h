// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Every fact of one day as numbers, worked out once: its date as written, weekday,
// lunar date, solar term, stems and branches, animal, constellation, festivals, era
// and official schedule. The month model, the day's details, the widgets, chncal and
// TChnCal all read a day's facts from here; the names of the numbers are
// lunar/Names.h's (the eras' calendar/Eras.h) and are applied where a view shows them.
// More facts of a day (its almanac, the moments of its term and Moon phase, its
// seasonal counts) join as further members, each with a switch in the request.
//
// Pure and cheap: a walk through consecutive days (a month page, a table of days)
// costs a few table loads a day, the lunar and term tables keeping the month and year
// of their last answer per thread. Safe to call from several threads.
#include <cstdint>

#include "calendar/Eras.h"
#include "calendar/Festivals.h"
#include "calendar/HolidaySchedule.h"
#include "lunar/CivilDay.h"
#include "lunar/Names.h"

namespace chncalendar::calendar::day_facts {

// How a day's facts are wanted.
struct FactsRequest {
    // How the day is written. The Gregorian festivals fall on the month and day
    // written: in the historical reckoning 圣诞节 is the Julian 25 December before 1582.
    lunar::civil::Calendar calendar = lunar::civil::Calendar::Gregorian;
    festivals::FestivalSet festivals = festivals::FestivalSet::EveryYear;
    // The official days off and make-up working days; none when null. Not owned.
    const holidays::HolidaySchedule* schedule = nullptr;
    // The facts beyond the date and the lunar facts, each a few more lookups a day: a
    // caller that shows no festival or era (a table of lunar dates) leaves them out.
    bool wantsFestivals = true;
    bool wantsEra = true;
};

struct DayFacts {
    std::int64_t dayNumber = 0;    // days since 1899-12-30
    lunar::civil::Date date;       // as the request's calendar writes the day
    lunar::civil::Date gregorian;  // proleptic Gregorian, the reckoning of the tables
    int weekday = 0;               // 0 Sunday .. 6 Saturday

    // The facts of the calendar's days (covered): -0849-01-01..2100-12-31. On any other
    // day the members below keep their defaults, but for the schedule's.
    bool covered = false;
    int lunarYear = 0;   // the Gregorian year in which this lunar year's 正月初一 falls
    int lunarMonth = 0;  // 1..12; a leap month has the number of the month before it
    int lunarDay = 0;    // 1..30
    bool leap = false;
    int solarTerm = -1;  // the term that falls on the day, 0 小寒 .. 23 冬至 (lunar/SolarTerms.h)
    // Sexagenary indices 0..59 (0 甲子): the year and month of the solar terms (the year
    // changes on 立春, the month on each 节), the day, and the lunar year, which names
    // the lunar date (农历戊申年) and changes on 正月初一.
    int yearStemBranch = -1;
    int monthStemBranch = -1;
    int dayStemBranch = -1;
    int lunarYearStemBranch = -1;
    int animal = -1;                                        // of the lunar year, 0 鼠 .. 11 猪
    int constellation = -1;                                 // 0 白羊 .. 11 双鱼
    lunar::Festival festival = lunar::Festival::None;       // of the Gregorian calendar
    lunar::Festival lunarFestival = lunar::Festival::None;  // of the lunar calendar, 除夕 among them
    eras::Era era;  // before 1949: of the lunar year before 1912, of the Gregorian year from 1912

    // The official schedule, when the request has one: the day's 休 or 班 and the
    // festival it belongs to, and whether the notices deciding the day are known.
    holidays::DayKind scheduleKind = holidays::DayKind::Normal;
    lunar::Festival scheduleFestival = lunar::Festival::None;
    bool scheduleKnown = false;
};

// For a caller that wants a day's lunar date and nothing beyond it (the date of a
// personal event's rule, the tray's 初一).
inline constexpr FactsRequest kLunarDateOnly{lunar::civil::Calendar::Gregorian, festivals::FestivalSet::EveryYear,
                                             nullptr, false, false};

// The facts of day `dayNumber`. Any day number of the int years has its date and
// weekday; beyond them the date is left at its default.
DayFacts FactsOfDay(std::int64_t dayNumber, const FactsRequest& request = {});

}  // namespace chncalendar::calendar::day_facts
