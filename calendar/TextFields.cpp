// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// GetField: one field of a separated text, such as a row of the era table.
#include "calendar/TextFields.h"

#include <string>
#include <string_view>

namespace {

// Blanks and control characters: every byte up to and including the blank. Bytes of
// multi-byte UTF-8 characters are all above it, so no character is ever cut.
bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsTrimmed(text[first])) {
        ++first;
    }
    while (last > first && IsTrimmed(text[last - 1])) {
        --last;
    }
    return std::string(text.substr(first, last - first));
}

}  // namespace

std::string GetField(const std::string& line, const std::string& separator, int index) {
    if (index < 1) {
        return {};
    }
    const std::string_view text(line);
    std::size_t fieldStart = 0;
    int field = 1;
    // An empty separator occurs nowhere: without this the search would find it at
    // every position and never move on.
    while (!separator.empty()) {
        const std::size_t separatorAt = text.find(separator, fieldStart);
        if (separatorAt == std::string_view::npos) {
            break;
        }
        if (field == index) {
            return Trimmed(text.substr(fieldStart, separatorAt - fieldStart));
        }
        fieldStart = separatorAt + separator.size();
        ++field;
    }
    return field == index ? Trimmed(text.substr(fieldStart)) : std::string();
}
