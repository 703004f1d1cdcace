// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A date or month given on a command line (chncal's arguments, wannianli --date),
// written YYYY-MM-DD as lunar/CivilDateText.h reads it, in the calendar the program
// shows its dates in: proleptic Gregorian, or the historical reckoning (Julian before
// 1582-10-15). The answer is the day number; a refusal is one line saying why, in
// the words of chncal's messages.
#include <cstdint>
#include <string>
#include <string_view>

#include "lunar/CivilDay.h"

namespace chncalendar::calendar::date_argument {

// Why a text is not a day the calendar covers, for a program that words it itself.
enum class Refusal {
    None,
    NotADate,   // not of the form YYYY-MM-DD
    ReformGap,  // 1582-10-05..14 in the historical reckoning
    NoSuchDay,  // 2023-02-29, 2024-13-01
    Uncovered,  // a day outside the covered days
};

// Refusal::None and `day` for a day of `calendar` the calendar covers; otherwise why not.
Refusal CheckCoveredDay(std::string_view text, lunar::civil::Calendar calendar, std::int64_t& day);

// True and `day` for a well-formed date that is a day of `calendar`.
bool ReadDay(std::string_view text, lunar::civil::Calendar calendar, std::int64_t& day, std::string& error);

// The same for a day of the days the calendar covers (-0849-01-01..2100-12-31 in
// proleptic Gregorian dates).
bool ReadCoveredDay(std::string_view text, lunar::civil::Calendar calendar, std::int64_t& day, std::string& error);

// YYYY-MM (its first day) or YYYY-MM-DD, within the days the calendar covers.
bool ReadCoveredMonth(std::string_view text, lunar::civil::Calendar calendar, std::int64_t& day, std::string& error);

// The days the calendar covers as `calendar` writes them: "-0849-01-01..2100-12-31",
// or for months, where the first day is a 1st, "-0849-01..2100-12".
std::string CoveredRangeText(lunar::civil::Calendar calendar, bool months = false);

}  // namespace chncalendar::calendar::date_argument
