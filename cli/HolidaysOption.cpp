// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/HolidaysOption.h"

#include <cstdio>
#include <string>

#include "calendar/QuotedText.h"
#include "cli/Subcommand.h"
#include "platform/OperatingSystem.h"

namespace chncalendar::cli {

namespace holidays = calendar::holidays;
namespace quoted_text = calendar::quoted_text;

namespace {

// Keeps the program's single holiday schedule, created on first use, and layers the notices of a
// file onto it. AddHolidaysFile changes the same object that Schedule() hands out read-only, so a
// file has to be added before a subcommand starts reading. NoteUnknownSchedule only reports and
// leaves the schedule alone.
holidays::HolidaySchedule& MutableSchedule() {
    static holidays::HolidaySchedule schedule;
    return schedule;
}

}  // namespace

const holidays::HolidaySchedule& Schedule() { return MutableSchedule(); }

bool AddHolidaysFile(std::string_view path, std::string& error) {
    // An empty word still counts as a value in TakeGlobalOptions, so it has to be caught here,
    // before a read is tried.
    if (path.empty()) {
        error = "--holidays needs a file (chncal --holidays FILE SUBCOMMAND ...)";
        return false;
    }
    // Kept apart from `error` so that the option's name, and the path where needed, can go in
    // front.
    std::string fileError;
    if (MutableSchedule().AddNoticesFromFile(std::string(path), fileError)) return true;
    // A line's error names the line; a read error names the file already.
    const bool lineError = fileError.starts_with("line ");
    error = "--holidays" + (lineError ? " " + quoted_text::Quoted(path) : std::string()) + ": " + fileError;
    return false;
}

void NoteUnknownSchedule(std::string_view subcommand) {
    const std::string line = "chncal " + std::string(subcommand) +
                             ": note: no official schedule is known for some of these dates; "
                             "Monday to Friday counted as working days there\n";
    platform::WriteStandardStream(stderr, line);
}

}  // namespace chncalendar::cli
