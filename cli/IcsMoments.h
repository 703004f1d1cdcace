// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The events chncal ics writes at a moment rather than for a whole day: the solar term
// the calendar shows on a day, at the moment the Sun reaches its longitude, and the
// phase of the Moon whose moment falls on the day. Moments are kept in Beijing time;
// the file gives them in UTC, which every calendar program reads without a time zone
// definition.
#include <cstdint>
#include <string>
#include <vector>

#include "lunar/Moment.h"

namespace chncalendar::cli {

struct MomentEvent {
    enum class Kind { SolarTerm, MoonPhase } kind = Kind::SolarTerm;
    std::string summary;      // 冬至, 望
    std::string description;  // where the moment falls on another day than the term's: both; else empty
    lunar::Moment moment;     // Beijing time
};

// The timed events of day `day` (a day number of lunar/CivilDay.h): a term first.
std::vector<MomentEvent> MomentEventsOn(std::int64_t day);

struct UtcDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};
UtcDateTime UtcOf(lunar::Moment moment);

}  // namespace chncalendar::cli
