// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal workdays FROM TO [--list] and chncal workday DATE N: working days under the
// official schedule (cli/HolidaysOption.h). Where no notice is known the normal week
// stands in, and a note on stderr says so.
#include <charconv>
#include <string>

#include "calendar/QuotedText.h"
#include "cli/CalendarDateArgument.h"
#include "cli/DateArgument.h"
#include "cli/HolidaysOption.h"
#include "cli/OutputBuffer.h"
#include "cli/Subcommand.h"
#include "lunar/CalendarRange.h"
#include "lunar/CivilDateText.h"

namespace chncalendar::cli {

namespace holidays = calendar::holidays;
namespace quoted_text = calendar::quoted_text;

namespace {

constexpr std::string_view kWorkdays = "workdays";
constexpr std::string_view kWorkday = "workday";
constexpr std::string_view kListFlag = "--list";

constexpr std::string_view kWorkdaysHelp =
    "Usage: chncal workdays FROM TO [--list]\n"
    "The number of working days from FROM to TO, both included: Monday to Friday, except\n"
    "official days off (休), plus make-up working days (班). With --list, the dates instead,\n"
    "one YYYY-MM-DD line each. For dates no notice covers (before 2004, after the last\n"
    "notice) Monday to Friday count, and a note on stderr says so.\n"
    "Dates are proleptic Gregorian YYYY-MM-DD of -0849-01-01..2100-12-31 with FROM not after TO.\n"
    "Example: chncal workdays 2024-02-01 2024-02-29   (18)\n";

constexpr std::string_view kWorkdayHelp =
    "Usage: chncal workday DATE N\n"
    "The N-th working day after DATE (before it when N is negative; DATE itself when N is 0),\n"
    "as YYYY-MM-DD. Working days: Monday to Friday, except official days off (休), plus\n"
    "make-up working days (班). Where no notice is known Monday to Friday count, and a note\n"
    "on stderr says so. DATE and the answer are days of -0849-01-01..2100-12-31.\n"
    "Example: chncal workday 2024-02-09 1   (2024-02-18, a make-up Sunday)\n";

int RunWorkdaysList(std::int64_t first, std::int64_t last) {
    static OutputBuffer output;  // 64 KB: static rather than on the stack
    const holidays::HolidaySchedule& schedule = Schedule();
    for (std::int64_t serial = first; serial <= last; ++serial) {
        if (!schedule.IsWorkingSerialDay(serial)) continue;
        char* out = lunar::civil::WriteDateText(output.Reserve(lunar::civil::kDateTextMaxChars + 1), DateOf(serial));
        *out++ = '\n';
        output.Commit(out);
    }
    return output.Finish();
}

}  // namespace

int RunWorkdays(Arguments arguments) {
    if (AsksForHelp(arguments)) return WriteOutput(kWorkdaysHelp);
    bool list = false;
    std::vector<std::string_view> dates;
    for (const std::string_view word : arguments) {
        if (word == kListFlag) list = true;
        else dates.push_back(word);
    }
    if (dates.size() != 2) return ReportBadInput(kWorkdays, "expected FROM and TO (chncal workdays --help)");
    std::int64_t first = 0, last = 0;
    std::string error;
    if (!ParseCalendarDate(dates[0], first, error) || !ParseCalendarDate(dates[1], last, error))
        return ReportBadInput(kWorkdays, error);
    if (last < first)
        return ReportBadInput(
            kWorkdays, "FROM " + quoted_text::Quoted(dates[0]) + " is after TO " + quoted_text::Quoted(dates[1]));
    const holidays::WorkingDayCount count = Schedule().CountWorkingSerialDays(first, last);
    if (!count.known) NoteUnknownSchedule(kWorkdays);
    if (list) return RunWorkdaysList(first, last);
    return WriteOutput(std::to_string(count.count) + "\n");
}

int RunWorkday(Arguments arguments) {
    if (AsksForHelp(arguments)) return WriteOutput(kWorkdayHelp);
    if (arguments.size() != 2) return ReportBadInput(kWorkday, "expected DATE and N (chncal workday --help)");
    std::int64_t from = 0;
    std::string error;
    if (!ParseCalendarDate(arguments[0], from, error)) return ReportBadInput(kWorkday, error);
    const std::string_view count = arguments[1];
    int n = 0;
    const char* begin = count.data() + (count.starts_with('+') ? 1 : 0);
    const auto [end, problem] = std::from_chars(begin, count.data() + count.size(), n);
    if (count.empty() || problem != std::errc() || end != count.data() + count.size())
        return ReportBadInput(kWorkday,
                              "N must be a whole number of working days (-2147483648..2147483647), not " +
                                  quoted_text::Quoted(count));
    const holidays::NthWorkingDayResult result = Schedule().NthWorkingDayFromSerial(from, n);
    const std::int64_t answer = result.serialDay;
    if (!lunar::IsCoveredDay(answer))
        return ReportBadInput(kWorkday,
                              "the answer " + FormatDay(answer) + " is outside " + CalendarRangeText() +
                                  ", the days the calendar covers");
    if (!result.known) NoteUnknownSchedule(kWorkday);
    return WriteOutput(FormatDay(answer) + "\n");
}

}  // namespace chncalendar::cli
