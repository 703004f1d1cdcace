// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "calendar/QuotedText.h"

namespace chncalendar::calendar::text_file {

namespace {

// The path as the file system takes it: UTF-8 whatever the system's code page.
std::filesystem::path PathOf(const std::string& utf8)
{
    const auto* begin = reinterpret_cast<const char8_t*>(utf8.data());
    return std::filesystem::path(begin, begin + utf8.size());
}

// Why a file could not be opened or read, from the error the system gave: the common
// reasons in words of our own, the system's message for the rest.
std::string Reason(const std::error_code& error)
{
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::no_such_file_or_directory) return "no such file or folder";
    if (condition == std::errc::is_a_directory) return "it is a folder";
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
        return "permission denied";
    if (condition == std::errc::not_a_directory) return "a part of the path is no folder";
    if (!error) return "the system gave no reason";
    return error.message();
}

// The C library's error (errno) as an error code.
std::error_code LibraryError(int number)
{
    return std::error_code(number, std::generic_category());
}

std::string CannotRead(const std::string& path, const std::string& reason)
{
    return "cannot read " + quoted_text::Quoted(path) + ": " + reason;
}

std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t kMegabyte = 1024 * 1024;
    if (bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

bool ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error)
{
    const std::filesystem::path file = PathOf(path);
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(file, statusError);
    if (status.type() == std::filesystem::file_type::not_found) {
        error = CannotRead(path, Reason(LibraryError(ENOENT)));
        return false;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        error = CannotRead(path, Reason(LibraryError(EISDIR)));
        return false;
    }
    errno = 0;  // the C library's open sets it when it fails
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        error = CannotRead(path, Reason(statusError ? statusError : LibraryError(errno)));
        return false;
    }
    // In pieces up to one byte past the bound: a file that reaches it is too large,
    // however much more it would give.
    constexpr std::size_t kPieceBytes = 64 * 1024;
    std::string read;
    while (in && read.size() <= maxBytes) {
        const std::size_t at = read.size();
        read.resize(at + std::min(kPieceBytes, maxBytes + 1 - at));
        in.read(read.data() + at, static_cast<std::streamsize>(read.size() - at));
        read.resize(at + static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        error = CannotRead(path, Reason(LibraryError(errno)));
        return false;
    }
    if (read.size() > maxBytes) {
        error = quoted_text::Quoted(path) + " is larger than " + SizeText(maxBytes);
        return false;
    }
    text = std::move(read);
    return true;
}

}  // namespace chncalendar::calendar::text_file
