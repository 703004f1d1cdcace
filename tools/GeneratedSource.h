// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// What the table generators share: a table of 32-bit words as C++ source, and writing
// a generated file or, with --check, comparing it with what would be written.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace chncalendar::generated_source {

// "    0x00010000, 0x00060010, ...": eight words a line, each line indented.
inline std::string HexWords(const std::vector<std::uint32_t>& words) {
    std::string text;
    char hex[16];
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::snprintf(hex, sizeof hex, "0x%08x,", static_cast<unsigned>(words[i]));
        text.append(i % 8 == 0 ? "    " : " ").append(hex);
        if (i % 8 == 7 || i + 1 == words.size()) text.append("\n");
    }
    return text;
}

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes `text` to `path`, or with `check` compares the file with it. False (after a
// line on stderr) when the file cannot be written or, checking, differs; `remedy`
// says what to run then.
inline bool WriteOrCheck(const std::string& path, const std::string& text, bool check, const std::string& remedy) {
    if (check) {
        if (ReadWholeFile(path) == text) return true;
        std::cerr << path << " is not what the data gives; " << remedy << "\n";
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (out) return true;
    std::cerr << "cannot write " << path << "\n";
    return false;
}

}  // namespace chncalendar::generated_source
