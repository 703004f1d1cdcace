// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal moons FROM TO: the moment of every phase of the Moon in a range.
#include <cstdint>

#include "cli/MomentLines.h"
#include "cli/OutputBuffer.h"
#include "cli/Subcommand.h"
#include "lunar/MoonPhases.h"
#include "lunar/SeasonNames.h"

namespace chncalendar::cli {

namespace {

constexpr std::string_view kName = "moons";

constexpr std::string_view kHelp =
    "Usage: chncal moons FROM TO\n"
    "One line per phase of the Moon whose moment falls on a day from FROM to TO inclusive:\n"
    "  YYYY-MM-DD HH:MM<TAB>朔|上弦|望|下弦\n"
    "the moment, Beijing time (UTC+8), to the nearest minute, at which the Moon's apparent\n"
    "longitude exceeds the Sun's by 0 (朔, new moon), 90 (上弦, first quarter), 180 (望, full\n"
    "moon) or 270 degrees (下弦, last quarter); Delta T by Espenak-Meeus. Dates as elsewhere\n"
    "(proleptic Gregorian, astronomical years; Julian before 1582-10-15 with chncal --julian).\n"
    "FROM and TO are days of -0849-01-01..2100-12-31 with FROM not after TO.\n"
    "Example: chncal moons 2024-01-01 2024-01-31\n";

}  // namespace

int RunMoons(Arguments arguments)
{
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    std::int64_t firstDay = 0, lastDay = 0;
    if (const int status = ReadDayRange(kName, arguments, firstDay, lastDay); status != kExitOk) return status;
    static OutputBuffer output;  // 64 KB: static rather than on the stack
    for (const lunar::MoonPhaseMoment& phase : lunar::MoonPhasesBetween(firstDay, lastDay))
        WriteMomentLine(output, phase.moment, lunar::MoonPhaseName(static_cast<int>(phase.phase)));
    return output.Finish();
}

}  // namespace chncalendar::cli
