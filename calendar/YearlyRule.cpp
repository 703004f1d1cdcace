// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/YearlyRule.h"

#include <algorithm>
#include <array>

#include "lunar/CivilDateText.h"
#include "lunar/CivilDay.h"
#include "lunar/Names.h"
#include "lunar/LunarDate.h"

namespace chncalendar::calendar::personal_dates {

namespace {

using lunar::civil::DaysFromCivil;

constexpr std::int64_t kFirstCoveredDay = DaysFromCivil(kFirstRuleYear, 1, 1);
constexpr std::int64_t kLastCoveredDay = DaysFromCivil(kLastRuleYear, 12, 31);
// A leap-year Gregorian year: a Gregorian month and day are valid when they exist in it.
constexpr int kLeapYear = 2000;

constexpr std::array<std::string_view, 3> kSkipNames{"backward", "forward", "omit"};  // in enum order

// "MM-DD" exactly: the month and day of a YYYY-MM-DD, read as that is read.
bool TakeMonthDay(std::string_view text, int& month, int& day)
{
    if (!lunar::civil::TakeDigits(text, 2, false, month) || text.empty() || text.front() != '-') return false;
    text.remove_prefix(1);
    return lunar::civil::TakeDigits(text, 2, false, day) && text.empty();
}

struct LunarMonth {
    int year = 0;
    int number = 0;
    bool leap = false;
    int length_days = 0;
};

// Month (number, leap) of lunar year `year`, or for a year without it the month SKIP
// takes instead: the nearest month before or after it in the order 正月, 闰正月, 二月 …
// 腊月, 闰腊月; after 腊月 comes 正月 of the next year.
std::optional<LunarMonth> MonthOrNeighbour(int year, int number, bool leap, Skip skip)
{
    if (const int length = lunar::LunarMonthLength(year, number, leap); length > 0)
        return LunarMonth{year, number, leap, length};
    if (skip == Skip::Omit) return std::nullopt;
    const int step = skip == Skip::Backward ? -1 : 1;
    constexpr int kFirstKey = 2, kLastKey = 25;  // 2 * number + leap: 正月 .. 闰腊月
    for (int key = 2 * number + (leap ? 1 : 0) + step; key >= kFirstKey && key <= kLastKey; key += step) {
        if (const int length = lunar::LunarMonthLength(year, key / 2, key % 2 == 1); length > 0)
            return LunarMonth{year, key / 2, key % 2 == 1, length};
    }
    if (skip == Skip::Forward) {
        if (const int length = lunar::LunarMonthLength(year + 1, 1, false); length > 0)
            return LunarMonth{year + 1, 1, false, length};
    }
    return std::nullopt;
}

// The day SKIP gives for `day` of a month of `length_days` days: the day itself, or
// its last day (Backward) or the day after it (Forward: the `extra` day) when the
// month is shorter; none for Omit.
struct DayInMonth {
    int day = 0;
    int extra_days = 0;
};
std::optional<DayInMonth> DayOrNeighbour(int day, int length_days, Skip skip)
{
    if (day <= length_days) return DayInMonth{day, 0};
    if (skip == Skip::Omit) return std::nullopt;
    return DayInMonth{length_days, skip == Skip::Forward ? 1 : 0};
}

std::optional<Occurrence> Covered(int year, std::int64_t day, bool moved)
{
    if (day < kFirstCoveredDay || day > kLastCoveredDay) return std::nullopt;
    return Occurrence{year, day, moved};
}

std::optional<Occurrence> LunarOccurrence(const YearlyRule& rule, int year)
{
    const std::optional<LunarMonth> month = MonthOrNeighbour(year, rule.month, rule.leap, rule.skip);
    if (!month) return std::nullopt;
    const std::optional<DayInMonth> day = DayOrNeighbour(rule.day, month->length_days, rule.skip);
    if (!day) return std::nullopt;
    int gregorianYear = 0, gregorianMonth = 0, gregorianDay = 0;
    if (!lunar::LunarToGregorian({month->year, month->number, day->day, month->leap}, gregorianYear, gregorianMonth,
                                 gregorianDay))
        return std::nullopt;
    const bool moved = month->number != rule.month || month->leap != rule.leap || day->day != rule.day ||
        day->extra_days != 0 || month->year != year;
    return Covered(year, DaysFromCivil(gregorianYear, gregorianMonth, gregorianDay) + day->extra_days, moved);
}

std::optional<Occurrence> GregorianOccurrence(const YearlyRule& rule, int year)
{
    const std::optional<DayInMonth> day =
        DayOrNeighbour(rule.day, lunar::civil::MonthLength(year, rule.month), rule.skip);
    if (!day) return std::nullopt;
    return Covered(year, DaysFromCivil(year, rule.month, day->day) + day->extra_days,
                   day->day != rule.day || day->extra_days != 0);
}

}  // namespace

bool IsValidRule(const YearlyRule& rule)
{
    if (rule.month < 1 || rule.month > 12) return false;
    if (rule.calendar == RuleCalendar::Lunar) return rule.day >= 1 && rule.day <= 30;
    return !rule.leap && lunar::civil::IsDate(kLeapYear, rule.month, rule.day);
}

bool ParseLunarMonthDay(std::string_view text, YearlyRule& rule)
{
    YearlyRule parsed = rule;
    parsed.calendar = RuleCalendar::Lunar;
    parsed.leap = text.starts_with(lunar::kLeapMark);
    if (parsed.leap) text.remove_prefix(lunar::kLeapMark.size());
    if (!TakeMonthDay(text, parsed.month, parsed.day) || !IsValidRule(parsed)) return false;
    rule = parsed;
    return true;
}

bool ParseGregorianMonthDay(std::string_view text, YearlyRule& rule)
{
    YearlyRule parsed = rule;
    parsed.calendar = RuleCalendar::Gregorian;
    parsed.leap = false;
    if (!TakeMonthDay(text, parsed.month, parsed.day) || !IsValidRule(parsed)) return false;
    rule = parsed;
    return true;
}

std::string MonthDayText(const YearlyRule& rule)
{
    const char digits[] = {static_cast<char>('0' + rule.month / 10), static_cast<char>('0' + rule.month % 10), '-',
                           static_cast<char>('0' + rule.day / 10), static_cast<char>('0' + rule.day % 10)};
    return std::string(rule.leap ? lunar::kLeapMark : "") + std::string(digits, sizeof digits);
}

std::string_view SkipName(Skip skip)
{
    return kSkipNames[static_cast<std::size_t>(skip)];
}

bool ParseSkip(std::string_view text, Skip& skip)
{
    const auto found = std::find(kSkipNames.begin(), kSkipNames.end(), text);
    if (found == kSkipNames.end()) return false;
    skip = static_cast<Skip>(found - kSkipNames.begin());
    return true;
}

std::optional<Occurrence> OccurrenceIn(const YearlyRule& rule, int year)
{
    if (year < kFirstRuleYear || year > kLastRuleYear || !IsValidRule(rule)) return std::nullopt;
    return rule.calendar == RuleCalendar::Lunar ? LunarOccurrence(rule, year) : GregorianOccurrence(rule, year);
}

void AppendOccurrencesInYears(const YearlyRule& rule, int fromYear, int toYear, std::vector<Occurrence>& out)
{
    for (int year = std::max(fromYear, kFirstRuleYear); year <= std::min(toYear, kLastRuleYear); ++year) {
        if (const std::optional<Occurrence> occurrence = OccurrenceIn(rule, year)) out.push_back(*occurrence);
    }
}

std::optional<int> RuleYearOf(RuleCalendar calendar, std::int64_t day)
{
    if (day < kFirstCoveredDay || day > kLastCoveredDay) return std::nullopt;
    const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
    if (calendar == RuleCalendar::Gregorian) return date.year;
    lunar::LunarDate lunarDate;
    if (!lunar::GregorianToLunar(date.year, date.month, date.day, lunarDate)) return std::nullopt;
    return lunarDate.year;
}

void AppendOccurrencesBetween(const YearlyRule& rule, std::int64_t fromDay, std::int64_t toDay,
                              std::vector<Occurrence>& out)
{
    fromDay = std::max(fromDay, kFirstCoveredDay);
    toDay = std::min(toDay, kLastCoveredDay);
    if (fromDay > toDay) return;
    const int fromYear = *RuleYearOf(rule.calendar, fromDay) - 1;
    const int toYear = *RuleYearOf(rule.calendar, toDay);
    for (int year = std::max(fromYear, kFirstRuleYear); year <= toYear; ++year) {
        const std::optional<Occurrence> occurrence = OccurrenceIn(rule, year);
        if (occurrence && occurrence->day >= fromDay && occurrence->day <= toDay) out.push_back(*occurrence);
    }
}

std::optional<Occurrence> NextOccurrence(const YearlyRule& rule, std::int64_t day)
{
    const std::optional<int> year = RuleYearOf(rule.calendar, std::max(day, kFirstCoveredDay));
    if (!year) return std::nullopt;
    for (int ruleYear = std::max(*year - 1, kFirstRuleYear); ruleYear <= kLastRuleYear; ++ruleYear) {
        const std::optional<Occurrence> occurrence = OccurrenceIn(rule, ruleYear);
        if (occurrence && occurrence->day >= day) return occurrence;
    }
    return std::nullopt;
}

}  // namespace chncalendar::calendar::personal_dates
