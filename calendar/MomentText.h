// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The moments of solar terms and of the Moon's phases (lunar/SolarTermMoments.h,
// lunar/MoonPhases.h) as the day's lines write them: Beijing time to the minute, the
// date as the reckoning writes it (in the historical one, Julian before the reform).
#include <cstdint>
#include <string>

#include "lunar/CivilDay.h"
#include "lunar/MoonPhases.h"
#include "lunar/SolarTermMoments.h"

namespace chncalendar::calendar::day_details {

std::string ClockText(lunar::Moment moment);                                    // 23:03
std::string MonthDayText(std::int64_t day, lunar::civil::Calendar calendar);    // 12月21日
std::string MomentText(lunar::Moment moment, lunar::civil::Calendar calendar);  // 12月21日 23:03

// 冬至 12月21日 23:03. Where the moment falls on another day than the calendar shows
// the term on, the term's day comes first and the moment after it, with the reason:
// 雨水 2月19日（历书所定，交节 2月20日 00:00）.
std::string TermMomentText(const lunar::SolarTermMoment& term, lunar::civil::Calendar calendar);

// The term that the calendar shows on day `day`, with its moment: true and `out` on
// the day of a term, false on other days and outside the calendar's days.
bool TermMomentOnDay(std::int64_t day, lunar::SolarTermMoment& out);

std::string MoonPhaseText(const lunar::MoonPhaseMoment& phase);  // 望 07:41

}  // namespace chncalendar::calendar::day_details
