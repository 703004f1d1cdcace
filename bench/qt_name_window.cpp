// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The name suggestion window: building it from its form, and the first press of the
// start button (ten proposals and the closing line).
#include <QApplication>
#include <benchmark/benchmark.h>

#include "Unit1.h"
#include "platform/qt/FontSubstitutions.h"

using namespace chncalendar;
using namespace chncalendar::platform;

static void BM_CreateForm1(benchmark::State& state)
{
    for (auto _ : state) {
        TForm1 form;
        benchmark::DoNotOptimize(form.ListBox1);
    }
}
BENCHMARK(BM_CreateForm1)->Unit(benchmark::kMicrosecond);

static void BM_FirstPress(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TForm1 form;
        form.show();
        state.ResumeTiming();
        form.FlatButton1->click();
        QCoreApplication::processEvents();  // the list lays out and paints its rows
        benchmark::DoNotOptimize(form.ListBox1->count());
    }
}
BENCHMARK(BM_FirstPress)->Unit(benchmark::kMicrosecond);
