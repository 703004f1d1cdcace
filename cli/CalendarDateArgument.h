// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A date or month argument of the subcommands that show the Chinese facts: the
// form of ParseDateArgument, within the days the calendar covers.
#include <cstdint>
#include <string>
#include <string_view>

namespace chncalendar::cli {

// The days the calendar covers as this run writes them: "-0849-01-01..2100-12-31".
std::string CalendarRangeText();

// True and the day number for a YYYY-MM-DD of -0849-01-01..2100-12-31 (written in
// this run's calendar); otherwise false and `error` says why in one line.
bool ParseCalendarDate(std::string_view text, std::int64_t& day, std::string& error);

// True and the day number for YYYY-MM (its first day) or YYYY-MM-DD in the days the
// calendar covers; otherwise false and `error` says why in one line.
bool ParseCalendarMonth(std::string_view text, std::int64_t& day, std::string& error);

}  // namespace chncalendar::cli
