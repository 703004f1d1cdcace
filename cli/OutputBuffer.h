// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Output written in 64 KB blocks: a subcommand that prints many lines writes them
// into the buffer and never holds the whole output at once.
#include <cstddef>

namespace chncalendar::cli {

class OutputBuffer {
public:
    OutputBuffer() = default;
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Room for at least `bytes` (at most kCapacity) at the returned position; write
    // there and pass the end of what was written to Commit.
    char* Reserve(std::size_t bytes);
    void Commit(char* end) { used_ = static_cast<std::size_t>(end - block_); }

    // Writes what is left; kExitOk, or kExitWriteFailed when stdout failed at any point.
    int Finish();

    static constexpr std::size_t kCapacity = 64 * 1024;

private:
    void Flush();

    char block_[kCapacity];
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace chncalendar::cli
