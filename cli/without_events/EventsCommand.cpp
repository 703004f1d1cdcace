// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal events in a build without the store's SQLite or without libical, such as the
// MinGW-w64 cross build (Debian ships neither for Windows). The subcommand stays
// listed and says why it does nothing; other builds use cli/EventsCommand.cpp.
#include "cli/Subcommand.h"
#include "platform/OperatingSystem.h"

namespace chncalendar::cli {

int RunEvents(Arguments arguments)
{
    if (AsksForHelp(arguments))
        return WriteOutput("Usage: chncal [--events FILE] events ACTION [ARGUMENTS]\n"
                           "Not in this build of chncal: it was built without SQLite or libical, which keep\n"
                           "and exchange the personal dates.\n");
    platform::WriteStandardStream(stderr,
                                  "chncal events: not in this build of chncal (built without SQLite or libical)\n");
    return kExitWriteFailed;
}

}  // namespace chncalendar::cli
