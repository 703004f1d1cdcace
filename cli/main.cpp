// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal: the Chinese calendar on the command line.
//
// Adding a subcommand: write cli/<Name>Command.cpp with a function
// `int cli::Run<Name>(cli::Arguments)` that answers `--help` itself and reports
// bad input with ReportBadInput (one line on stderr, exit status 2, nothing on
// stdout); then declare the function and add its row to kSubcommands below, one line
// each. `chncal --help` lists the rows in table order.
#include <string>
#include <string_view>
#include <vector>

#include "calendar/QuotedText.h"
#include "cli/GlobalOptions.h"
#include "cli/Subcommand.h"
#include "platform/OperatingSystem.h"

namespace chncalendar::cli {

namespace quoted_text = calendar::quoted_text;

int RunDays(Arguments arguments);
int RunFacts(Arguments arguments);
int RunAlmanac(Arguments arguments);
int RunMonth(Arguments arguments);
int RunWorkdays(Arguments arguments);
int RunWorkday(Arguments arguments);
int RunLunar(Arguments arguments);
int RunIcs(Arguments arguments);
int RunTerms(Arguments arguments);
int RunMoons(Arguments arguments);
int RunRecur(Arguments arguments);
int RunEvents(Arguments arguments);

namespace {

constexpr Subcommand kSubcommands[] = {
    {"days", "days FROM TO", "one line per day: lunar year, month, day, leap flag, solar term, day off, 数九, 三伏, 候",
     RunDays},
    {"facts", "facts DATE", "every Chinese fact of one date, one key<TAB>value line each", RunFacts},
    {"almanac", "almanac FROM [TO]", "the 黄历 of each day: 建除, 值神, 宿, 冲煞, 宜忌, hours", RunAlmanac},
    {"month", "month YYYY-MM[-DD]", "the month as the calendar control shows it", RunMonth},
    {"workdays", "workdays FROM TO", "the number of working days from FROM to TO (with --list, the dates)",
     RunWorkdays},
    {"workday", "workday DATE N", "the N-th working day after DATE (before it for negative N)", RunWorkday},
    {"lunar", "lunar YYYY-MM-DD", "the Gregorian date of a lunar date (YYYY-闰MM-DD: in a leap month)", RunLunar},
    {"ics", "ics FROM TO", "an iCalendar file of the festivals, solar terms and days off", RunIcs},
    {"terms", "terms FROM TO", "the moment of each solar term, Beijing time, to the minute", RunTerms},
    {"moons", "moons FROM TO", "the moment of each phase of the Moon (朔 上弦 望 下弦), Beijing time", RunMoons},
    {"recur", "recur MM-DD Y1 Y2", "the date of a lunar month and day (闰MM-DD: in a leap month) in each lunar year",
     RunRecur},
    {"events", "events ACTION ...", "personal dates: add, list, remove, ics, export, import", RunEvents},
};

int PrintHelp() {
    std::string text =
        "Usage: chncal [OPTIONS] SUBCOMMAND [ARGUMENTS]\n"
        "The Chinese calendar for the Gregorian years -849..2100 (proleptic Gregorian dates,\n"
        "astronomical years, Beijing time). Dates are written YYYY-MM-DD: 2024-02-10, -0849-03-01.\n"
        "Official days off (休) and make-up working days (班) are those of the State Council's\n"
        "notices 2004..2027; --holidays FILE adds notices in the format of data/holidays_cn.tsv\n"
        "(date, kind, festival, notice_year; a notice year in FILE replaces the built-in one).\n"
        "chncal --version prints the version. Help and messages are in English, which scripts\n"
        "can rely on; the calendar's own words (农历, 节气, 休, 班) stay Chinese.\n"
        "Options stand before the subcommand; --julian reads and writes dates before 1582-10-15\n"
        "in the Julian calendar (1582-10-04 is followed by 1582-10-15).\n"
        "\n"
        "Subcommands:\n";
    for (const Subcommand& subcommand : kSubcommands) text.append(HelpRow(subcommand.usage, subcommand.summary));
    text.append("\nOptions:\n").append(GlobalOptionsHelp());
    text.append("\nRun 'chncal SUBCOMMAND --help' for the details of one.\n");
    return WriteOutput(text);
}

}  // namespace

}  // namespace chncalendar::cli

int main(int argc, char** argv) {
    using namespace chncalendar;
    using namespace chncalendar::cli;
    platform::UseUtf8StandardStreams();
    const std::vector<std::string> utf8Arguments = platform::Utf8Arguments(argc, argv);
    const std::vector<std::string_view> arguments(utf8Arguments.begin(), utf8Arguments.end());
    Arguments words(arguments);
    GlobalOptions options;
    std::string error;
    if (!TakeGlobalOptions(words, options, error)) return ReportBadInput("", error);
    setOptions(options);
    if (words.empty()) return ReportBadInput("", "missing subcommand (chncal --help lists them)");
    if (words.front() == "--help" || words.front() == "-h") return PrintHelp();
    if (words.front() == "--version") return WriteOutput("chncal " CHN_VERSION "\n");
    for (const Subcommand& subcommand : kSubcommands)
        if (words.front() == subcommand.name) return subcommand.run(words.subspan(1));
    return ReportBadInput("",
                          "unknown subcommand " + quoted_text::Quoted(words.front()) + " (chncal --help lists them)");
}
