// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal lunar YYYY-MM-DD | YYYY-闰MM-DD: the civil date of a lunar date.
#include <string>

#include "calendar/QuotedText.h"
#include "cli/DateArgument.h"
#include "cli/Subcommand.h"
#include "lunar/Names.h"
#include "lunar/CivilDay.h"
#include "lunar/LunarDate.h"
#include "platform/DateRoutines.h"

namespace chncalendar::cli {

namespace quoted_text = calendar::quoted_text;

namespace {

// Converts one lunar date given as text to a civil date and prints it. ParseLunarDate checks only
// the form and rough limits, LunarToGregorian decides whether the date exists, and WhyNot is asked
// for a reason only after that conversion has failed.
constexpr std::string_view kName = "lunar";

constexpr std::string_view kHelp =
    "Usage: chncal lunar YYYY-MM-DD\n"
    "       chncal lunar YYYY-闰MM-DD\n"
    "The date (YYYY-MM-DD, astronomical years; proleptic Gregorian, or with --julian Julian\n"
    "before 1582-10-15) of a lunar date: the lunar year (the year in which its month 1 day 1\n"
    "falls; a leading '-' for years before 1), the month 01..12 (闰 before it for the leap\n"
    "month that follows that month) and the day 01..30. A lunar date that does not exist (a\n"
    "leap month the year lacks, the 30th of a 29-day month) is refused. Dates\n"
    "-0849-01-01..2100-12-31 (Gregorian).\n"
    "Example: chncal lunar 2027-01-01   (2027-02-06)\n";

// Removes `what` from the front of the text, or leaves the text as it was, so an optional part can
// be tried without losing anything.
bool Take(std::string_view& text, std::string_view what) {
    if (!text.starts_with(what)) return false;
    text.remove_prefix(what.size());
    return true;
}

// On false, `date` may be partly filled and must not be used.
bool ParseLunarDate(std::string_view text, lunar::LunarDate& date) {
    const bool negative = Take(text, "-");
    // The sign is taken off first and applied at the end: "-0849-01-01" reads as year 849, then
    // becomes -849.
    if (!TakeNumber(text, 4, true, date.year) || !Take(text, "-")) return false;
    // The leap mark sits between the dash and the month: "YYYY-闰06-01" gives month 6 with leap
    // set.
    date.leap = Take(text, lunar::kLeapMark);
    // Text left after the day is refused, as in "2027-01-01x".
    if (!TakeNumber(text, 2, false, date.month) || !Take(text, "-") || !TakeNumber(text, 2, false, date.day) ||
        !text.empty())
        return false;
    if (negative) date.year = -date.year;
    // Day 30 passes for any month here, since the month's real length is checked by the
    // conversion.
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 30;
}

// Why a well-formed lunar date has no Gregorian date.
std::string WhyNot(const lunar::LunarDate& date) {
    const std::string monthName = (date.leap ? "leap month " : "month ") + std::to_string(date.month);
    const std::string year = std::to_string(date.year);
    // The year is checked before the month length is looked up, so a year out of range is not
    // reported as lacking a month.
    if (date.year < lunar::kFirstYear || date.year > lunar::kLastYear)
        return "outside the years -849..2100 the calendar covers";
    const int length = lunar::LunarMonthLength(date.year, date.month, date.leap);
    // Length 0 means that the year has no such month, which is how a missing leap month shows.
    if (length == 0) return "the lunar year " + year + " has no " + monthName;
    if (date.day > length) return monthName + " of the lunar year " + year + " has " + std::to_string(length) + " days";
    // Year, month and day all fit, yet the conversion failed: the civil date lies beyond the
    // covered days, as for the end of lunar 2100, which falls in 2101.
    return "outside the years -849..2100 the calendar covers";
}

}  // namespace

int RunLunar(Arguments arguments) {
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    if (arguments.size() != 1) return ReportBadInput(kName, "expected one lunar date (chncal lunar --help)");
    lunar::LunarDate date;
    if (!ParseLunarDate(arguments[0], date))
        return ReportBadInput(kName,
                              quoted_text::Quoted(arguments[0]) +
                                  " is not a lunar date of the form YYYY-MM-DD or YYYY-闰MM-DD (2027-01-01)");
    int year = 0, month = 0, day = 0;
    if (!lunar::LunarToGregorian(date, year, month, day))
        return ReportBadInput(kName, quoted_text::Quoted(arguments[0]) + " is no lunar date: " + WhyNot(date));
    return WriteOutput(FormatDay(lunar::civil::DaysFromCivil(year, month, day)) + "\n");
}

}  // namespace chncalendar::cli
