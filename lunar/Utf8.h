// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading UTF-8, the encoding of every text of the programs: the one decoder that the
// readers of typed dates, of the terminal's columns and of user files share.
// Header-only and constexpr.
#include <cstddef>
#include <string_view>

namespace chncalendar::lunar::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

struct Character {
    char32_t code = kReplacement;  // U+FFFD for bytes that are no UTF-8
    std::size_t bytes = 1;         // how many bytes of the text it takes, at least one
    bool valid = false;
};

// The character at the front of `text` (not empty). Only well-formed UTF-8 is valid:
// no overlong forms, no surrogates, nothing above U+10FFFF. An ill-formed sequence
// counts as one U+FFFD for its lead byte and the continuation bytes that still fitted
// it (Unicode's "maximal subpart"), so the next character starts afresh.
constexpr Character Decode(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    // The length, and the range of the second byte (which rules out the overlong
    // forms, the surrogates and the code points above U+10FFFF); later bytes are 80..BF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead == 0xE0)
        length = 3, low = 0xA0;
    else if (lead == 0xED)
        length = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF)
        length = 3;
    else if (lead == 0xF0)
        length = 4, low = 0x90;
    else if (lead == 0xF4)
        length = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3)
        length = 4;
    else
        return {};
    char32_t code = lead & (0xFFu >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size() || byte(i) < (i == 1 ? low : 0x80) || byte(i) > (i == 1 ? high : 0xBF))
            return {kReplacement, i, false};
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    return {code, length, true};
}

// True when the whole text is well-formed UTF-8.
constexpr bool IsWellFormed(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const Character c = Decode(text.substr(i));
        if (!c.valid) return false;
        i += c.bytes;
    }
    return true;
}

static_assert(Decode("\xE4\xB8\xAD").code == U'中' && Decode("\xE4\xB8\xAD").bytes == 3 && !Decode("\xC0\x80").valid &&
              !Decode("\xED\xA0\x80").valid && Decode("\xE4\xB8").bytes == 2 && !Decode("\xF4\x90\x80\x80").valid &&
              IsWellFormed("农历") && !IsWellFormed("\xE4\xB8"));

}  // namespace chncalendar::lunar::utf8
