#include "cli/DateArgument.h"

#include <charconv>

#include "platform/DateRoutines.h"

namespace chncal {

// Reads exactly `digits` digits, or at least `digits` when `orMore`, from the front of
// `text`; at most 9 so the value fits an int.
bool TakeNumber(std::string_view& text, std::size_t digits, bool orMore, int& value) {
    std::size_t count = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') ++count;
    if (count < digits || (!orMore && count != digits) || count > 9) return false;
    std::from_chars(text.data(), text.data() + count, value);
    text.remove_prefix(count);
    return true;
}

namespace {

bool TakeHyphen(std::string_view& text) {
    if (text.empty() || text.front() != '-') return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

bool ParseDateArgument(std::string_view text, DateArgument& out, std::string& error) {
    std::string_view rest = text;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative) rest.remove_prefix(1);
    DateArgument date;
    const bool wellFormed = TakeNumber(rest, 4, true, date.year) && TakeHyphen(rest) &&
                            TakeNumber(rest, 2, false, date.month) && TakeHyphen(rest) &&
                            TakeNumber(rest, 2, false, date.day) && rest.empty();
    if (!wellFormed) {
        error = "\"" + std::string(text) + "\" is not a date of the form YYYY-MM-DD (2024-02-10, -0849-03-01)";
        return false;
    }
    if (negative) date.year = -date.year;
    if (!IsValidDate(date.year, date.month, date.day)) {
        error = std::string(text) + " is no day of the calendar";
        return false;
    }
    out = date;
    return true;
}

}  // namespace chncal
