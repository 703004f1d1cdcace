// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/Subcommand.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calendar/QuotedText.h"
#include "platform/OperatingSystem.h"

namespace chncalendar::cli {

namespace quoted_text = calendar::quoted_text;

int ReportBadInput(std::string_view subcommand, std::string_view message) {
    std::string line = "chncal";
    if (!subcommand.empty()) line.append(" ").append(subcommand);
    // The arguments a message quotes are made harmless where it quotes them; this keeps
    // anything else a message took in (a file's text) from breaking the line too.
    line.append(": ").append(quoted_text::Printable(message)).append("\n");
    platform::WriteStandardStream(stderr, line);
    return kExitBadInput;
}

bool AsksForHelp(Arguments arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](std::string_view word) { return word == "--help" || word == "-h"; });
}

std::string HelpRow(std::string_view usage, std::string_view summary) {
    std::string row = "  ";
    row.append(usage);
    row.resize(std::max<std::size_t>(row.size() + 2, 22), ' ');
    return row.append(summary).append("\n");
}

int WriteOutput(std::string_view text) {
    const bool written = platform::WriteStandardStream(stdout, text);
    if (std::fflush(stdout) == 0 && written) return kExitOk;
    platform::WriteStandardStream(stderr, "chncal: cannot write the output\n");
    return kExitWriteFailed;
}

}  // namespace chncalendar::cli
