// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Civil dates and day numbers: the one place that turns a (year, month, day) into a
// count of days and back. After H. Hinnant ("chrono-Compatible Low-Level Date
// Algorithms"): the year is counted from 1 March, so a leap day ends it, and split
// into cycles (400 Gregorian or 4 Julian years); small exact integer arithmetic, no
// month tables, so a lookup with cold caches touches no table lines besides the
// calendar's own. Header-only and constexpr so the table generators share it.
//
// Day numbers count days since 1899-12-30 (day 0 of TDateTime; a Julian day number
// less 2415019). Years are astronomical: 0 is 1 BC, -1 is 2 BC.
//
// Gregorian and Julian dates, and the historical reckoning that joins them at the
// reform of 1582 (Calendar below).
//
// Range: every int year, month 1..12 and day 1..31 gives its day number; every day
// number of kFirstDay..kLastDay (the days of the Gregorian years of int) gives its date.
#include <cstdint>
#include <limits>

namespace chncalendar::lunar::civil {

struct Date {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend constexpr bool operator==(const Date&, const Date&) = default;
};

constexpr bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
constexpr bool IsJulianLeap(int year) { return year % 4 == 0; }

// 31 for January, March, May, July, August, October, December; 30 for the others;
// February by the calendar's leap rule, asked only for February; 0 for a month
// outside 1..12.
template <bool (*isLeap)(int)>
constexpr int MonthLengthBy(int year, int month) {
    if (month < 1 || month > 12) return 0;
    if (month == 2) return isLeap(year) ? 29 : 28;
    return 30 + ((month ^ (month >> 3)) & 1);
}
constexpr int MonthLength(int year, int month) { return MonthLengthBy<IsLeap>(year, month); }
constexpr int JulianMonthLength(int year, int month) { return MonthLengthBy<IsJulianLeap>(year, month); }

constexpr bool IsDate(int year, int month, int day) { return day >= 1 && day <= MonthLength(year, month); }

namespace detail {

// The year counted from 1 March that holds `month` of `year`.
constexpr std::int64_t MarchYear(int year, int month) { return std::int64_t{year} - (month <= 2 ? 1 : 0); }

// Day of the March year (1 March = 0) of `day` of `month`: months from March (0)
// start on day (153 m + 2) / 5.
constexpr std::int64_t DayOfMarchYear(int month, int day) {
    const auto marchMonth = static_cast<std::uint32_t>(month > 2 ? month - 3 : month + 9);
    return (153 * marchMonth + 2) / 5 + std::int64_t{day} - 1;
}

// The date of day `dayOfYear` (0..365) of March year `marchYear`.
constexpr Date FromMarchYear(std::int64_t marchYear, int dayOfYear) {
    const int marchMonth = (5 * dayOfYear + 2) / 153;  // 0 = March .. 11 = February
    const int month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    return {static_cast<int>(marchYear + (month <= 2 ? 1 : 0)), month, dayOfYear - (153 * marchMonth + 2) / 5 + 1};
}

// Both calendars count from 1 March of year -kShift_years, a whole number of 400-year
// cycles before any int year, so that every quotient is of a non-negative number:
// unsigned division by a constant, no rounding toward zero to correct.
constexpr std::int64_t kShift_years = std::int64_t{400} * 5368710;  // > 2^31
constexpr std::int64_t kGregorianCycle_days = 146097;  // 400 years
constexpr std::int64_t kJulianCycle_days = 1461;       // 4 years
// From 1 March of year -kShift_years to 1899-12-30; Julian 0000-03-01 is two days
// before the Gregorian one.
constexpr std::int64_t kGregorianShiftToEpoch_days = kShift_years / 400 * kGregorianCycle_days + 693899;
constexpr std::int64_t kJulianShiftToEpoch_days = kShift_years / 4 * kJulianCycle_days + 693901;

constexpr std::uint64_t ShiftedMarchYear(int year, int month) {
    return static_cast<std::uint64_t>(MarchYear(year, month) + kShift_years);
}

}  // namespace detail

// The day number of a Gregorian date (proleptic before 1582-10-15).
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    using namespace detail;
    const std::uint64_t y = ShiftedMarchYear(year, month);
    const auto days = static_cast<std::int64_t>(365 * y + y / 4 - y / 100 + y / 400);
    return days + DayOfMarchYear(month, day) - kGregorianShiftToEpoch_days;
}

// The Gregorian date of day number `days` of kFirstDay..kLastDay.
constexpr Date CivilFromDays(std::int64_t days) {
    using namespace detail;
    const auto z = static_cast<std::uint64_t>(days + kGregorianShiftToEpoch_days);
    const std::uint64_t cycle = z / kGregorianCycle_days;
    const std::uint64_t dayOfCycle = z % kGregorianCycle_days;  // 0..146096
    const std::uint64_t yearOfCycle =
        (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;  // 0..399
    const auto dayOfYear = static_cast<int>(dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100));
    return FromMarchYear(static_cast<std::int64_t>(cycle * 400 + yearOfCycle) - kShift_years, dayOfYear);
}

// The day number of a Julian date: a leap year every fourth year, for every year.
constexpr std::int64_t DaysFromJulian(int year, int month, int day) {
    using namespace detail;
    const std::uint64_t y = ShiftedMarchYear(year, month);
    const auto days = static_cast<std::int64_t>(365 * y + y / 4);
    return days + DayOfMarchYear(month, day) - kJulianShiftToEpoch_days;
}

// The Julian date of day number `days` of kFirstDay..kLastDay.
constexpr Date JulianFromDays(std::int64_t days) {
    using namespace detail;
    const auto z = static_cast<std::uint64_t>(days + kJulianShiftToEpoch_days);
    const std::uint64_t cycle = z / kJulianCycle_days;
    const std::uint64_t dayOfCycle = z % kJulianCycle_days;            // 0..1460
    const std::uint64_t yearOfCycle = (dayOfCycle - dayOfCycle / 1460) / 365;  // 0..3
    const auto dayOfYear = static_cast<int>(dayOfCycle - 365 * yearOfCycle);
    return FromMarchYear(static_cast<std::int64_t>(cycle * 4 + yearOfCycle) - kShift_years, dayOfYear);
}

// The day numbers whose dates have int years in both calendars (the Julian years of
// these days lie closer to 0 than the Gregorian ones).
constexpr std::int64_t kFirstDay = DaysFromCivil(std::numeric_limits<int>::min(), 1, 1);
constexpr std::int64_t kLastDay = DaysFromCivil(std::numeric_limits<int>::max(), 12, 31);

// Day of the year (0 = 1 January) of a Gregorian date, and back.
constexpr int DayOfYear(int year, int month, int day) {
    const int daysToMarch = 59 + (IsLeap(year) ? 1 : 0);
    return month <= 2 ? 31 * (month - 1) + day - 1 : daysToMarch + static_cast<int>(detail::DayOfMarchYear(month, day));
}
constexpr Date FromDayOfYear(int year, int dayOfYear) {
    const int daysToMarch = 59 + (IsLeap(year) ? 1 : 0);
    if (dayOfYear >= daysToMarch) return detail::FromMarchYear(year, dayOfYear - daysToMarch);
    return dayOfYear < 31 ? Date{year, 1, dayOfYear + 1} : Date{year, 2, dayOfYear - 30};
}

// 0 Sunday .. 6 Saturday of any day number (day 0, 1899-12-30, was a Saturday).
constexpr int WeekdayOfDayNumber(std::int64_t days) { return static_cast<int>(((days % 7) + 13) % 7); }

// The day after `date` in a month of `monthLength` days.
constexpr Date NextDay(Date date, int monthLength) {
    if (date.day < monthLength) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}
constexpr Date NextDay(Date date) { return NextDay(date, MonthLength(date.year, date.month)); }

// How a day's (year, month, day) is written.
enum class Calendar {
    Gregorian,   // proleptic Gregorian for every year: the day numbers' own reckoning
    Julian,      // Julian for every year
    Historical,  // as history books write dates: Julian up to 1582-10-04, Gregorian from
                 // 1582-10-15, the next day; the ten labels between were never used
};

constexpr Date kLastJulianDate{1582, 10, 4};
constexpr Date kFirstGregorianDate{1582, 10, 15};
constexpr std::int64_t kFirstGregorianDay = DaysFromCivil(1582, 10, 15);

namespace detail {

constexpr bool Before(Date a, Date b) {
    if (a.year != b.year) return a.year < b.year;
    return a.month != b.month ? a.month < b.month : a.day < b.day;
}

// The calendar whose rules write (year, month, ...): the historical reckoning takes
// October 1582 by its Gregorian end, so the month's last label is 31.
constexpr Calendar RulesOf(Calendar calendar, int year, int month) {
    if (calendar != Calendar::Historical) return calendar;
    return Before({year, month, 1}, {1582, 10, 1}) ? Calendar::Julian : Calendar::Gregorian;
}

}  // namespace detail

// True for 1582-10-05 .. 1582-10-14, the labels the historical reckoning skips.
constexpr bool IsReformGap(Date date) {
    return detail::Before(kLastJulianDate, date) && detail::Before(date, kFirstGregorianDate);
}

// The last day (label) of a month: 31 for October 1582 in the historical reckoning too.
constexpr int LastDayOfMonth(Calendar calendar, int year, int month) {
    return detail::RulesOf(calendar, year, month) == Calendar::Julian ? JulianMonthLength(year, month)
                                                                     : MonthLength(year, month);
}

constexpr bool IsDate(Calendar calendar, Date date) {
    const bool labelled = date.day >= 1 && date.day <= LastDayOfMonth(calendar, date.year, date.month);
    return labelled && !(calendar == Calendar::Historical && IsReformGap(date));
}

// The day number of a date of `calendar` (IsDate).
constexpr std::int64_t DaysFromDate(Calendar calendar, Date date) {
    const bool julian = calendar == Calendar::Julian ||
                        (calendar == Calendar::Historical && detail::Before(date, kFirstGregorianDate));
    return julian ? DaysFromJulian(date.year, date.month, date.day) : DaysFromCivil(date.year, date.month, date.day);
}

// True when `calendar` writes day number `days` as a Julian date.
constexpr bool WritesJulian(Calendar calendar, std::int64_t days) {
    return calendar == Calendar::Julian || (calendar == Calendar::Historical && days < kFirstGregorianDay);
}

// The date of day number `days` (kFirstDay..kLastDay) in `calendar`.
constexpr Date DateFromDays(Calendar calendar, std::int64_t days) {
    return WritesJulian(calendar, days) ? JulianFromDays(days) : CivilFromDays(days);
}

constexpr Date NextDay(Calendar calendar, Date date) {
    if (calendar == Calendar::Historical && date == kLastJulianDate) return kFirstGregorianDate;
    return NextDay(date, LastDayOfMonth(calendar, date.year, date.month));
}

// The week of the year of day number `days` as `calendar` writes it: the week (Monday
// to Sunday) belongs to the year its Thursday is written in, and week 1 is the one
// that holds that year's first Thursday. For the Gregorian calendar this is the ISO
// 8601 week; a week that the historical reckoning writes in Julian dates counts by the
// Julian year, so its number goes with the dates shown beside it. For a day whose
// Thursday lies within kFirstDay..kLastDay.
struct YearWeek {
    int year = 0;
    int week = 0;  // 1..53
    friend constexpr bool operator==(const YearWeek&, const YearWeek&) = default;
};

constexpr YearWeek WeekOfYear(Calendar calendar, std::int64_t days)
{
    const std::int64_t thursday = days - (WeekdayOfDayNumber(days) + 6) % 7 + 3;
    const int year = DateFromDays(calendar, thursday).year;
    const std::int64_t firstOfYear = DaysFromDate(calendar, {year, 1, 1});
    return {year, static_cast<int>((thursday - firstOfYear) / 7 + 1)};
}

// A month as a calendar page lays it out: `length` days with the consecutive day
// numbers first .. first + length - 1 (so weekdays run on); the labels are those of
// DateFromDays. In the historical reckoning October 1582 has 21 days, 1-4 and 15-31.
struct MonthDays {
    std::int64_t first = 0;
    int length = 0;
};

constexpr MonthDays DaysOfMonth(Calendar calendar, int year, int month) {
    const std::int64_t first = DaysFromDate(calendar, {year, month, 1});
    const std::int64_t last = DaysFromDate(calendar, {year, month, LastDayOfMonth(calendar, year, month)});
    return {first, static_cast<int>(last - first + 1)};
}

static_assert(WeekdayOfDayNumber(0) == 6 && WeekdayOfDayNumber(1) == 0 && WeekdayOfDayNumber(-1) == 5);
static_assert(DaysFromCivil(1899, 12, 30) == 0);
static_assert(DaysFromCivil(2000, 1, 1) == 36526);
static_assert(DaysFromCivil(1900, 3, 1) == 61);
static_assert(DaysFromCivil(-849, 1, 1) == -1004050);
static_assert(DaysFromJulian(1582, 10, 4) == DaysFromCivil(1582, 10, 14));
static_assert(DaysFromJulian(-4712, 1, 1) == -2415019);  // Julian day 0
static_assert(DaysFromJulian(1, 1, 1) == DaysFromCivil(0, 12, 30));
static_assert(CivilFromDays(-1004050) == Date{-849, 1, 1} && CivilFromDays(kLastDay) == Date{2147483647, 12, 31});
static_assert(JulianFromDays(DaysFromCivil(1582, 10, 14)) == Date{1582, 10, 4});
static_assert(JulianFromDays(DaysFromJulian(-1, 2, 29)) == Date{-1, 3, 1} &&
              JulianFromDays(DaysFromJulian(-4, 2, 29)) == Date{-4, 2, 29});
static_assert(DayOfYear(2024, 3, 1) == 60 && DayOfYear(2023, 12, 31) == 364 && DayOfYear(2023, 2, 28) == 58 &&
              FromDayOfYear(2024, 365) == Date{2024, 12, 31} && FromDayOfYear(2023, 59) == Date{2023, 3, 1} &&
              FromDayOfYear(2024, 59) == Date{2024, 2, 29} && FromDayOfYear(2023, 31) == Date{2023, 2, 1});
static_assert(DaysOfMonth(Calendar::Historical, 1582, 10).length == 21 &&
              DaysOfMonth(Calendar::Historical, 1582, 9).length == 30 &&
              DaysOfMonth(Calendar::Historical, 1500, 2).length == 29 &&
              DaysOfMonth(Calendar::Gregorian, 1500, 2).length == 28);
static_assert(WeekOfYear(Calendar::Gregorian, DaysFromCivil(2021, 1, 3)) == YearWeek{2020, 53} &&
              WeekOfYear(Calendar::Gregorian, DaysFromCivil(2027, 1, 4)) == YearWeek{2027, 1} &&
              WeekOfYear(Calendar::Gregorian, DaysFromCivil(2026, 12, 28)) == YearWeek{2026, 53} &&
              WeekOfYear(Calendar::Julian, DaysFromJulian(1500, 1, 1)) == YearWeek{1500, 1} &&
              WeekOfYear(Calendar::Gregorian, DaysFromJulian(1500, 1, 1)) == YearWeek{1500, 2});
static_assert(MonthLength(2024, 2) == 29 && MonthLength(1900, 2) == 28 && MonthLength(2023, 8) == 31 &&
              MonthLength(2023, 9) == 30 && MonthLength(2023, 12) == 31 && MonthLength(2023, 11) == 30 &&
              JulianMonthLength(1900, 2) == 29);

}  // namespace chncalendar::lunar::civil
