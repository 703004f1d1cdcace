// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Options written before the subcommand (chncal --julian days ...), which every
// subcommand obeys. Adding one: a field in GlobalOptions and a row in kGlobalOptions
// (GlobalOptions.cpp); `chncal --help` lists the rows.
#include <string>

#include "cli/Subcommand.h"
#include "lunar/CivilDay.h"

namespace chncalendar::cli {

struct GlobalOptions {
    // How dates are read and written: proleptic Gregorian, or with --julian the
    // Julian calendar before 1582-10-15.
    lunar::civil::Calendar calendar = lunar::civil::Calendar::Gregorian;
    // The personal dates' store of `chncal events` (UTF-8); empty for 万年历's own.
    std::string eventsFile;
};

// Reads the options at the front of `words` and drops them from it; false and a
// one-line `error` for an option without its value. A word that is no option ends
// the options (the subcommand, or an unknown word main reports).
bool TakeGlobalOptions(Arguments& words, GlobalOptions& options, std::string& error);

// The "Options:" lines of `chncal --help`.
std::string GlobalOptionsHelp();

// The options of this run: main sets them once, before the subcommand runs.
const GlobalOptions& Options();
void setOptions(const GlobalOptions& options);

}  // namespace chncalendar::cli
