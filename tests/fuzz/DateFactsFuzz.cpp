// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// SetDate with any double, and the date-fact routines with any numbers: they must
// return, and a date outside the calendar changes nothing but FDate.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calendar/ChnCalendarUse.h"
#include "FuzzInput.h"

using namespace chncalendar;

namespace {

TChnCal cal;  // kept across inputs, as the calendar control keeps its own

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double date = Take<double>(data, size);
    const std::int32_t a = Take<std::int32_t>(data, size);
    const std::int32_t b = Take<std::int32_t>(data, size);

    const std::string lunarDayBefore = cal.FLunarDayText;
    int year = 0, month = 0, day = 0;
    bool leap = false;
    const bool inCalendar = GetLunarDate(date, year, month, day, leap);
    cal.SetDate(date);
    if (!inCalendar && cal.FLunarDayText != lunarDayBefore) {
        __builtin_trap();
    }
    GetSolarTerm(date);
    GetHoliday(a, date);
    GetLunarHoliday(a, b, date);
    GetEraText(a);
    return 0;
}
