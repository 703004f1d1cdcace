// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The almanac of days: every day of 1901..2100 in order (as chncal almanac walks them),
// random days of the whole range, and the almanac from indices a caller already has;
// beside it, as the yardstick, the lunar date and term of the same days.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "lunar/Almanac.h"
#include "lunar/CalendarRange.h"
#include "lunar/CivilDay.h"
#include "lunar/LunarDate.h"
#include "lunar/SolarTerms.h"

using namespace chncalendar;

namespace {

namespace almanac = lunar::almanac;
using lunar::civil::DaysFromCivil;

const std::int64_t kFirst1901 = DaysFromCivil(1901, 1, 1), kLast2100 = DaysFromCivil(2100, 12, 31);

void PerDay(benchmark::State& state, std::int64_t days)
{
    state.counters["time_per_day"] = benchmark::Counter(
        static_cast<double>(days), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

int Digest(const almanac::DayAlmanac& day)
{
    return day.officer + day.dutyGod + day.lodge + day.monthTableRow + day.auspiciousHours;
}

void BM_AlmanacEveryDay1901To2100InOrder(benchmark::State& state)
{
    for (auto _ : state) {
        int sum = 0;
        for (std::int64_t day = kFirst1901; day <= kLast2100; ++day) {
            almanac::DayAlmanac out;
            almanac::AlmanacOfDay(day, out);
            sum += Digest(out);
        }
        benchmark::DoNotOptimize(sum);
    }
    PerDay(state, kLast2100 - kFirst1901 + 1);
}
BENCHMARK(BM_AlmanacEveryDay1901To2100InOrder)->Unit(benchmark::kMillisecond);

// The yardstick: what chncal days computes for each day, its lunar date and term.
void BM_LunarDateAndTermEveryDay1901To2100InOrder(benchmark::State& state)
{
    for (auto _ : state) {
        int sum = 0;
        for (std::int64_t day = kFirst1901; day <= kLast2100; ++day) {
            const lunar::civil::Date date = lunar::civil::CivilFromDays(day);
            lunar::LunarDate lunarDate;
            lunar::GregorianToLunar(date.year, date.month, date.day, lunarDate);
            sum += lunarDate.day + lunar::SolarTermOnDay(date.year, date.month, date.day);
        }
        benchmark::DoNotOptimize(sum);
    }
    PerDay(state, kLast2100 - kFirst1901 + 1);
}
BENCHMARK(BM_LunarDateAndTermEveryDay1901To2100InOrder)->Unit(benchmark::kMillisecond);

// Days of the whole range in random order: each day a year's terms of its own.
void BM_AlmanacRandomDays(benchmark::State& state)
{
    std::vector<std::int64_t> days(1 << 16);
    std::mt19937_64 random(20240210);
    std::uniform_int_distribution<std::int64_t> pick(DaysFromCivil(lunar::kFirstYear, 1, 1),
                                                     DaysFromCivil(lunar::kLastYear, 12, 31));
    for (std::int64_t& day : days) day = pick(random);
    std::size_t i = 0;
    for (auto _ : state) {
        almanac::DayAlmanac out;
        almanac::AlmanacOfDay(days[i], out);
        benchmark::DoNotOptimize(out);
        i = (i + 1) & (days.size() - 1);
    }
}
BENCHMARK(BM_AlmanacRandomDays);

// The almanac from the day's numbers (what a caller holding the day's facts pays).
void BM_AlmanacFromIndices(benchmark::State& state)
{
    std::int64_t day = kFirst1901;
    int stemBranch = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(almanac::AlmanacOf(day, 40, stemBranch % 60, stemBranch));
        ++day;
        stemBranch = (stemBranch + 1) % 60;
    }
}
BENCHMARK(BM_AlmanacFromIndices);

}  // namespace

BENCHMARK_MAIN();
