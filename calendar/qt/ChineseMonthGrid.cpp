// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/ChineseMonthGrid.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "calendar/qt/MonthGridPainter.h"

namespace chncalendar::widgets {

namespace month_model = calendar::month_model;

namespace {

constexpr int kWheelStep = 120;  // one notch of a common mouse wheel

// Keys without modifiers (and Ctrl+PageUp/PageDown for years) that move the selection.
bool StepOfKey(const QKeyEvent& event, CalendarStep& step) {
    // Control changes only the two page keys: Ctrl+Left still moves one day, and Shift makes no
    // difference to any of these keys.
    const bool control = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Left: step = CalendarStep::PreviousDay; return true;
    case Qt::Key_Right: step = CalendarStep::NextDay; return true;
    case Qt::Key_Up: step = CalendarStep::PreviousWeek; return true;
    case Qt::Key_Down: step = CalendarStep::NextWeek; return true;
    case Qt::Key_PageUp: step = control ? CalendarStep::PreviousYear : CalendarStep::PreviousMonth; return true;
    case Qt::Key_PageDown: step = control ? CalendarStep::NextYear : CalendarStep::NextMonth; return true;
    case Qt::Key_Home: step = CalendarStep::MonthStart; return true;
    case Qt::Key_End: step = CalendarStep::MonthEnd; return true;
    // This takes T before keyPressEvent looks for typed text, so a typed "t" goes to today and is
    // not passed on by textTyped.
    case Qt::Key_T: step = CalendarStep::Today; return true;
    default: return false;
    }
}

}  // namespace

ChineseMonthGrid::ChineseMonthGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background before paintEvent, so the painting has to cover the whole
    // widget or old pixels stay visible.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(false);
}

// The marks are kept apart, by cell index, and are not reset here: after a change of month they
// need a matching setMarkedCells call.
void ChineseMonthGrid::setMonth(month_model::Month month) {
    month_ = std::move(month);
    update();
}

void ChineseMonthGrid::setWeekNumbersShown(bool shown) {
    if (shown == weekNumbersShown_) return;
    weekNumbersShown_ = shown;
    // The week column is part of minimumSizeHint, so the layout has to ask for the sizes again; a
    // repaint alone would keep the old ones.
    updateGeometry();
    update();
}

void ChineseMonthGrid::setMarkedCells(std::bitset<month_model::kCells> marked)
{
    if (marked == marked_) return;
    marked_ = marked;
    update();
}

void ChineseMonthGrid::setToolTipProvider(std::function<QString(const month_model::MonthCell&)> provider) {
    toolTipProvider_ = std::move(provider);
}

// The layout is worked out anew from the current size and week column, just as paintEvent does, so
// hits match what is drawn. Callers take a negative result as no cell.
int ChineseMonthGrid::cellAt(QPointF point) const {
    return MonthGridLayout::For(size(), weekNumbersShown_).CellAt(point);
}

QRectF ChineseMonthGrid::cellRect(int index) const {
    return MonthGridLayout::For(size(), weekNumbersShown_).CellRect(index);
}

QSize ChineseMonthGrid::minimumSizeHint() const {
    // Multiplied before dividing because these are integers: a cell width of 50 gives 30, while 6
    // / 10 by itself would be 0.
    const int weekColumn = weekNumbersShown_ ? kMinimumCellWidth * 6 / 10 : 0;
    return {kMinimumCellWidth * month_model::kColumns + weekColumn,
            kMinimumCellHeight * month_model::kRows + kMinimumCellHeight / 2};
}

QSize ChineseMonthGrid::sizeHint() const {
    const QSize minimum = minimumSizeHint();
    return {minimum.width() * 3 / 2, minimum.height() * 3 / 2};
}

void ChineseMonthGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    MonthGridPaintOptions options;
    options.focusOnSelection = hasFocus();
    options.marked = marked_;
    // The colours are derived again only when the palette's key differs from the one they were
    // made for, so ordinary repaints reuse them.
    if (palette().cacheKey() != colorsPaletteKey_) {
        colors_ = calendar_colors::GridColorsOf(palette());
        colorsPaletteKey_ = palette().cacheKey();
    }
    PaintMonthGrid(painter, MonthGridLayout::For(size(), weekNumbersShown_), month_, colors_, font(), options, cache_);
}

void ChineseMonthGrid::mousePressEvent(QMouseEvent* event) {
    const int index = cellAt(event->position());
    // Other buttons and points outside the cells go to the base class, which ignores the press so
    // that the parent can have it.
    if (event->button() != Qt::LeftButton || index < 0) return QWidget::mousePressEvent(event);
    emit dayClicked(month_.cells[static_cast<std::size_t>(index)].dayNumber);
}

// Qt delivers the first press of a double click as an ordinary press, so dayClicked comes before
// dayActivated.
void ChineseMonthGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = cellAt(event->position());
    if (event->button() != Qt::LeftButton || index < 0) return QWidget::mouseDoubleClickEvent(event);
    emit dayActivated(month_.cells[static_cast<std::size_t>(index)].dayNumber);
}

// The order matters: step keys first, then Enter, and only what is left counts as typed text.
void ChineseMonthGrid::keyPressEvent(QKeyEvent* event) {
    CalendarStep step{};
    const bool plainOrYear = !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    if (plainOrYear && StepOfKey(*event, step)) {
        emit stepRequested(step);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activateRequested();
        return;
    }
    const bool plainText = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Keys such as Escape carry a control character as their text; the print test keeps those out
    // of textTyped.
    if (plainText && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        emit textTyped(event->text());
        return;
    }
    QWidget::keyPressEvent(event);
}

// Whole notches move by a month; the fine steps of a touchpad add up to one.
void ChineseMonthGrid::wheelEvent(QWheelEvent* event) {
    // The remainder outlives the event: three deltas of 50 make 150, which gives one step back and
    // leaves 30. A following -150 brings it to -120, one step forward with nothing left.
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= kWheelStep) {
        wheelRemainder_ -= kWheelStep;
        emit stepRequested(CalendarStep::PreviousMonth);
    }
    while (wheelRemainder_ <= -kWheelStep) {
        wheelRemainder_ += kWheelStep;
        emit stepRequested(CalendarStep::NextMonth);
    }
    // Accepted even when no whole notch was reached, so a scrolling parent does not move as well.
    event->accept();
}

void ChineseMonthGrid::contextMenuEvent(QContextMenuEvent* event)
{
    int index = -1;
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        index = cellAt(event->pos());
    } else {
        // From the keyboard the pointer's place says nothing about the day meant, so the selected
        // cell is used and the menu opens at its centre. Without a selected cell the index stays
        // -1 and the base class gets the event.
        const auto selected = std::find_if(month_.cells.begin(), month_.cells.end(),
                                           [](const month_model::MonthCell& cell) { return cell.selected; });
        index = selected == month_.cells.end() ? -1 : static_cast<int>(selected - month_.cells.begin());
        if (index >= 0) at = mapToGlobal(cellRect(index).center().toPoint());
    }
    if (index < 0) return QWidget::contextMenuEvent(event);
    emit dayMenuRequested(month_.cells[static_cast<std::size_t>(index)].dayNumber, at);
    event->accept();
}

bool ChineseMonthGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = cellAt(help->pos());
        if (index >= 0 && toolTipProvider_)
            QToolTip::showText(help->globalPos(), toolTipProvider_(month_.cells[static_cast<std::size_t>(index)]), this,
                               cellRect(index).toAlignedRect());
        else
            QToolTip::hideText();
        return true;
    }
    // paintEvent reads hasFocus() for the selection's look, so gaining or losing focus needs a
    // repaint.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
    return QWidget::event(event);
}

}  // namespace chncalendar::widgets
