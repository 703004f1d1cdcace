// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// What chncal terms and chncal moons share: their FROM TO arguments, and their lines
// "YYYY-MM-DD HH:MM<TAB>name", Beijing time, the date in this run's calendar.
#include <cstdint>
#include <string_view>

#include "cli/OutputBuffer.h"
#include "cli/Subcommand.h"
#include "lunar/Moment.h"

namespace chncalendar::cli {

// The days FROM..TO of `arguments` (exactly two dates of the calendar's range, FROM
// not after TO); kExitOk, or what ReportBadInput gave (its one line written).
int ReadDayRange(std::string_view subcommand, Arguments arguments, std::int64_t& firstDay, std::int64_t& lastDay);

void WriteMomentLine(OutputBuffer& output, lunar::Moment moment, std::string_view name);

}  // namespace chncalendar::cli
