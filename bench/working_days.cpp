// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Working-day questions against the official schedule: the status of random dates
// (by date and by serial day), the working-day test, counting the working days of a
// long range, and the N-th working day after a date. Reported per date asked or
// stepped over (time_per_date).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "calendar/HolidaySchedule.h"
#include "platform/DateRoutines.h"

using namespace chncalendar;
using namespace chncalendar::calendar;

namespace {

const std::int64_t kFirstDay = SerialDayFromCivil(2000, 1, 1);
const std::int64_t kLastDay = SerialDayFromCivil(2027, 12, 31);

std::vector<std::int64_t> RandomSerialDays(std::size_t count) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::int64_t> pick(kFirstDay, kLastDay);
    std::vector<std::int64_t> days(count);
    for (std::int64_t& day : days) day = pick(random);
    return days;
}

void PerDate(benchmark::State& state, double dates) {
    state.counters["time_per_date"] =
        benchmark::Counter(dates, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_IsWorkingSerialDay(benchmark::State& state) {
    const holidays::HolidaySchedule schedule;
    const std::vector<std::int64_t> days = RandomSerialDays(4096);
    for (auto _ : state) {
        int working = 0;
        for (const std::int64_t day : days) working += schedule.IsWorkingSerialDay(day) ? 1 : 0;
        benchmark::DoNotOptimize(working);
    }
    PerDate(state, static_cast<double>(days.size()));
}
BENCHMARK(BM_IsWorkingSerialDay);

// What a view asks: the whole status of a split date.
void BM_StatusOnDate(benchmark::State& state) {
    const holidays::HolidaySchedule schedule;
    std::vector<holidays::Date> dates;
    for (const std::int64_t day : RandomSerialDays(4096)) {
        holidays::Date date;
        CivilFromSerialDay(day, date.year, date.month, date.day);
        dates.push_back(date);
    }
    for (auto _ : state) {
        std::size_t festivalBytes = 0;
        for (const holidays::Date& date : dates) festivalBytes += schedule.StatusOn(date).festival.size();
        benchmark::DoNotOptimize(festivalBytes);
    }
    PerDate(state, static_cast<double>(dates.size()));
}
BENCHMARK(BM_StatusOnDate);

// chncal workdays 2000-01-01 2027-12-31: 10227 dates.
void BM_CountWorkingDays(benchmark::State& state) {
    const holidays::HolidaySchedule schedule;
    for (auto _ : state) benchmark::DoNotOptimize(schedule.CountWorkingSerialDays(kFirstDay, kLastDay));
    PerDate(state, static_cast<double>(kLastDay - kFirstDay + 1));
}
BENCHMARK(BM_CountWorkingDays);

// 250 working days on from random dates, about 350 dates stepped over each.
void BM_NthWorkingDay(benchmark::State& state) {
    const holidays::HolidaySchedule schedule;
    const std::vector<std::int64_t> days = RandomSerialDays(256);
    std::int64_t stepped = 0;
    for (const std::int64_t day : days) stepped += schedule.NthWorkingDayFromSerial(day, 250).serialDay - day;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const std::int64_t day : days) sum += schedule.NthWorkingDayFromSerial(day, 250).serialDay;
        benchmark::DoNotOptimize(sum);
    }
    PerDate(state, static_cast<double>(stepped));
}
BENCHMARK(BM_NthWorkingDay);

// Building the schedule (the built-in table into one code per day), once per program.
void BM_BuildSchedule(benchmark::State& state) {
    for (auto _ : state) {
        holidays::HolidaySchedule schedule;
        benchmark::DoNotOptimize(schedule);
    }
}
BENCHMARK(BM_BuildSchedule);

}  // namespace

BENCHMARK_MAIN();
