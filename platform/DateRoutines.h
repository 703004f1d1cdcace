#pragma once
// TDateTime and the date routines: days since 1899-12-30 as a double, on the
// proleptic Gregorian calendar for every year (years <= 0 astronomical: 0 is 1 BC).
// As in the form framework, the integer part (truncated toward zero) is the day and
// the fraction's absolute value the time of day.
#include <cstdint>
#include <stdexcept>
#include <string>

using TDateTime = double;

// Raised by EncodeDate for a triple that is no date.
struct EConvertError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);            // 0 for a month outside 1..12
bool IsValidDate(int year, int month, int day);

// The date at midnight; EncodeDate throws EConvertError for an invalid triple.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);

// Splits a date; false (and 0, 0, 0) for NaN, infinities and values too large for
// any representable year.
bool TryDecodeDate(TDateTime date, int& year, int& month, int& day);
void DecodeDate(TDateTime date, int& year, int& month, int& day);

int DayOfWeek(TDateTime date);      // 1 = Sunday .. 7 = Saturday
int WeekOfTheYear(TDateTime date);  // ISO 8601 week number, 1..53
TDateTime Now();                    // local date and time

// "YYYY-MM-DD" (four-digit year; negative years as -YYYY).
std::string FormatYYYYMMDD(TDateTime date);

// Arithmetic conventions: Round to nearest with ties to even, Trunc toward zero,
// Div truncating toward zero.
std::int64_t Round(double x);
std::int64_t Trunc(double x);
constexpr int Div(int a, int b) { return a / b; }
