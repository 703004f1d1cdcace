// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// One month as every view shows it: six rows of seven days, from the first day of the
// week on or before the 1st, with the days of the neighbouring months around it. Each
// cell carries its day's facts (DayFacts.h), its date and day number and the lower
// line (DayCellText's priority), whether it is a weekend day, today or the selected
// day; each row the week of the year of its Monday; the month its title facts.
// TChnCalendar, ChineseCalendarWidget and `chncal month` all take their cells from
// here, so the lower line and the date line exist once.
//
// Dates are proleptic Gregorian with astronomical years, or in the request's calendar:
// in the historical reckoning months before October 1582 are Julian months, and
// October 1582 runs 1-4, 15-31; the day numbers run on either way. A cell whose day
// lies outside the calendar's days (-0849-01-01..2100-12-31, proleptic Gregorian)
// keeps its date and day number but has no lunar facts (Covered false, lower line empty).
#include <array>
#include <string>

#include "calendar/DayCellText.h"
#include "calendar/DayFacts.h"
#include "calendar/Festivals.h"
#include "calendar/HolidaySchedule.h"
#include "lunar/CivilDay.h"

namespace chncalendar::calendar::month_model {

enum class WeekStart { Sunday, Monday };

using CivilDate = lunar::civil::Date;

struct MonthRequest {
    int year = 0;
    int month = 0;
    int selectedDay = 1;  // clamped to the month's days (a day of the 1582 gap to the 15th)
    WeekStart weekStart = WeekStart::Sunday;
    CivilDate today;      // marks the cell of this date, if the grid shows it
    // Official days off and make-up working days to mark; none when null.
    const holidays::HolidaySchedule* schedule = nullptr;
    // How dates are written: year, month, selectedDay, today and the cells' dates.
    lunar::civil::Calendar calendar = lunar::civil::Calendar::Gregorian;
    // The Gregorian festivals shown: the control's every year, 万年历's from the year
    // each was first kept.
    festivals::FestivalSet festivals = festivals::FestivalSet::EveryYear;
};

struct MonthCell {
    day_facts::DayFacts facts;  // of the request's calendar, festivals and schedule
    CivilDate date;
    int dayNumber = 0;        // days since 1899-12-30, the day count TDateTime uses
    int weekday = 0;          // 0 Sunday .. 6 Saturday
    bool inMonth = false;     // a day of the requested month
    bool covered = false;     // the calendar has the lunar facts of this date
    bool weekend = false;     // Saturday or Sunday
    bool today = false;
    bool selected = false;
    std::string lunarMonthText;  // 冬月, 闰六; empty when not covered
    std::string lunarDayText;    // 初一 .. 三十
    TDayCellText lower;          // the lower line and its kind
    holidays::DayKind offKind = holidays::DayKind::Normal;  // 休 or 班 by the official schedule
    std::string offFestival;     // the festival a 休 or 班 day belongs to (春节)
    int moonPhase = -1;          // on the day of 朔 上弦 望 下弦: 0..3 (lunar::MoonPhase), else -1
};

constexpr int kRows = 6;
constexpr int kColumns = 7;
constexpr int kCells = kRows * kColumns;

// The selected day's facts that a view shows above or below its grid.
struct MonthTitle {
    int year = 0;
    int month = 0;
    CivilDate selected;
    std::string lunarMonthText;   // of the selected day
    std::string lunarDayText;
    std::string yearStemBranch;   // 丙午
    std::string monthStemBranch;
    std::string dayStemBranch;
    std::string animal;           // 马
    std::string constellation;    // 射手
    std::string eraText;          // before 1949 (of the day's counted year, eras::CountedYear), else empty
    std::string dateLine;         // era text (before 1949) or YYYY-MM-DD, then " 农历" and the lunar date
};

struct Month {
    MonthTitle title;
    std::array<MonthCell, kCells> cells;
    // The week of the year of each row's Monday, as the request's calendar writes that
    // week (lunar::civil::WeekOfYear: the ISO 8601 week, or before the reform the same
    // count in the Julian year shown); every row has one, a row of the next month's
    // days too.
    std::array<int, kRows> weeks{};
    WeekStart weekStart = WeekStart::Sunday;

    // Index (0..41, row-major) of the cell showing `date`, or -1.
    int CellOf(const CivilDate& date) const;
    int FirstInMonthCell() const;   // index of the 1st
    int LastInMonthCell() const;    // index of the month's last day
};

// The month of `request`. The request's year must be a date year the date routines
// take; months of the years the calendar does not cover come without lunar facts.
Month BuildMonth(const MonthRequest& request);

// The line under a month that names a date: before 1949 its era text, from 1949 on
// its YYYY-MM-DD, then " 农历" and the lunar date (2009-09-04 农历七月十六).
std::string DateLine(const CivilDate& date, const std::string& eraText, const std::string& lunarDate);

// Column (0..6) of a weekday (0 Sunday .. 6 Saturday) under a week start.
constexpr int ColumnOfWeekday(int weekday, WeekStart start) {
    return start == WeekStart::Sunday ? weekday : (weekday + 6) % 7;
}

}  // namespace chncalendar::calendar::month_model
