// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal terms FROM TO: the moment of every solar term of a range.
#include <cstdint>

#include "cli/MomentLines.h"
#include "cli/OutputBuffer.h"
#include "cli/Subcommand.h"
#include "lunar/Names.h"
#include "lunar/SolarTermMoments.h"

namespace chncalendar::cli {

namespace {

constexpr std::string_view kName = "terms";

constexpr std::string_view kHelp =
    "Usage: chncal terms FROM TO\n"
    "One line per solar term whose moment falls on a day from FROM to TO inclusive:\n"
    "  YYYY-MM-DD HH:MM<TAB>name\n"
    "the moment, Beijing time (UTC+8), to the nearest minute, at which the Sun's apparent\n"
    "longitude reaches the term's multiple of 15 degrees (Delta T by Espenak-Meeus), and the\n"
    "term's name. Dates as elsewhere (proleptic Gregorian, astronomical years; Julian before\n"
    "1582-10-15 with chncal --julian). The day a term is shown on (chncal days) is the\n"
    "official one: where the moment falls on another day (five terms of 1912-1928 that the\n"
    "issued calendars placed otherwise; a moment in the last half minute of a day, written\n"
    "00:00 of the next) the line gives the moment.\n"
    "FROM and TO are days of -0849-01-01..2100-12-31 with FROM not after TO.\n"
    "Example: chncal terms 2024-12-01 2024-12-31\n";

}  // namespace

int RunTerms(Arguments arguments)
{
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    std::int64_t firstDay = 0, lastDay = 0;
    if (const int status = ReadDayRange(kName, arguments, firstDay, lastDay); status != kExitOk) return status;
    static OutputBuffer output;  // 64 KB: static rather than on the stack
    for (const lunar::SolarTermMoment& term : lunar::SolarTermMomentsBetween(firstDay, lastDay))
        WriteMomentLine(output, term.moment, lunar::SolarTermName(term.term));
    return output.Finish();
}

}  // namespace chncalendar::cli
