// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The words 万年历 says about what SKIP does to a yearly rule (calendar/YearlyRule.h):
// one sentence for the add dialog, and a note for a year in which the rule's date does
// not exist.
#include <string>

#include "calendar/YearlyRule.h"

namespace chncalendar::calendar::personal_dates {

// One sentence on what happens in the years without the rule's date, for a leap month,
// a lunar 三十 or 2月29日: "闰四月不是每年都有：没有闰四月的年份在四月初五过。" Empty for a
// date every year has.
std::string SkipExplanation(const YearlyRule& rule);

// Why the rule's day of `year` is not its own date: "当年没有闰四月", "当年四月只有二十九天",
// "当年2月只有28天"; empty when the year has the date.
std::string SkipNote(const YearlyRule& rule, int year);

}  // namespace chncalendar::calendar::personal_dates
