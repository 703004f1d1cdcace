// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The day's lines of moments and seasons, as the detail panel shows them under the
// day's facts, and what the day's tooltip and spoken description add to theirs: the
// term's moment and the one-line 宜 and 忌 of the 黄历. Each is empty for a day that
// has nothing to say (outside the calendar's days, or no phase on the day).
#include <cstdint>
#include <string>

#include "lunar/CivilDay.h"

namespace chncalendar::calendar::day_details {

// The last term on or before `day` and the first after it, at their moments:
// 冬至 12月21日 23:03 · 小寒 1月5日 16:23. A term whose moment falls on another day
// than its own says both (MomentText.h).
std::string TermMomentsLine(std::int64_t day, lunar::civil::Calendar calendar);

// 月相: 望 07:41 on the day of a phase.
std::string MoonPhaseLine(std::int64_t day);

// 三九第4天 · 冬至二候 麋角解, with 入梅, 出梅 and 社日 on their days.
std::string SeasonalCountsLine(std::int64_t day);

// `text` (TooltipText or AccessibleDescription of the same day) with the day's term at
// its moment, then 宜 and 忌, each on a line of its own (tooltip) or after a blank
// (spoken).
std::string TooltipWithAlmanac(std::string text, std::int64_t day, lunar::civil::Calendar calendar);
std::string SpokenWithAlmanac(std::string text, std::int64_t day, lunar::civil::Calendar calendar);

}  // namespace chncalendar::calendar::day_details
