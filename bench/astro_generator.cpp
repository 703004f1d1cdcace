// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The astronomy behind the solar-term table (tools/gen_solar_terms): one look at the
// Sun, one solar term, one new moon, and the whole table of -849..2100.

#include <benchmark/benchmark.h>

#include "NewMoon.h"
#include "SolarTermSearch.h"
#include "SolarTermYears.h"
#include "Sun.h"
#include "lunar/SolarTermTable.h"

using namespace chncalendar;

namespace {

void BM_ApparentSun(benchmark::State& state) {
    double jd_tt = 2451545.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::ApparentSun(jd_tt).longitude_deg);
        jd_tt += 0.37;
    }
}
BENCHMARK(BM_ApparentSun)->Unit(benchmark::kMicrosecond);

// The 24 terms of one year, each search starting from the term before (as the generator does).
void BM_SolarTermsOfOneYear(benchmark::State& state) {
    int year = 1901;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::ComputeSolarTermYears(year, year));
        year = year == 2100 ? 1901 : year + 1;
    }
}
BENCHMARK(BM_SolarTermsOfOneYear)->Unit(benchmark::kMillisecond);

void BM_TrueNewMoon(benchmark::State& state) {
    long lunation = 0;
    for (auto _ : state) benchmark::DoNotOptimize(astro::TrueNewMoonOfLunation_jd_tt(lunation++));
}
BENCHMARK(BM_TrueNewMoon)->Unit(benchmark::kMicrosecond);

// Every term of -849..2100, packed: what gen_solar_terms computes.
void BM_WholeSolarTermTable(benchmark::State& state) {
    namespace table = lunar::solar_term_table;
    for (auto _ : state) {
        for (const auto& year : astro::ComputeSolarTermYears(table::kFirstYear, table::kLastYear))
            benchmark::DoNotOptimize(astro::PackSolarTermYear(year));
    }
}
BENCHMARK(BM_WholeSolarTermTable)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
