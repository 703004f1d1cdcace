// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The lunar date and the solar term of a TDateTime, and the names of the lunar months.
#include "calendar/DayLookups.h"

#include "lunar/LunarDate.h"
#include "lunar/Names.h"
#include "lunar/SolarTerms.h"

namespace lunar = chncalendar::lunar;

const std::array<const char*, 13> LunarMonthNames = [] {
    std::array<const char*, 13> names{""};
    for (int month = 1; month <= 12; ++month)
        names[static_cast<std::size_t>(month)] = lunar::LunarMonthNameCString(month);
    return names;
}();

bool GetLunarDate(TDateTime date, int& lunarYear, int& lunarMonth, int& lunarDay, bool& isLeap) {
    int year = 0, month = 0, day = 0;
    lunar::LunarDate lunarDate;
    if (!TryDecodeDate(date, year, month, day) || !lunar::GregorianToLunar(year, month, day, lunarDate)) {
        return false;
    }
    lunarYear = lunarDate.year;
    lunarMonth = lunarDate.month;
    lunarDay = lunarDate.day;
    isLeap = lunarDate.leap;
    return true;
}

std::string GetSolarTerm(TDateTime date)
{
    int year = 0, month = 0, day = 0;
    if (!TryDecodeDate(date, year, month, day)) {
        return {};
    }
    return std::string(lunar::SolarTermName(lunar::SolarTermOnDay(year, month, day)));
}
