// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/IcsMoments.h"

#include "calendar/MomentText.h"
#include "lunar/CivilDay.h"
#include "lunar/MoonPhases.h"
#include "lunar/Names.h"
#include "lunar/SeasonNames.h"

namespace chncalendar::cli {

namespace day_details = calendar::day_details;

namespace {

// Gathers the solar term and the phase of the Moon of one day as events, and converts their
// moments to UTC. MomentEventsOn leaves the moments in Beijing time, so a caller passes each
// through UtcOf before writing it.
constexpr int kBeijingAheadOfUtc_minutes = 8 * 60;

}  // namespace

std::vector<MomentEvent> MomentEventsOn(std::int64_t day)
{
    std::vector<MomentEvent> events;
    lunar::SolarTermMoment term;
    if (day_details::TermMomentOnDay(day, term)) {
        // The file's dates are Gregorian whatever the run writes.
        const std::string description =
            term.MomentOnOtherDay() ? day_details::TermMomentText(term, lunar::civil::Calendar::Gregorian) : "";
        // The description stays empty when the term's moment falls on the day itself.
        events.push_back(
            {MomentEvent::Kind::SolarTerm, std::string(lunar::SolarTermName(term.term)), description, term.moment});
    }
    lunar::MoonPhaseMoment phase;
    if (lunar::MoonPhaseOnDay(day, phase))
        events.push_back({MomentEvent::Kind::MoonPhase,
                          std::string(lunar::MoonPhaseName(static_cast<int>(phase.phase))), "", phase.moment});
    // Holds at most two events, and none on a day without a term or phase.
    return events;
}

UtcDateTime UtcOf(lunar::Moment moment)
{
    // The shift comes before the split into day and time so that the date moves too: 07:30 in
    // Beijing, less 480 minutes, is 23:30 of the day before.
    const lunar::Moment utc{moment.minutes - kBeijingAheadOfUtc_minutes};
    const lunar::civil::Date date = lunar::civil::CivilFromDays(utc.Day());
    return {date.year, date.month, date.day, utc.Hour(), utc.Minute()};
}

}  // namespace chncalendar::cli
