// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The calendar control's layout: where the grid goes with the title on and off, how
// UpdateLayout shares the grid among rows and columns, the week-number column, and
// sizes far from the default.
#include "ChnCalendarFixture.h"

namespace chncalendar::control_test {
namespace {

struct LayoutCase {
    const char* Name;
    int Width;
    int Height;
    bool ShowTitle;
    bool ShowWeekNum;   // already set when the window is created
    QRect GridBounds;
    std::vector<int> Rows;
    std::vector<int> Cols;
};

const LayoutCase kLayoutCases[] = {
    {"default size", 313, 253, true, false, {8, 40, 298, 186},
     {18, 27, 27, 27, 27, 27, 33}, {6, 40, 40, 40, 40, 40, 40, 40, 12}},
    {"default size, week numbers", 313, 253, true, true, {8, 40, 298, 186},
     {18, 27, 27, 27, 27, 27, 33}, {18, 39, 39, 39, 39, 39, 39, 39, 7}},
    {"default size, no title", 313, 253, false, false, {2, 2, 309, 249},
     {18, 37, 37, 37, 37, 37, 46}, {6, 42, 42, 42, 42, 42, 42, 42, 9}},
    {"no title, week numbers", 313, 253, false, true, {2, 2, 309, 249},
     {18, 37, 37, 37, 37, 37, 46}, {18, 40, 40, 40, 40, 40, 40, 40, 11}},
    {"larger", 400, 300, true, false, {8, 40, 385, 233},
     {18, 34, 34, 34, 34, 34, 45}, {6, 53, 53, 53, 53, 53, 53, 53, 8}},
    {"larger, week numbers", 400, 300, true, true, {8, 40, 385, 233},
     {18, 34, 34, 34, 34, 34, 45}, {18, 51, 51, 51, 51, 51, 51, 51, 10}},
};

class CalendarLayoutTest : public ChnCalendarTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CalendarLayoutTest, SharesTheGridAmongRowsAndColumns)
{
    const LayoutCase& Case = GetParam();
    Calendar->setShowWeekNum(Case.ShowWeekNum);
    CreateWindow();
    Calendar->setBounds(80, 80, Case.Width, Case.Height);
    Calendar->setShowTitle(Case.ShowTitle);

    const TDrawGrid& Grid = *Probe.Grid();
    EXPECT_EQ(Grid.geometry(), Case.GridBounds);
    EXPECT_EQ(RowHeights(Grid), Case.Rows);
    EXPECT_EQ(ColumnWidths(Grid), Case.Cols);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CalendarLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& Info) {
                             std::string Name = Info.param.Name;
                             for (char& Ch : Name)
                                 if (!isalnum(static_cast<unsigned char>(Ch)))
                                     Ch = '_';
                             return Name;
                         });

TEST_F(ChnCalendarTest, WindowCreationLaysOutWithTitleAndTheCurrentDate)
{
    EXPECT_FALSE(Calendar->ShowTitle());
    EXPECT_EQ(Calendar->DateTime(), 0.0);
    const TDateTime Before = Now();
    CreateWindow();
    EXPECT_TRUE(Calendar->ShowTitle());
    EXPECT_GE(Calendar->DateTime(), Before);
    EXPECT_LE(Calendar->DateTime(), Now());
    EXPECT_EQ(Probe.Grid()->geometry(), QRect(8, 40, 298, 186));
    EXPECT_EQ(ColumnWidths(*Probe.Grid()), (std::vector<int>{6, 40, 40, 40, 40, 40, 40, 40, 12}));
}

// A stored false ShowTitle, applied before the window exists, does not survive it.
TEST_F(ChnCalendarTest, WindowCreationOverridesAnEarlierShowTitle)
{
    Calendar->setShowTitle(false);
    CreateWindow();
    EXPECT_TRUE(Calendar->ShowTitle());
    EXPECT_TRUE(Probe.MonthUpDown()->isVisibleTo(Calendar));
}

// Turning week numbers on widens column 0 only: the spare column is pushed past the
// grid's edge until the next layout pass (a resize or a ShowTitle write).
TEST_F(ChnCalendarTest, WeekNumbersPushTheSpareColumnOutUntilTheNextLayout)
{
    CreateWindow();
    Calendar->setShowWeekNum(true);
    const std::vector<int> Pushed = ColumnWidths(*Probe.Grid());
    EXPECT_EQ(Pushed, (std::vector<int>{18, 40, 40, 40, 40, 40, 40, 40, 12}));
    EXPECT_GT(Probe.Grid()->CellRect(8, 1).left() + 12, Probe.Grid()->width());

    Calendar->setBounds(80, 80, 313, 254);   // a resize relays
    Calendar->setBounds(80, 80, 313, 253);
    EXPECT_EQ(ColumnWidths(*Probe.Grid()), (std::vector<int>{18, 39, 39, 39, 39, 39, 39, 39, 7}));

    Calendar->setShowWeekNum(false);
    Calendar->setShowTitle(true);
    EXPECT_EQ(ColumnWidths(*Probe.Grid()), (std::vector<int>{6, 40, 40, 40, 40, 40, 40, 40, 12}));
}

TEST_F(ChnCalendarTest, TitleOffHidesTheUpDownsAndGivesTheGridTheYearMenu)
{
    CreateWindow();
    Calendar->setShowTitle(false);
    EXPECT_FALSE(Probe.MonthUpDown()->isVisibleTo(Calendar));
    EXPECT_FALSE(Probe.YearUpDown()->isVisibleTo(Calendar));
    EXPECT_EQ(Probe.Grid()->PopupMenu(), Probe.YearMenu());

    Calendar->setShowTitle(true);
    EXPECT_TRUE(Probe.MonthUpDown()->isVisibleTo(Calendar));
    EXPECT_TRUE(Probe.YearUpDown()->isVisibleTo(Calendar));
    EXPECT_EQ(Probe.Grid()->PopupMenu(), nullptr);
}

// The labels and up-downs stay where they were put, whatever the control's size.
TEST_F(ChnCalendarTest, TitlePiecesKeepTheirPlaces)
{
    CreateWindow();
    Calendar->setBounds(0, 0, 600, 500);
    EXPECT_EQ(Probe.TodayLabel()->pos(), QPoint(272, 18));
    EXPECT_EQ(Probe.MonthUnitLabel()->pos(), QPoint(45, 20));
    EXPECT_EQ(Probe.YearLabel()->pos(), QPoint(120, 0));
    EXPECT_EQ(Probe.YearUnitLabel()->pos(), QPoint(205, 18));
    EXPECT_EQ(Probe.DateInfoLabel()->pos(), QPoint(10, 236));
    EXPECT_EQ(Probe.MonthUpDown()->pos(), QPoint(60, 10));
    EXPECT_EQ(Probe.YearUpDown()->pos(), QPoint(220, 10));
}

// The backdrop and the header read the control's own font at their next render.
TEST_F(ChnCalendarTest, FontChangeInvalidatesTheControl)
{
    CreateWindow();
    Probe.ResetCounts();
    QFont Font = Calendar->font();
    Font.setPixelSize(17);
    Calendar->setFont(Font);
    EXPECT_EQ(Probe.InvalidateCount(), 1);
    EXPECT_EQ(Probe.RenderCount(), 0);
}

TEST_F(ChnCalendarTest, TitleNumbersUseTheirHeavyFaces)
{
    EXPECT_EQ(Probe.YearLabel()->font().family(), "Arial Black");
    EXPECT_EQ(Probe.YearLabel()->font().weight(), QFont::Black);
    EXPECT_EQ(Probe.MonthLabel()->font().family(), "Arial");
    EXPECT_TRUE(Probe.MonthLabel()->font().bold());
    EXPECT_EQ(Probe.MonthLabel()->Alignment(), taRightJustify);
}

// While a form is loading (or in a designer) a resize neither relays nor re-renders.
TEST_F(ChnCalendarTest, ResizeWhileLoadingOrDesigningDoesNothing)
{
    CreateWindow();
    for (TComponentStateFlag State : {csLoading, csDesigning}) {
        Calendar->setComponentState(State);
        Probe.ResetCounts();
        Calendar->setBounds(80, 80, 400, 300);
        EXPECT_EQ(Probe.Grid()->geometry(), QRect(8, 40, 298, 186)) << State;
        EXPECT_EQ(Probe.RenderCount(), 0) << State;
        Calendar->setComponentState({});
        Calendar->setBounds(80, 80, 313, 253);
    }
}

TEST_F(ChnCalendarTest, ResizeRelaysRendersAndInvalidates)
{
    CreateWindow();
    Probe.ResetCounts();
    Calendar->setBounds(80, 80, 400, 300);
    EXPECT_EQ(Probe.Grid()->geometry(), QRect(8, 40, 385, 233));
    EXPECT_GE(Probe.RenderCount(), 1);
    EXPECT_GE(Probe.InvalidateCount(), 1);
}

// Sizes far from the default, title on and off: nothing crashes and no row or column
// gets a negative size; the control still paints.
TEST_F(ChnCalendarTest, AnySizeIsAccepted)
{
    Show();
    const QSize Sizes[] = {{0, 0}, {1, 1}, {14, 66}, {20, 20}, {313, 253}};
    for (bool Title : {true, false}) {
        for (bool WeekNum : {false, true}) {
            for (const QSize& Size : Sizes) {
                Calendar->setShowWeekNum(WeekNum);
                Calendar->setBounds(0, 0, Size.width(), Size.height());
                Calendar->setShowTitle(Title);
                Calendar->grab();
                for (int Size : RowHeights(*Probe.Grid()))
                    EXPECT_GE(Size, 0);
                for (int Size : ColumnWidths(*Probe.Grid()))
                    EXPECT_GE(Size, 0);
            }
        }
    }
    // One very large size (each bitmap of it holds tens of megabytes).
    Calendar->setBounds(0, 0, 4000, 3000);
    EXPECT_EQ(Probe.Grid()->geometry(), QRect(2, 2, 3996, 2996));
    Calendar->grab(QRect(0, 0, 400, 300));
}

}  // namespace
}  // namespace chncalendar::control_test
