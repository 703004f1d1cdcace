// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal workdays, workday and lunar, and the --holidays option every subcommand takes.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "ChncalProcess.h"
#include "calendar/HolidaySchedule.h"
#include "calendar/QuotedText.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

struct Case {
    std::string arguments;
    std::string out;
    bool noteOnUnknownSchedule = false;
};

// Output, exit status 0, and the stderr note exactly where a date lacks a notice.
void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const ChncalRun run = RunChncal(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err.find("no official schedule is known") != std::string::npos, c.noteOnUnknownSchedule)
            << c.arguments << ": " << run.err;
    }
}

TEST(ChncalWorkdays, CountsAndLists) {
    ExpectCases({
        {"workdays 2024-01-01 2024-12-31", "251\n"},
        {"workdays 2024-02-01 2024-02-29", "18\n"},
        {"workdays 2023-12-25 2024-01-07", "9\n"},  // the 2024 notice reaches into December 2023
        {"workdays 2024-02-10 2024-02-10", "0\n"},
        {"workdays 2000-01-01 2027-12-31", "7036\n", true},
        {"workdays 2030-01-01 2030-12-31", "261\n", true},
        {"workdays 2024-02-08 2024-02-19 --list", "2024-02-08\n2024-02-09\n2024-02-18\n2024-02-19\n"},
        {"workdays --list 2023-12-29 2024-01-02", "2023-12-29\n2024-01-02\n"},
    });
}

TEST(ChncalWorkday, StepsOverDaysOffBothWays) {
    ExpectCases({
        {"workday 2024-02-09 1", "2024-02-18\n"},
        {"workday 2024-02-18 -1", "2024-02-09\n"},
        {"workday 2023-12-29 +1", "2024-01-02\n"},
        {"workday 2024-09-30 5", "2024-10-12\n"},
        {"workday 2024-02-10 0", "2024-02-10\n"},
        {"workday 2030-01-04 1", "2030-01-07\n", true},
        {"workday 2000-01-01 7000", "2027-11-11\n", true},
        {"workday 2100-12-30 1", "2100-12-31\n", true},
    });
}

TEST(ChncalLunar, GregorianDateOfALunarDate) {
    ExpectCases({
        {"lunar 2027-01-01", "2027-02-06\n"},
        {"lunar 2024-01-01", "2024-02-10\n"},
        {"lunar 2023-闰02-01", "2023-03-22\n"},
        {"lunar 2023-02-30", "2023-03-21\n"},
        {"lunar 0013-01-01", "0012-12-30\n"},
        {"lunar -0850-11-18", "-0849-01-01\n"},
        {"lunar 2100-12-01", "2100-12-31\n"},
    });
}

TEST(ChncalHolidayCommands, BadInputGetsOneLineAndStatus2) {
    for (const char* arguments : {"", "2024-01-01", "2024-01-01 2024-01-02 2024-01-03", "2024-1-01 2024-01-02",
                                  "2024-02-30 2024-03-01", "2024-03-02 2024-03-01", "2024-01-01 2024-01-02 --lst",
                                  "2100-12-01 2101-01-01", "2100-12-01 9999-12-31", "-0850-12-31 2024-01-01"})
        ExpectBadInput("workdays", arguments);
    for (const char* arguments :
         {"", "2024-01-01", "2024-01-01 x", "2024-01-01 1.5", "2024-01-01 ''", "2024-01-01 --",
          "2024-01-01 99999999999", "20240101 1", "2024-01-01 1 2", "2101-01-03 0", "9999-01-01 1", "-0850-12-31 1"})
        ExpectBadInput("workday", arguments);
    for (const char* arguments :
         {"", "2024-1-01", "2024-13-01", "2024-00-01", "2024-01-31", "2024-01-00", "2024-闰02-01", "2023-闰02-30",
          "2023-闰03-01", "2101-01-01", "-0851-01-01", "2100-12-02", "0008-12-01", "2024/01/01", "2024-01-01 x",
          "2024-润02-01"})
        ExpectBadInput("lunar", arguments);
}

// The answer of workday stays in the calendar's years as its arguments do.
TEST(ChncalWorkday, RefusesAnAnswerOutsideTheCalendar)
{
    const char* const range = "-0849-01-01..2100-12-31";
    const struct {
        const char* arguments;
        std::string answer;
    } cases[] = {
        {"workday 2100-12-31 1", "2101-01-03"},
        {"workday 2024-01-01 2147483647", "8233478-12-03"},
        {"workday -0849-01-01 -1", "-0850-12-29"},  // a Friday: -0849-01-01 is a Monday
    };
    for (const auto& c : cases) {
        const ChncalRun run = RunChncal(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_EQ(run.err,
                  "chncal workday: the answer " + c.answer + " is outside " + range +
                      ", the days the calendar covers\n");
    }
}

// A lunar date that does not exist is refused with the reason, the month's real
// length among them (the month the reform of 237 cut to 28 days).
TEST(ChncalLunar, SaysWhyALunarDateDoesNotExist)
{
    const struct {
        const char* date;
        const char* why;
    } cases[] = {
        {"0236-12-29", "month 12 of the lunar year 236 has 28 days"},
        {"0236-12-30", "month 12 of the lunar year 236 has 28 days"},
        {"2024-01-30", "month 1 of the lunar year 2024 has 29 days"},
        {"2023-闰02-30", "leap month 2 of the lunar year 2023 has 29 days"},
        {"2024-闰02-01", "the lunar year 2024 has no leap month 2"},
        {"0237-03-01", "the lunar year 237 has no month 3"},
        {"2101-01-01", "outside the years -849..2100 the calendar covers"},
        {"2100-12-02", "outside the years -849..2100 the calendar covers"},
    };
    for (const auto& c : cases) {
        const ChncalRun run = RunChncal(std::string("lunar ") + c.date);
        EXPECT_EQ(run.exitCode, 2) << c.date;
        EXPECT_EQ(run.err, std::string("chncal lunar: \"") + c.date + "\" is no lunar date: " + c.why + "\n");
    }
}

TEST(ChncalHolidayCommands, EveryNewSubcommandExplainsItself) {
    const ChncalRun top = RunChncal("--help");
    for (const char* subcommand : {"workdays", "workday", "lunar", "ics", "--holidays"}) {
        EXPECT_NE(top.out.find(subcommand), std::string::npos) << subcommand;
        if (std::string(subcommand).starts_with("--")) continue;
        const ChncalRun help = RunChncal(std::string(subcommand) + " --help");
        EXPECT_EQ(help.exitCode, 0) << subcommand;
        EXPECT_NE(help.out.find("Usage: chncal " + std::string(subcommand)), std::string::npos) << help.out;
    }
}

std::string WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path folder = std::filesystem::path(CHN_BINARY_DIR) / "chncal_holiday_files";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A file adds 2028 and replaces 2024 (with one day off only); every subcommand sees it.
TEST(ChncalHolidaysOption, LayersAFileOverTheBuiltInNotices) {
    const std::string file = WriteFile("later.tsv",
                                       "date\tkind\tfestival\tnotice_year\n"
                                       "2027-12-31\t休\t元旦\t2028\n"
                                       "2028-01-29\t班\t春节\t2028\n"
                                       "2024-02-12\t休\t春节\t2024\n");
    const std::string option = "--holidays " + file + " ";
    ExpectCases({
        {option + "days 2027-12-31 2027-12-31", "2027-12-31\t2027\t12\t4\t0\t\t休\t元旦\t二九第1天\t\t麋角解\n"},
        {option + "days 2024-02-10 2024-02-10",
         "2024-02-10\t2024\t1\t1\t0\t\t\t\t六九第6天\t\t蛰虫始振\n"},  // replaced
        {option + "workdays 2024-02-01 2024-02-29", "20\n"},           // 2/10-2/17 off: the 12th only; no 班 left
        {option + "workday 2027-12-30 1", "2028-01-03\n"},             // 2027 and 2028 both known now
        {option + "workday 2028-01-28 1", "2028-01-29\n"},
    });
    const ChncalRun facts = RunChncal(option + "facts 2028-01-29");
    EXPECT_NE(facts.out.find("off\t班\noff_festival\t春节\n"), std::string::npos) << facts.out;
    const ChncalRun month = RunChncal(option + "month 2024-02");
    EXPECT_NE(month.out.find("12休"), std::string::npos) << month.out;
    EXPECT_EQ(month.out.find("11休"), std::string::npos) << month.out;
}

TEST(ChncalHolidaysOption, RefusesABadFileAndTheBuiltInNoticesStay) {
    const std::string bad = WriteFile("bad.tsv", "2028-01-01\t休\t元旦\t2028\n2028-01-03\t班\t元旦\t2028\n");
    const ChncalRun run = RunChncal("--holidays " + bad + " workdays 2024-01-01 2024-12-31");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "chncal: --holidays " + quoted_text::Quoted(bad) +
                  ": line 2: 班 on a weekday (2028-01-03): a make-up working day is a Saturday or Sunday\n");
    const std::string missing = bad + ".missing";
    for (const std::string& arguments : {std::string("--holidays"), "--holidays " + bad, "--holidays " + missing,
                                         std::string("--holidays '' facts 2024-02-10")})
        EXPECT_EQ(RunChncal(arguments).exitCode, 2) << arguments;
}

// A file that cannot be read, or that never ends, is refused at once with the reason,
// and nothing is answered.
TEST(ChncalHolidaysOption, SaysWhyAFileCannotBeRead)
{
    const std::filesystem::path folder = std::filesystem::path(WriteFile("ok.tsv", "")).parent_path();
    std::string large = WriteFile("large.tsv", "");
    std::filesystem::resize_file(large, holidays::kMaxNoticeFileBytes + 1);
    struct Case {
        std::string path;
        std::string error;  // after "chncal: --holidays: "
    };
    std::vector<Case> cases = {
        {(folder / "missing.tsv").string(),
         "cannot read " + quoted_text::Quoted((folder / "missing.tsv").string()) + ": no such file or folder"},
        {folder.string(), "cannot read " + quoted_text::Quoted(folder.string()) + ": it is a folder"},
        {large, quoted_text::Quoted(large) + " is larger than 4 MB"},
    };
#if !defined(_WIN32)
    cases.push_back({"/dev/zero", "\"/dev/zero\" is larger than 4 MB"});  // a device that never ends
    if (geteuid() != 0) {                                                 // the superuser reads any file
        const std::string locked = WriteFile("locked.tsv", "2028-01-01\t休\t元旦\t2028\n");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        cases.push_back({locked, "cannot read " + quoted_text::Quoted(locked) + ": permission denied"});
    }
#endif
    for (const Case& c : cases) {
        const ChncalRun run = RunChncal("--holidays " + c.path + " workdays 2024-01-01 2024-12-31");
        EXPECT_EQ(run.exitCode, 2) << c.path;
        EXPECT_EQ(run.out, "") << c.path;
        EXPECT_EQ(run.err, "chncal: --holidays: " + c.error + "\n");
    }
}

}  // namespace
