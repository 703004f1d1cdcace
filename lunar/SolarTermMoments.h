// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The moment of each solar term, Beijing time, to the nearest minute, for the years
// -849..2100 (SolarTermMomentTable.generated.cpp, written by tools/gen_solar_terms on
// ERFA: the instant the Sun's apparent geocentric longitude reaches the term's
// multiple of 15 degrees, with Delta T by Espenak-Meeus).
//
// The day a term is shown on stays SolarTermDate's (the official tables of 1901-2100,
// with the issued calendars' days before 1929). A moment can fall on another day: for
// the five issued-calendar terms of 1912-1928, and where the instant is in the last
// half minute of a day (1923 雨水, 1979 大寒), whose moment reads 00:00 of the next day.
// MomentOnOtherDay says so, so a caller can show both.
#include <cstdint>
#include <vector>

#include "lunar/Moment.h"

namespace chncalendar::lunar {

struct SolarTermMoment {
    int year = 0;          // the Gregorian year the term belongs to
    int term = -1;         // 0..23 from 小寒, as in SolarTerms.h
    Moment moment;         // when the Sun reaches the term's longitude
    std::int64_t day = 0;  // the day number the calendar shows the term on (SolarTermDate)

    constexpr bool MomentOnOtherDay() const { return moment.Day() != day; }
};

// True and term `term` (0..23) of Gregorian year `year` (-849..2100); false, with
// nothing written, for any other.
bool SolarTermMomentOf(int year, int term, SolarTermMoment& out);

// The terms whose moments fall on the days firstDay..lastDay (day numbers of
// CivilDay.h; the calendar's days -0849-01-01..2100-12-31 of them), in order.
std::vector<SolarTermMoment> SolarTermMomentsBetween(std::int64_t firstDay, std::int64_t lastDay);

}  // namespace chncalendar::lunar
