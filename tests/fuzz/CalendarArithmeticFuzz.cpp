// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The date routines and the calendar arithmetic with any numbers: every call returns,
// and the answers keep to their ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "lunar/Constellation.h"
#include "lunar/LunarDate.h"
#include "lunar/Names.h"
#include "lunar/SolarTerms.h"
#include "lunar/StemsBranches.h"
#include "platform/DateRoutines.h"
#include "FuzzInput.h"

using namespace chncalendar;

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

bool InCycle(int index) { return index >= 0 && index < 60; }

void DateRoutines(double date) {
    int year = 0, month = 0, day = 0;
    if (TryDecodeDate(date, year, month, day)) {
        Require(IsValidDate(year, month, day));
        Require(EncodeDate(year, month, day) == static_cast<double>(Trunc(date)));
        Require(DayOfWeek(date) >= 1 && DayOfWeek(date) <= 7);
        const int week = WeekOfTheYear(date);
        Require(week == 0 || (week >= 1 && week <= 53));  // 0 only where the week leaves the int years
        Require(!FormatYYYYMMDD(date).empty());
    } else {
        Require(year == 0 && month == 0 && day == 0 && FormatYYYYMMDD(date).empty());
    }
    Round(date);
    Trunc(date);
}

void Arithmetic(int year, int month, int day, int other) {
    lunar::LunarDate lunarDate;
    const bool covered = lunar::GregorianToLunar(year, month, day, lunarDate);
    Require(covered == (IsValidDate(year, month, day) && year >= lunar::kFirstYear && year <= lunar::kLastYear));
    if (covered) Require(lunarDate.month >= 1 && lunarDate.month <= 12 && lunarDate.day >= 1 && lunarDate.day <= 30);
    for (int index : {lunar::YearStemBranchIndex(year, month, day), lunar::MonthStemBranchIndex(year, month, day),
                      lunar::DayStemBranchIndex(year, month, day)})
        Require(covered ? InCycle(index) : index == -1);
    Require(lunar::AnimalIndex(year) >= 0 && lunar::AnimalIndex(year) < 12);
    const int constellation = lunar::ConstellationIndex(month, day);
    Require(constellation >= -1 && constellation < 12);
    int termMonth = 0, termDay = 0;
    lunar::SolarTermDate(year, other, termMonth, termDay);
    lunar::SolarTermOnDay(year, month, day);
    for (int index : {year, month, day, other}) {
        lunar::StemBranchName(index);
        lunar::AnimalName(index);
        lunar::ConstellationName(index);
        lunar::SolarTermName(index);
        lunar::LunarDayText(index);
    }
    TDateTime encoded = 0;
    Require(TryEncodeDate(year, month, day, encoded) == IsValidDate(year, month, day));
    DaysInAMonth(year, month);
    Div(year, other);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DateRoutines(Take<double>(data, size));
    const auto year = Take<std::int32_t>(data, size);
    const auto month = Take<std::int32_t>(data, size);
    const auto day = Take<std::int32_t>(data, size);
    const auto other = Take<std::int32_t>(data, size);
    Arithmetic(year, month, day, other);
    // Small numbers too, where the dates are.
    Arithmetic(year % 4000, month % 16, day % 40, other % 30);
    return 0;
}
