// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ListItemDelegate.h"

#include <QPainter>
#include <QWidget>

#include "platform/qt/ListBoxItemDrawing.h"

namespace chncalendar::platform {

ListItemDelegate::ListItemDelegate(QWidget* owner, FocusRectangle focusRectangle)
    : QAbstractItemDelegate(owner), owner_(owner), focusRectangle_(focusRectangle)
{
}

void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    ListBoxRowState state;
    state.selected = option.state.testFlag(QStyle::State_Selected);
    state.focused = focusRectangle_ == FocusRectangle::Drawn && option.state.testFlag(QStyle::State_HasFocus);
    painter->setFont(owner_->font());
    DrawListBoxItem(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                    owner_->palette().color(QPalette::Base), state);
}

// Only the height counts: a list view without wrapping stretches every row to the
// width of its viewport (which shrinks when a scroll bar appears).
QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {1, itemHeight_}; }

}  // namespace chncalendar::platform
