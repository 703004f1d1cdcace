// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ListBox.h"

#include "platform/qt/ListItemDelegate.h"

using chncalendar::platform::ListItemDelegate;

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent), itemDrawing_(new ListItemDelegate(this, ListItemDelegate::FocusRectangle::Drawn))
{
    setItemDelegate(itemDrawing_);
    setUniformItemSizes(true);
    // Rows are as wide as the list: long entries are cut, never scrolled sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int TListBox::ItemHeight() const { return itemDrawing_->ItemHeight(); }

void TListBox::setItemHeight(int height)
{
    itemDrawing_->setItemHeight(height);
    doItemsLayout();
}
