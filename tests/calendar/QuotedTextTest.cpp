// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// A user's text as an error message shows it: one harmless line of valid UTF-8.
#include "calendar/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using quoted_text::IsPrintable;
using quoted_text::Printable;
using quoted_text::Quoted;

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(QuotedText, EscapesControlsAndReplacesBytesThatAreNoUtf8)
{
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"2024-02-10", "\"2024-02-10\""},
        {"", "\"\""},
        {"春节 休", "\"春节 休\""},
        {"a\nb\r\tc", "\"a\\nb\\r\\tc\""},
        {"\x1b[2J\x07\x7f", "\"\\x1B[2J\\x07\\x7F\""},  // a terminal's escape, a bell, DEL
        {"\xc2\x9b"
         "31m",
         "\"\\u009B31m\""},  // the C1 control that starts an escape
        {"abc\xe2\x80\xae"
         "cba",
         "\"abc\\u202Ecba\""},            // a right-to-left override
        {"\xe2\x80\xa8", "\"\\u2028\""},  // a line separator
        {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
        {"\xff", "\"\xef\xbf\xbd\""},      // a byte no character starts with
        {"\xe6\x98", "\"\xef\xbf\xbd\""},  // a character cut short: one U+FFFD
        {"\xe6\x98"
         "x",
         "\"\xef\xbf\xbdx\""},
        {"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},                                  // an overlong '/'
        {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},                  // a surrogate
        {"\xf4\x90\x80\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},  // above U+10FFFF
        {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},  // a character outside the BMP stays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quoted(c.text), c.quoted) << c.text;
        EXPECT_EQ(IsPrintable(c.text), Printable(c.text) == c.text) << c.text;
    }
}

TEST(QuotedText, CutsALongTextKeepingItsStartAndItsEnd)
{
    const std::string fits = Repeated("a", quoted_text::kMaxQuotedCharacters);
    EXPECT_EQ(Quoted(fits), "\"" + fits + "\"");

    const std::string path = "/" + Repeated("folder/", 20) + "holidays.tsv";
    EXPECT_EQ(Quoted(path), "\"/folder/folder/folder/folder/folder/folder…r/folder/holidays.tsv\"");

    // A hundred thousand characters, some of them escaped or two bytes long: the
    // message stays short whatever the text holds.
    for (const std::string& piece : {std::string("x"), std::string("\n"), std::string("日"), std::string("\xff")}) {
        const std::string quoted = Quoted(Repeated(piece, 100000));
        EXPECT_LT(quoted.size(), 400u) << piece;
        EXPECT_NE(quoted.find("…"), std::string::npos) << piece;
    }
}

TEST(QuotedText, PrintableKeepsAWholeMessageOnOneLine)
{
    EXPECT_EQ(Printable("line 3: kind must be 休 or 班, not \"假\""), "line 3: kind must be 休 or 班, not \"假\"");
    EXPECT_EQ(Printable("two\nlines \x1b[31mred\xff"), "two\\nlines \\x1B[31mred\xef\xbf\xbd");
    const std::string longText = Repeated("y", 1000);
    EXPECT_EQ(Printable(longText), longText);  // a message is not cut, only its quoted parts
    EXPECT_TRUE(IsPrintable("春节 · 休"));
    EXPECT_FALSE(IsPrintable("春节\t休"));
    EXPECT_FALSE(IsPrintable("\xe6\x98"));
}

}  // namespace
