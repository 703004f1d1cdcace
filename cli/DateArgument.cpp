// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/DateArgument.h"

#include "calendar/DateArgument.h"
#include "cli/GlobalOptions.h"
#include "lunar/CivilDateText.h"

namespace chncalendar::cli {

namespace date_argument = calendar::date_argument;

// Converts between date text, dates and day numbers in the calendar chosen by this run's options.
// The day number is the link: ParseDateArgument reads one and makes the date from it, and
// FormatDay goes through DateOf.
bool TakeNumber(std::string_view& text, std::size_t digits, bool orMore, int& value) {
    return lunar::civil::TakeDigits(text, digits, orMore, value);
}

bool ParseDateArgument(std::string_view text, DateArgument& out, std::string& error) {
    std::int64_t day = 0;
    // The day goes into a local first, so `out` keeps its value on failure.
    if (!date_argument::ReadDay(text, Options().calendar, day, error)) return false;
    out = DateOf(day);
    return true;
}

std::int64_t DayOf(const DateArgument& date)
{
    return lunar::civil::DaysFromDate(Options().calendar, date);
}

DateArgument DateOf(std::int64_t day)
{
    return lunar::civil::DateFromDays(Options().calendar, day);
}

std::string FormatDay(std::int64_t day)
{
    return lunar::civil::DateText(DateOf(day));
}

}  // namespace chncalendar::cli
