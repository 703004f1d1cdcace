// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/CalendarDateArgument.h"

#include "calendar/DateArgument.h"
#include "cli/GlobalOptions.h"

namespace chncalendar::cli {

namespace date_argument = calendar::date_argument;

// Hands the calendar of this run to the shared date readers, so that an argument is read, and the
// covered range written, in the same calendar; results and error texts come back unchanged.
std::string CalendarRangeText()
{
    return date_argument::CoveredRangeText(Options().calendar);
}

bool ParseCalendarDate(std::string_view text, std::int64_t& day, std::string& error)
{
    return date_argument::ReadCoveredDay(text, Options().calendar, day, error);
}

bool ParseCalendarMonth(std::string_view text, std::int64_t& day, std::string& error)
{
    return date_argument::ReadCoveredMonth(text, Options().calendar, day, error);
}

}  // namespace chncalendar::cli
