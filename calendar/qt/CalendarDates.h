// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// QDate and the calendar core's dates. QDate is proleptic Gregorian without a year 0
// (1 BC is year -1); the core counts astronomical years (1 BC is year 0) and days
// since 1899-12-30, the day count TDateTime uses (Julian Day 2415019).
#include <QDate>

#include "calendar/MonthModel.h"
#include "lunar/CalendarRange.h"

namespace chncalendar::widgets::calendar_dates {

constexpr qint64 kJulianDayOfDayZero = 2415019;  // 1899-12-30

inline int AstronomicalYear(int qtYear) { return qtYear < 0 ? qtYear + 1 : qtYear; }
inline int QtYear(int astronomicalYear) { return astronomicalYear <= 0 ? astronomicalYear - 1 : astronomicalYear; }

inline calendar::month_model::CivilDate ToCivil(QDate date) {
    return {AstronomicalYear(date.year()), date.month(), date.day()};
}
inline QDate ToQDate(const calendar::month_model::CivilDate& date) {
    return QDate(QtYear(date.year), date.month, date.day);
}
inline qint64 DayNumber(QDate date) { return date.toJulianDay() - kJulianDayOfDayZero; }
inline QDate FromDayNumber(qint64 dayNumber) { return QDate::fromJulianDay(dayNumber + kJulianDayOfDayZero); }

// The first and last day the calendar covers (lunar/CalendarRange.h).
inline QDate FirstCoveredDate()
{
    return FromDayNumber(lunar::kFirstCoveredDay);
}
inline QDate LastCoveredDate()
{
    return FromDayNumber(lunar::kLastCoveredDay);
}

}  // namespace chncalendar::widgets::calendar_dates
