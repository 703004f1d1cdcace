// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// What chncal's error line repeats of an argument: whatever the argument holds, the
// message stays one short line of valid UTF-8 with nothing a terminal would obey.
#include <string>

#include <gtest/gtest.h>

#include "ChncalProcess.h"
#include "calendar/QuotedText.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

// The argument as the shell takes it, whatever bytes it holds.
std::string ShellWord(const std::string& text)
{
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

TEST(ChncalErrorMessages, QuoteArgumentsHarmlessly)
{
#if defined(_WIN32)
    GTEST_SKIP() << "cmd.exe takes neither line feeds nor a hundred thousand characters";
#endif
    const std::string hundredThousand(100000, '9');
    const struct {
        std::string subcommand;
        std::string before;  // words before the argument
        std::string argument;
    } cases[] = {
        {"facts", "", "2024-02-10\nchncal facts: fine"},    // a second line would look like another message
        {"days", "", "\x1b]0;owned\x07\x1b[2J2024-01-01"},  // a terminal's title and clear-screen sequences
        {"lunar", "", "2024-\xe9\x97-01"},                  // half of 闰: no UTF-8
        {"month", "",
         "\xe2\x80\xae"
         "10-4202"},  // a right-to-left override
        {"workday", "2024-01-01 ", "1\r"},
        {"almanac", "", hundredThousand},
        {"", "", "day\ts"},  // an unknown subcommand
    };
    for (const auto& c : cases) {
        const std::string arguments =
            c.subcommand + " " + c.before + ShellWord(c.argument) + (c.subcommand == "days" ? " 2024-01-02" : "");
        const ChncalRun run = RunChncal(arguments);
        SCOPED_TRACE(c.subcommand + " " + quoted_text::Quoted(c.argument));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;                              // one line
        EXPECT_EQ(quoted_text::Printable(run.err.substr(0, run.err.size() - 1)) + "\n", run.err);  // nothing to escape
        EXPECT_LT(run.err.size(), 300u);
        EXPECT_NE(run.err.find(quoted_text::Quoted(c.argument)), std::string::npos) << run.err;
    }
}

}  // namespace
