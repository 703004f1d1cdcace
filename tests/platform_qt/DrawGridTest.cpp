// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The draw grid: the order in which it asks, moves and reports for mouse, keyboard
// and code moves; cell geometry; painting through OnDrawCell; any shape without harm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/DrawGrid.h"
#include "platform/qt/QtColor.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {

constexpr int CellWidth = 30;
constexpr int CellHeight = 20;

// A 9 x 7 grid without fixed cells on a shown window, every event written to a log.
// Cells in `refused` are refused by OnSelectCell.
class GridEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        grid = new TDrawGrid(&window);
        grid->setFixedCols(0);
        grid->setFixedRows(0);
        grid->setColCount(9);
        grid->setRowCount(7);
        grid->setDefaultColWidth(CellWidth);
        grid->setDefaultRowHeight(CellHeight);
        grid->setGeometry(10, 10, 9 * CellWidth + 20, 7 * CellHeight + 20);
        grid->OnSelectCell = [this](QObject* sender, int col, int row, bool& canSelect) {
            EXPECT_EQ(sender, grid);
            EXPECT_TRUE(canSelect) << "the grid offers every cell";
            canSelect = refused.count({col, row}) == 0;
            log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
        };
        grid->OnMouseDown = [this](QObject*, TMouseButton button, TShiftState shift, int, int) {
            log.push_back(std::string(button == mbLeft ? "down" : "down other")
                          + (shift.testFlag(ssDouble) ? " double" : ""));
        };
        grid->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
        grid->OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, grid);
            log.push_back("click");
        };
        grid->OnDblClick = [this](QObject*) { log.push_back("dblclick"); };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid->setCol(1); // from (0, 0) after the fixed cells went
        grid->setRow(1);
        log.clear();
    }

    static QPoint CenterOf(int col, int row)
    {
        return {col * CellWidth + CellWidth / 2, row * CellHeight + CellHeight / 2};
    }

    QWidget window;
    TDrawGrid* grid = nullptr;
    std::set<std::pair<int, int>> refused;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

struct EventCase {
    const char* name;
    std::set<std::pair<int, int>> refused;
    std::function<void(TDrawGrid*)> act;
    Log expected;
    int col; // current cell afterwards
    int row;
};

void Press(TDrawGrid* grid, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(grid, button, {}, at);
}
void Move(TDrawGrid* grid, QPoint at)
{
    QTest::mouseMove(grid, at);
}
void Release(TDrawGrid* grid, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(grid, button, {}, at);
}
QPoint At(int col, int row)
{
    return {col * CellWidth + CellWidth / 2, row * CellHeight + CellHeight / 2};
}
void Key(TDrawGrid* grid, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(grid, key, modifiers);
}

TEST_F(GridEvents, AsksThenMovesThenReportsForMouseKeysAndCode)
{
    const std::vector<EventCase> cases = {
        {"press and release on a cell", {},
         [](TDrawGrid* g) { Press(g, At(3, 2)); Release(g, At(3, 2)); },
         {"select 3,2", "down", "click", "up"}, 3, 2},
        {"press on the current cell asks again", {},
         [](TDrawGrid* g) { Press(g, At(1, 1)); Release(g, At(1, 1)); },
         {"select 1,1", "down", "click", "up"}, 1, 1},
        {"a refused cell keeps the current cell", {{4, 4}},
         [](TDrawGrid* g) { Press(g, At(4, 4)); Release(g, At(4, 4)); },
         {"select 4,4", "down", "click", "up"}, 1, 1},
        {"a drag asks for each cell entered, once", {},
         [](TDrawGrid* g) {
             Press(g, At(1, 1));
             Move(g, At(1, 1) + QPoint(3, 0));
             Move(g, At(2, 1));
             Move(g, At(2, 1) + QPoint(2, 2));
             Move(g, At(3, 1));
             Release(g, At(3, 1));
         },
         {"select 1,1", "down", "select 2,1", "select 3,1", "click", "up"}, 3, 1},
        {"a drag over a refused cell goes on past it", {{2, 1}},
         [](TDrawGrid* g) {
             Press(g, At(1, 1));
             Move(g, At(2, 1));
             Move(g, At(2, 1) + QPoint(4, 0));
             Move(g, At(3, 1));
             Release(g, At(3, 1));
         },
         {"select 1,1", "down", "select 2,1", "select 3,1", "click", "up"}, 3, 1},
        {"a drag back onto the current cell does not ask", {},
         [](TDrawGrid* g) {
             Press(g, At(1, 1));
             Move(g, At(2, 1));
             Move(g, At(1, 1));
             Release(g, At(1, 1));
         },
         {"select 1,1", "down", "select 2,1", "select 1,1", "click", "up"}, 1, 1},
        {"release on a new cell asks for it before the click", {},
         [](TDrawGrid* g) { Press(g, At(1, 1)); Release(g, At(5, 3)); },
         {"select 1,1", "down", "select 5,3", "click", "up"}, 5, 3},
        {"a drag outside the grid asks nothing", {},
         [](TDrawGrid* g) {
             Press(g, At(1, 1));
             Move(g, QPoint(-5, -5));
             Move(g, QPoint(9 * CellWidth + 5, 5));
             Release(g, QPoint(9 * CellWidth + 5, 5));
         },
         {"select 1,1", "down", "click", "up"}, 1, 1},
        {"a right press moves nothing and clicks nothing", {},
         [](TDrawGrid* g) { Press(g, At(3, 3), Qt::RightButton); Release(g, At(3, 3), Qt::RightButton); },
         {"down other", "up"}, 1, 1},
        {"a press beyond the cells moves nothing and clicks nothing", {},
         [](TDrawGrid* g) {
             Press(g, QPoint(9 * CellWidth + 5, 5));
             Release(g, QPoint(9 * CellWidth + 5, 5));
         },
         {"down", "up"}, 1, 1},
        {"a double click reports itself and the press, and moves nothing", {},
         [](TDrawGrid* g) {
             QTest::mouseDClick(g, Qt::LeftButton, {}, At(4, 2));
             Release(g, At(4, 2));
         },
         {"dblclick", "down double", "up"}, 1, 1},
        {"arrow keys ask, then click", {},
         [](TDrawGrid* g) { Key(g, Qt::Key_Right); Key(g, Qt::Key_Down); },
         {"select 2,1", "click", "select 2,2", "click"}, 2, 2},
        {"a refused key move still clicks", {{2, 1}},
         [](TDrawGrid* g) { Key(g, Qt::Key_Right); },
         {"select 2,1", "click"}, 1, 1},
        {"a key against the edge does nothing", {},
         [](TDrawGrid* g) { Key(g, Qt::Key_Up); Key(g, Qt::Key_Up); },
         {"select 1,0", "click"}, 1, 0},
        {"Home and End go to the ends of the row", {},
         [](TDrawGrid* g) { Key(g, Qt::Key_End); Key(g, Qt::Key_Home); },
         {"select 8,1", "click", "select 0,1", "click"}, 0, 1},
        {"Ctrl+End and Ctrl+Home go to the corners", {},
         [](TDrawGrid* g) { Key(g, Qt::Key_End, Qt::ControlModifier); Key(g, Qt::Key_Home, Qt::ControlModifier); },
         {"select 8,6", "click", "select 0,0", "click"}, 0, 0},
        {"page keys move by the rows in view and stop at the edge", {},
         [](TDrawGrid* g) { Key(g, Qt::Key_PageDown); Key(g, Qt::Key_PageUp); },
         {"select 1,6", "click", "select 1,0", "click"}, 1, 0},
        {"setting the row or column takes the keyboard's path", {},
         [](TDrawGrid* g) { g->setRow(4); g->setCol(6); },
         {"select 1,4", "click", "select 6,4", "click"}, 6, 4},
        {"setting a refused cell still clicks", {{1, 5}},
         [](TDrawGrid* g) { g->setRow(5); },
         {"select 1,5", "click"}, 1, 1},
        {"setting the same or an outside value does nothing", {},
         [](TDrawGrid* g) { g->setRow(1); g->setCol(1); g->setRow(7); g->setCol(-1); g->setRow(INT_MAX); },
         {}, 1, 1},
        {"the owner's own move does not ask, even for a refused cell, and clicks once", {{6, 4}},
         [](TDrawGrid* g) { g->setCurrentCell(6, 4); },
         {"click"}, 6, 4},
        {"the owner's move to the same or an outside cell does nothing", {},
         [](TDrawGrid* g) { g->setCurrentCell(1, 1); g->setCurrentCell(9, 1); g->setCurrentCell(1, -1); },
         {}, 1, 1},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setCol(1);
        grid->setRow(1);
        grid->setFocus();
        refused = c.refused;
        log.clear();
        c.act(grid);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(grid->Col(), c.col);
        EXPECT_EQ(grid->Row(), c.row);
        refused.clear();
    }
}

TEST_F(GridEvents, AHandlerThatThrowsEndsOnlyThatPress)
{
    grid->OnSelectCell = [](QObject*, int, int, bool&) { throw std::runtime_error("refused loudly"); };
    Press(grid, At(3, 3));
    Release(grid, At(3, 3));
    // The press was abandoned at the question: no move, no report of it, no click.
    EXPECT_EQ(log, Log({"up"}));
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridEvents, AMoveOfTheCurrentCellRedrawsTheTwoCellsInvolved)
{
    std::vector<std::pair<int, int>> drawn;
    grid->OnDrawCell = [&](QObject*, int col, int row, QRect, TGridDrawState) { drawn.emplace_back(col, row); };
    QApplication::processEvents(); // anything still pending from the set-up
    drawn.clear();
    grid->setRow(4);
    QApplication::processEvents();
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{1, 1}, {1, 4}}));

    drawn.clear();
    grid->Refresh();
    EXPECT_EQ(drawn.size(), 9u * 7u) << "a refresh draws every cell, at once";
}

TEST(DrawGrid, MouseToCellSkipsEmptyColumnsAndAnswersMinusOneOutside)
{
    TDrawGrid grid;
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setColCount(4);
    grid.setRowCount(2);
    for (const auto& [col, width] : std::vector<std::pair<int, int>>{{0, 10}, {1, 0}, {2, -4}, {3, 20}})
        grid.setColWidths(col, width);
    grid.setRowHeights(0, 5);
    grid.setRowHeights(1, 5);

    struct Case {
        int x, y, col, row;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0},
                                           {9, 4, 0, 0},
                                           {10, 5, 3, 1},
                                           {29, 9, 3, 1},
                                           {30, 10, -1, -1},
                                           {-1, -1, -1, -1},
                                           {5, 10, 0, -1},
                                           {INT_MIN, INT_MAX, -1, -1}}) {
        int col = 99;
        int row = 99;
        grid.MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ(col, c.col) << c.x;
        EXPECT_EQ(row, c.row) << c.y;
    }
    EXPECT_EQ(grid.ColWidths(2), -4) << "sizes are kept as given";
    EXPECT_EQ(grid.CellRect(3, 1), QRect(10, 5, 20, 5));
    EXPECT_EQ(grid.CellRect(2, 0), QRect(10, 0, 0, 5));
    EXPECT_TRUE(grid.CellRect(4, 0).isNull());
}

// Paints the grid into an image, recording every OnDrawCell call.
struct PaintedCell {
    int col;
    int row;
    QRect rect;
    TGridDrawState state;
};

std::vector<PaintedCell> PaintCells(TDrawGrid& grid, QImage* image = nullptr)
{
    std::vector<PaintedCell> cells;
    grid.OnDrawCell = [&](QObject* sender, int col, int row, QRect rect, TGridDrawState state) {
        auto* painting = qobject_cast<TDrawGrid*>(sender);
        EXPECT_NE(painting->Painter(), nullptr);
        painting->Painter()->fillRect(rect, Qt::green);
        cells.push_back({col, row, rect, state});
    };
    const QImage painted = grid.grab().toImage();
    if (image)
        *image = painted;
    grid.OnDrawCell = nullptr;
    return cells;
}

TEST(DrawGrid, PaintsEveryCellWithAreaThroughTheHandlerAndFillsOnlyBeyondThem)
{
    QWidget window;
    auto* grid = new TDrawGrid(&window);
    grid->setFixedCols(1);
    grid->setFixedRows(0);
    grid->setColCount(3);
    grid->setRowCount(2);
    grid->setDefaultColWidth(20);
    grid->setDefaultRowHeight(10);
    grid->setColWidths(2, 0);
    grid->setGeometry(0, 0, 70, 30);
    grid->setCol(1);
    grid->setRow(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(grid->Painter(), nullptr) << "no painter outside a paint";

    QImage image;
    grid->clearFocus();
    std::vector<PaintedCell> cells = PaintCells(*grid, &image);
    ASSERT_EQ(cells.size(), 4u) << "the zero-width column is not painted";
    EXPECT_EQ(cells[0].state, TGridDrawState(gdFixed));
    EXPECT_EQ(cells[3].col, 1);
    EXPECT_EQ(cells[3].row, 1);
    EXPECT_EQ(cells[3].rect, QRect(20, 10, 20, 10));
    EXPECT_EQ(cells[3].state, TGridDrawState(gdSelected));
    EXPECT_EQ(cells[1].state, TGridDrawState());
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 5), ToQColor(clWindow)) << "right of the cells";
    EXPECT_EQ(image.pixelColor(5, 25), ToQColor(clWindow)) << "below the cells";

    grid->setFocus();
    cells = PaintCells(*grid);
    EXPECT_EQ(cells[3].state, gdSelected | gdFocused);
}

TEST(DrawGrid, AnyShapeAndSizeIsHarmless)
{
    QWidget window;
    auto* grid = new TDrawGrid(&window);
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int drawn = 0;
    grid->OnDrawCell = [&](QObject*, int, int, QRect rect, TGridDrawState) {
        EXPECT_GT(rect.width(), 0);
        EXPECT_GT(rect.height(), 0);
        ++drawn;
    };
    const std::vector<QSize> sizes = {{0, 0}, {1, 1}, {4000, 3000}, {50, 50}};
    const std::vector<int> extents = {0, -1, -1000, 1, INT_MAX, INT_MIN, 24};
    const std::vector<int> counts = {0, -5, 1, 2, 300};
    for (const QSize size : sizes) {
        for (const int count : counts)
            for (const int extent : extents) {
                grid->setGeometry(0, 0, size.width(), size.height());
                grid->setColCount(count);
                grid->setRowCount(count);
                grid->setColWidths(0, extent);
                grid->setRowHeights(grid->RowCount() - 1, extent);
                grid->setColWidths(-1, extent);
                grid->setRowHeights(INT_MAX, extent);
                grid->repaint();
                int col = 0;
                int row = 0;
                grid->MouseToCell(size.width() - 1, size.height() - 1, col, row);
                EXPECT_GE(col, -1);
                EXPECT_LT(col, grid->ColCount());
                QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClick(grid, Qt::Key_PageUp);
                grid->setRow(count - 1);
                QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(size.width() / 2, size.height() / 2));
                EXPECT_GE(grid->Row(), 0);
                EXPECT_LT(grid->Row(), grid->RowCount());
            }
        // The whole grid once at this size, not only the part the window shows.
        EXPECT_EQ(grid->grab().size(), size.expandedTo(QSize(0, 0)));
    }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(grid->ColCount(), 300);
    grid->setColCount(INT_MAX);
    EXPECT_EQ(grid->ColCount(), TDrawGrid::MaxCount);
}

} // namespace
