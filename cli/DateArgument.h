#pragma once
// A date on the command line, written as in the reference data: YYYY-MM-DD with at
// least four year digits and a leading '-' for years before 1 (astronomical years:
// 0000 is 1 BC), proleptic Gregorian. 2024-02-10, 0012-12-30, -0849-03-01.
#include <string>
#include <string_view>

namespace chncal {

struct DateArgument {
    int year = 0, month = 0, day = 0;
};

// True and `out` for a well-formed, existing date; otherwise false and `error` says
// why in one line (`out` untouched).
bool ParseDateArgument(std::string_view text, DateArgument& out, std::string& error);

// Reads exactly `digits` digits, or at least `digits` when `orMore`, from the front of
// `text` into `value` and drops them; at most 9 so the value fits an int. For readers
// of other date forms.
bool TakeNumber(std::string_view& text, std::size_t digits, bool orMore, int& value);

}  // namespace chncal
