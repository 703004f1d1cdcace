// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/MomentText.h"

#include "calendar/DayFacts.h"
#include "lunar/Names.h"
#include "lunar/SeasonNames.h"

namespace chncalendar::calendar::day_details {

namespace {

// Each digit is made by arithmetic from '0', so `number` has to be 0 to 99: 7 gives "07", while
// 100 would give ':' as its first character.
void AppendTwoDigits(std::string& text, int number)
{
    text += static_cast<char>('0' + number / 10);
    text += static_cast<char>('0' + number % 10);
}

}  // namespace

std::string ClockText(lunar::Moment moment)
{
    std::string text;
    AppendTwoDigits(text, moment.Hour());
    text += ':';
    AppendTwoDigits(text, moment.Minute());
    return text;
}

std::string MonthDayText(std::int64_t day, lunar::civil::Calendar calendar)
{
    // The same day number reads differently by calendar: the day before 15 October 1582 is 10月4日
    // in the historical reckoning and 10月14日 in the Gregorian.
    const lunar::civil::Date date = lunar::civil::DateFromDays(calendar, day);
    return lunar::MonthDayText(date.month, date.day);
}

std::string MomentText(lunar::Moment moment, lunar::civil::Calendar calendar)
{
    return MonthDayText(moment.Day(), calendar) + " " + ClockText(moment);
}

std::string TermMomentText(const lunar::SolarTermMoment& term, lunar::civil::Calendar calendar)
{
    const std::string name(lunar::SolarTermName(term.term));
    if (!term.MomentOnOtherDay()) return name + " " + MomentText(term.moment, calendar);
    return name + " " + MonthDayText(term.day, calendar) + "（历书所定，交节 " + MomentText(term.moment, calendar) +
        "）";
}

bool TermMomentOnDay(std::int64_t day, lunar::SolarTermMoment& out)
{
    day_facts::FactsRequest request;
    request.wantsFestivals = request.wantsEra = false;  // the term alone
    const day_facts::DayFacts facts = day_facts::FactsOfDay(day, request);
    // A negative solarTerm means a day without a term; the && then skips the lookup, so `out` is
    // left as it was. The lookup goes by the Gregorian year, whatever calendar the caller writes
    // dates in.
    return facts.solarTerm >= 0 && lunar::SolarTermMomentOf(facts.gregorian.year, facts.solarTerm, out);
}

// The text carries no date, so the day has to be clear from where it is shown.
std::string MoonPhaseText(const lunar::MoonPhaseMoment& phase)
{
    return std::string(lunar::MoonPhaseName(static_cast<int>(phase.phase))) + " " + ClockText(phase.moment);
}

}  // namespace chncalendar::calendar::day_details
