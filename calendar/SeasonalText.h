// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The seasonal counts of a day (lunar/SeasonalDays.h) together, and their texts as the
// day's lines and chncal days write them.
#include <cstdint>
#include <string>

#include "lunar/SeasonalDays.h"

namespace chncalendar::calendar::day_details {

struct SeasonalCounts {
    lunar::CountDay nine;  // 数九
    lunar::CountDay fu;    // 三伏
    int pentad = -1;       // 七十二候, 0..71
    int plumRain = -1;     // 0 入梅, 1 出梅, on their days
    int sheDay = -1;       // 0 春社, 1 秋社, on their days
    friend bool operator==(const SeasonalCounts&, const SeasonalCounts&) = default;
};

// The counts of day `day` (a day number of lunar/CivilDay.h); none outside the
// calendar's days.
SeasonalCounts SeasonalCountsOf(std::int64_t day);

std::string NineText(lunar::CountDay nine);  // 三九第4天; empty outside the count
std::string FuText(lunar::CountDay fu);      // 中伏第2天; empty outside the count
// The 候 with its term and place in it: 冬至二候 麋角解 (初候, 二候, 三候); empty for none.
std::string PentadText(int pentad);

// The counts of a day in one line, those it has: 三九第4天 · 入梅 · 冬至二候 麋角解.
std::string SeasonalLine(const SeasonalCounts& counts);

}  // namespace chncalendar::calendar::day_details
