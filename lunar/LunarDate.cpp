#include "lunar/LunarDate.h"

#include "lunar/CivilDay.h"
#include "lunar/LunarMonthTable.h"

namespace lunar {

namespace {

using namespace table;

int StartOfYear(int index) { return YearStart(kLunarYearWords[index], index, kLunarTableBaseDay); }

// Table year holding `dayNumber`: a guess from the mean year length, then at most a
// step or two to the right neighbour (year starts stray from the mean by weeks).
int YearIndexOf(int dayNumber) {
    int index = static_cast<int>(static_cast<std::int64_t>(dayNumber - kLunarTableBaseDay) * 400 / 146097);
    if (index >= kLunarYearCount) index = kLunarYearCount - 1;
    while (index > 0 && StartOfYear(index) > dayNumber) --index;
    while (index + 1 < kLunarYearCount && StartOfYear(index + 1) <= dayNumber) ++index;
    return index;
}

// Position of the month holding the day `dayOfYear` (0-based) of a year. Months are at
// least 29 days long, so dayOfYear / 30 never overshoots and the loop steps at most twice.
int MonthPositionOf(std::uint32_t word, int dayOfYear) {
    int position = dayOfYear / 30;
    while (position + 1 < kMaxPositions && MonthOffset(word, position + 1) <= dayOfYear) ++position;
    return position;
}

}  // namespace

bool GregorianToLunar(int year, int month, int day, LunarDate& out) {
    if (year < kFirstYear || year > kLastYear || !civil::IsDate(year, month, day)) return false;
    const int dayNumber = civil::DayNumber(year, month, day);
    const int index = YearIndexOf(dayNumber);
    const std::uint32_t word = kLunarYearWords[index];
    const int dayOfYear = dayNumber - StartOfYear(index);
    const int position = MonthPositionOf(word, dayOfYear);
    const MonthName name = MonthAt(word, position);
    out.year = kLunarTableFirstLabel + index;
    out.month = name.number;
    out.day = dayOfYear - MonthOffset(word, position) + 1;
    out.leap = name.leap;
    return true;
}

}  // namespace lunar
