// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/DateRoutines.h"

#include "platform/OperatingSystem.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "lunar/CivilDateText.h"
#include "lunar/CivilDay.h"

namespace lunar = chncalendar::lunar;
using chncalendar::platform::LocalTime;

namespace {

// Serial days representable as an exact integer in a double.
constexpr double kMaxExactSerial = 9007199254740992.0;  // 2^53

// Serial day of a date value: its integer part, or false when there is none.
bool SerialDayOf(TDateTime date, std::int64_t& serialDay) {
    if (!(std::fabs(date) < kMaxExactSerial)) return false;  // NaN, infinities, huge
    serialDay = static_cast<std::int64_t>(date);              // truncates toward zero
    return true;
}

}  // namespace

int DaysInAMonth(int year, int month) { return lunar::civil::MonthLength(year, month); }

bool IsValidDate(int year, int month, int day) { return lunar::civil::IsDate(year, month, day); }

std::int64_t SerialDayFromCivil(int year, int month, int day) { return lunar::civil::DaysFromCivil(year, month, day); }

bool CivilFromSerialDay(std::int64_t serialDay, int& year, int& month, int& day) {
    if (serialDay < lunar::civil::kFirstDay || serialDay > lunar::civil::kLastDay) return false;
    const lunar::civil::Date date = lunar::civil::CivilFromDays(serialDay);
    year = date.year;
    month = date.month;
    day = date.day;
    return true;
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (!IsValidDate(year, month, day)) return false;
    out = static_cast<TDateTime>(SerialDayFromCivil(year, month, day));
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError("Invalid argument to date encode: " + std::to_string(year) + "-" +
                            std::to_string(month) + "-" + std::to_string(day));
    return result;
}

bool TryDecodeDate(TDateTime date, int& year, int& month, int& day) {
    std::int64_t serialDay = 0;
    if (SerialDayOf(date, serialDay) && CivilFromSerialDay(serialDay, year, month, day)) return true;
    year = month = day = 0;
    return false;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) { TryDecodeDate(date, year, month, day); }

int DayOfWeek(TDateTime date) {
    std::int64_t serialDay = 0;
    if (!SerialDayOf(date, serialDay)) return 0;
    return lunar::civil::WeekdayOfDayNumber(serialDay) + 1;
}

int WeekOfTheYear(TDateTime date) {
    std::int64_t serialDay = 0;
    if (!SerialDayOf(date, serialDay)) return 0;
    // The week's Thursday, which decides its year, must have an int year too.
    const std::int64_t thursday = serialDay - (lunar::civil::WeekdayOfDayNumber(serialDay) + 6) % 7 + 3;
    if (thursday < lunar::civil::kFirstDay || thursday > lunar::civil::kLastDay) return 0;
    return lunar::civil::WeekOfYear(lunar::civil::Calendar::Gregorian, serialDay).week;
}

TDateTime Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const std::tm local = LocalTime(seconds);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const double secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0;
    return static_cast<TDateTime>(SerialDayFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)) +
           secondsOfDay / 86400.0;
}

std::string FormatYYYYMMDD(TDateTime date) {
    int year = 0, month = 0, day = 0;
    if (!TryDecodeDate(date, year, month, day)) return {};
    return lunar::civil::DateText({year, month, day});
}

namespace {

// Brings an integral-valued double into the int64 range: NaN to 0, the rest clamped.
std::int64_t ClampToInt64(double integral) {
    if (std::isnan(integral)) return 0;
    if (integral >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (integral < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(integral);
}

}  // namespace

std::int64_t Round(double x) {
    // Ties to even without depending on the floating-point rounding mode.
    double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return ClampToInt64(whole);
}

std::int64_t Trunc(double x) { return ClampToInt64(std::trunc(x)); }
