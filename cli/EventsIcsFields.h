// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// How chncal events writes an event into iCalendar and reads it back: what export
// writes, import reads.
#include <string>
#include <string_view>

#include "calendar/YearlyRule.h"

namespace chncalendar::cli {

// The year an event began (its rule's year), an extension property; without it an
// event has no first year.
inline constexpr const char* kFirstYearProperty = "X-CHNCAL-FIRST-YEAR";

// The RRULE value of a rule: RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=4L;BYMONTHDAY=5;SKIP=BACKWARD
// for a lunar rule (SKIP=OMIT, RFC 7529's default, left out), FREQ=YEARLY;BYMONTH=10;
// BYMONTHDAY=1 for a Gregorian date every year has, and RSCALE=GREGORIAN with SKIP for
// 2-29 kept by backward or forward.
std::string RecurrenceText(const calendar::personal_dates::YearlyRule& rule);

// A reminder `daysBefore` days before the day comes at 9:00 of that day: the alarm's
// offset from the start of the all-day event, and back (any offset before the day's
// start counts whole days, rounded up).
constexpr int AlarmOffset_s(int daysBefore)
{
    return (9 - 24 * daysBefore) * 3600;
}
constexpr int DaysBeforeOfOffset(int offset_s)
{
    return offset_s >= 0 ? 0 : (-offset_s + 86399) / 86400;
}
static_assert(DaysBeforeOfOffset(AlarmOffset_s(0)) == 0 && DaysBeforeOfOffset(AlarmOffset_s(1)) == 1 &&
              DaysBeforeOfOffset(AlarmOffset_s(7)) == 7 && DaysBeforeOfOffset(-86400) == 1);

}  // namespace chncalendar::cli
