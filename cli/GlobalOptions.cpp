// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "cli/GlobalOptions.h"

#include <algorithm>

#include "cli/HolidaysOption.h"

namespace chncalendar::cli {

namespace {

// Takes the options in front of the subcommand off the word list and applies them, driven by one
// table that also supplies the help lines. Each row pairs a name with a function that checks and
// applies its value. TakeGlobalOptions fills the GlobalOptions object its caller passes; the rest
// of the program sees that result through Options() only once setOptions has copied it into
// currentOptions.
struct GlobalOption {
    std::string_view name;   // "--julian"
    std::string_view value;  // the value's name in the help ("FILE"), empty for a switch
    std::string_view help;   // one line
    // Applies the option; false and a one-line `error` when its value is unusable.
    bool (*apply)(GlobalOptions&, std::string_view value, std::string& error);
};

// The --holidays row ignores the GlobalOptions object and changes the schedule shared through
// Schedule(), so it takes effect at once, without setOptions.
constexpr GlobalOption kGlobalOptions[] = {
    {"--holidays", "FILE", "official days off of later notices, from FILE (data/holidays_cn.tsv's format)",
     [](GlobalOptions&, std::string_view file, std::string& error) { return AddHolidaysFile(file, error); }},
    {"--events", "FILE", "the personal dates of chncal events in FILE instead of 万年历's store",
     [](GlobalOptions& options, std::string_view file, std::string& error) {
         // An empty name must be refused: an empty eventsFile means 万年历's own store.
         if (file.empty()) error = "--events needs a file name";
         options.eventsFile = file;
         return !file.empty();
     }},
    {"--julian", "", "dates before 1582-10-15 in the Julian calendar, as history books write them",
     [](GlobalOptions& options, std::string_view, std::string&) {
         options.calendar = lunar::civil::Calendar::Historical;
         return true;
     }},
};

GlobalOptions currentOptions;

}  // namespace

bool TakeGlobalOptions(Arguments& words, GlobalOptions& options, std::string& error) {
    while (!words.empty()) {
        // Names match whole words only, so "--events=FILE" matches no row and ends the options.
        const auto option = std::find_if(std::begin(kGlobalOptions), std::end(kGlobalOptions),
                                         [&](const GlobalOption& o) { return o.name == words.front(); });
        if (option == std::end(kGlobalOptions)) return true;
        // A value is the next word whatever it looks like: "--events --julian" takes "--julian" as
        // the file name.
        const std::size_t taken = option->value.empty() ? 1 : 2;
        if (words.size() < taken) {
            error = std::string(option->name) + " needs " + std::string(option->value) + " (chncal " +
                    std::string(option->name) + " " + std::string(option->value) + " SUBCOMMAND ...)";
            return false;
        }
        if (!option->apply(options, taken == 2 ? words[1] : std::string_view{}, error)) return false;
        // Words are dropped only after apply succeeds. When a later option fails, the earlier ones
        // stay applied.
        words = words.subspan(taken);
    }
    // Reached when options used up every word, so success can leave `words` empty.
    return true;
}

std::string GlobalOptionsHelp() {
    std::string text;
    for (const GlobalOption& option : kGlobalOptions) {
        std::string usage(option.name);
        if (!option.value.empty()) usage.append(" ").append(option.value);
        text.append(HelpRow(usage, option.help));
    }
    return text;
}

// Holds the defaults (Gregorian, no events file) until setOptions is called.
const GlobalOptions& Options() { return currentOptions; }
void setOptions(const GlobalOptions& options)
{
    currentOptions = options;
}

}  // namespace chncalendar::cli
