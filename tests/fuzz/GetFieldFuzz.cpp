// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// GetField with any text, separator and index: it must return, and a field it gives
// is a trimmed piece of the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calendar/ChnCalendarUse.h"

using namespace chncalendar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    std::int32_t index = 0;
    std::memcpy(&index, data, sizeof index);
    const std::size_t separatorLength = data[4] % 4;  // empty separators included
    data += 5;
    size -= 5;
    const std::size_t cut = separatorLength < size ? separatorLength : size;
    const std::string separator(reinterpret_cast<const char*>(data), cut);
    const std::string text(reinterpret_cast<const char*>(data + cut), size - cut);
    const std::string field = GetField(text, separator, index);
    if (!field.empty() && text.find(field) == std::string::npos) {
        __builtin_trap();
    }
    return 0;
}
