// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal ics in a build without libical, such as the MinGW-w64 cross build (Debian
// ships no libical for Windows). The subcommand stays listed and says why it writes
// nothing; a build that finds libical uses cli/IcsCommand.cpp.
#include <cstdio>

#include "cli/Subcommand.h"

namespace chncalendar::cli {

int RunIcs(Arguments arguments) {
    if (AsksForHelp(arguments))
        return WriteOutput("Usage: chncal ics FROM TO\n"
                           "Not in this build of chncal: it was built without libical, which writes the\n"
                           "iCalendar file.\n");
    std::fputs("chncal ics: not in this build of chncal (built without libical)\n", stderr);
    return kExitWriteFailed;
}

}  // namespace chncalendar::cli
