// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Speed of a month change in ChineseCalendarWidget at 1280 x 800: the month model of
// the new month, and the immediate repaint of the whole grid (header, 42 day cells).
// Alternates between two months, so every change builds and paints anew.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "calendar/qt/ChineseCalendarWidget.h"
#include "calendar/qt/ChineseMonthGrid.h"

using namespace chncalendar;
using namespace chncalendar::calendar;
using namespace chncalendar::widgets;

namespace {

struct ShownWidget {
    explicit ShownWidget(double) {
        Widget.resize(1280, 800);
        Widget.setToday(QDate(2026, 12, 15));
        Widget.show();
        QApplication::processEvents();
        Grid = Widget.findChild<ChineseMonthGrid*>();
    }
    ChineseCalendarWidget Widget;
    ChineseMonthGrid* Grid = nullptr;
};

void BM_WidgetMonthChange(benchmark::State& state) {
    ShownWidget shown(1.0);
    const QDate dates[] = {QDate(2024, 2, 10), QDate(2025, 7, 25)};
    int next = 0;
    for (auto _ : state) {
        shown.Widget.setSelectedDate(dates[next]);
        shown.Grid->repaint();
        next ^= 1;
    }
}
BENCHMARK(BM_WidgetMonthChange)->Unit(benchmark::kMicrosecond);

// The model alone: 42 days of lunar facts and the title.
void BM_MonthModel(benchmark::State& state) {
    month_model::MonthRequest request;
    request.year = 2024;
    request.month = 2;
    request.selectedDay = 10;
    int month = 0;
    for (auto _ : state) {
        request.month = 1 + (month++ % 12);
        benchmark::DoNotOptimize(month_model::BuildMonth(request));
    }
}
BENCHMARK(BM_MonthModel)->Unit(benchmark::kMicrosecond);

}  // namespace
