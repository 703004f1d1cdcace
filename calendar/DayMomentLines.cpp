// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/DayMomentLines.h"

#include "calendar/AlmanacText.h"
#include "calendar/MomentText.h"
#include "calendar/SeasonalText.h"
#include "lunar/Almanac.h"
#include "lunar/CalendarRange.h"
#include "lunar/SolarTerms.h"

namespace chncalendar::calendar::day_details {

namespace {

// The terms around `day` by the days the calendar shows them on: the last on or before
// it and the first after it, looked for from 冬至 of the year before to 小寒 of the year
// after. A term beyond the tables keeps its term -1.
void FindTermsAround(std::int64_t day, lunar::SolarTermMoment& last, lunar::SolarTermMoment& next)
{
    const int year = lunar::civil::CivilFromDays(day).year;
    for (int index = -1; index <= lunar::kTermCount; ++index) {
        lunar::SolarTermMoment term;
        const int termYear = year + (index < 0 ? -1 : index / lunar::kTermCount);
        if (!lunar::SolarTermMomentOf(termYear, (index + lunar::kTermCount) % lunar::kTermCount, term)) continue;
        if (term.day <= day)
            last = term;
        else if (next.term < 0)
            next = term;
    }
}

// The day's term at its moment, and 宜 and 忌, those the day has.
std::string AlmanacAddition(std::int64_t day, lunar::civil::Calendar calendar, const char* separator)
{
    std::string text;
    lunar::SolarTermMoment term;
    if (TermMomentOnDay(day, term)) text += separator + TermMomentText(term, calendar);
    lunar::almanac::DayAlmanac almanac;
    if (lunar::almanac::AlmanacOfDay(day, almanac)) text += separator + YiLine(almanac) + separator + JiLine(almanac);
    return text;
}

}  // namespace

std::string TermMomentsLine(std::int64_t day, lunar::civil::Calendar calendar)
{
    if (!lunar::IsCoveredDay(day)) return {};
    lunar::SolarTermMoment last, next;
    FindTermsAround(day, last, next);
    std::string line;
    if (last.term >= 0) line = TermMomentText(last, calendar);
    if (next.term >= 0) line += (line.empty() ? "" : " · ") + TermMomentText(next, calendar);
    return line;
}

std::string MoonPhaseLine(std::int64_t day)
{
    lunar::MoonPhaseMoment phase;
    if (!lunar::MoonPhaseOnDay(day, phase)) return {};
    return "月相: " + MoonPhaseText(phase);
}

std::string SeasonalCountsLine(std::int64_t day)
{
    return SeasonalLine(SeasonalCountsOf(day));
}

std::string TooltipWithAlmanac(std::string text, std::int64_t day, lunar::civil::Calendar calendar)
{
    return text + AlmanacAddition(day, calendar, "\n");
}

std::string SpokenWithAlmanac(std::string text, std::int64_t day, lunar::civil::Calendar calendar)
{
    return text + AlmanacAddition(day, calendar, " ");
}

}  // namespace chncalendar::calendar::day_details
