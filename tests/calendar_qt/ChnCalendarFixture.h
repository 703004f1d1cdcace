// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A calendar control on a host window, as the calendar window holds it, for the
// tests of the control's properties, layout, month records and navigation.
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include "ChnCalendarProbe.h"
#include "platform/DateRoutines.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/QtDateTime.h"

namespace chncalendar::control_test {

class ChnCalendarTest : public ::testing::Test {
protected:
    ChnCalendarTest() : Calendar(new TChnCalendar(&Host)), Probe{*Calendar}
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

// The control's own properties in the order a .ui file stores and applies them, with
// the values a new control has (invalid: a font or picture, checked apart).
inline const std::vector<std::pair<const char*, QVariant>>& ConstructionValues()
{
    static const std::vector<std::pair<const char*, QVariant>> Values = {
        {"ShowTitle", false},
        {"ShowWeekNum", false},
        {"ShowFrame", true},
        {"ShowBackYearMonth", true},
        {"ShowWeekNumLine", true},
        {"HideSelection", false},
        {"FontDateCharset", 1},
        {"FontDateColor", int(clWindowText)},
        {"FontDate", QVariant()},
        {"FontCnDateCharset", 134},
        {"FontCnDateColor", 0xEEEEEE},
        {"FontCnDate", QVariant()},
        {"ColorTitleWeekLine", 12961221},
        {"ColorTitleWeekEnd", int(clRed)},
        {"ColorTitleWeek", 5197647},
        {"ColorCnDate", int(clGreen)},
        {"ColorDate", 5197647},
        {"ColorHoliday", 33023},
        {"ColorLunarHolDay", 16733011},
        {"ColorCnHolDay", 33023},
        {"ColorSelectedStart", 5484032},
        {"ColorSelectedEnd", 6673664},
        {"ColorSelectedFrame", 4625152},
        {"ColorWeekNum", int(clGray)},
        {"ColorShowFrame", int(clGray)},
        {"ColorBackYear", 14543103},
        {"ColorBackMonth", 15461355},
        {"ColorTitleToday", int(clBlue)},
        {"ColorTitleMonth", 12615808},
        {"ColorTitleYear", int(clBlue)},
        {"ColorTitleSelected", int(clGray)},
        {"ColorTitleConstellation", int(clBlack)},
        {"ColorTitleAnimalsYear", int(clBlack)},
        {"DateTime", 0.0},
        {"CnDate", QString()},
        {"CnMonth", QString()},
        {"CnDay", QString()},
        {"BackGround", QVariant()},
        {"Center", false},
        {"Stretch", false},
        {"Transparent", false},
        {"AlphaBlend", 50},
    };
    return Values;
}

// A stored value as the calendar's property reads it back, `read` giving the type: a
// TColor number as its QColor and a TDateTime as its QDateTime (the colours and the
// date carry Qt types for Qt Designer), anything else converted to that type.
inline QVariant AsRead(const QVariant& stored, const QVariant& read)
{
    if (read.typeId() == QMetaType::QColor) return platform::ToQColor(stored.toInt());
    if (read.typeId() == QMetaType::QDateTime) return platform::ToQDateTime(stored.toDouble());
    QVariant value = stored;
    value.convert(read.metaType());
    return value;
}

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

}  // namespace chncalendar::control_test
