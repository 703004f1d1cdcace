// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Draws the rows of a list with DrawListBoxItem (the form framework's default item
// drawing) in the font and list colour (palette Base) of the control that owns the
// list, every row ItemHeight pixels high. Used by TListBox and by TComboBox's
// drop-down list.
#include <QAbstractItemDelegate>

namespace chncalendar::platform {

class ListItemDelegate : public QAbstractItemDelegate
{
public:
    enum class FocusRectangle { Drawn, Omitted };

    ListItemDelegate(QWidget* owner, FocusRectangle focusRectangle);

    int ItemHeight() const { return itemHeight_; }
    void setItemHeight(int height) { itemHeight_ = height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QWidget* owner_;
    FocusRectangle focusRectangle_;
    int itemHeight_ = 13;
};

}  // namespace chncalendar::platform
