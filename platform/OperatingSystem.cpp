// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/OperatingSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#else
#include <unistd.h>
#endif

namespace chncalendar::platform {

namespace {

// `base` with the organisation's and the application's folders, those that are named.
std::string WithProgramFolders(std::string base, std::string_view organization, std::string_view application)
{
    for (const std::string_view folder : {organization, application}) {
        if (!folder.empty()) base.append("/").append(folder);
    }
    return base;
}

}  // namespace

std::filesystem::path Utf8Path(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

#if defined(_WIN32)

std::tm LocalTime(std::time_t seconds) {
    std::tm local{};
    localtime_s(&local, &seconds);
    return local;
}

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

namespace {

// The console behind a standard stream, or null for a pipe, a file or no handle.
HANDLE ConsoleOf(std::FILE* stream) {
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
    return handle;
}

// The length of the longest start of `utf8` that ends on a whole character: what is
// cut off is the start of a character whose other bytes are still to come.
std::size_t WholeCharacters(std::string_view utf8) {
    std::size_t end = utf8.size();
    for (std::size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
        const unsigned char byte = static_cast<unsigned char>(utf8[utf8.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back) end = utf8.size() - back;
        break;
    }
    return end;
}

bool WriteToConsole(HANDLE console, std::string& pending, std::string_view utf8) {
    pending.append(utf8);
    const std::size_t whole = WholeCharacters(pending);
    // Bad bytes become U+FFFD, as a terminal shows them.
    constexpr std::size_t kChunkBytes = 16 * 1024;
    for (std::size_t start = 0; start < whole;) {
        std::size_t length = std::min(kChunkBytes, whole - start);
        length = WholeCharacters(std::string_view(pending).substr(start, length));
        if (length == 0) length = whole - start;
        const int chars = MultiByteToWideChar(CP_UTF8, 0, pending.data() + start, static_cast<int>(length), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(chars), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, pending.data() + start, static_cast<int>(length), wide.data(), chars);
        for (DWORD done = 0; done < wide.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(wide.size() - done), &written, nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        start += length;
    }
    pending.erase(0, whole);
    return true;
}

std::string Utf8Of(const wchar_t* wide) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return {};
    std::string text(static_cast<std::size_t>(bytes - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
    return text;
}

}  // namespace

bool StandardOutputIsTerminal() {
    const HANDLE console = ConsoleOf(stdout);
    DWORD mode = 0;
    if (console == nullptr || !GetConsoleMode(console, &mode)) return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void UseUtf8StandardStreams() {
    // For whatever still reaches a console as bytes.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool WriteStandardStream(std::FILE* stream, std::string_view utf8) {
    static std::string pendingOut, pendingErr;
    if (const HANDLE console = ConsoleOf(stream)) {
        std::fflush(stream);  // what went through the C library first
        return WriteToConsole(console, stream == stderr ? pendingErr : pendingOut, utf8);
    }
    // fwrite is declared to take a valid buffer even for no bytes; an empty view may hold none.
    return utf8.empty() || std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
}

std::string ApplicationDataFolder(std::string_view organization, std::string_view application)
{
    // The roaming AppData folder, as Qt asks for it, with its separators.
    wchar_t folder[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, folder) != S_OK) folder[0] = L'\0';
    std::string base = Utf8Of(folder);
    std::replace(base.begin(), base.end(), '\\', '/');
    return WithProgramFolders(base, organization, application);
}

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
    LocalFree(wide);
    return arguments;
}

#else

std::tm LocalTime(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) != 0; }

void UseUtf8StandardStreams() {}

bool WriteStandardStream(std::FILE* stream, std::string_view utf8) {
    // fwrite is declared to take a valid buffer even for no bytes; an empty view may hold none.
    return utf8.empty() || std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
}

namespace {

// $HOME as Qt's QDir::homePath gives it: cleaned (no doubled or trailing separators,
// no . or ..), and the root folder when unset.
std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    std::string folder =
        std::filesystem::path(home != nullptr && *home != '\0' ? home : "/").lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

std::string ApplicationDataFolder(std::string_view organization, std::string_view application)
{
#if defined(__APPLE__)
    return WithProgramFolders(HomeFolder() + "/Library/Application Support", organization, application);
#else
    // Taken as it is, relative or with a trailing separator, as Qt does.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string base = dataHome != nullptr && *dataHome != '\0' ? dataHome : HomeFolder() + "/.local/share";
    return WithProgramFolders(base, organization, application);
#endif
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

#endif

}  // namespace chncalendar::platform
