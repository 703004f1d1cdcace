// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/OutputBuffer.h"

#include <cstdio>

#include "cli/Subcommand.h"
#include "platform/OperatingSystem.h"

namespace chncalendar::cli {

char* OutputBuffer::Reserve(std::size_t bytes) {
    if (kCapacity - used_ < bytes) Flush();
    return block_ + used_;
}

void OutputBuffer::Flush() {
    if (used_ != 0 && !platform::WriteStandardStream(stdout, std::string_view(block_, used_))) failed_ = true;
    used_ = 0;
}

int OutputBuffer::Finish() {
    Flush();
    if (failed_) {
        platform::WriteStandardStream(stderr, "chncal: cannot write the output\n");
        return kExitWriteFailed;
    }
    return WriteOutput({});
}

}  // namespace chncalendar::cli
