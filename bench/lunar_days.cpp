// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The lunar date and solar term of days: every day of 1901..2100 in order, random
// days with warm caches, and single days with the caches emptied first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "lunar/CivilDay.h"
#include "lunar/LunarDate.h"
#include "lunar/SolarTerms.h"

using namespace chncalendar;

namespace {

struct Day {
    int year, month, day;
};

using lunar::civil::MonthLength;

std::vector<Day> DaysOf(int firstYear, int lastYear) {
    std::vector<Day> days;
    for (int y = firstYear; y <= lastYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= MonthLength(y, m); ++d) days.push_back({y, m, d});
    return days;
}

// What a caller of the calendar does for one day: its lunar date and its term.
int LunarDateAndTerm(const Day& day) {
    lunar::LunarDate date;
    lunar::GregorianToLunar(day.year, day.month, day.day, date);
    const int term = lunar::SolarTermOnDay(day.year, day.month, day.day);
    return date.day + date.month + term;
}

void PerDay(benchmark::State& state, std::size_t days) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * days));
    state.counters["time_per_day"] = benchmark::Counter(static_cast<double>(days),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

// Walks every day of 1901-01-01..2100-12-31 in order with `perDay(day, dayIndex)`,
// making the dates on the fly like a caller stepping through a calendar, and reports
// the time per day.
template <class PerDayWork>
void WalkEveryDay1901To2100(benchmark::State& state, PerDayWork perDay) {
    std::size_t days = 0;
    for (auto _ : state) {
        int sum = 0;
        days = 0;
        for (int y = 1901; y <= 2100; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1, n = MonthLength(y, m); d <= n; ++d, ++days) sum += perDay(Day{y, m, d}, days);
        benchmark::DoNotOptimize(sum);
    }
    PerDay(state, days);
}

// As `chncal days` does.
void BM_EveryDay1901To2100InOrder(benchmark::State& state) {
    WalkEveryDay1901To2100(state, [](const Day& day, std::size_t) { return LunarDateAndTerm(day); });
}
BENCHMARK(BM_EveryDay1901To2100InOrder)->Unit(benchmark::kMillisecond);

// The floor to compare with: the same walk reading each day's answer from a packed
// array precomputed for every day (what no table of ours may cost less than).
void BM_PackedAnswersFloor(benchmark::State& state) {
    std::vector<std::uint32_t> answers;
    for (const Day& day : DaysOf(1901, 2100)) answers.push_back(static_cast<std::uint32_t>(LunarDateAndTerm(day)));
    WalkEveryDay1901To2100(state, [&answers](const Day& day, std::size_t index) {
        benchmark::DoNotOptimize(answers[index]);
        return static_cast<int>(answers[index]) + day.day;
    });
}
BENCHMARK(BM_PackedAnswersFloor)->Unit(benchmark::kMillisecond);

void BM_LunarDateOnlyInOrder(benchmark::State& state) {
    const std::vector<Day> days = DaysOf(1901, 2100);
    for (auto _ : state) {
        int sum = 0;
        for (const Day& day : days) {
            lunar::LunarDate date;
            lunar::GregorianToLunar(day.year, day.month, day.day, date);
            sum += date.day;
        }
        benchmark::DoNotOptimize(sum);
    }
    PerDay(state, days.size());
}
BENCHMARK(BM_LunarDateOnlyInOrder)->Unit(benchmark::kMillisecond);

std::vector<Day> ShuffledDays() {
    std::vector<Day> days = DaysOf(lunar::kFirstYear, lunar::kLastYear);
    std::shuffle(days.begin(), days.end(), std::mt19937(20240210));
    days.resize(1 << 16);
    return days;
}

void BM_RandomDaysWarm(benchmark::State& state) {
    const std::vector<Day> days = ShuffledDays();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LunarDateAndTerm(days[i]));
        i = (i + 1) & (days.size() - 1);
    }
}
BENCHMARK(BM_RandomDaysWarm);

// One day's lunar date and term after the caches were flushed by reading the
// argument's megabytes: 4 MB empties the core's own caches, 64 MB the shared one too
// (then every touched line and page-table entry comes from memory). Only the lookup is
// timed; BM_SingleDayColdClockOnly times the clock reads alone, to subtract.
void SingleDayCold(benchmark::State& state, bool lookUp) {
    std::vector<char> evict(static_cast<std::size_t>(state.range(0)) << 20, 1);
    std::mt19937 random(20240210);
    long sink = 0;
    for (auto _ : state) {
        // A random day of 1901..2100, made in registers: no day list to miss in.
        const Day day{1901 + static_cast<int>(random() % 200), 1 + static_cast<int>(random() % 12),
                      1 + static_cast<int>(random() % 28)};
        for (std::size_t b = 0; b < evict.size(); b += 64) sink += evict[b]++;
        const auto start = std::chrono::steady_clock::now();
        if (lookUp) benchmark::DoNotOptimize(LunarDateAndTerm(day));
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    benchmark::DoNotOptimize(sink);
}
void BM_SingleDayCold(benchmark::State& state) { SingleDayCold(state, true); }
void BM_SingleDayColdClockOnly(benchmark::State& state) { SingleDayCold(state, false); }
BENCHMARK(BM_SingleDayCold)->Arg(4)->Arg(64)->UseManualTime()->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SingleDayColdClockOnly)->Arg(4)->Arg(64)->UseManualTime()->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
