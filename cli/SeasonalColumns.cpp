// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/SeasonalColumns.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "lunar/SeasonNames.h"
#include "lunar/SeasonalDays.h"

namespace chncalendar::cli {

namespace {

char* Write(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

// 三九第4天, as lunar::CountDayText writes it, without a string per day; nothing
// outside the count.
char* WriteCountDay(char* out, std::string_view name, int day)
{
    if (name.empty()) return out;
    out = Write(Write(out, name), "第");
    out = std::to_chars(out, out + 2, day).ptr;  // the longest count, 中伏, has 20 days
    return Write(out, "天");
}

}  // namespace

char* WriteSeasonalColumns(char* out, std::int64_t day)
{
    const lunar::CountDay nine = lunar::NineOfDay(day), fu = lunar::FuOfDay(day);
    *out++ = '\t';
    out = WriteCountDay(out, lunar::NineName(nine.period), nine.day);
    *out++ = '\t';
    out = WriteCountDay(out, lunar::FuName(fu.period), fu.day);
    *out++ = '\t';
    return Write(out, lunar::PentadName(lunar::PentadOfDay(day)));
}

}  // namespace chncalendar::cli
