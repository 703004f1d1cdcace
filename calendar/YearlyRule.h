// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A yearly rule of a personal date, as RFC 7529 defines one (RSCALE=CHINESE or
// GREGORIAN, FREQ=YEARLY, one BYMONTH and one BYMONTHDAY, SKIP): a lunar month and
// day ([闰]MM-DD) or a Gregorian month and day (MM-DD), and what to do in a year that
// lacks that date.
//
// A lunar rule counts lunar years: the year from 正月初一 to 除夕, so 腊月 of lunar year
// 2026 falls in early 2027. The months come from the month table (lunar/LunarDate.h),
// reforms included: lunar year 8 has no month 12, 237 no month 3, and month 12 of 236
// has 28 days.
//
// SKIP, for a year that lacks the date:
//   a month the year lacks (a leap month; a month a reform skipped)
//     Backward  the month before it: the regular month of a leap month's number (闰四月
//               -> 四月), the month before a skipped one
//     Forward   the month after it (闰四月 -> 五月; after 腊月, 正月 of the next year)
//     Omit      no day that year
//   then a day the month lacks (三十 of a 29-day month, 2-29 of a common year)
//     Backward  the month's last day (腊月三十 -> 除夕)
//     Forward   the first day of the next month
//     Omit      no day that year
// Backward is the default: it is how families keep a 闰月 birthday and a 三十 birthday.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chncalendar::calendar::personal_dates {

enum class RuleCalendar { Lunar, Gregorian };
enum class Skip { Backward, Forward, Omit };

struct YearlyRule {
    RuleCalendar calendar = RuleCalendar::Lunar;
    int month = 1;      // 1..12
    bool leap = false;  // the leap month after `month` (lunar rules only)
    int day = 1;        // 1..30 (lunar), 1..31 (Gregorian)
    Skip skip = Skip::Backward;
    friend bool operator==(const YearlyRule&, const YearlyRule&) = default;
};

// One day a rule gives.
struct Occurrence {
    int year = 0;          // the rule's year: the lunar year of a lunar rule, else the Gregorian year
    std::int64_t day = 0;  // day number (days since 1899-12-30, proleptic Gregorian)
    bool moved = false;    // SKIP moved it off a date the year lacks
    friend bool operator==(const Occurrence&, const Occurrence&) = default;
};

// The years a rule answers for: a lunar rule's lunar years and a Gregorian rule's
// years are those of the days the calendar covers; an occurrence that would fall
// outside those days is not given.
constexpr int kFirstRuleYear = -849;
constexpr int kLastRuleYear = 2100;

// True for a rule whose month and day exist in some year: a lunar month 1..12 and day
// 1..30, or a Gregorian month and a day it has in a leap year (02-29, not 02-30).
bool IsValidRule(const YearlyRule& rule);

// Reads "[闰]MM-DD" (lunar) or "MM-DD" (Gregorian: no 闰) into the month, leap flag and
// day of `rule`; false for text of another form or a month and day no year has, and
// `rule` is left as it was.
bool ParseLunarMonthDay(std::string_view text, YearlyRule& rule);
bool ParseGregorianMonthDay(std::string_view text, YearlyRule& rule);

// "闰04-05", "04-05": the month and day as the parsers read them.
std::string MonthDayText(const YearlyRule& rule);

// omit, backward, forward.
std::string_view SkipName(Skip skip);
bool ParseSkip(std::string_view text, Skip& skip);

// The day the rule gives in `year` (see above), or none.
std::optional<Occurrence> OccurrenceIn(const YearlyRule& rule, int year);

// The days the rule gives in the years fromYear..toYear, in order, appended to `out`.
void AppendOccurrencesInYears(const YearlyRule& rule, int fromYear, int toYear, std::vector<Occurrence>& out);

// The days the rule gives from day number fromDay to toDay (inclusive), in order,
// appended to `out`. A lunar year's day may lie in the next lunar year (Forward from
// 腊月), so the years looked at start one before fromDay's.
void AppendOccurrencesBetween(const YearlyRule& rule, std::int64_t fromDay, std::int64_t toDay,
                              std::vector<Occurrence>& out);

// The first day the rule gives on or after day number `day`, or none before the end
// of the covered years.
std::optional<Occurrence> NextOccurrence(const YearlyRule& rule, std::int64_t day);

// The rule's year (lunar or Gregorian, as the rule counts) that holds day number
// `day`; none outside the covered days.
std::optional<int> RuleYearOf(RuleCalendar calendar, std::int64_t day);

}  // namespace chncalendar::calendar::personal_dates
