// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The western constellation of a month and day. The suite keeps the name it had beside
// the stems and branches, so the test lists stay as they were.
#include "lunar/Constellation.h"

#include <gtest/gtest.h>

#include <climits>

#include "lunar/Names.h"

using namespace chncalendar;

TEST(StemsBranches, ConstellationBoundaries) {
    struct Case {
        int month, day;
        const char* name;
    };
    const Case cases[] = {
        {12, 22, "摩羯"}, {12, 31, "摩羯"}, {1, 1, "摩羯"},   {1, 19, "摩羯"}, {1, 20, "宝瓶"},
        {2, 18, "宝瓶"},  {2, 19, "双鱼"},  {2, 29, "双鱼"},  {3, 20, "双鱼"}, {3, 21, "白羊"},
        {4, 20, "白羊"},  {4, 21, "金牛"},  {5, 20, "金牛"},  {5, 21, "双子"}, {6, 21, "双子"},
        {6, 22, "巨蟹"},  {7, 22, "巨蟹"},  {7, 23, "狮子"},  {8, 22, "狮子"}, {8, 23, "处女"},
        {9, 22, "处女"},  {9, 23, "天秤"},  {10, 22, "天秤"}, {10, 23, "天蝎"}, {11, 22, "天蝎"},
        {11, 23, "射手"}, {12, 21, "射手"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lunar::ConstellationName(lunar::ConstellationIndex(c.month, c.day)), c.name)
            << c.month << "-" << c.day;
    const int noDate[][2] = {{0, 10}, {13, 1}, {1, 0}, {12, 32}, {2, 30}, {4, 31}, {-1, 5}, {INT_MAX, INT_MAX}};
    for (const auto& t : noDate) {
        EXPECT_EQ(lunar::ConstellationIndex(t[0], t[1]), -1) << t[0] << "-" << t[1];
        EXPECT_TRUE(lunar::ConstellationName(lunar::ConstellationIndex(t[0], t[1])).empty());
    }
}
