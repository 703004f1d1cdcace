// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Opening the personal dates' store and reading every event, as 万年历 and chncal do
// first: a store of 10,000 events (no more than 10 ms) and one of 100.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "store/EventStore.h"

using namespace chncalendar;
using namespace chncalendar::store;

namespace {

using namespace calendar::personal_dates;

// A store of `count` events in the temporary folder, made once per size.
std::string StoreOf(int count)
{
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("chncal_bench_store_" + std::to_string(getpid()) + "_" + std::to_string(count) + ".sqlite"))
            .string();
    if (std::filesystem::exists(path)) return path;
    std::vector<PersonalEvent> events(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PersonalEvent& event = events[static_cast<std::size_t>(i)];
        event.name = "亲友生日 " + std::to_string(i);
        event.rule.month = 1 + i % 12;
        event.rule.day = 1 + i % 30;
        event.firstYear = 1940 + i % 80;
    }
    EventStore store(path);
    if (!store.Import(events)) return {};
    return path;
}

void BM_OpenStoreAndLoad(benchmark::State& state)
{
    const std::string path = StoreOf(static_cast<int>(state.range(0)));
    if (path.empty()) {
        state.SkipWithError("cannot make the store");
        return;
    }
    std::vector<PersonalEvent> events;
    for (auto _ : state) {
        EventStore store(path);
        if (!store.Load(events)) state.SkipWithError("cannot read the store");
        benchmark::DoNotOptimize(events.data());
    }
    state.counters["events"] = static_cast<double>(events.size());
}
BENCHMARK(BM_OpenStoreAndLoad)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const int count : {100, 10000}) {
        std::error_code ignored;
        const std::string path = StoreOf(count);
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(path + end, ignored);
    }
    return 0;
}
