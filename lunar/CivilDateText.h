// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A date written YYYY-MM-DD, as the reference data, the schedule files, chncal and the
// date lines write it: at least four year digits, a leading '-' for the years before
// 1 (astronomical: 0000 is 1 BC, -0849 is 850 BC), two digits each for the month and
// the day. The one writer and the one reader of the form; which calendar the numbers
// belong to, and whether they name a day of it, is the caller's to say. Header-only,
// so the table generators share it.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "lunar/CivilDay.h"

namespace chncalendar::lunar::civil {

// Room for any int year, month and day.
constexpr int kDateTextMaxChars = 36;

// Writes `date` at `out` (at most kDateTextMaxChars characters, no terminating zero);
// returns the end of what was written.
inline char* WriteDateText(char* out, Date date)
{
    char* const end = out + kDateTextMaxChars;
    std::int64_t year = date.year;
    if (year < 0) {
        *out++ = '-';
        year = -year;
    }
    for (std::int64_t scale = 1000; scale > year && scale > 1; scale /= 10) *out++ = '0';
    out = std::to_chars(out, end, year).ptr;
    for (const int part : {date.month, date.day}) {
        *out++ = '-';
        if (part >= 0 && part < 10) *out++ = '0';
        out = std::to_chars(out, end, part).ptr;
    }
    return out;
}

inline std::string DateText(Date date)
{
    char text[kDateTextMaxChars];
    return std::string(text, WriteDateText(text, date));
}

// `digits` digits (or at least that many when `orMore`, at most nine, so that the
// value fits an int) from the front of `text`, which loses them; for the readers of
// this form and of others made of the same numbers.
constexpr bool TakeDigits(std::string_view& text, std::size_t digits, bool orMore, int& value)
{
    std::size_t count = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') ++count;
    if (count < digits || (!orMore && count != digits) || count > 9) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(count);
    return true;
}

namespace detail {

constexpr bool TakeHyphen(std::string_view& text)
{
    if (text.empty() || text.front() != '-') return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace detail

// True and `out` for a text of exactly the form above, nothing before or after it;
// otherwise false and `out` is left untouched. The numbers are read as they stand
// (2024-13-01 too): whether they name a day is the calendar's question (IsDate).
constexpr bool ReadDateText(std::string_view text, Date& out)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    Date date;
    if (!TakeDigits(text, 4, true, date.year) || !detail::TakeHyphen(text) || !TakeDigits(text, 2, false, date.month) ||
        !detail::TakeHyphen(text) || !TakeDigits(text, 2, false, date.day) || !text.empty())
        return false;
    if (negative) date.year = -date.year;
    out = date;
    return true;
}

static_assert([] {
    Date date;
    return ReadDateText("-0849-03-01", date) && date == Date{-849, 3, 1} && ReadDateText("12345-12-31", date) &&
        date == Date{12345, 12, 31} && !ReadDateText("2024-2-10", date) && ReadDateText("2024-13-01", date) &&
        !ReadDateText("024-02-10", date) && !ReadDateText("2024-02-10 ", date) &&
        !ReadDateText("1234567890-01-01", date);
}());

}  // namespace chncalendar::lunar::civil
