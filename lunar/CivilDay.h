#pragma once
// The few Gregorian facts the lunar tables need: whether a triple is a date, and its
// day number (days since 1899-12-30, the day count TDateTime uses). Proleptic
// Gregorian, astronomical years. Header-only so the table generator shares it.

namespace lunar::civil {

constexpr bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int MonthLength(int year, int month) {
    constexpr int kLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kLength[month] + (month == 2 && IsLeap(year) ? 1 : 0);
}

constexpr bool IsDate(int year, int month, int day) { return day >= 1 && day <= MonthLength(year, month); }

// Years before -4000 are outside what the lunar tables cover; callers check the
// range first. Counting from 1 January of year -3999, a year that starts a 400-year
// cycle, keeps every quotient non-negative.
constexpr int kYearShift = 3999;
constexpr int kDaysBeforeEpoch = 2154563;  // -3999-01-01 .. 1899-12-30

constexpr int DayNumber(int year, int month, int day) {
    constexpr int kDaysBeforeMonth[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int fullYears = year + kYearShift;  // years elapsed since -3999 began
    const int daysBeforeYear = 365 * fullYears + fullYears / 4 - fullYears / 100 + fullYears / 400;
    const int leapDay = month > 2 && IsLeap(year) ? 1 : 0;
    return daysBeforeYear + kDaysBeforeMonth[month] + leapDay + day - 1 - kDaysBeforeEpoch;
}

static_assert(DayNumber(1899, 12, 30) == 0);
static_assert(DayNumber(2000, 1, 1) == 36526);
static_assert(DayNumber(1900, 3, 1) == 61);
static_assert(DayNumber(-849, 1, 1) - DayNumber(-850, 12, 31) == 1);

}  // namespace lunar::civil
