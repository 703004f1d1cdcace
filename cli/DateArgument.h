// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A date on the command line, written as in the reference data: YYYY-MM-DD with at
// least four year digits and a leading '-' for years before 1 (astronomical years:
// 0000 is 1 BC). 2024-02-10, 0012-12-30, -0849-03-01. Proleptic Gregorian, or in the
// calendar of this run (chncal --julian: Julian before 1582-10-15, GlobalOptions.h):
// dates are read (calendar/DateArgument.h) and written so, while the day numbers stay
// what they are.
#include <cstdint>
#include <string>
#include <string_view>

#include "lunar/CivilDay.h"

namespace chncalendar::cli {

using DateArgument = lunar::civil::Date;

// True and `out` for a well-formed, existing date of this run's calendar; otherwise
// false and `error` says why in one line (`out` untouched).
bool ParseDateArgument(std::string_view text, DateArgument& out, std::string& error);

// A date of this run's calendar and its day number, both ways; and the day as written.
std::int64_t DayOf(const DateArgument& date);
DateArgument DateOf(std::int64_t day);
std::string FormatDay(std::int64_t day);

// Reads exactly `digits` digits, or at least `digits` when `orMore`, from the front of
// `text` into `value` and drops them (lunar::civil::TakeDigits). For readers of other
// date forms.
bool TakeNumber(std::string_view& text, std::size_t digits, bool orMore, int& value);

}  // namespace chncalendar::cli
