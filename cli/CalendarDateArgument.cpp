#include "cli/CalendarDateArgument.h"

#include <algorithm>

#include "cli/DateArgument.h"
#include "lunar/LunarDate.h"

namespace chncal {

namespace {

// The date of a parsed argument `text`, when its year is one the calendar covers
// (`range` names them in the argument's form).
bool ToCalendarDate(const DateArgument& parsed, std::string_view text, std::string_view range, TDateTime& date,
                    std::string& error) {
    if (parsed.year < lunar::kFirstYear || parsed.year > lunar::kLastYear) {
        error = std::string(text) + " is outside " + std::string(range);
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
    return ParseDateArgument(text, parsed, error) &&
           ToCalendarDate(parsed, text, "-0849-01-01..2100-12-31", date, error);
}

bool ParseCalendarMonth(std::string_view text, TDateTime& date, std::string& error) {
    if (!LooksLikeAMonth(text)) return ParseCalendarDate(text, date, error);
    DateArgument parsed;
    if (!ParseDateArgument(std::string(text) + "-01", parsed, error)) {
        error = "\"" + std::string(text) + "\" is not a month of the form YYYY-MM (2024-02, -0849-03)";
        return false;
    }
    return ToCalendarDate(parsed, text, "-0849-01..2100-12", date, error);
}

}  // namespace chncal
