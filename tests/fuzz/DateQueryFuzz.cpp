// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The jump field's reading with any bytes: it must answer, and a date it accepts is a
// real date inside the calendar's years.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar/DateQuery.h"
#include "lunar/LunarDate.h"
#include "platform/DateRoutines.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto answer = date_query::ReadDateQuery(std::string_view(reinterpret_cast<const char*>(data), size));
    if (answer.ok) {
        const auto& date = answer.date;
        if (!IsValidDate(date.year, date.month, date.day) || date.year < lunar::kFirstYear || date.year > lunar::kLastYear)
            __builtin_trap();
    } else if (answer.message.empty()) {
        __builtin_trap();
    }
    return 0;
}
