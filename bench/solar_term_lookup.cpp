// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The solar-term table as the calendar reads it: every day of 1901..2100 in order (the
// day-by-day lunar table of chncal), and single lookups at random years and terms.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "lunar/CivilDay.h"
#include "lunar/SolarTerms.h"

using namespace chncalendar;

namespace {

constexpr std::int64_t kDays1901To2100 = 73049;

// Sums `visit(year, month, day)` over every date of 1901..2100, in order.
template <class Visit>
int SumOverEveryDay1901To2100(Visit visit) {
    int sum = 0;
    for (int year = 1901; year <= 2100; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1, length = lunar::civil::MonthLength(year, month); day <= length; ++day)
                sum += visit(year, month, day);
    return sum;
}

// Per day: SolarTermOnDay over every date of 1901..2100.
void BM_SolarTermOnDay_EveryDay1901To2100(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SumOverEveryDay1901To2100(
            [](int year, int month, int day) { return lunar::SolarTermOnDay(year, month, day) >= 0; }));
    state.SetItemsProcessed(state.iterations() * kDays1901To2100);
}
BENCHMARK(BM_SolarTermOnDay_EveryDay1901To2100)->Unit(benchmark::kMillisecond);

// Per day: the two terms of the day's month by SolarTermDate, as the calendar control
// asks them for every cell of a page.
void BM_SolarTermDate_TwoTermsEveryDay1901To2100(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SumOverEveryDay1901To2100([](int year, int month, int day) {
            int found = 0;
            for (const int term : {2 * month - 2, 2 * month - 1}) {
                int term_month = 0, term_day = 0;
                lunar::SolarTermDate(year, term, term_month, term_day);
                found += term_month == month && term_day == day;
            }
            return found;
        }));
    state.SetItemsProcessed(state.iterations() * kDays1901To2100);
}
BENCHMARK(BM_SolarTermDate_TwoTermsEveryDay1901To2100)->Unit(benchmark::kMillisecond);

struct YearTerm {
    int year;
    int term;
};

std::vector<YearTerm> RandomYearTerms() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> year(-849, 2100), term(0, 23);
    std::vector<YearTerm> lookups(4096);
    for (auto& lookup : lookups) lookup = {year(random), term(random)};
    return lookups;
}

// One SolarTermDate at a random year and term: no locality to help it.
void BM_SolarTermDate_RandomLookup(benchmark::State& state) {
    const auto lookups = RandomYearTerms();
    std::size_t next = 0;
    for (auto _ : state) {
        const YearTerm& lookup = lookups[next++ & 4095];
        int month = 0, day = 0;
        benchmark::DoNotOptimize(lunar::SolarTermDate(lookup.year, lookup.term, month, day));
        benchmark::DoNotOptimize(month + day);
    }
}
BENCHMARK(BM_SolarTermDate_RandomLookup);

// One SolarTermOnDay at a random date of -849..2100.
void BM_SolarTermOnDay_RandomLookup(benchmark::State& state) {
    const auto lookups = RandomYearTerms();
    std::size_t next = 0;
    for (auto _ : state) {
        const YearTerm& lookup = lookups[next++ & 4095];
        benchmark::DoNotOptimize(lunar::SolarTermOnDay(lookup.year, lookup.term / 2 + 1, lookup.term % 28 + 1));
    }
}
BENCHMARK(BM_SolarTermOnDay_RandomLookup);

}  // namespace

BENCHMARK_MAIN();
