// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Everything the programs ask of the operating system outside Qt, in one place: the
// only file with code for one system or another (POSIX, Windows). The rest of the
// code builds unchanged on Linux, Windows and macOS.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace chncalendar::platform {

// The local broken-down time of `seconds` (the system's time zone).
std::tm LocalTime(std::time_t seconds);

// True when standard output is a terminal that shows colour codes (colour is welcome),
// false for a pipe or file. On Windows: a console whose virtual-terminal processing
// could be turned on (this call turns it on); a console that refuses gets no colour.
bool StandardOutputIsTerminal();

// Makes standard output and error carry UTF-8 bytes unchanged: on Windows "\n" is not
// widened to "\r\n", so a pipe or file receives the same bytes as on every system.
// Nothing to do elsewhere.
void UseUtf8StandardStreams();

// Writes UTF-8 text to stdout or stderr; false when it could not be written. A pipe
// or file gets the bytes as they are. On Windows a console gets the text as UTF-16
// through WriteConsoleW, so Chinese shows whatever the console's code page; a
// character split between two calls is written whole with the second.
bool WriteStandardStream(std::FILE* stream, std::string_view utf8);

// The folder a program keeps its data in, in UTF-8: where Qt's
// QStandardPaths::writableLocation(AppDataLocation) puts it for a program of these
// organisation and application names (either may be empty), so a program without Qt
// finds the files of one with it. $XDG_DATA_HOME (else ~/.local/share) on Linux and
// other freedesktop systems, ~/Library/Application Support on macOS, the roaming
// AppData folder on Windows; then the organisation's and the application's folders.
// The folder need not exist.
std::string ApplicationDataFolder(std::string_view organization, std::string_view application);

// A file name in UTF-8 as the file system takes it (Windows reads narrow names in
// the ANSI code page, so they are widened from UTF-8 there).
std::filesystem::path Utf8Path(std::string_view utf8);

// The command-line arguments after the program's name, in UTF-8 (Windows passes
// argv in the ANSI code page, so there they are taken from the wide command line).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace chncalendar::platform
