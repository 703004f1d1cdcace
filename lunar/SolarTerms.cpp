#include "lunar/SolarTerms.h"

#include <cstdint>

#include "lunar/CivilDay.h"
#include "lunar/SolarTermTable.h"

namespace lunar {

namespace {

namespace table = solar_term_table;

// Terms whose day in the calendars actually issued differs from the astronomical day
// (the astronomy puts them one day off); the official tables keep the issued day.
struct IssuedTermDay {
    int year;
    int term;
    int month;
    int day;
};
constexpr IssuedTermDay kIssuedTermDays[] = {
    {1912, 21, 11, 23},  // 小雪
    {1913, 17, 9, 24},   // 秋分
    {1917, 22, 12, 7},   // 大雪
    {1927, 16, 9, 8},    // 白露
    {1928, 11, 6, 21},   // 夏至
};
constexpr int kFirstIssuedYear = 1912;
constexpr int kLastIssuedYear = 1928;

// Days before each month (index 1..12, 13 = the whole year), common and leap years.
constexpr int kDaysBeforeMonth[2][14] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

constexpr int DayOfYear(bool leap, int month, int day) {
    return kDaysBeforeMonth[leap][month] + day - 1;
}

// The day of the year of `term`, the issued calendars' day where they differ.
int TermDayOfYear(int year, int term, std::uint64_t word, bool leap) {
    if (year >= kFirstIssuedYear && year <= kLastIssuedYear) {
        for (const IssuedTermDay& issued : kIssuedTermDays)
            if (issued.year == year && issued.term == term)
                return DayOfYear(leap, issued.month, issued.day);
    }
    return table::TermDayOfYear(word, term);
}

std::uint64_t YearWord(int year) { return table::kYearWords[year - table::kFirstYear]; }

}  // namespace

bool SolarTermDate(int year, int term, int& month, int& day) {
    if (term < 0 || term >= kTermCount || year < table::kFirstYear || year > table::kLastYear)
        return false;
    const bool leap = civil::IsLeap(year);
    const int day_of_year = TermDayOfYear(year, term, YearWord(year), leap);
    int m = 1;
    while (kDaysBeforeMonth[leap][m + 1] <= day_of_year) ++m;
    month = m;
    day = day_of_year - kDaysBeforeMonth[leap][m] + 1;
    return true;
}

int SolarTermOnDay(int year, int month, int day) {
    if (year < table::kFirstYear || year > table::kLastYear || !civil::IsDate(year, month, day))
        return -1;
    const bool leap = civil::IsLeap(year);
    const int day_of_year = DayOfYear(leap, month, day);
    const std::uint64_t word = YearWord(year);
    // A month normally holds terms 2m-2 and 2m-1; look one further either way so that a
    // term a day or two out of its usual month (far from our era) is still found.
    const int first = month * 2 - 3 < 0 ? 0 : month * 2 - 3;
    const int last = month * 2 > kTermCount - 1 ? kTermCount - 1 : month * 2;
    for (int term = first; term <= last; ++term)
        if (TermDayOfYear(year, term, word, leap) == day_of_year) return term;
    return -1;
}

}  // namespace lunar
