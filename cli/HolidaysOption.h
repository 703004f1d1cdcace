// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The schedule of official days off that the subcommands use: the built-in notices,
// with those of the file of the global option `--holidays FILE` on top.
#include <string>
#include <string_view>

#include "calendar/HolidaySchedule.h"

namespace chncalendar::cli {

const calendar::holidays::HolidaySchedule& Schedule();

// Layers the notices of the file of "--holidays FILE"; false and a one-line `error`
// for a missing file name or an unreadable or malformed file.
bool AddHolidaysFile(std::string_view path, std::string& error);

// The note on stderr that some dates of an answer lie where no notice is known, so the
// normal week stood in for them. The answer itself stays on stdout.
void NoteUnknownSchedule(std::string_view subcommand);

}  // namespace chncalendar::cli
