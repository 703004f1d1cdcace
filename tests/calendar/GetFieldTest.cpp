// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "calendar/ChnCalendarUse.h"

using namespace chncalendar;

namespace {

struct FieldCase {
    std::string text;
    std::string separator;
    int index;
    std::string expected;
};

TEST(GetField, SplitsTrimsAndCountsEmptyPieces) {
    const FieldCase cases[] = {
        {"a,b,c", ",", 1, "a"},
        {"a,b,c", ",", 2, "b"},
        {"a,b,c", ",", 3, "c"},
        {"a,b,c", ",", 4, ""},
        {" a , b ", ",", 2, "b"},
        {"a,,c", ",", 2, ""},
        {"a,,c", ",", 3, "c"},
        {"a,", ",", 2, ""},
        {",a", ",", 1, ""},
        {"", ",", 1, ""},
        {"a::b::c", "::", 2, "b"},
        {"aaa", "aa", 2, "a"},  // occurrences are taken left to right, without overlap
        {"ab", "abc", 1, "ab"},
        {"\t\x01汉字\x1f\n", ",", 1, "汉字"},  // UTF-8 bytes are never trimmed
        {"1912,37,0,近、现代,中华民国,,民国", ",", 4, "近、现代"},
        {"1912,37,0,近、现代,中华民国,,民国", ",", 6, ""},
        {"1912,37,0,近、现代,中华民国,,民国", ",", 7, "民国"},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(GetField(c.text, c.separator, c.index), c.expected)
            << '"' << c.text << "\" split at \"" << c.separator << "\", field " << c.index;
    }
}

TEST(GetField, IndexOutsideTheFieldsGivesEmptyText) {
    for (int index : {0, -1, INT_MIN, INT_MAX, 3}) {
        EXPECT_EQ(GetField("a,b", ",", index), "") << index;
    }
}

// An empty separator occurs nowhere: the whole text is field 1 and there is no other.
TEST(GetField, EmptySeparatorMakesTheWholeTextFieldOne) {
    EXPECT_EQ(GetField("  a,b ", "", 1), "a,b");
    EXPECT_EQ(GetField("a,b", "", 2), "");
    EXPECT_EQ(GetField("", "", 1), "");
}

TEST(GetField, TextOfBlanksOnlyGivesEmptyText) {
    EXPECT_EQ(GetField(" \t ", ",", 1), "");
    EXPECT_EQ(GetField("x, \r\n ,y", ",", 2), "");
}

}  // namespace
