// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// TChnCalendar's date model: the DateTime setter, the month refill that derives
// every cell record, week number and title text from the date, and the handlers that
// move through time (day cells, up-down buttons, menus, the today link).
#include <QCursor>

#include <algorithm>

#include "calendar/qt/ChnCalendarPicker.h"
#include "calendar/MonthModel.h"
#include "platform/qt/Label.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/UpDown.h"

namespace month_model = chncalendar::calendar::month_model;
using chncalendar::calendar::TDayCellTextKind;

namespace {

constexpr TColor kPureRed = 255;          // weekend day numbers and lunar first days
constexpr int kInnerEdge = 2;             // the frame's width: the date line stays inside it

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

bool IsWeekendRecord(int Record)
{
    return Record % 7 == 1 || Record % 7 == 0;
}

}  // namespace

// A year outside the year up-down's range (1..2100) is ignored, as is a value that
// is no date at all (NaN, infinities).
void TChnCalendar::setDateTime(double Value)
{
    if (Value == FDateTime)
        return;
    int Year = 0, Month = 0, Day = 0;
    if (!TryDecodeDate(Value, Year, Month, Day))
        return;
    if (Year < FYearUpDown->Min() || Year > FYearUpDown->Max())
        return;
    FDateTime = Value;
    FillMonth();
}

void TChnCalendar::FillMonth()
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(FDateTime, Year, Month, Day);
    FYearUpDown->setPosition(Year);
    FMonthUpDown->setPosition(Month);

    const month_model::Month Shown = month_model::BuildMonth({Year, Month, Day, month_model::WeekStart::Sunday, {}});
    const month_model::MonthTitle& Title = Shown.title;
    FCnMonth = Q(Title.lunarMonthText);
    FCnDay = Q(Title.lunarDayText);
    FCnDate = FCnMonth + FCnDay;
    FYearLabel->setCaption(QString::number(Year));
    FMonthLabel->setCaption(QString::number(Month));

    // The constellation cell gets its text with the selected day, below.
    for (int Record : {icConstellation, icYearStemBranch, icAnimal})
        FDays[Record].InMonth = true;
    FDays[icYearStemBranch].DayText = Q(Title.yearStemBranch);
    FDays[icAnimal].DayText = Q(Title.animal) + QString::fromUtf8("年");
    FDateInfoLabel->setCaption(Q(Title.dateLine));
    FitDateInfoLabel();

    for (int Record = 1; Record <= kLastDayRecord; ++Record) {
        TcnDateInf& Cell = FDays[Record];
        Cell.InMonth = false;
        Cell.LunarMonth.clear();
        Cell.LunarDay.clear();
        Cell.CellText.clear();
        Cell.DayColor = IsWeekendRecord(Record) ? kPureRed : FColorDate;
    }

    // Whatever goes wrong from here on (a handler of OnChange included) is dropped;
    // the records keep what was filled.
    try {
        FillWeekNumbers(Shown);
        FillDayRecords(Shown);
        RenderBackgroundUnlessLoading();
        RepaintGrid();
        if (OnChange)
            OnChange(this);
    } catch (...) {
    }
}

// Each day row shows the ISO week of its Monday; a row without a day of the month
// shows none.
void TChnCalendar::FillWeekNumbers(const month_model::Month& Shown)
{
    for (int Row = 1; Row <= kWeekRowCount; ++Row) {
        const auto First = Shown.cells.begin() + (Row - 1) * month_model::kColumns;
        const bool HasMonthDay = std::any_of(First, First + month_model::kColumns,
                                             [](const month_model::MonthCell& Cell) { return Cell.inMonth; });
        FWeekNums[Row] = HasMonthDay ? QString::number(Shown.weeks[Row - 1]) : QString();
    }
}

// Only the days of the month fill their records (the grid's cells before and after
// them stay empty); the selected day moves the grid's current cell as it is reached.
void TChnCalendar::FillDayRecords(const month_model::Month& Shown)
{
    for (int Index = Shown.FirstInMonthCell(); Index >= 0 && Index <= Shown.LastInMonthCell(); ++Index)
        FillOneDay(Shown.cells[Index], Index + 1, Shown.title.constellation);
}

// The colour of a lower line by what it shows.
TColor TChnCalendar::LowerLineColor(TDayCellTextKind Kind) const
{
    switch (Kind) {
    case TDayCellTextKind::LunarMonth: return kPureRed;
    case TDayCellTextKind::Holiday: return FColorHoliday;
    case TDayCellTextKind::SolarTerm: return FColorLunarHolDay;
    case TDayCellTextKind::LunarHoliday: return FColorCnHolDay;
    case TDayCellTextKind::LunarDay: break;
    }
    return FColorCnDate;
}

void TChnCalendar::FillOneDay(const month_model::MonthCell& Day, int Record, const std::string& Constellation)
{
    TcnDateInf& Cell = FDays[Record];
    Cell.DayText = QString::number(Day.date.day);
    Cell.DayOfMonth = Day.date.day;
    Cell.LunarMonth = Q(Day.lunarMonthText);
    Cell.LunarDay = Q(Day.lunarDayText);
    Cell.CellText = Q(Day.lower.Text);
    Cell.CellColor = LowerLineColor(Day.lower.Kind);
    if (Day.selected) {
        FDays[icConstellation].DayText = Q(Constellation);
        MoveCurrentCellTo(Record);
    }
    Cell.InMonth = true;
}

// The refill's own move: the date is already set, so the grid is not to ask
// GridSelectCell (which would set it again). The row first, then the column, each a
// move of its own that the grid reports with OnClick, as writing its Row and Col does.
void TChnCalendar::MoveCurrentCellTo(int Record)
{
    const int col = (Record - 1) % 7 + 1, row = (Record - 1) / 7 + 1;
    FDayGrid->setCurrentCell(FDayGrid->Col(), row);
    FDayGrid->setCurrentCell(col, row);
}

// Writes the date (Year, Month, Day) at midnight, stepping the day back until the
// month has it (31 March to 30 April, 29 February to 28 February).
void TChnCalendar::SetDateKeepingDay(int Year, int Month, int Day)
{
    for (int Candidate = Day; Candidate >= 1; --Candidate) {
        if (IsValidDate(Year, Month, Candidate)) {
            setDateTime(EncodeDate(Year, Month, Candidate));
            return;
        }
    }
}

// ---- the day grid ------------------------------------------------------------------

void TChnCalendar::GridSelectCell(QObject*, int col, int row, bool& CanSelect)
{
    CanSelect = false;
    // The week-number column, the spare column and the header row are never selectable.
    if (col <= 0 || col >= kCalendarGridCols - 1 || row <= 0)
        return;
    const int Record = col + 7 * (row - 1);
    if (Record <= kLastDayRecord)
        CanSelect = FDays[Record].InMonth;
    if (!CanSelect)
        return;
    try {
        int Year = 0, Month = 0, Day = 0;
        DecodeDate(FDateTime, Year, Month, Day);
        setDateTime(EncodeDate(Year, Month, FDays[Record].DayOfMonth));
        if (FMousePressed && OnDateClick)
            OnDateClick(this);
    } catch (...) {
        setDateTime(Now());
    }
}

void TChnCalendar::GridMouseDown(QObject*)
{
    FMousePressed = true;
}

// The grid clicks also for keyboard moves and for FillMonth's own moves, so what
// counts is where the pointer rests now, not where a click happened.
void TChnCalendar::GridClick(QObject*)
{
    const QPoint Point = FDayGrid->mapFromGlobal(QCursor::pos());
    int Col = -1, Row = -1;
    FDayGrid->MouseToCell(Point.x(), Point.y(), Col, Row);
    if (Col == FDayGrid->Col() && Row == FDayGrid->Row() && OnDateSelect)
        OnDateSelect(this);
}

// ---- up-down buttons, menus, links -------------------------------------------------

// The month up-down runs from 0 to 13 so that one step past December or before
// January can wrap into the neighbouring year.
void TChnCalendar::MonthUpDownClick(QObject*)
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(FDateTime, Year, Month, Day);
    const int Position = FMonthUpDown->Position();
    if (Position == 13) {
        if (Year == FYearUpDown->Max()) {
            FMonthUpDown->setPosition(Month);
            return;
        }
        ++Year;
        FYearUpDown->setPosition(Year);
        FMonthUpDown->setPosition(1);
    }
    if (Position == 0) {
        if (Year == FYearUpDown->Min()) {
            FMonthUpDown->setPosition(Month);
            return;
        }
        --Year;
        FYearUpDown->setPosition(Year);
        FMonthUpDown->setPosition(12);
    }
    SetDateKeepingDay(Year, FMonthUpDown->Position(), Day);
}

void TChnCalendar::YearUpDownClick(QObject*)
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(FDateTime, Year, Month, Day);
    SetDateKeepingDay(FYearUpDown->Position(), Month, Day);
}

void TChnCalendar::MonthItemClick(QObject* Sender)
{
    FMonthUpDown->setPosition(static_cast<TMenuItem*>(Sender)->Tag());
    MonthUpDownClick(FMonthUpDown);
}

void TChnCalendar::YearItemClick(QObject* Sender)
{
    FYearUpDown->setPosition(static_cast<TMenuItem*>(Sender)->Tag());
    YearUpDownClick(FYearUpDown);
}

void TChnCalendar::TodayClick(QObject*)
{
    setDateTime(Now());
}

void TChnCalendar::MonthLabelClick(QObject*)
{
    const QPoint At = QCursor::pos();
    FMonthMenu->Popup(At.x(), At.y());
}

void TChnCalendar::YearLabelClick(QObject*)
{
    const QPoint At = QCursor::pos();
    FYearMenu->Popup(At.x(), At.y());
}

// The date line ends at the control's inner edge: a longer text (an era with a long
// personal name) is cut with an ellipsis there, and the whole of it is the tooltip.
void TChnCalendar::FitDateInfoLabel()
{
    FDateInfoLabel->setRightLimit(width() - kInnerEdge);
    FDateInfoLabel->setToolTip(FDateInfoLabel->Caption());
}
