// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The cost of the date facts: TChnCal's SetDate over consecutive days and one
// month's refill (the selected day, then every day of the month, on one TChnCal), the
// numeric facts of the same days (FactsOfDay, which the month model and every view
// read), and a whole month page of the model.
#include <benchmark/benchmark.h>

#include "calendar/ChnCalendarUse.h"
#include "calendar/DayFacts.h"
#include "calendar/MonthModel.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

void BM_SetDateConsecutiveDays(benchmark::State& state) {
    const TDateTime first = EncodeDate(1900, 1, 1);
    const TDateTime last = EncodeDate(2100, 12, 31);
    TChnCal cal;
    TDateTime date = first;
    for (auto _ : state) {
        cal.SetDate(date);
        benchmark::DoNotOptimize(cal.FLunarDayText.data());
        date = date < last ? date + 1 : first;
    }
}
BENCHMARK(BM_SetDateConsecutiveDays);

void BM_MonthRefill(benchmark::State& state) {
    TChnCal cal;
    int year = 1900, month = 1;
    for (auto _ : state) {
        cal.SetDate(EncodeDate(year, month, 15));  // the selected day
        const int days = DaysInAMonth(year, month);
        for (int day = 1; day <= days; ++day) {
            cal.SetDate(EncodeDate(year, month, day));
            benchmark::DoNotOptimize(cal.FLunarDayText.data());
        }
        if (++month > 12) {
            month = 1;
            year = year < 2100 ? year + 1 : 1900;
        }
    }
}
BENCHMARK(BM_MonthRefill);

void BM_FactsOfConsecutiveDays(benchmark::State& state)
{
    const std::int64_t first = lunar::civil::DaysFromCivil(1900, 1, 1);
    const std::int64_t last = lunar::civil::DaysFromCivil(2100, 12, 31);
    std::int64_t day = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(day_facts::FactsOfDay(day));
        day = day < last ? day + 1 : first;
    }
}
BENCHMARK(BM_FactsOfConsecutiveDays);

// The same days as BM_MonthRefill: the selected day, then every day of the month.
void BM_MonthOfFacts(benchmark::State& state)
{
    int year = 1900, month = 1;
    for (auto _ : state) {
        const lunar::civil::MonthDays days = lunar::civil::DaysOfMonth(lunar::civil::Calendar::Gregorian, year, month);
        benchmark::DoNotOptimize(day_facts::FactsOfDay(days.first + 14));
        for (int day = 0; day < days.length; ++day) benchmark::DoNotOptimize(day_facts::FactsOfDay(days.first + day));
        if (++month > 12) {
            month = 1;
            year = year < 2100 ? year + 1 : 1900;
        }
    }
}
BENCHMARK(BM_MonthOfFacts);

// A month page as the views take it: 42 days with their texts and the title.
void BM_BuildMonth(benchmark::State& state)
{
    month_model::MonthRequest request;
    request.year = 1900;
    request.month = 1;
    request.selectedDay = 15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(month_model::BuildMonth(request));
        if (++request.month > 12) {
            request.month = 1;
            request.year = request.year < 2100 ? request.year + 1 : 1900;
        }
    }
}
BENCHMARK(BM_BuildMonth);

}  // namespace

BENCHMARK_MAIN();
