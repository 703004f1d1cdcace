// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal days FROM TO: the lunar date and solar term of every day of a range.
#include <algorithm>
#include <charconv>
#include <string>

#include "calendar/DayFacts.h"
#include "calendar/HolidayNotices.h"
#include "calendar/QuotedText.h"
#include "cli/CalendarDateArgument.h"
#include "cli/DateArgument.h"
#include "cli/GlobalOptions.h"
#include "cli/HolidaysOption.h"
#include "cli/OutputBuffer.h"
#include "cli/SeasonalColumns.h"
#include "cli/Subcommand.h"
#include "lunar/CivilDateText.h"
#include "lunar/Names.h"

namespace chncalendar::cli {

namespace day_facts = calendar::day_facts;
namespace holidays = calendar::holidays;
namespace quoted_text = calendar::quoted_text;

namespace {

// Prints one line of eleven tab-separated fields for each day of a range. RunDays checks the
// arguments, then fetches the facts and the holiday status of each day number and gives both to
// WriteDayLine. That function formats the line in place in a shared output buffer: it reserves the
// longest possible line, writes through a moving pointer and commits what it used.
constexpr std::string_view kName = "days";

// The fields are described in the order WriteDayLine writes them; readers of the table go by
// position.
constexpr std::string_view kHelp =
    "Usage: chncal days FROM TO\n"
    "One line per day from FROM to TO inclusive, eleven fields separated by tabs (UTF-8):\n"
    "  date         the Gregorian date, YYYY-MM-DD (proleptic Gregorian, astronomical years: -0849-03-01;\n"
    "               Julian before 1582-10-15 with chncal --julian)\n"
    "  lunar_year   the lunar year: the Gregorian year in which its month 1 day 1 falls\n"
    "               (the reform years 13, 16 and 19 keep their numbers though they began in December)\n"
    "  lunar_month  1..12; a leap month has the number of the month before it\n"
    "  lunar_day    1..30\n"
    "  leap         1 in a leap month, else 0\n"
    "  term         the solar term that falls on the day (Beijing time), or nothing\n"
    "  off          休 for an official day off, 班 for a make-up working day, or nothing\n"
    "  festival     the festival of the day off or make-up day, or nothing\n"
    "  nine         数九: 一九第1天 (the day of 冬至) .. 九九第9天, or nothing\n"
    "  fu           三伏: 初伏第1天 .. 末伏第10天, or nothing\n"
    "  pentad       the 候 of the 七十二候 in force (东风解冻 ..): the term's day, five and ten days after it\n"
    "FROM and TO are days of -0849-01-01..2100-12-31 with FROM not after TO.\n"
    "Example: chncal days 2024-02-09 2024-02-10\n";

// Eleven characters hold any 32-bit int, the longest being -2147483648, so the conversion cannot
// run out of room. No terminating zero is written.
char* WriteNumber(char* out, int value) { return std::to_chars(out, out + 11, value).ptr; }

// "date  lunar_year  lunar_month  lunar_day  leap  term  off  festival  nine  fu  pentad"
constexpr std::size_t kMaxLineBytes =
    lunar::civil::kDateTextMaxChars + 48 + 8 + holidays::kMaxFestivalBytes + kSeasonalColumnsMaxBytes;

// The line of a day, from its facts (the range is checked, so every day has them).
void WriteDayLine(OutputBuffer& output, const day_facts::DayFacts& facts, const holidays::DayStatus& status)
{
    // The writes below are unchecked and rely on this bound. Besides the date, the festival and
    // the seasonal columns, a line needs at most 33 bytes for three numbers, 1 for leap, 6 for the
    // term, 3 for off, 7 tabs and the line break: 51 of the 48 + 8 allowed.
    char* out = lunar::civil::WriteDateText(output.Reserve(kMaxLineBytes), facts.date);
    *out++ = '\t';
    out = WriteNumber(out, facts.lunarYear);
    *out++ = '\t';
    out = WriteNumber(out, facts.lunarMonth);
    *out++ = '\t';
    out = WriteNumber(out, facts.lunarDay);
    *out++ = '\t';
    *out++ = facts.leap ? '1' : '0';
    *out++ = '\t';
    // On a day without a term the name has to be empty; the tab after it is written all the same,
    // which keeps the later fields in their places.
    const std::string_view term = lunar::SolarTermName(facts.solarTerm);
    out = std::copy(term.begin(), term.end(), out);
    *out++ = '\t';
    const std::string_view off = holidays::KindText(status.kind);
    out = std::copy(off.begin(), off.end(), out);
    *out++ = '\t';
    out = std::copy(status.festival.begin(), status.festival.end(), out);
    // No tab is written after the festival here, so the seasonal columns have to bring their own
    // leading one.
    out = WriteSeasonalColumns(out, facts.dayNumber);
    *out++ = '\n';
    output.Commit(out);
}

}  // namespace

int RunDays(Arguments arguments) {
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    if (arguments.size() < 2) return ReportBadInput(kName, "needs FROM and TO (chncal days --help)");
    if (arguments.size() > 2)
        return ReportBadInput(kName, "takes FROM and TO only; unexpected " + quoted_text::Quoted(arguments[2]));

    std::int64_t from = 0, to = 0;
    std::string error;
    // The second date is not read when the first fails, so `error` speaks of FROM when both are
    // bad.
    if (!ParseCalendarDate(arguments[0], from, error) || !ParseCalendarDate(arguments[1], to, error))
        return ReportBadInput(kName, error);
    if (to < from)
        return ReportBadInput(
            kName, "FROM " + quoted_text::Quoted(arguments[0]) + " is after TO " + quoted_text::Quoted(arguments[1]));

    static OutputBuffer output;  // 64 KB: static rather than on the stack
    const holidays::HolidaySchedule& schedule = Schedule();
    // One request serves the whole range; only the day number changes from call to call.
    day_facts::FactsRequest request{Options().calendar};
    request.wantsFestivals = request.wantsEra = false;  // the table has neither
    for (std::int64_t day = from; day <= to; ++day)
        WriteDayLine(output, day_facts::FactsOfDay(day, request), schedule.StatusOfSerialDay(day));
    return output.Finish();
}

}  // namespace chncalendar::cli
