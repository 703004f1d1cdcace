#include "cli/CalendarDateArgument.h"

#include <algorithm>

#include "cli/DateArgument.h"
#include "lunar/LunarDate.h"

namespace chncal {

namespace {

// The date of a parsed argument, when its year is one the calendar covers.
bool ToCalendarDate(const DateArgument& parsed, TDateTime& date, std::string& error) {
    if (parsed.year < lunar::kFirstYear || parsed.year > lunar::kLastYear) {
        error = "the year " + std::to_string(parsed.year) + " is outside the calendar's years " +
                std::to_string(lunar::kFirstYear) + ".." + std::to_string(lunar::kLastYear);
        return false;
    }
    date = EncodeDate(parsed.year, parsed.month, parsed.day);
    return true;
}

// A month has at most one hyphen after the year's sign: YYYY-MM; anything with two
// is read as a date, YYYY-MM-DD.
bool LooksLikeAMonth(std::string_view text) {
    const std::string_view afterSign = text.substr(text.starts_with('-') ? 1 : 0);
    return std::count(afterSign.begin(), afterSign.end(), '-') <= 1;
}

}  // namespace

bool ParseCalendarDate(std::string_view text, TDateTime& date, std::string& error) {
    DateArgument parsed;
    return ParseDateArgument(text, parsed, error) && ToCalendarDate(parsed, date, error);
}

bool ParseCalendarMonth(std::string_view text, TDateTime& date, std::string& error) {
    if (!LooksLikeAMonth(text)) return ParseCalendarDate(text, date, error);
    DateArgument parsed;
    if (!ParseDateArgument(std::string(text) + "-01", parsed, error)) {
        error = "\"" + std::string(text) + "\" is not a month of the form YYYY-MM (2024-02, -0849-03)";
        return false;
    }
    return ToCalendarDate(parsed, date, error);
}

}  // namespace chncal
