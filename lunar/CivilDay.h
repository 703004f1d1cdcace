#pragma once
// The few Gregorian facts the lunar tables need: whether a triple is a date, and its
// day number (days since 1899-12-30, the day count TDateTime uses). Proleptic
// Gregorian, astronomical years. Header-only so the table generator shares it.
// Arithmetic rather than month tables: a lookup with cold caches then touches no
// table lines besides the calendar's own.

namespace lunar::civil {

constexpr bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// 31 for January, March, May, July, August, October, December; 30 for the others;
// February by the leap rule; 0 for a month outside 1..12.
constexpr int MonthLength(int year, int month) {
    if (month < 1 || month > 12) return 0;
    if (month == 2) return IsLeap(year) ? 29 : 28;
    return 30 + ((month ^ (month >> 3)) & 1);
}

constexpr bool IsDate(int year, int month, int day) { return day >= 1 && day <= MonthLength(year, month); }

// For years from -3999 on (the lunar range is checked first). The year is counted
// from 1 March, so a leap day ends it, and from -4000, which starts a 400-year cycle,
// so every quotient is non-negative. Months from March (0) start on day (153 m + 2) / 5.
constexpr int kMarchYearShift = 4000;
constexpr int kDaysToEpoch = 2154869;  // 1 March -4000 .. 30 December 1899

constexpr int DayNumber(int year, int month, int day) {
    const bool janOrFeb = month <= 2;
    const unsigned marchYears = static_cast<unsigned>(year + kMarchYearShift - (janOrFeb ? 1 : 0));
    const unsigned marchMonth = static_cast<unsigned>(janOrFeb ? month + 9 : month - 3);
    const unsigned days = 365 * marchYears + marchYears / 4 - marchYears / 100 + marchYears / 400 +
                          (153 * marchMonth + 2) / 5 + static_cast<unsigned>(day) - 1;
    return static_cast<int>(days) - kDaysToEpoch;
}

struct Civil {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The date of a day number, the inverse of DayNumber for the same years. Counted in
// the same March years: 400-year cycles of 146097 days, then the year within the
// cycle from its day with the leap days taken out (one per 1460 days, back one per
// 36524, the cycle's last day), then the month from March as above.
constexpr Civil CivilOfDayNumber(int dayNumber) {
    const unsigned days = static_cast<unsigned>(dayNumber + kDaysToEpoch);
    const unsigned cycle = days / 146097, dayOfCycle = days % 146097;
    const unsigned yearOfCycle = (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
    const unsigned dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
    const unsigned marchMonth = (5 * dayOfYear + 2) / 153;
    const int month = static_cast<int>(marchMonth < 10 ? marchMonth + 3 : marchMonth - 9);
    const int year = static_cast<int>(cycle * 400 + yearOfCycle) - kMarchYearShift + (month <= 2 ? 1 : 0);
    return {year, month, static_cast<int>(dayOfYear - (153 * marchMonth + 2) / 5 + 1)};
}

// 0 Sunday .. 6 Saturday of a day number (any, also beyond DayNumber's years).
constexpr int WeekdayOfDayNumber(long long dayNumber) {
    return static_cast<int>(((dayNumber % 7) + 13) % 7);  // day 0, 1899-12-30, is a Saturday
}

static_assert(WeekdayOfDayNumber(0) == 6 && WeekdayOfDayNumber(1) == 0 && WeekdayOfDayNumber(-1) == 5);
static_assert(DayNumber(1899, 12, 30) == 0);
static_assert(DayNumber(2000, 1, 1) == 36526);
static_assert(DayNumber(1900, 3, 1) == 61);
static_assert(DayNumber(-849, 1, 1) == -1004050);
static_assert(CivilOfDayNumber(36526).year == 2000 && CivilOfDayNumber(36526).month == 1 &&
              CivilOfDayNumber(36526).day == 1);
static_assert(CivilOfDayNumber(DayNumber(-849, 1, 1)).year == -849 && CivilOfDayNumber(DayNumber(2100, 2, 28)).day == 28 &&
              CivilOfDayNumber(DayNumber(2024, 2, 29)).month == 2 && CivilOfDayNumber(DayNumber(2024, 3, 1)).month == 3);
static_assert(MonthLength(2024, 2) == 29 && MonthLength(1900, 2) == 28 && MonthLength(2023, 8) == 31 &&
              MonthLength(2023, 9) == 30 && MonthLength(2023, 12) == 31 && MonthLength(2023, 11) == 30);

}  // namespace lunar::civil
