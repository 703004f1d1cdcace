#pragma once
// A calendar control on a host window, as the calendar window holds it, for the
// tests of the control's properties, layout, month records and navigation.
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "ChnCalendarProbe.h"
#include "platform/DateRoutines.h"

namespace calendar_model_test {

class CalendarModelTest : public ::testing::Test {
protected:
    CalendarModelTest() : Calendar(new TChnCalendar(&Host)), Probe{*Calendar}
    {
        Host.resize(480, 420);
        Calendar->move(80, 80);
    }

    // Creates the windows of the host, the control and its grid (hidden), as the
    // first layout pass of a loading form does.
    void CreateWindow() { Calendar->HandleNeeded(); }

    void Show()
    {
        Host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    }

    // Windows created, then the given date; OnChange and the refresh counts start afresh.
    void ShowDate(int Year, int Month, int Day)
    {
        CreateWindow();
        Calendar->setDateTime(EncodeDate(Year, Month, Day));
        Probe.ResetCounts();
    }

    int GridCol() const { return Probe.Grid()->Col(); }
    int GridRow() const { return Probe.Grid()->Row(); }

    QWidget Host;
    TChnCalendar* Calendar;
    TChnCalendarProbe Probe;
};

// The widths of the grid's columns 0..8 and the heights of its rows 0..6.
inline std::vector<int> ColumnWidths(const TDrawGrid& Grid)
{
    std::vector<int> Widths;
    for (int Col = 0; Col < kCalendarGridCols; ++Col)
        Widths.push_back(Grid.ColWidths(Col));
    return Widths;
}

inline std::vector<int> RowHeights(const TDrawGrid& Grid)
{
    std::vector<int> Heights;
    for (int Row = 0; Row < kCalendarGridRows; ++Row)
        Heights.push_back(Grid.RowHeights(Row));
    return Heights;
}

}  // namespace calendar_model_test
