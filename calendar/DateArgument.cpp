// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/DateArgument.h"

#include <algorithm>

#include "calendar/QuotedText.h"
#include "lunar/CalendarRange.h"
#include "lunar/CivilDateText.h"

namespace chncalendar::calendar::date_argument {

namespace {

using lunar::civil::Calendar;

// chncal's words for a refusal.
std::string EnglishText(Refusal refusal, std::string_view text, Calendar calendar)
{
    const std::string quoted = quoted_text::Quoted(text);
    switch (refusal) {
    case Refusal::NotADate: return quoted + " is not a date of the form YYYY-MM-DD (2024-02-10, -0849-03-01)";
    case Refusal::ReformGap:
        return quoted + " is no day of the calendar: 1582-10-04 (Julian) was followed by 1582-10-15";
    case Refusal::NoSuchDay: return quoted + " is no day of the calendar";
    case Refusal::Uncovered: return quoted + " is outside " + CoveredRangeText(calendar);
    case Refusal::None: break;
    }
    return {};
}

bool ToCovered(std::int64_t parsed, std::string_view text, Calendar calendar, bool months, std::int64_t& day,
               std::string& error)
{
    if (!lunar::IsCoveredDay(parsed)) {
        error = quoted_text::Quoted(text) + " is outside " + CoveredRangeText(calendar, months);
        return false;
    }
    day = parsed;
    return true;
}

// A month has at most one hyphen after the year's sign: YYYY-MM; anything with two
// is read as a date, YYYY-MM-DD.
bool LooksLikeAMonth(std::string_view text)
{
    const std::string_view afterSign = text.substr(text.starts_with('-') ? 1 : 0);
    return std::count(afterSign.begin(), afterSign.end(), '-') <= 1;
}

}  // namespace

Refusal CheckDay(std::string_view text, Calendar calendar, std::int64_t& day)
{
    lunar::civil::Date date;
    if (!lunar::civil::ReadDateText(text, date)) return Refusal::NotADate;
    if (calendar == Calendar::Historical && lunar::civil::IsReformGap(date)) return Refusal::ReformGap;
    if (!lunar::civil::IsDate(calendar, date)) return Refusal::NoSuchDay;
    day = lunar::civil::DaysFromDate(calendar, date);
    return Refusal::None;
}

Refusal CheckCoveredDay(std::string_view text, Calendar calendar, std::int64_t& day)
{
    std::int64_t parsed = 0;
    const Refusal refusal = CheckDay(text, calendar, parsed);
    if (refusal != Refusal::None) return refusal;
    if (!lunar::IsCoveredDay(parsed)) return Refusal::Uncovered;
    day = parsed;
    return Refusal::None;
}

bool ReadDay(std::string_view text, Calendar calendar, std::int64_t& day, std::string& error)
{
    const Refusal refusal = CheckDay(text, calendar, day);
    if (refusal != Refusal::None) error = EnglishText(refusal, text, calendar);
    return refusal == Refusal::None;
}

bool ReadCoveredDay(std::string_view text, Calendar calendar, std::int64_t& day, std::string& error)
{
    const Refusal refusal = CheckCoveredDay(text, calendar, day);
    if (refusal != Refusal::None) error = EnglishText(refusal, text, calendar);
    return refusal == Refusal::None;
}

bool ReadCoveredMonth(std::string_view text, Calendar calendar, std::int64_t& day, std::string& error)
{
    if (!LooksLikeAMonth(text)) return ReadCoveredDay(text, calendar, day, error);
    std::int64_t parsed = 0;
    if (!ReadDay(std::string(text) + "-01", calendar, parsed, error)) {
        error = quoted_text::Quoted(text) + " is not a month of the form YYYY-MM (2024-02, -0849-03)";
        return false;
    }
    return ToCovered(parsed, text, calendar, true, day, error);
}

std::string CoveredRangeText(Calendar calendar, bool months)
{
    const lunar::civil::Date first = lunar::civil::DateFromDays(calendar, lunar::kFirstCoveredDay);
    std::string firstText = lunar::civil::DateText(first);
    std::string lastText = lunar::civil::DateText(lunar::civil::DateFromDays(calendar, lunar::kLastCoveredDay));
    if (months && first.day == 1) {
        firstText.resize(firstText.size() - 3);
        lastText.resize(lastText.size() - 3);
    }
    return firstText + ".." + lastText;
}

}  // namespace chncalendar::calendar::date_argument
