#include "cli/HolidaysOption.h"

#include <cstdio>
#include <string>

#include "cli/Subcommand.h"

namespace chncal {

namespace {

constexpr std::string_view kOption = "--holidays";

holidays::HolidaySchedule& MutableSchedule() {
    static holidays::HolidaySchedule schedule;
    return schedule;
}

// A file name within a one-line message: control characters as '?'.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

}  // namespace

const holidays::HolidaySchedule& Schedule() { return MutableSchedule(); }

bool TakeHolidaysOption(std::span<const std::string_view>& words) {
    if (words.empty() || words.front() != kOption) return true;
    if (words.size() < 2 || words[1].empty()) {
        ReportBadInput("", "--holidays needs a file (chncal --holidays FILE SUBCOMMAND ...)");
        return false;
    }
    const std::string path(words[1]);
    std::string error;
    if (!MutableSchedule().AddNoticesFromFile(path, error)) {
        // A line's error names the line; a read error names the file already.
        const bool lineError = error.starts_with("line ");
        ReportBadInput("", "--holidays" + (lineError ? " " + OneLine(path) : std::string()) + ": " + OneLine(error));
        return false;
    }
    words = words.subspan(2);
    return true;
}

void NoteUnknownSchedule(std::string_view subcommand) {
    const std::string line = "chncal " + std::string(subcommand) +
                             ": note: no official schedule is known for some of these dates; "
                             "Monday to Friday counted as working days there\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace chncal
