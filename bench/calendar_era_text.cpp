// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// GetEraText for single years across the table, and for years it has no era for.
#include <benchmark/benchmark.h>

#include "calendar/ChnCalendarUse.h"

using namespace chncalendar;

namespace {

void BM_GetEraText(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    GetEraText(year);  // the first call builds the index
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetEraText(year));
    }
}
BENCHMARK(BM_GetEraText)->Arg(-2069)->Arg(587)->Arg(1488)->Arg(1948)->Arg(2024);

void BM_GetEraTextEveryYear(benchmark::State& state) {
    int year = -2069;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetEraText(year));
        year = year < 1948 ? year + 1 : -2069;
    }
}
BENCHMARK(BM_GetEraTextEveryYear);

}  // namespace

BENCHMARK_MAIN();
