// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Any text as a schedule file, then working-day questions with any numbers: a refused
// text leaves the schedule as it was and is answered with one printable line; an
// accepted one answers every question, and the n-th working day is a working day.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "calendar/HolidaySchedule.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int32_t n = Take<std::int32_t>(data, size) % 100000;
    const std::int32_t from = Take<std::int32_t>(data, size) % 200000;
    const std::int32_t span = Take<std::int32_t>(data, size) % 50000;
    holidays::HolidaySchedule schedule;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!schedule.AddNotices(text, error)) {
        if (!error.starts_with("line ") || schedule.NoticeYears().size() != 24) __builtin_trap();
        for (const char c : error)
            if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
    }
    const holidays::NthWorkingDayResult result = schedule.NthWorkingDayFromSerial(from, n);
    if (n != 0 && !schedule.IsWorkingSerialDay(result.serialDay)) __builtin_trap();
    const holidays::WorkingDayCount count = schedule.CountWorkingSerialDays(from, from + span);
    if (count.count < 0 || count.count > (span < 0 ? 0 : span + 1)) __builtin_trap();
    schedule.StatusOfSerialDay(from);
    return 0;
}
