// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/AlmanacFacts.h"

#include <string_view>

#include "calendar/MomentText.h"
#include "cli/DateArgument.h"
#include "lunar/Almanac.h"
#include "lunar/AlmanacNames.h"

namespace chncalendar::cli {

namespace day_details = calendar::day_details;

namespace {

namespace almanac = lunar::almanac;

// Appends a day's almanac facts and the moment of its solar term to the caller's string, one key,
// tab and value a line. AppendAlmanacFacts looks the day up once and hands each fact to
// AppendFact, which escapes nothing, so a value must not hold a tab or a line break. Text already
// in the string is kept.
void AppendFact(std::string& text, std::string_view key, std::string_view value)
{
    text.append(key).append("\t").append(value).append("\n");
}

// YYYY-MM-DD HH:MM, Beijing time, as chncal terms writes it; empty on a day without a term.
std::string TermMomentText(std::int64_t day)
{
    lunar::SolarTermMoment term;
    // A day without a term is an ordinary case: its line is still written, with nothing after the
    // tab.
    if (!day_details::TermMomentOnDay(day, term)) return {};
    return FormatDay(term.moment.Day()) + " " + day_details::ClockText(term.moment);
}

}  // namespace

void AppendAlmanacFacts(std::string& text, std::int64_t day)
{
    almanac::DayAlmanac a;
    const bool known = almanac::AlmanacOfDay(day, a);  // every day chncal accepts
    // Blanks the value, not the line, when the lookup fails, so the same keys come in the same
    // order for any day.
    const auto field = [known](const std::string& value) { return known ? value : std::string(); };
    AppendFact(text, "officer", field(std::string(lunar::OfficerName(a.officer))));
    AppendFact(text, "duty_god", field(std::string(lunar::DutyGodName(a.dutyGod))));
    AppendFact(text, "lodge", field(std::string(lunar::LodgeName(a.lodge))));
    AppendFact(text, "clash", field(lunar::ClashText(a.clash)));
    AppendFact(text, "sha", field(lunar::ShaText(a.shaDirection)));
    AppendFact(text, "nayin", field(std::string(lunar::NayinName(almanac::NayinOf(a.dayStemBranch)))));
    AppendFact(text, "yi", field(lunar::WordListText(a.monthTableRow, almanac::WordList::Yi)));
    AppendFact(text, "ji", field(lunar::WordListText(a.monthTableRow, almanac::WordList::Ji)));
    // This does not go through `field`, as TermMomentText does its own lookup and gives its own
    // empty result.
    AppendFact(text, "term_moment", TermMomentText(day));
}

}  // namespace chncalendar::cli
