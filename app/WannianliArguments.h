// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The command line of 万年历: `wannianli [--date YYYY-MM-DD] [--tray]` (also
// --date=YYYY-MM-DD), --help and --version. --tray starts in the tray without a window,
// as the session starts it for the reminders. The date is read as the window writes
// dates (as chncal reads them: astronomical years, 0000 is 1 BC), in the calendar the
// window shows: Julian before 1582-10-15 while its setting says so; a day of
// -0849-01-01..2100-12-31.
#include <string>
#include <vector>

#include "calendar/MonthModel.h"
#include "lunar/CivilDay.h"

namespace chncalendar::app {

struct WannianliArguments {
    bool help = false;
    bool version = false;
    bool hasDate = false;
    bool tray = false;
    std::string date;  // as given, YYYY-MM-DD
};

// True and `out` for a good command line (the program's name excluded); otherwise
// false and `error` says what is wrong in one line. A date is checked for its form
// here and read by WannianliDate once the window's calendar is known.
bool ParseWannianliArguments(const std::vector<std::string>& arguments, WannianliArguments& out, std::string& error);

// True and the day --date names (a proleptic Gregorian date, as QDate counts) for a
// date of `calendar` the calendar covers; otherwise false and `error` in one line.
bool WannianliDate(const WannianliArguments& arguments, lunar::civil::Calendar calendar,
                   calendar::month_model::CivilDate& day, std::string& error);

// The text --help prints.
const char* WannianliUsage();

// The line --version prints: the program's name and the project's version.
const char* WannianliVersion();

}  // namespace chncalendar::app
