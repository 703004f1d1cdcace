// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/MomentLines.h"

#include <algorithm>
#include <string>

#include "calendar/QuotedText.h"
#include "cli/CalendarDateArgument.h"
#include "cli/DateArgument.h"
#include "lunar/CivilDateText.h"

namespace chncalendar::cli {

namespace quoted_text = calendar::quoted_text;

// Reads the FROM and TO of a subcommand into day numbers, and writes one text line for a named
// moment. ReadDayRange returns kExitOk or the status of the error it has already reported, so its
// caller can return any other value as it stands. WriteMomentLine only adds to the buffer, and
// finishing the output is left to its caller.
int ReadDayRange(std::string_view subcommand, Arguments arguments, std::int64_t& firstDay, std::int64_t& lastDay)
{
    const std::string help = " (chncal " + std::string(subcommand) + " --help)";
    if (arguments.size() < 2) return ReportBadInput(subcommand, "needs FROM and TO" + help);
    if (arguments.size() > 2)
        return ReportBadInput(subcommand, "takes FROM and TO only; unexpected " + quoted_text::Quoted(arguments[2]));
    std::int64_t from = 0, to = 0;
    std::string error;
    if (!ParseCalendarDate(arguments[0], from, error) || !ParseCalendarDate(arguments[1], to, error))
        return ReportBadInput(subcommand, error);
    // FROM equal to TO is accepted as a range of one day.
    if (to < from)
        return ReportBadInput(subcommand,
                              "FROM " + quoted_text::Quoted(arguments[0]) + " is after TO " +
                                  quoted_text::Quoted(arguments[1]));
    // Set only after every check, so a failed call leaves the caller's values untouched.
    firstDay = from;
    lastDay = to;
    return kExitOk;
}

void WriteMomentLine(OutputBuffer& output, lunar::Moment moment, std::string_view name)
{
    constexpr std::size_t kTimeAndTab = 7;  // " HH:MM\t"
    // Reserves the longest the line can be: the longest date, 7 characters for time and tab, the
    // name's bytes and the newline. For 冬至, 6 bytes in UTF-8, that is 14 beyond the date.
    char* out = lunar::civil::WriteDateText(
        output.Reserve(lunar::civil::kDateTextMaxChars + kTimeAndTab + name.size() + 1), DateOf(moment.Day()));
    // Both are written as two digits, so 9:05 becomes "09:05".
    const int hour = moment.Hour(), minute = moment.Minute();
    *out++ = ' ';
    *out++ = static_cast<char>('0' + hour / 10);
    *out++ = static_cast<char>('0' + hour % 10);
    *out++ = ':';
    *out++ = static_cast<char>('0' + minute / 10);
    *out++ = static_cast<char>('0' + minute % 10);
    *out++ = '\t';
    out = std::copy(name.begin(), name.end(), out);
    *out++ = '\n';
    // Commits up to `out`, the real end, as a date may be shorter than the space reserved for it.
    output.Commit(out);
}

}  // namespace chncalendar::cli
