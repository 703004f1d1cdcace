// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ComboBox.h"

#include "platform/qt/ListItemDelegate.h"

using chncalendar::platform::ListItemDelegate;

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent), itemDrawing_(new ListItemDelegate(this, ListItemDelegate::FocusRectangle::Omitted))
{
    setItemDelegate(itemDrawing_);
}

int TComboBox::ItemHeight() const { return itemDrawing_->ItemHeight(); }

void TComboBox::setItemHeight(int height) { itemDrawing_->setItemHeight(height); }
