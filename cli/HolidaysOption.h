#pragma once
// The schedule of official days off that the subcommands use: the built-in notices,
// with those of the file of the global option `--holidays FILE` on top.
#include <span>
#include <string_view>

#include "calendar/HolidaySchedule.h"

namespace chncal {

const holidays::HolidaySchedule& Schedule();

// Takes a leading "--holidays FILE" off `words` and layers FILE's notices; false after
// reporting bad input (a missing file name, an unreadable or malformed file).
bool TakeHolidaysOption(std::span<const std::string_view>& words);

// The note on stderr that some dates of an answer lie where no notice is known, so the
// normal week stood in for them. The answer itself stays on stdout.
void NoteUnknownSchedule(std::string_view subcommand);

}  // namespace chncal
