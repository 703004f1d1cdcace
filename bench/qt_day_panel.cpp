// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Speed of the day panel following the selection, as 万年历's panel beside a 1280 x 800
// window's grid: its lines, the day's 黄历 laid out anew, and the immediate repaint of
// what shows. Alternates between days of two months, as a month change does.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "calendar/qt/ChineseDayPanel.h"

using namespace chncalendar;
using namespace chncalendar::widgets;

namespace {

struct ShownPanel {
    ShownPanel()
    {
        Panel.resize(320, 760);
        CalendarView view;
        view.today = QDate(2026, 12, 15);
        Panel.setView(view);
        Panel.show();
        Panel.grab();  // the first paint, after which the 黄历 comes
        QApplication::processEvents();
    }
    ChineseDayPanel Panel;
};

void BM_PanelDayChange(benchmark::State& state)
{
    ShownPanel shown;
    const QDate dates[] = {QDate(2024, 2, 10), QDate(2025, 7, 25)};
    int next = 0;
    for (auto _ : state) {
        shown.Panel.setDate(dates[next]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        shown.Panel.repaint();
        next ^= 1;
    }
}
BENCHMARK(BM_PanelDayChange)->Unit(benchmark::kMicrosecond);

}  // namespace
