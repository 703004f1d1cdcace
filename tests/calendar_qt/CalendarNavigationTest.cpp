// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Moving through time: the DateTime setter's checks and OnChange, clicks and drags on
// the day grid with OnDateClick and OnDateSelect, the up-down buttons with their
// wrapping and day clipping, the today link and the title labels' menus.
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "ChnCalendarFixture.h"

namespace chncalendar::control_test {
namespace {

class CalendarNavigationTest : public ChnCalendarTest {
protected:
    void SetUp() override
    {
        ShowDate(2009, 9, 4);
        // The pointer rests outside the grid unless a test puts it there.
        QCursor::setPos(Host.mapToGlobal(QPoint(1, 1)));
        Calendar->OnChange = [this](QObject* Sender) { Events.push_back(Sender == Calendar ? "Change" : "?"); };
        Calendar->OnDateClick = [this](QObject* Sender) { Events.push_back(Sender == Calendar ? "DateClick" : "?"); };
        Calendar->OnDateSelect = [this](QObject* Sender) { Events.push_back(Sender == Calendar ? "DateSelect" : "?"); };
    }

    QPoint CellCentre(int Col, int Row) const { return Probe.Grid()->CellRect(Col, Row).center(); }

    void PressCell(int Col, int Row)
    {
        QTest::mousePress(Probe.Grid(), Qt::LeftButton, {}, CellCentre(Col, Row));
    }
    void ReleaseCell(int Col, int Row)
    {
        QTest::mouseRelease(Probe.Grid(), Qt::LeftButton, {}, CellCentre(Col, Row));
    }
    void ClickCell(int Col, int Row)
    {
        PressCell(Col, Row);
        ReleaseCell(Col, Row);
    }
    // A move with the left button held, as a drag across the grid sends it.
    void DragTo(int Col, int Row)
    {
        const QPoint At = CellCentre(Col, Row);
        QMouseEvent Move(QEvent::MouseMove, At, Probe.Grid()->mapToGlobal(At), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Probe.Grid(), &Move);
    }
    void RestPointerOn(int Col, int Row) { QCursor::setPos(Probe.Grid()->mapToGlobal(CellCentre(Col, Row))); }
    void PointerLeaves()
    {
        QEvent Leave(QEvent::Leave);
        QApplication::sendEvent(Calendar, &Leave);
    }

    void ExpectDate(int Year, int Month, int Day) const
    {
        EXPECT_EQ(Calendar->DateTime(), EncodeDate(Year, Month, Day)) << Year << "-" << Month << "-" << Day;
    }

    std::vector<std::string> Events;
};

using Strings = std::vector<std::string>;

TEST_F(CalendarNavigationTest, DateTimeRefillsOncePerAcceptedValue)
{
    const TDateTime Day = EncodeDate(2009, 9, 4);
    Calendar->setDateTime(Day);   // the value it holds
    EXPECT_EQ(Events, Strings{});
    Calendar->setDateTime(Day + 0.25);   // the same day at another time
    EXPECT_EQ(Events, Strings{"Change"});
    Calendar->setDateTime(EncodeDate(2010, 1, 1));
    EXPECT_EQ(Events, (Strings{"Change", "Change"}));
}

TEST_F(CalendarNavigationTest, YearsOutsideOneTo2100AreIgnored)
{
    const TDateTime Held = Calendar->DateTime();
    for (TDateTime Rejected : {EncodeDate(0, 12, 31), EncodeDate(2101, 1, 1), EncodeDate(-500, 3, 1), 1e12,
                               -1e12, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
        Calendar->setDateTime(Rejected);
        EXPECT_EQ(Calendar->DateTime(), Held) << Rejected;
    }
    EXPECT_EQ(Events, Strings{});
    Calendar->setDateTime(EncodeDate(1, 1, 1));
    Calendar->setDateTime(EncodeDate(2100, 12, 31) + 0.999);
    EXPECT_EQ(Events, (Strings{"Change", "Change"}));
}

// A handler of OnChange that throws ends only itself: the refill has happened.
TEST_F(CalendarNavigationTest, ErrorsAtTheEndOfTheRefillAreDropped)
{
    Calendar->OnChange = [](QObject*) { throw std::runtime_error("handler"); };
    EXPECT_NO_THROW(Calendar->setDateTime(EncodeDate(2010, 2, 14)));
    EXPECT_EQ(Probe.Day(RecordOfCell(1, 3)).CellText, QString::fromUtf8("春节"));
    EXPECT_EQ(GridCol(), 1);
    EXPECT_EQ(GridRow(), 3);
    bool CanSelect = true;
    Probe.GridSelectCell(1, 1, CanSelect);   // 31 January: the grid's asks are answered again
    EXPECT_FALSE(CanSelect);
}

// The grid asks for a cell before it reports the press, so the first press after the
// pointer came in changes the date without OnDateClick; later presses and drags raise
// it until the pointer leaves.
TEST_F(CalendarNavigationTest, DateClickNeedsAPressSinceThePointerCameIn)
{
    Show();
    ClickCell(5, 2);   // Thursday 10 September
    ExpectDate(2009, 9, 10);
    EXPECT_EQ(Events, Strings{"Change"});
    EXPECT_TRUE(Probe.MousePressed());

    Events.clear();
    PressCell(6, 2);   // 11 September
    DragTo(7, 2);   // dragged on to 12 September
    ReleaseCell(7, 2);
    ExpectDate(2009, 9, 12);
    EXPECT_EQ(Events, (Strings{"Change", "DateClick", "Change", "DateClick"}));

    PointerLeaves();
    EXPECT_FALSE(Probe.MousePressed());
    Events.clear();
    ClickCell(2, 3);   // 14 September
    ExpectDate(2009, 9, 14);
    EXPECT_EQ(Events, Strings{"Change"});

    // Leaving the grid for the control's own area counts as leaving too.
    ASSERT_TRUE(Probe.MousePressed());
    QEvent LeaveGrid(QEvent::Leave);
    QApplication::sendEvent(Probe.Grid(), &LeaveGrid);
    EXPECT_FALSE(Probe.MousePressed());
}

// Clicking the selected day does not refill (the date is the same) but still raises
// OnDateClick once the mouse is pressed.
TEST_F(CalendarNavigationTest, ClickingTheSelectedDayRaisesOnlyDateClick)
{
    Show();
    ClickCell(5, 2);
    Events.clear();
    ClickCell(5, 2);
    EXPECT_EQ(Events, Strings{"DateClick"});
}

TEST_F(CalendarNavigationTest, OnlyDayCellsCanBeSelected)
{
    Show();
    ClickCell(6, 1);   // 4 September, the selected day: the mouse is now pressed
    Events.clear();
    const struct {
        int Col, Row;
    } Unselectable[] = {{3, 0}, {0, 2}, {8, 2}, {1, 1}, {2, 1}, {5, 6}, {6, 6}, {7, 6}, {3, 6}, {4, 6}};
    for (const auto& Cell : Unselectable) {
        ClickCell(Cell.Col, Cell.Row);
        ExpectDate(2009, 9, 4);
        EXPECT_EQ(GridCol(), 6);
        EXPECT_EQ(GridRow(), 1);
    }
    EXPECT_EQ(Events, Strings{});

    bool CanSelect = true;
    Probe.GridSelectCell(-3, 99, CanSelect);
    EXPECT_FALSE(CanSelect);
}

TEST_F(CalendarNavigationTest, KeyboardMovesSelectTheNeighbouringDay)
{
    Show();
    Probe.Grid()->setFocus();
    QTest::keyClick(Probe.Grid(), Qt::Key_Right);
    ExpectDate(2009, 9, 5);
    QTest::keyClick(Probe.Grid(), Qt::Key_Down);
    ExpectDate(2009, 9, 12);
    EXPECT_EQ(GridCol(), 7);
    EXPECT_EQ(GridRow(), 2);
}

// OnDateSelect follows the pointer, not the click: it fires when the pointer rests
// over the current cell, whatever moved that cell.
TEST_F(CalendarNavigationTest, DateSelectWhenThePointerRestsOnTheCurrentCell)
{
    Show();
    RestPointerOn(2, 2);
    ClickCell(2, 2);   // 7 September
    // The refill's own move of the current cell comes under the pointer first; then
    // the release.
    EXPECT_EQ(Events, (Strings{"DateSelect", "Change", "DateSelect"}));

    Events.clear();
    RestPointerOn(3, 4);   // where 22 September will be current
    Calendar->setDateTime(EncodeDate(2009, 9, 22));
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "DateSelect"), 1);

    Events.clear();
    RestPointerOn(0, 0);
    Calendar->setDateTime(EncodeDate(2009, 9, 23));
    EXPECT_EQ(Events, Strings{"Change"});

    // The refill moves the row first, then the column: a pointer over the cell in
    // between (23 September's column in 10 September's row) sees the current cell pass.
    Events.clear();
    RestPointerOn(4, 2);
    Calendar->setDateTime(EncodeDate(2009, 9, 10));
    EXPECT_EQ(Events, (Strings{"DateSelect", "Change"}));
}

// A failing date change on a cell falls back to the current moment.
TEST_F(CalendarNavigationTest, FailingDateClickFallsBackToNow)
{
    Show();
    ClickCell(5, 2);
    Calendar->OnDateClick = [](QObject*) { throw std::runtime_error("handler"); };
    const TDateTime Before = Now();
    ClickCell(6, 2);
    EXPECT_GE(Calendar->DateTime(), Before);
    EXPECT_LE(Calendar->DateTime(), Now());
}

struct UpDownCase {
    const char* Name;
    int Year, Month, Day;
    bool MonthUpDown;   // else the year up-down
    TUDBtnType Arrow;
    int ToYear, ToMonth, ToDay;
};

const UpDownCase kUpDownCases[] = {
    {"DecemberWrapsToJanuary", 2009, 12, 15, true, btNext, 2010, 1, 15},
    {"JanuaryWrapsToDecember", 2010, 1, 15, true, btPrev, 2009, 12, 15},
    {"December2100Stays", 2100, 12, 31, true, btNext, 2100, 12, 31},
    {"JanuaryOfYearOneStays", 1, 1, 1, true, btPrev, 1, 1, 1},
    {"Day31ClipsTo30", 2009, 3, 31, true, btNext, 2009, 4, 30},
    {"January31ClipsToFebruary28", 2009, 1, 31, true, btNext, 2009, 2, 28},
    {"January31ClipsToLeapFebruary29", 2008, 1, 31, true, btNext, 2008, 2, 29},
    {"LeapDayClipsInACommonYear", 2008, 2, 29, false, btNext, 2009, 2, 28},
    {"Year2100IsTheLast", 2100, 6, 1, false, btNext, 2100, 6, 1},
    {"YearOneIsTheFirst", 1, 6, 1, false, btPrev, 1, 6, 1},
    {"YearBack", 2009, 9, 4, false, btPrev, 2008, 9, 4},
};

class CalendarUpDownTest : public CalendarNavigationTest, public ::testing::WithParamInterface<UpDownCase> {};

TEST_P(CalendarUpDownTest, ArrowMovesTheDate)
{
    const UpDownCase& Case = GetParam();
    Show();
    Calendar->setDateTime(EncodeDate(Case.Year, Case.Month, Case.Day) + 0.5);
    TUpDown* UpDown = Case.MonthUpDown ? Probe.MonthUpDown() : Probe.YearUpDown();
    QTest::mouseClick(UpDown, Qt::LeftButton, {}, UpDown->ButtonRect(Case.Arrow).center());
    const bool Moves = Case.ToYear != Case.Year || Case.ToMonth != Case.Month || Case.ToDay != Case.Day;
    if (Moves)
        ExpectDate(Case.ToYear, Case.ToMonth, Case.ToDay);   // at midnight
    else
        EXPECT_EQ(Calendar->DateTime(), EncodeDate(Case.Year, Case.Month, Case.Day) + 0.5);
    EXPECT_EQ(Probe.MonthUpDown()->Position(), Case.ToMonth);
    EXPECT_EQ(Probe.YearUpDown()->Position(), Case.ToYear);
}

INSTANTIATE_TEST_SUITE_P(Arrows, CalendarUpDownTest, ::testing::ValuesIn(kUpDownCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CalendarNavigationTest, MenuItemsMoveToTheirMonthOrYear)
{
    Probe.MonthMenu()->Items()->Find("MenuMonth_3")->Click();
    ExpectDate(2009, 4, 4);
    Probe.YearMenu()->Items()->Find("MenuYear_History_1210")->Items(0)->Click();   // the century's first year
    ExpectDate(1210, 4, 4);
    Probe.YearMenu()->Items()->Find("MenuYear_2095")->Click();
    ExpectDate(2095, 4, 4);

    const TDateTime Before = Now();
    Probe.YearMenu()->Items()->Find("MenuYear_ToDay")->Click();
    EXPECT_GE(Calendar->DateTime(), Before);
}

TEST_F(CalendarNavigationTest, TodayLinkSetsTheCurrentMoment)
{
    Show();
    Calendar->setDateTime(EncodeDate(1900, 1, 1));
    const TDateTime Before = Now();
    QTest::mouseClick(Probe.TodayLabel(), Qt::LeftButton);
    EXPECT_GE(Calendar->DateTime(), Before);
    EXPECT_LE(Calendar->DateTime(), Now());
}

// A left click on a title label pops its menu up at the pointer; a right click opens
// the same menu through the label's pop-up menu.
TEST_F(CalendarNavigationTest, TitleLabelsPopTheirMenuAtThePointer)
{
    Show();
    const struct {
        TLabel* Label;
        TPopupMenu* Menu;
    } Cases[] = {{Probe.MonthLabel(), Probe.MonthMenu()},
                 {Probe.MonthUnitLabel(), Probe.MonthMenu()},
                 {Probe.YearLabel(), Probe.YearMenu()},
                 {Probe.YearUnitLabel(), Probe.YearMenu()}};
    for (const auto& Case : Cases) {
        EXPECT_EQ(Case.Label->PopupMenu(), Case.Menu);
        const QPoint Pointer = Case.Label->mapToGlobal(QPoint(3, 3));
        QCursor::setPos(Pointer);
        QPoint PoppedAt(-1, -1);
        QTimer::singleShot(0, [&] {
            if (QMenu* Menu = Case.Menu->ActiveMenu()) {
                PoppedAt = Menu->pos();
                Menu->close();
            }
        });
        QTest::mouseClick(Case.Label, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(PoppedAt, Pointer);

        PoppedAt = {-1, -1};
        QTimer::singleShot(0, [&] {
            if (QMenu* Menu = Case.Menu->ActiveMenu()) {
                PoppedAt = Menu->pos();
                Menu->close();
            }
        });
        QTest::mouseClick(Case.Label, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(PoppedAt, Pointer);
    }
}

// With the title off the grid lies above the title labels: a click where a label
// lies reaches the grid (a day there is selected; no menu, no jump to today).
TEST_F(CalendarNavigationTest, TitleOffClicksOverTheLabelsReachTheGrid)
{
    Calendar->setDateTime(EncodeDate(2009, 8, 4));   // 30 and 31 August lie in row 6
    Calendar->setShowTitle(false);
    Show();
    const struct {
        const char* Name;
        TLabel* Label;
        QPoint At;   // a point of the label, in the control's coordinates
        int Day;     // the day then selected
    } Cases[] = {
        {"the date line, over 30 August", Probe.DateInfoLabel(), {15, 240}, 30},
        {"the month number, over the header", Probe.MonthLabel(), Probe.MonthLabel()->geometry().center(), 30},
        {"今天, over 1 August", Probe.TodayLabel(), Probe.TodayLabel()->geometry().center(), 1},
    };
    for (const auto& Case : Cases) {
        ASSERT_TRUE(Case.Label->geometry().contains(Case.At)) << Case.Name;
        QWidget* Hit = Calendar->childAt(Case.At);
        EXPECT_EQ(Hit, Probe.Grid()) << Case.Name;
        if (Hit == nullptr)
            continue;
        bool MenuShown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* Popup = QApplication::activePopupWidget()) {
                MenuShown = true;
                Popup->close();
            }
        });
        QTest::mouseClick(Hit, Qt::LeftButton, {}, Hit->mapFrom(Calendar, Case.At));
        QApplication::processEvents();
        EXPECT_FALSE(MenuShown) << Case.Name;
        ExpectDate(2009, 8, Case.Day);
    }

    // With the title back, the labels lie above the grid again.
    Calendar->setShowTitle(true);
    EXPECT_EQ(Calendar->childAt(Probe.TodayLabel()->geometry().center()), Probe.TodayLabel());
}

// The control's OnEnter and OnExit follow the focus into and out of its grid; moves
// inside the grid raise neither.
TEST_F(CalendarNavigationTest, FocusEnteringAndLeavingTheGridRaisesEnterAndExit)
{
    auto* Other = new QLineEdit(&Host);
    Other->move(5, 5);
    Show();
    Host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host));
    Other->setFocus(Qt::OtherFocusReason);
    Events.clear();
    Calendar->OnEnter = [this](QObject* Sender) { Events.push_back(Sender == Calendar ? "Enter" : "?"); };
    Calendar->OnExit = [this](QObject* Sender) { Events.push_back(Sender == Calendar ? "Exit" : "?"); };
    Calendar->OnChange = nullptr;
    Calendar->OnDateSelect = nullptr;

    Probe.Grid()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Events, Strings({"Enter"}));
    QTest::keyClick(Probe.Grid(), Qt::Key_Right);   // a move inside the grid
    EXPECT_EQ(Events, Strings({"Enter"}));
    Other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Events, Strings({"Enter", "Exit"}));
    QTest::mouseClick(Probe.Grid(), Qt::LeftButton, {}, CellCentre(3, 2));
    EXPECT_EQ(Events, Strings({"Enter", "Exit", "Enter"}));
}

// A right click on the grid offers the control's PopupMenu when the grid has none of
// its own; with the title off the grid's year menu comes first.
TEST_F(CalendarNavigationTest, RightClickOnTheGridOffersTheControlsPopupMenu)
{
    TPopupMenu Menu;
    auto* Item = new TMenuItem(&Menu);
    Item->setCaption(QStringLiteral("复制"));
    Menu.Items()->Add(Item);
    Show();
    const auto RightClickShows = [&](TPopupMenu* Expected) {
        QPoint PoppedAt(-1, -1);
        QTimer::singleShot(0, [&] {
            if (QMenu* Active = Expected->ActiveMenu()) {
                PoppedAt = Active->pos();
                Active->close();
            }
        });
        QTest::mouseClick(Probe.Grid(), Qt::RightButton, {}, CellCentre(3, 2));
        return PoppedAt == Probe.Grid()->mapToGlobal(CellCentre(3, 2));
    };

    EXPECT_FALSE(RightClickShows(&Menu)) << "no menu assigned yet";
    Calendar->setPopupMenu(&Menu);
    EXPECT_TRUE(RightClickShows(&Menu));
    EXPECT_EQ(Menu.PopupComponent(), Calendar);
    Calendar->setShowTitle(false);
    EXPECT_TRUE(RightClickShows(Probe.YearMenu()));
    Calendar->setPopupMenu(nullptr);
}

}  // namespace
}  // namespace chncalendar::control_test
