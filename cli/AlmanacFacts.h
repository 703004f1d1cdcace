// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The lines chncal facts writes after the day's calendar facts: the day's 黄历 (as
// chncal almanac writes its fields) and the moment of the day's term.
#include <cstdint>
#include <string>

namespace chncalendar::cli {

// Appends "key<TAB>value\n" for officer, duty_god, lodge, clash, sha, nayin, yi, ji
// and term_moment of day number `day`; a fact the day does not have is an empty value.
void AppendAlmanacFacts(std::string& text, std::int64_t day);

}  // namespace chncalendar::cli
