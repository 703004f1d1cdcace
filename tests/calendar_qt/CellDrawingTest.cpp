// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The day grid's cells: header, week numbers, day cells with their gradient, lines
// and frame, the information cells, and the two drawing events.
#include <gtest/gtest.h>

#include <QPixmap>
#include <stdexcept>

#include "calendar/qt/ChnCalendarPicker.h"
#include "calendar_qt/ChnCalendarProbe.h"
#include "platform/DateRoutines.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/EventGuard.h"
#include "platform/qt/VisualStyle.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {


// 4 September 2009: the month begins on a Tuesday, so the 4th is cell 6 (row 1,
// column 6) and the grid's current cell.
constexpr int kSelectedCol = 6;
constexpr int kSelectedRow = 1;

class CellDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ForceVisualStyles(false);
        calendar.HandleNeeded();
        // A white backdrop under the grid, so every mark in a cell is the cell's own.
        calendar.setShowFrame(false);
        calendar.setShowBackYearMonth(false);
        calendar.setDateTime(EncodeDate(2009, 9, 4));
    }
    void TearDown() override { ForceVisualStyles(std::nullopt); }

    TDrawGrid& Grid() { return *Probe().Grid(); }
    TBitmap& Cell() { return TChnCalendarProbe::CellBitmap(calendar); }
    TColor At(int x, int y) { return Cell().Canvas()->Pixels(x, y); }

    // Composes one cell in the cell bitmap (outside the grid's paint nothing is copied).
    void Draw(int col, int row, TGridDrawState state = {})
    {
        TChnCalendarProbe::GridDrawCell(calendar, col, row, Grid().CellRect(col, row), state);
    }

    // The smallest rectangle of the cell holding every pixel that is not white.
    QRect Ink()
    {
        QRect box;
        for (int y = 0; y < Cell().Height(); ++y)
            for (int x = 0; x < Cell().Width(); ++x)
                if (At(x, y) != clWhite) box |= QRect(x, y, 1, 1);
        return box;
    }

    TChnCalendarProbe Probe() { return TChnCalendarProbe{calendar}; }

    TChnCalendar calendar;
};

}  // namespace

TEST_F(CellDrawingTest, GradientRunsFromOneStepPastTheStartToNearTheEnd)
{
    // With both lines taken over by handlers only the 256-band gradient is left. A
    // 27-pixel cell: row 0 is band 4, start + Round(5 × step); row 26 is band 251.
    calendar.OnDrawDateCell = [](QObject*, int, TCanvas*, QRect, bool, QString&, bool& defaultDraw) { defaultDraw = false; };
    calendar.OnDrawCnDateCell = calendar.OnDrawDateCell;
    Draw(kSelectedCol, kSelectedRow, gdSelected);
    ASSERT_EQ(Cell().Height(), 27);
    for (int x : {0, Cell().Width() / 2, Cell().Width() - 1}) {
        EXPECT_EQ(At(x, 0), static_cast<TColor>(RGB(0x00, 0xAF, 0x53)));
        EXPECT_EQ(At(x, 26), static_cast<TColor>(RGB(0x00, 0xD4, 0x65)));
    }
}

TEST_F(CellDrawingTest, HighlightFollowsSelectionHideSelectionAndFocus)
{
    const TColor frame = static_cast<TColor>(RGB(0x00, 0x93, 0x46));  // ColorSelectedFrame $469300
    struct Case {
        bool hideSelection;
        TGridDrawState state;
        bool highlighted;
    };
    const Case cases[] = {
        {false, gdSelected, true},
        {false, gdSelected | gdFocused, true},
        {true, gdSelected, false},
        {true, gdSelected | gdFocused, true},
        {false, {}, false},
    };
    for (const Case& c : cases) {
        calendar.setHideSelection(c.hideSelection);
        Draw(kSelectedCol, kSelectedRow, c.state);
        const int right = Cell().Width() - 1;
        const int bottom = Cell().Height() - 1;
        SCOPED_TRACE(::testing::Message() << "hide " << c.hideSelection << " state " << int(c.state));
        for (QPoint corner : {QPoint(0, 0), QPoint(right, bottom), QPoint(right, 0)})
            EXPECT_EQ(At(corner.x(), corner.y()) == frame, c.highlighted);
        EXPECT_EQ(At(1, 1) != clWhite, c.highlighted) << "gradient inside the frame";
    }
}

TEST_F(CellDrawingTest, HeaderRuleFourPixelsAboveTheBottomOfEveryHeaderCell)
{
    calendar.setColorTitleWeekLine(clRed);
    for (int col = 0; col <= 8; ++col) {
        Draw(col, 0);
        const int rule = Cell().Height() - 4;
        for (int x = 0; x < Cell().Width(); ++x) ASSERT_EQ(At(x, rule), clRed) << col << "," << x;
        EXPECT_NE(At(0, rule + 1), clRed);
        EXPECT_NE(At(0, rule - 1), clRed);
    }
}

TEST_F(CellDrawingTest, WeekNumberColumnAndItsLine)
{
    calendar.setColorTitleWeekLine(clRed);
    calendar.setShowWeekNum(true);
    // September 2009 has five week texts; row 6 has none.
    struct Case {
        bool showWeekNum, showLine;
        int row;
        bool text, line;
    };
    const Case cases[] = {
        {true, true, 0, true, true},   {true, true, 1, true, true},    {true, true, 6, false, false},
        {true, false, 1, true, false}, {false, true, 0, false, false}, {false, true, 1, false, false},
    };
    for (const Case& c : cases) {
        calendar.setShowWeekNum(c.showWeekNum);
        calendar.setShowWeekNumLine(c.showLine);
        Draw(0, c.row);
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " week " << c.showWeekNum << " line " << c.showLine);
        const int lineX = Cell().Width() - 1;
        EXPECT_EQ(At(lineX, 1) == clRed, c.line);
        // Text lies left of the line; the header's rule row is left out of the search.
        bool inked = false;
        for (int y = 0; y < Cell().Height() - (c.row == 0 ? 5 : 0); ++y)
            for (int x = 0; x < lineX; ++x) inked |= At(x, y) != clWhite;
        EXPECT_EQ(inked, c.text);
    }
}

// The header reads Chinese whatever the locale (as under LANG=C or an English one).
TEST(WeekDayCaption, LongNamesChineseInEveryLocaleShortOnesFixed)
{
    struct Case {
        int column;
        bool longName;
        const char* text;
    };
    const Case cases[] = {
        {1, true, "星期日"}, {2, true, "星期一"}, {7, true, "星期六"}, {0, true, "星期六"}, {8, true, "星期日"},
        {1, false, "日"},    {4, false, "三"},    {7, false, "六"},    {0, false, "unchanged"}, {8, false, "unchanged"},
    };
    for (const QLocale& locale : {QLocale(QLocale::Chinese, QLocale::China), QLocale::c(),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const ScopedDefaultLocale inLocale(locale);
        for (const Case& c : cases) {
            QString text = QStringLiteral("unchanged");
            TChnCalendarProbe::WeekDayCaption(c.column, c.longName, text);
            EXPECT_EQ(text.toStdString(), c.text) << c.column << " " << c.longName << " " << locale.name().toStdString();
        }
    }
}

TEST_F(CellDrawingTest, InformationCellsHangEightPixelsDownAndAlignAsAPhrase)
{
    // The information cells: row 6, columns 5 (constellation, centred), 6 (stems and
    // branches, right) and 7 (animal, left).
    struct Case {
        int col;
        char alignment;
    };
    for (const Case c : {Case{5, 'c'}, Case{6, 'r'}, Case{7, 'l'}}) {
        Draw(c.col, 6);
        const QRect ink = Ink();
        SCOPED_TRACE(c.alignment);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.top(), 8);
        EXPECT_LE(ink.top(), 8 + 4) << "from the top of the lowered rectangle, not its bottom";
        const int width = Cell().Width();
        if (c.alignment == 'l') { EXPECT_LE(ink.left(), 2); }
        if (c.alignment == 'r') { EXPECT_GE(ink.right(), width - 3); }
        if (c.alignment == 'c') { EXPECT_LE(std::abs(ink.center().x() - width / 2), 2); }
    }
    TChnCalendarProbe::Days(calendar)[icYearStemBranch].DayText.clear();
    Draw(6, 6);
    EXPECT_TRUE(Ink().isEmpty()) << "an empty information text draws nothing";
}

TEST_F(CellDrawingTest, EventsGetTheDayTheCellCanvasAndCellRectangle)
{
    struct Call {
        QObject* sender;
        int day;
        TCanvas* canvas;
        QRect r;
        bool selected;
        QString text;
    };
    std::vector<Call> calls;
    calendar.OnDrawDateCell = [&](QObject* s, int day, TCanvas* c, QRect r, bool sel, QString& text, bool& defaultDraw) {
        EXPECT_TRUE(defaultDraw);
        calls.push_back({s, day, c, r, sel, text});
        text = QStringLiteral("X");
    };
    calendar.OnDrawCnDateCell = [&](QObject* s, int day, TCanvas* c, QRect r, bool sel, QString& text, bool& defaultDraw) {
        EXPECT_TRUE(defaultDraw);
        calls.push_back({s, day, c, r, sel, text});
        defaultDraw = false;
    };
    calendar.setHideSelection(true);
    Draw(kSelectedCol, kSelectedRow, gdSelected);  // hidden highlight, still Selected
    ASSERT_EQ(calls.size(), 2u);
    const QRect local(0, 0, Cell().Width(), Cell().Height());
    for (const Call& call : calls) {
        EXPECT_EQ(call.sender, &calendar);
        EXPECT_EQ(call.day, 4);
        EXPECT_EQ(call.canvas, Cell().Canvas());
        EXPECT_EQ(call.r, local);
        EXPECT_TRUE(call.selected);
    }
    EXPECT_EQ(calls[0].text, QStringLiteral("4"));
    EXPECT_EQ(calls[1].text, Probe().Day(6).CellText);
    // The replaced upper text is drawn; the lower half stays empty.
    const QRect ink = Ink();
    EXPECT_LE(ink.bottom(), local.height() / 2);
    EXPECT_FALSE(ink.isEmpty());

    // Not for the header, the week numbers, the spare column or the information cells.
    calls.clear();
    calendar.setShowWeekNum(true);
    for (QPoint cell : {QPoint(3, 0), QPoint(0, 1), QPoint(8, 2), QPoint(5, 6), QPoint(1, 1)}) Draw(cell.x(), cell.y());
    EXPECT_TRUE(calls.empty());
}

TEST_F(CellDrawingTest, LowerLineHandlerDecidesOnTheFrameButNotTheGradient)
{
    const TColor frame = static_cast<TColor>(RGB(0x00, 0x93, 0x46));
    struct Case {
        bool defaultDraw;
        bool emptyText;
        bool lowerInk, frameDrawn;
    };
    for (const Case c : {Case{false, false, false, false}, Case{true, true, false, true}, Case{true, false, true, true}}) {
        calendar.OnDrawCnDateCell = [&](QObject*, int, TCanvas*, QRect, bool, QString& text, bool& defaultDraw) {
            defaultDraw = c.defaultDraw;
            if (c.emptyText) text.clear();
        };
        Draw(kSelectedCol, kSelectedRow, gdSelected);
        SCOPED_TRACE(::testing::Message() << "default " << c.defaultDraw << " empty " << c.emptyText);
        EXPECT_EQ(At(0, 0) == frame, c.frameDrawn);
        // Below the middle: only gradient rows unless the lunar text was drawn.
        const int width = Cell().Width();
        bool lowerInk = false;
        for (int y = Cell().Height() / 2 + 1; y < Cell().Height() - 1; ++y) {
            const TColor rowColor = At(1, y);
            for (int x = 2; x < width - 2; ++x) lowerInk |= At(x, y) != rowColor;
        }
        EXPECT_EQ(lowerInk, c.lowerInk);
    }
}

TEST_F(CellDrawingTest, CellsOutsideTheMonthShowOnlyTheBackdrop)
{
    for (QPoint cell : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 6), QPoint(4, 6), QPoint(8, 3), QPoint(7, 5)}) {
        Draw(cell.x(), cell.y());
        EXPECT_TRUE(Ink().isEmpty()) << cell.x() << "," << cell.y();
    }
}

TEST_F(CellDrawingTest, ACellReachesTheGridEvenWhenAHandlerThrows)
{
    int reported = 0;
    setApplicationExceptionHandler([&](std::exception_ptr) { ++reported; });
    calendar.OnDrawDateCell = [](QObject*, int day, TCanvas*, QRect, bool, QString&, bool&) {
        if (day == 4) throw std::runtime_error("handler failed");
    };
    calendar.resize(calendar.size());
    const QImage grid = Grid().grab().toImage();
    setApplicationExceptionHandler({});
    EXPECT_GE(reported, 1);
    // The selected cell was composed up to the handler: its gradient (row 1: band 14)
    // is on the grid.
    const QRect cell = Grid().CellRect(kSelectedCol, kSelectedRow);
    EXPECT_EQ(grid.pixel(cell.left() + 1, cell.top() + 1), qRgb(0x00, 0xB0, 0x54));
}

TEST_F(CellDrawingTest, DayNumberStandsOnTheMiddleAndTheFontsOwnColoursAreIgnored)
{
    // 1 September 2009: row 1, column 3, lunar "十三".
    Draw(3, 1);
    const QImage before = Cell().Image().copy();
    const int middle = Cell().Height() / 2;
    bool upper = false;
    bool lower = false;
    for (int y = 0; y < Cell().Height(); ++y)
        for (int x = 0; x < Cell().Width(); ++x)
            if (At(x, y) != clWhite) (y < middle ? upper : lower) = true;
    EXPECT_TRUE(upper);
    EXPECT_TRUE(lower);

    calendar.setFontDateColor(clRed);
    calendar.setFontCnDateColor(clBlue);
    Draw(3, 1);
    EXPECT_EQ(Cell().Image(), before) << "the cells' own colours replace the fonts' colours";
}
