// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The calendar window's share of the name program's start-up: building Form2 from its
// form, hidden, which lays the calendar out, creates its window (menus, today's date)
// and ends on the stored date. Also 万年历's extra step, moving it to today.
#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include "Unit2.h"
#include "platform/DateRoutines.h"
#include "platform/qt/FontSubstitutions.h"

using namespace chncalendar;
using namespace chncalendar::platform;

static void BM_CreateHiddenForm2(benchmark::State& state)
{
    for (auto _ : state) {
        TForm2 form;
        benchmark::DoNotOptimize(form.ChnCalendar1->DateTime());
    }
}
BENCHMARK(BM_CreateHiddenForm2)->Unit(benchmark::kMillisecond);

static void BM_ShowForm2OnToday(benchmark::State& state)
{
    for (auto _ : state) {
        TForm2 form;
        form.ChnCalendar1->setDateTime(Now());
        form.show();
        QCoreApplication::processEvents();  // the first paint
        benchmark::DoNotOptimize(form.ChnCalendar1->DateTime());
    }
}
BENCHMARK(BM_ShowForm2OnToday)->Unit(benchmark::kMillisecond);
