#include "cli/OutputBuffer.h"

#include <cstdio>
#include <cstring>

#include "cli/Subcommand.h"

namespace chncal {

char* OutputBuffer::Reserve(std::size_t bytes) {
    if (kCapacity - used_ < bytes) Flush();
    return block_ + used_;
}

void OutputBuffer::Append(std::string_view text) {
    while (!text.empty()) {
        char* out = Reserve(text.size());
        const std::size_t room = kCapacity - used_;
        const std::size_t part = text.size() < room ? text.size() : room;
        std::memcpy(out, text.data(), part);
        Commit(out + part);
        text.remove_prefix(part);
    }
}

void OutputBuffer::Flush() {
    if (used_ != 0 && std::fwrite(block_, 1, used_, stdout) != used_) failed_ = true;
    used_ = 0;
}

int OutputBuffer::Finish() {
    Flush();
    if (failed_) {
        std::fputs("chncal: cannot write the output\n", stderr);
        return kExitWriteFailed;
    }
    return WriteOutput({});
}

}  // namespace chncal
