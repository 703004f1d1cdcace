// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// chncal recur [--skip omit|backward|forward] [闰]MM-DD FROM_YEAR TO_YEAR: the day a lunar
// month and day falls on in each lunar year, by the rule personal dates keep.
#include <charconv>
#include <string>
#include <vector>

#include "calendar/DayFacts.h"
#include "calendar/QuotedText.h"
#include "calendar/YearlyRule.h"
#include "lunar/Names.h"
#include "cli/DateArgument.h"
#include "cli/Subcommand.h"
#include "lunar/CivilDateText.h"

namespace chncalendar::cli {

namespace day_facts = calendar::day_facts;
namespace personal_dates = calendar::personal_dates;
namespace quoted_text = calendar::quoted_text;

namespace {

constexpr std::string_view kName = "recur";

constexpr std::string_view kHelp =
    "Usage: chncal recur [--skip omit|backward|forward] [闰]MM-DD FROM_YEAR TO_YEAR\n"
    "The date (Gregorian; with --julian, Julian before 1582-10-15) of a lunar month and day in\n"
    "each lunar year FROM_YEAR..TO_YEAR (a lunar year runs from its 正月初一 to 除夕, so 腊月\n"
    "of 2026 falls in early 2027), one line each: the date, a tab, and the lunar date of that\n"
    "day (YYYY-MM-DD or YYYY-闰MM-DD, as chncal lunar reads them). --skip says what a year\n"
    "without that date gives (RFC 7529):\n"
    "  backward  (the default) a leap month the year lacks: the month of its number; a day\n"
    "            the month lacks (三十 of a 29-day month): the month's last day\n"
    "  forward   the month after the leap month; the first day of the next month\n"
    "  omit      nothing: the year prints no line\n"
    "Years -849..2100; MM 01..12, DD 01..30.\n"
    "Example: chncal recur 闰04-05 2020 2025\n";

// A year: digits with an optional leading '-', in the covered years.
bool ParseYear(std::string_view text, int& year)
{
    const bool negative = text.starts_with('-');
    std::string_view digits = text.substr(negative ? 1 : 0);
    int value = 0;
    if (!TakeNumber(digits, 1, true, value) || !digits.empty()) return false;
    year = negative ? -value : value;
    return year >= personal_dates::kFirstRuleYear && year <= personal_dates::kLastRuleYear;
}

// 2024-04-05, 2023-闰02-10: the form chncal lunar reads.
std::string LunarDateText(std::int64_t day)
{
    const day_facts::DayFacts facts = day_facts::FactsOfDay(day, day_facts::kLunarDateOnly);
    if (!facts.covered) return {};
    std::string text = lunar::civil::DateText({facts.lunarYear, facts.lunarMonth, facts.lunarDay});
    if (facts.leap) text.insert(text.size() - std::string_view("MM-DD").size(), lunar::kLeapMark);
    return text;
}

}  // namespace

int RunRecur(Arguments arguments)
{
    if (AsksForHelp(arguments)) return WriteOutput(kHelp);
    personal_dates::YearlyRule rule;
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "--skip") {
            words.push_back(arguments[i]);
        } else if (i + 1 == arguments.size() || !personal_dates::ParseSkip(arguments[i + 1], rule.skip)) {
            return ReportBadInput(kName, "--skip takes omit, backward or forward");
        } else {
            ++i;
        }
    }
    if (words.size() != 3 || words[0].starts_with("--"))
        return ReportBadInput(kName, "expected [闰]MM-DD FROM_YEAR TO_YEAR (chncal recur --help)");
    if (!personal_dates::ParseLunarMonthDay(words[0], rule))
        return ReportBadInput(kName,
                              quoted_text::Quoted(words[0]) +
                                  " is no lunar month and day: [闰]MM-DD with MM 01..12 and DD 01..30");
    int from = 0, to = 0;
    for (const auto& [text, year] : {std::pair{words[1], &from}, std::pair{words[2], &to}}) {
        if (!ParseYear(text, *year))
            return ReportBadInput(kName, quoted_text::Quoted(text) + " is no year of -849..2100");
    }
    if (from > to)
        return ReportBadInput(
            kName, "FROM_YEAR " + quoted_text::Quoted(words[1]) + " is after TO_YEAR " + quoted_text::Quoted(words[2]));
    std::vector<personal_dates::Occurrence> occurrences;
    personal_dates::AppendOccurrencesInYears(rule, from, to, occurrences);
    std::string text;
    for (const personal_dates::Occurrence& occurrence : occurrences)
        text.append(FormatDay(occurrence.day)).append("\t").append(LunarDateText(occurrence.day)).append("\n");
    return WriteOutput(text);
}

}  // namespace chncalendar::cli
