// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Personal dates: expanding 1,000 yearly rules (three lunar to one Gregorian, a tenth
// of them in a leap month, every SKIP) over 100 years, and the days of one month for
// the same events, as the month grid asks. The whole expansion should take no more
// than 50 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "calendar/PersonalEvent.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

using namespace calendar::personal_dates;

std::vector<PersonalEvent> RandomEvents(int count)
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> month(1, 12), lunarDay(1, 30), gregorianDay(1, 28), pick(0, 9), skip(0, 2);
    std::vector<PersonalEvent> events(static_cast<std::size_t>(count));
    for (PersonalEvent& event : events) {
        event.name = "生日";
        event.rule.calendar = pick(random) < 7 ? RuleCalendar::Lunar : RuleCalendar::Gregorian;
        event.rule.month = month(random);
        event.rule.leap = event.rule.calendar == RuleCalendar::Lunar && pick(random) == 0;
        event.rule.day = event.rule.calendar == RuleCalendar::Lunar ? lunarDay(random) : gregorianDay(random);
        event.rule.skip = static_cast<Skip>(skip(random));
    }
    return events;
}

void BM_ExpandThousandEventsOverACentury(benchmark::State& state)
{
    const std::vector<PersonalEvent> events = RandomEvents(1000);
    std::vector<Occurrence> days;
    for (auto _ : state) {
        days.clear();
        for (const PersonalEvent& event : events) AppendOccurrencesInYears(event.rule, 2000, 2099, days);
        benchmark::DoNotOptimize(days.data());
    }
    state.counters["days"] = static_cast<double>(days.size());
}
BENCHMARK(BM_ExpandThousandEventsOverACentury)->Unit(benchmark::kMillisecond);

void BM_ThousandEventsInAMonth(benchmark::State& state)
{
    const std::vector<PersonalEvent> events = RandomEvents(1000);
    const std::int64_t first = lunar::civil::DaysFromCivil(2026, 2, 1), last = lunar::civil::DaysFromCivil(2026, 3, 14);
    std::vector<Occurrence> days;
    for (auto _ : state) {
        days.clear();
        for (const PersonalEvent& event : events) AppendEventOccurrences(event, first, last, days);
        benchmark::DoNotOptimize(days.data());
    }
}
BENCHMARK(BM_ThousandEventsInAMonth)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
