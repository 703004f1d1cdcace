// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// What both views of a day, the month grid and the day's panel, are drawn with: the
// calendar dates are written in, the official schedule, and which day is today.
// ChineseCalendarWidget owns it; a ChineseDayPanel beside the widget follows it, so the
// two never disagree.
#include <QDate>
#include <QMetaType>

#include "lunar/CivilDay.h"

namespace chncalendar::calendar::holidays {
class HolidaySchedule;
}

namespace chncalendar::widgets {

struct CalendarView {
    // Dates before 1582-10-15 in the Julian calendar (Historical), or every date
    // proleptic Gregorian.
    lunar::civil::Calendar reckoning = lunar::civil::Calendar::Historical;
    // Official days off and make-up days; none when null. Not owned.
    const calendar::holidays::HolidaySchedule* schedule = nullptr;
    // The day marked as today; invalid: the system's date.
    QDate today;

    QDate Today() const { return today.isValid() ? today : QDate::currentDate(); }
    bool operator==(const CalendarView&) const = default;
};

}  // namespace chncalendar::widgets

Q_DECLARE_METATYPE(chncalendar::widgets::CalendarView)
