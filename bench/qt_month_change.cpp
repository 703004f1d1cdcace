// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Speed of a month change on a visible calendar at its default size: a DateTime
// write, the refill of the 42 records and the week numbers, the backdrop rendering
// and the immediate repaint of all 63 grid cells. Alternates between two months, so
// every write is accepted and refills.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include "calendar/qt/ChnCalendarPicker.h"
#include "platform/DateRoutines.h"
#include "platform/qt/FontSubstitutions.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {

struct ShownCalendar {
    ShownCalendar() : Calendar(new TChnCalendar(&Host))
    {
        Host.resize(480, 420);
        Calendar->move(80, 80);
        Host.show();
        QApplication::processEvents();
    }
    QWidget Host;
    TChnCalendar* Calendar;
};

void BM_MonthChange(benchmark::State& state)
{
    ShownCalendar Shown;
    const TDateTime Dates[] = {EncodeDate(2009, 9, 4), EncodeDate(2009, 10, 17)};
    int Next = 0;
    for (auto _ : state) {
        Shown.Calendar->setDateTime(Dates[Next]);
        Next ^= 1;
    }
    benchmark::DoNotOptimize(Shown.Calendar->CnDate());
}
BENCHMARK(BM_MonthChange)->Unit(benchmark::kMicrosecond);

// The same over years far apart (other lunar-table and era lookups).
void BM_MonthChangeAcrossCenturies(benchmark::State& state)
{
    ShownCalendar Shown;
    const TDateTime Dates[] = {EncodeDate(1210, 4, 4), EncodeDate(2095, 12, 31), EncodeDate(1911, 2, 18)};
    int Next = 0;
    for (auto _ : state) {
        Shown.Calendar->setDateTime(Dates[Next]);
        Next = (Next + 1) % 3;
    }
    benchmark::DoNotOptimize(Shown.Calendar->CnDate());
}
BENCHMARK(BM_MonthChangeAcrossCenturies)->Unit(benchmark::kMicrosecond);

}  // namespace
