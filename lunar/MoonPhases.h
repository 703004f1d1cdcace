// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The Moon's phases, Beijing time, to the nearest minute, for the days
// -0849-01-01..2100-12-31 (MoonPhaseTable.generated.cpp, written by
// tools/gen_solar_terms on ERFA: the instants the Moon's apparent geocentric longitude
// exceeds the Sun's by 0, 90, 180 and 270 degrees, with Delta T by Espenak-Meeus).
// A phase falls on the day of its moment, as written to the minute.
#include <cstdint>
#include <vector>

#include "lunar/Moment.h"

namespace chncalendar::lunar {

enum class MoonPhase { New = 0, FirstQuarter = 1, Full = 2, LastQuarter = 3 };  // 朔 上弦 望 下弦
constexpr int kMoonPhaseCount = 4;

struct MoonPhaseMoment {
    MoonPhase phase = MoonPhase::New;
    Moment moment;
    friend constexpr bool operator==(const MoonPhaseMoment&, const MoonPhaseMoment&) = default;
};

// The phases whose moments fall on the days firstDay..lastDay (day numbers of
// CivilDay.h; the calendar's days of them), in order.
std::vector<MoonPhaseMoment> MoonPhasesBetween(std::int64_t firstDay, std::int64_t lastDay);

// True and the phase whose moment falls on day `day` (phases are six days and more
// apart, so at most one does); false on other days and outside the calendar's days.
bool MoonPhaseOnDay(std::int64_t day, MoonPhaseMoment& out);

}  // namespace chncalendar::lunar
