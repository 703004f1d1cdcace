// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Text a user gave (an argument, a field of a file) as an error message shows it: one
// harmless line of valid UTF-8 whatever the text holds. A newline would split the
// message, a terminal's escape sequence would reach the terminal, bytes that are no
// UTF-8 would garble it, and a text of a hundred thousand characters would bury it.
#include <cstddef>
#include <string>
#include <string_view>

namespace chncalendar::calendar::quoted_text {

// At most this many characters of a quoted text are shown; a longer one keeps its
// start and its end (a file's name), with "…" between them.
constexpr std::size_t kMaxQuotedCharacters = 64;

// The text in double quotes: control characters (C0, DEL, C1, the bidirectional and
// line-separator controls) escaped as \n, \r, \t, \xHH or \uHHHH, '"' and '\' as \"
// and \\, bytes that are no UTF-8 as U+FFFD, and cut to kMaxQuotedCharacters.
// Quoted("a\nb") is "\"a\\nb\"".
std::string Quoted(std::string_view text);

// What Quoted puts between the quotes, for a message that quotes in its own way
// (“…” in a Chinese sentence).
std::string Escaped(std::string_view text);

// The text with its control characters escaped and its bytes that are no UTF-8
// replaced, as Quoted does, but neither quoted nor cut: for a whole message, which
// then stays one line.
std::string Printable(std::string_view text);

// True for well-formed UTF-8 without control characters: text that Printable leaves
// as it is.
bool IsPrintable(std::string_view text);

}  // namespace chncalendar::calendar::quoted_text
