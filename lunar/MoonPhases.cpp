// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "lunar/MoonPhases.h"

#include <algorithm>

#include "lunar/BitFields.h"
#include "lunar/CalendarRange.h"
#include "lunar/CivilDay.h"
#include "lunar/MoonPhaseTable.h"

namespace chncalendar::lunar {

namespace {

namespace table = moon_phase_table;

// A true phase lies within 0.9 days of its mean one (the periodic terms); Delta T and
// the slow terms move the moments by under 0.3 days more. A window of two days around
// a day holds every phase that can fall on it, and a margin of two phases around a
// range every phase of the range.
constexpr std::int64_t kWindow_minutes = 2 * kMinutesPerDay;
constexpr std::int64_t kEstimateMargin = 2;

Moment MomentOfPhase(std::int64_t phase)
{
    const std::int64_t residual = bit_fields::Unbiased(
        bit_fields::ReadBits(table::kResiduals, table::ResidualOffset(phase), table::kResidualBits),
        table::kResidualBits);
    return Moment{table::kBlockBases[table::BlockOf(phase)] + table::Predicted(phase) + residual};
}

MoonPhaseMoment PhaseMoment(std::int64_t phase)
{
    return {static_cast<MoonPhase>(table::QuarterOf(phase)), MomentOfPhase(phase)};
}

}  // namespace

std::vector<MoonPhaseMoment> MoonPhasesBetween(std::int64_t firstDay, std::int64_t lastDay)
{
    std::vector<MoonPhaseMoment> phases;
    firstDay = std::max(firstDay, kFirstCoveredDay);
    lastDay = std::min(lastDay, kLastCoveredDay);
    if (lastDay < firstDay) return phases;
    const std::int64_t firstMinute = firstDay * kMinutesPerDay, endMinute = (lastDay + 1) * kMinutesPerDay;
    const std::int64_t first = std::max(table::kFirstPhase, table::MeanPhaseBefore(firstMinute) - kEstimateMargin);
    const std::int64_t last = std::min(table::kLastPhase, table::MeanPhaseBefore(endMinute) + kEstimateMargin);
    for (std::int64_t phase = first; phase <= last; ++phase) {
        const MoonPhaseMoment moment = PhaseMoment(phase);
        if (moment.moment.minutes >= firstMinute && moment.moment.minutes < endMinute) phases.push_back(moment);
    }
    return phases;
}

bool MoonPhaseOnDay(std::int64_t day, MoonPhaseMoment& out)
{
    if (!IsCoveredDay(day)) return false;
    const std::int64_t first = table::MeanPhaseBefore(day * kMinutesPerDay - kWindow_minutes) + 1;
    const std::int64_t last = table::MeanPhaseBefore((day + 1) * kMinutesPerDay + kWindow_minutes);
    for (std::int64_t phase = first; phase <= last; ++phase) {
        const MoonPhaseMoment moment = PhaseMoment(phase);
        if (moment.moment.Day() == day) {
            out = moment;
            return true;
        }
    }
    return false;
}

}  // namespace chncalendar::lunar
