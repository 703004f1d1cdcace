// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Any lunar date: LunarToGregorian either refuses it or gives a date that
// GregorianToLunar turns back into the same lunar date.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "lunar/LunarDate.h"

using namespace chncalendar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lunar::LunarDate date;
    date.year = Take<std::int32_t>(data, size);
    date.month = Take<std::int8_t>(data, size);
    date.day = Take<std::int8_t>(data, size);
    date.leap = Take<std::uint8_t>(data, size) & 1;
    int year = 0, month = 0, day = 0;
    if (!lunar::LunarToGregorian(date, year, month, day)) return 0;
    lunar::LunarDate back;
    if (!lunar::GregorianToLunar(year, month, day, back)) __builtin_trap();
    if (back.year != date.year || back.month != date.month || back.day != date.day || back.leap != date.leap)
        __builtin_trap();
    return 0;
}
