// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The moment tables and the seasonal counts as the calendar reads them: a term's moment
// at a random year, the phase on each day of 1901..2100 (a day cell's moon glyph), the
// phases of a month (a calendar page), the whole range (chncal terms and moons), and
// the seasonal counts of each day.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "lunar/CivilDay.h"
#include "lunar/MoonPhases.h"
#include "lunar/SeasonalDays.h"
#include "lunar/SolarTermMoments.h"

using namespace chncalendar;

namespace {

const std::int64_t kFirst1901 = lunar::civil::DaysFromCivil(1901, 1, 1);
const std::int64_t kLast2100 = lunar::civil::DaysFromCivil(2100, 12, 31);
const std::int64_t kFirstDay = lunar::civil::DaysFromCivil(-849, 1, 1);

// One SolarTermMomentOf at a random year and term of -849..2100.
void BM_SolarTermMomentOf_RandomLookup(benchmark::State& state)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> year(-849, 2100), term(0, 23);
    std::vector<std::pair<int, int>> lookups(4096);
    for (auto& lookup : lookups) lookup = {year(random), term(random)};
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [y, t] = lookups[next++ & 4095];
        lunar::SolarTermMoment moment;
        benchmark::DoNotOptimize(lunar::SolarTermMomentOf(y, t, moment));
        benchmark::DoNotOptimize(moment.moment.minutes);
    }
}
BENCHMARK(BM_SolarTermMomentOf_RandomLookup);

// Per day: MoonPhaseOnDay over every day of 1901..2100.
void BM_MoonPhaseOnDay_EveryDay1901To2100(benchmark::State& state)
{
    for (auto _ : state) {
        int found = 0;
        for (std::int64_t day = kFirst1901; day <= kLast2100; ++day) {
            lunar::MoonPhaseMoment phase;
            found += lunar::MoonPhaseOnDay(day, phase);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * (kLast2100 - kFirst1901 + 1));
}
BENCHMARK(BM_MoonPhaseOnDay_EveryDay1901To2100)->Unit(benchmark::kMillisecond);

// The phases of one six-week calendar page, at a random page of -849..2100.
void BM_MoonPhasesBetween_RandomPage(benchmark::State& state)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int64_t> day(kFirstDay, kLast2100 - 42);
    std::vector<std::int64_t> pages(4096);
    for (auto& page : pages) page = day(random);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::int64_t first = pages[next++ & 4095];
        benchmark::DoNotOptimize(lunar::MoonPhasesBetween(first, first + 41).size());
    }
}
BENCHMARK(BM_MoonPhasesBetween_RandomPage);

// Every term and every phase of -849..2100, as chncal terms and chncal moons list them.
void BM_SolarTermMomentsBetween_WholeRange(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(lunar::SolarTermMomentsBetween(kFirstDay, kLast2100).size());
}
BENCHMARK(BM_SolarTermMomentsBetween_WholeRange)->Unit(benchmark::kMillisecond);

void BM_MoonPhasesBetween_WholeRange(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(lunar::MoonPhasesBetween(kFirstDay, kLast2100).size());
}
BENCHMARK(BM_MoonPhasesBetween_WholeRange)->Unit(benchmark::kMillisecond);

// Per day: the five seasonal counts of every day of 1901..2100.
void BM_SeasonalCounts_EveryDay1901To2100(benchmark::State& state)
{
    for (auto _ : state) {
        int sum = 0;
        for (std::int64_t day = kFirst1901; day <= kLast2100; ++day)
            sum += lunar::NineOfDay(day).day + lunar::FuOfDay(day).day + lunar::PentadOfDay(day) +
                lunar::PlumRainOnDay(day) + lunar::SheDayOnDay(day);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (kLast2100 - kFirst1901 + 1));
}
BENCHMARK(BM_SeasonalCounts_EveryDay1901To2100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
