// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/Constellation.h"

#include "lunar/CivilDay.h"

namespace chncalendar::lunar {

namespace {

// Each month holds the first day of one constellation: 摩羯 begins on 12-22 and runs
// over the turn of the year to 01-19, 宝瓶 begins on 01-20, and so on. Before that
// day a month belongs to the constellation of the month before.
struct ConstellationStart {
    int day;    // of its month
    int index;  // the constellation that begins on it
};
constexpr ConstellationStart kStartInMonth[] = {
    {20, 10}, {19, 11}, {21, 0}, {21, 1}, {21, 2}, {22, 3}, {23, 4}, {23, 5}, {23, 6}, {23, 7}, {23, 8}, {22, 9},
};

}  // namespace

int ConstellationIndex(int month, int day) {
    // Any day that some year has: 02-29 counts, 04-31 does not.
    constexpr int kLeapYear = 2000;
    if (!civil::IsDate(kLeapYear, month, day)) return -1;
    const ConstellationStart& start = kStartInMonth[month - 1];
    return day >= start.day ? start.index : kStartInMonth[(month + 10) % 12].index;
}

}  // namespace chncalendar::lunar
