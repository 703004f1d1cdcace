// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Speed of the platform widgets the calendar control is built from: a full paint of
// a calendar-sized draw grid (the grid's own share: walking the cells and calling
// OnDrawCell), finding the cell under a point, a click on a cell with its questions
// and reports, and a label sizing itself to a new caption.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "platform/qt/DrawGrid.h"
#include "platform/qt/FontSubstitutions.h"
#include "platform/qt/Label.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {

// The calendar's grid at its default size: 9 x 7 cells on 298 x 186.
void ShapeLikeTheCalendar(TDrawGrid& grid)
{
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setColCount(9);
    grid.setRowCount(7);
    grid.resize(298, 186);
    grid.setColWidths(0, 6);
    for (int col = 1; col <= 7; ++col)
        grid.setColWidths(col, 40);
    grid.setColWidths(8, 12);
    grid.setRowHeights(0, 18);
    for (int row = 1; row <= 5; ++row)
        grid.setRowHeights(row, 27);
    grid.setRowHeights(6, 33);
}

void BM_GridPaintAllCells(benchmark::State& state)
{
    TDrawGrid grid;
    ShapeLikeTheCalendar(grid);
    int cells = 0;
    grid.OnDrawCell = [&](QObject*, int, int, QRect, TGridDrawState) { ++cells; };
    QImage target(grid.size(), QImage::Format_RGB32);
    for (auto _ : state)
        grid.render(&target);
    benchmark::DoNotOptimize(cells);
}
BENCHMARK(BM_GridPaintAllCells)->Unit(benchmark::kMicrosecond);

void BM_GridMouseToCell(benchmark::State& state)
{
    TDrawGrid grid;
    ShapeLikeTheCalendar(grid);
    int x = 0;
    for (auto _ : state) {
        int col = 0;
        int row = 0;
        grid.MouseToCell(x % 298, (x * 7) % 186, col, row);
        benchmark::DoNotOptimize(col + row);
        ++x;
    }
}
BENCHMARK(BM_GridMouseToCell);

void BM_GridClickOnCell(benchmark::State& state)
{
    TDrawGrid grid;
    ShapeLikeTheCalendar(grid);
    int events = 0;
    grid.OnSelectCell = [&](QObject*, int, int, bool&) { ++events; };
    grid.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) { ++events; };
    grid.OnClick = [&](QObject*) { ++events; };
    const QPointF at(120, 70);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, grid.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, grid.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&grid, &press);
        QCoreApplication::sendEvent(&grid, &release);
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_GridClickOnCell)->Unit(benchmark::kMicrosecond);

void BM_LabelAutoSizeCaption(benchmark::State& state)
{
    TLabel label;
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSize(22);
    label.setFont(font);
    int year = 1;
    for (auto _ : state) {
        label.setCaption(QString::number(year));
        year = year % 2100 + 1;
    }
    benchmark::DoNotOptimize(label.width());
}
BENCHMARK(BM_LabelAutoSizeCaption)->Unit(benchmark::kMicrosecond);

} // namespace
