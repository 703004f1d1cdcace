// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/QuotedText.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "lunar/Utf8.h"

namespace chncalendar::calendar::quoted_text {

namespace {

using lunar::utf8::Character;
using lunar::utf8::kReplacement;
constexpr std::string_view kEllipsis = "…";

// C0 and C1 controls, DEL, and the format characters that move or split text on a
// terminal: the line and paragraph separators and the bidirectional controls.
bool IsControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x200E || code == 0x200F ||
        (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One character as a message shows it; `quoting` also escapes the quote and the
// backslash, which would make a quoted text ambiguous.
void AppendShown(std::string& out, const Character& character, std::string_view bytes, bool quoting)
{
    const char32_t code = character.code;
    if (!character.valid) {
        AppendUtf8(out, kReplacement);
    } else if (quoting && (code == '"' || code == '\\')) {
        out.append({'\\', static_cast<char>(code)});
    } else if (code == '\n' || code == '\r' || code == '\t') {
        out.append({'\\', code == '\n' ? 'n' : code == '\r' ? 'r' : 't'});
    } else if (IsControl(code)) {
        char escape[8];
        std::snprintf(escape, sizeof escape, code < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(code));
        out.append(escape);
    } else {
        out.append(bytes);
    }
}

// The characters of `text` with where each starts.
std::vector<std::pair<Character, std::size_t>> Characters(std::string_view text)
{
    std::vector<std::pair<Character, std::size_t>> characters;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = lunar::utf8::Decode(text.substr(at));
        characters.push_back({character, at});
        at += character.bytes;
    }
    return characters;
}

std::string Shown(std::string_view text, bool quoting, std::size_t maxCharacters)
{
    const auto characters = Characters(text);
    // Shown: the characters before `head` and from `tail` on. A cut text gives two
    // thirds of its room to its start.
    std::size_t head = characters.size(), tail = characters.size();
    if (characters.size() > maxCharacters) {
        head = (maxCharacters - 1) * 2 / 3;
        tail = characters.size() - (maxCharacters - 1 - head);
    }
    std::string out;
    const auto append = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const auto& [character, at] = characters[i];
            AppendShown(out, character, text.substr(at, character.bytes), quoting);
        }
    };
    append(0, head);
    if (head < tail) out.append(kEllipsis);
    append(tail, characters.size());
    return out;
}

}  // namespace

std::string Quoted(std::string_view text)
{
    return "\"" + Escaped(text) + "\"";
}

std::string Escaped(std::string_view text)
{
    return Shown(text, true, kMaxQuotedCharacters);
}

std::string Printable(std::string_view text)
{
    return Shown(text, false, SIZE_MAX);
}

bool IsPrintable(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Character character = lunar::utf8::Decode(text.substr(at));
        if (!character.valid || IsControl(character.code)) return false;
        at += character.bytes;
    }
    return true;
}

}  // namespace chncalendar::calendar::quoted_text
