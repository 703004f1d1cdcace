// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/DrawGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/EventGuard.h"
#include "platform/qt/MouseState.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/QtColor.h"

using chncalendar::platform::MouseButtonOf;
using chncalendar::platform::ShiftStateOf;
using chncalendar::platform::ToQColor;

namespace {

// A stored size as laid out: nothing below zero, and nothing so large that
// coordinates could overflow (no screen is that large anyway).
constexpr long long MaxExtent = 1 << 24;

long long Extent(int size)
{
    return std::clamp<long long>(size, 0, MaxExtent);
}

// The start of cell index on an axis of the given sizes.
long long Start(const std::vector<int>& sizes, int index)
{
    long long start = 0;
    for (int i = 0; i < index; ++i)
        start += Extent(sizes[static_cast<std::size_t>(i)]);
    return start;
}

// The cell of an axis that holds position, or -1 before the first or after the last.
int CellAt(const std::vector<int>& sizes, long long position)
{
    if (position < 0)
        return -1;
    long long end = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        end += Extent(sizes[i]);
        if (position < end)
            return static_cast<int>(i);
    }
    return -1;
}

// The last cell at or after first that ends within length, or first - 1 if none.
// One axis takes a new count (1..MaxCount): new columns or rows get the default
// size; the fixed ones and the current one stay inside.
void SetAxisCount(std::vector<int>& sizes, int count, int defaultSize, int& fixed, int& current)
{
    count = std::clamp(count, 1, TDrawGrid::MaxCount);
    sizes.resize(static_cast<std::size_t>(count), defaultSize);
    fixed = std::min(fixed, count - 1);
    current = std::min(current, count - 1);
}

int LastFullyVisible(const std::vector<int>& sizes, int first, long long length)
{
    long long end = Start(sizes, first);
    int last = first - 1;
    for (std::size_t i = static_cast<std::size_t>(first); i < sizes.size(); ++i) {
        end += Extent(sizes[i]);
        if (end > length)
            break;
        last = static_cast<int>(i);
    }
    return last;
}

int ToCoordinate(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, -MaxExtent, 64 * MaxExtent));
}

} // namespace

TDrawGrid::TDrawGrid(QWidget* parent)
    : TCustomControl(parent), colWidths_(5, 64), rowHeights_(5, 24)
{
    resize(320, 120);
    setColor(clWindow);
    setFocusPolicy(Qt::StrongFocus);
}

TDrawGrid::~TDrawGrid() = default;

// Shape ------------------------------------------------------------------------------------

void TDrawGrid::setColCount(int count)
{
    SetAxisCount(colWidths_, count, defaultColWidth_, fixedCols_, current_.X);
    Invalidate();
}

void TDrawGrid::setRowCount(int count)
{
    SetAxisCount(rowHeights_, count, defaultRowHeight_, fixedRows_, current_.Y);
    Invalidate();
}

void TDrawGrid::setFixedCols(int count)
{
    fixedCols_ = std::clamp(count, 0, ColCount() - 1);
    current_.X = std::max(current_.X, fixedCols_);
    Invalidate();
}

void TDrawGrid::setFixedRows(int count)
{
    fixedRows_ = std::clamp(count, 0, RowCount() - 1);
    current_.Y = std::max(current_.Y, fixedRows_);
    Invalidate();
}

void TDrawGrid::setDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    Invalidate();
}

void TDrawGrid::setDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    std::fill(rowHeights_.begin(), rowHeights_.end(), height);
    Invalidate();
}

int TDrawGrid::ColWidths(int col) const
{
    return col >= 0 && col < ColCount() ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

int TDrawGrid::RowHeights(int row) const
{
    return row >= 0 && row < RowCount() ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

void TDrawGrid::setColWidths(int col, int width)
{
    if (col < 0 || col >= ColCount() || colWidths_[static_cast<std::size_t>(col)] == width)
        return;
    colWidths_[static_cast<std::size_t>(col)] = width;
    Invalidate();
}

void TDrawGrid::setRowHeights(int row, int height)
{
    if (row < 0 || row >= RowCount() || rowHeights_[static_cast<std::size_t>(row)] == height)
        return;
    rowHeights_[static_cast<std::size_t>(row)] = height;
    Invalidate();
}

// Geometry ----------------------------------------------------------------------------------

bool TDrawGrid::IsInside(int col, int row) const
{
    return col >= 0 && col < ColCount() && row >= 0 && row < RowCount();
}

bool TDrawGrid::IsSelectable(int col, int row) const
{
    return IsInside(col, row) && col >= fixedCols_ && row >= fixedRows_;
}

QRect TDrawGrid::CellRect(int col, int row) const
{
    if (!IsInside(col, row))
        return {};
    return {ToCoordinate(Start(colWidths_, col)), ToCoordinate(Start(rowHeights_, row)),
            ToCoordinate(Extent(ColWidths(col))), ToCoordinate(Extent(RowHeights(row)))};
}

TGridCoord TDrawGrid::MouseCoord(int x, int y) const
{
    return {CellAt(colWidths_, x), CellAt(rowHeights_, y)};
}

void TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    const TGridCoord cell = MouseCoord(x, y);
    col = cell.X;
    row = cell.Y;
}

int TDrawGrid::LastFullyVisibleCol() const
{
    return LastFullyVisible(colWidths_, fixedCols_, width());
}

int TDrawGrid::LastFullyVisibleRow() const
{
    return LastFullyVisible(rowHeights_, fixedRows_, height());
}

// Current cell ---------------------------------------------------------------------------------

void TDrawGrid::setCol(int col)
{
    if (col != current_.X && IsInside(col, current_.Y))
        FocusCell(col, current_.Y);
}

void TDrawGrid::setRow(int row)
{
    if (row != current_.Y && IsInside(current_.X, row))
        FocusCell(current_.X, row);
}

bool TDrawGrid::MoveCurrent(int col, int row)
{
    if (!IsInside(col, row))
        return false;
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, col, row, canSelect);
    if (!canSelect)
        return false;
    PlaceCurrent(col, row);
    return true;
}

void TDrawGrid::setCurrentCell(int col, int row)
{
    if (TGridCoord{col, row} == current_ || !IsInside(col, row))
        return;
    PlaceCurrent(col, row);
    Click();
}

void TDrawGrid::PlaceCurrent(int col, int row)
{
    InvalidateCell(current_.X, current_.Y);
    current_ = {col, row};
    InvalidateCell(col, row);
}

void TDrawGrid::FocusCell(int col, int row)
{
    MoveCurrent(col, row);
    Click();
}

void TDrawGrid::InvalidateCell(int col, int row)
{
    update(CellRect(col, row));
}

// Painting ---------------------------------------------------------------------------------------

bool TDrawGrid::HasGridFocus() const
{
    // The window's focus control, whether or not the window is active.
    return window()->focusWidget() == this;
}

TGridDrawState TDrawGrid::DrawStateOf(int col, int row) const
{
    TGridDrawState state;
    if (col < fixedCols_ || row < fixedRows_)
        return gdFixed;
    if (col == current_.X && row == current_.Y) {
        state |= gdSelected;
        if (HasGridFocus())
            state |= gdFocused;
    }
    return state;
}

void TDrawGrid::Paint()
{
    QPainter& painter = *Painter();
    // Only the cells the paint renews are drawn again (after a move of the current
    // cell, the two cells involved).
    const QRegion& region = PaintRegion();
    const QRect area = region.boundingRect();
    long long top = 0;
    for (int row = 0; row < RowCount() && top <= area.bottom(); ++row) {
        const long long rowHeight = Extent(RowHeights(row));
        if (rowHeight > 0 && top + rowHeight > area.top()) {
            long long left = 0;
            for (int col = 0; col < ColCount() && left <= area.right(); ++col) {
                const long long colWidth = Extent(ColWidths(col));
                const QRect cell(ToCoordinate(left), ToCoordinate(top), ToCoordinate(colWidth),
                                 ToCoordinate(rowHeight));
                if (colWidth > 0 && region.intersects(cell) && OnDrawCell)
                    OnDrawCell(this, col, row, cell, DrawStateOf(col, row));
                left += colWidth;
            }
        }
        top += rowHeight;
    }
    FillBeyondCells(painter);
}

// The grid draws no cell itself, but the client area beyond the cells is its own.
void TDrawGrid::FillBeyondCells(QPainter& painter) const
{
    const long long cellsWidth = Start(colWidths_, ColCount());
    const long long cellsHeight = Start(rowHeights_, RowCount());
    const QColor background = ToQColor(Color());
    if (cellsWidth < width())
        painter.fillRect(QRect(ToCoordinate(cellsWidth), 0, width(), ToCoordinate(std::min<long long>(cellsHeight, height()))),
                         background);
    if (cellsHeight < height())
        painter.fillRect(QRect(0, ToCoordinate(cellsHeight), width(), height()), background);
}

// Mouse --------------------------------------------------------------------------------------------

void TDrawGrid::mousePressEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        const QPoint at = event->position().toPoint();
        if (!ComponentState().testFlag(csDesigning))
            setFocus(Qt::MouseFocusReason);
        if (event->button() == Qt::LeftButton)
            PressCell(at);
        MouseDown(MouseButtonOf(event->button()), ShiftStateOf(event), at.x(), at.y());
    });
}

// A left press on a cell that can become current asks for it and starts a drag.
void TDrawGrid::PressCell(const QPoint& point)
{
    const TGridCoord hit = MouseCoord(point.x(), point.y());
    if (!IsSelectable(hit.X, hit.Y))
        return;
    MoveCurrent(hit.X, hit.Y);
    selecting_ = true;
    dragCell_ = hit;
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click moves nothing; it reports the double
    // click and the press.
    if (!ComponentState().testFlag(csDesigning))
        setFocus(Qt::MouseFocusReason);
    TCustomControl::mouseDoubleClickEvent(event);
}

void TDrawGrid::DragTo(const QPoint& point)
{
    const TGridCoord hit = MouseCoord(point.x(), point.y());
    if (hit == dragCell_)
        return;
    dragCell_ = hit;
    const bool current = hit.X == current_.X && hit.Y == current_.Y;
    if (IsSelectable(hit.X, hit.Y) && !current)
        MoveCurrent(hit.X, hit.Y);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        const QPoint at = event->position().toPoint();
        if (selecting_ && event->buttons().testFlag(Qt::LeftButton))
            DragTo(at);
        MouseMove(ShiftStateOf(event), at.x(), at.y());
    });
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        const QPoint at = event->position().toPoint();
        const TMouseButton button = MouseButtonOf(event->button());
        if (button == mbLeft && selecting_) {
            selecting_ = false;
            DragTo(at);
            Click();
        }
        if (button == mbRight && rect().contains(at))
            PopUpContextMenu(event->globalPosition().toPoint());
        MouseUp(button, ShiftStateOf(event), at.x(), at.y());
    });
}

// Keyboard --------------------------------------------------------------------------------------------

std::optional<TGridCoord> TDrawGrid::KeyTarget(int key, Qt::KeyboardModifiers modifiers) const
{
    TGridCoord target = current_;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const int pageCols = std::max(1, LastFullyVisibleCol() - fixedCols_);
    const int pageRows = std::max(1, LastFullyVisibleRow() - fixedRows_);
    switch (key) {
    case Qt::Key_Up:
        if (ctrl)
            return std::nullopt; // scrolls a scrolling grid; moves nothing
        --target.Y;
        break;
    case Qt::Key_Down:
        if (ctrl)
            return std::nullopt;
        ++target.Y;
        break;
    case Qt::Key_Left:
        target.X -= ctrl ? pageCols : 1;
        break;
    case Qt::Key_Right:
        target.X += ctrl ? pageCols : 1;
        break;
    case Qt::Key_PageUp:
        target.Y = ctrl ? fixedRows_ : target.Y - pageRows;
        break;
    case Qt::Key_PageDown:
        target.Y = ctrl ? LastFullyVisibleRow() : target.Y + pageRows;
        break;
    case Qt::Key_Home:
        target.X = fixedCols_;
        if (ctrl)
            target.Y = fixedRows_;
        break;
    case Qt::Key_End:
        target.X = ColCount() - 1;
        if (ctrl)
            target.Y = RowCount() - 1;
        break;
    default:
        return std::nullopt;
    }
    return target;
}

void TDrawGrid::keyPressEvent(QKeyEvent* event)
{
    const std::optional<TGridCoord> target = KeyTarget(event->key(), event->modifiers());
    if (!target) {
        TCustomControl::keyPressEvent(event);
        return;
    }
    event->accept();
    const int col = std::clamp(target->X, fixedCols_, ColCount() - 1);
    const int row = std::clamp(target->Y, fixedRows_, RowCount() - 1);
    if (col != current_.X || row != current_.Y)
        RunGuarded([&] { FocusCell(col, row); });
}

void TDrawGrid::focusInEvent(QFocusEvent* event)
{
    TCustomControl::focusInEvent(event);
    InvalidateCell(current_.X, current_.Y);
}

void TDrawGrid::focusOutEvent(QFocusEvent* event)
{
    TCustomControl::focusOutEvent(event);
    InvalidateCell(current_.X, current_.Y);
}
