// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// What every chncal subcommand shares: how it is called, and how it reports bad input.
// The subcommands themselves are listed in main.cpp.
#include <span>
#include <string>
#include <string_view>

namespace chncalendar::cli {

// The words after the subcommand's name.
using Arguments = std::span<const std::string_view>;

struct Subcommand {
    std::string_view name;     // "days"
    std::string_view usage;    // "days FROM TO", shown by `chncal --help`
    std::string_view summary;  // one line, shown by `chncal --help`
    int (*run)(Arguments);     // exit status
};

constexpr int kExitOk = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitBadInput = 2;

// Writes the one line "chncal <subcommand>: <message>" to stderr; returns kExitBadInput.
// A message shows an argument as calendar::quoted_text::Quoted(argument): quoted, its control
// characters escaped, its bytes that are no UTF-8 replaced, a long one cut.
int ReportBadInput(std::string_view subcommand, std::string_view message);

// True when the arguments ask for the subcommand's help (--help or -h).
bool AsksForHelp(Arguments arguments);

// One row of `chncal --help`: "  usage   summary", the summaries in one column.
std::string HelpRow(std::string_view usage, std::string_view summary);

// Writes `text` to stdout and flushes; kExitOk, or kExitWriteFailed (with a line on
// stderr) when stdout cannot take it.
int WriteOutput(std::string_view text);

}  // namespace chncalendar::cli
