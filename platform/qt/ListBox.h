// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// TListBox: a list of text entries in fixed-height rows (ItemHeight pixels), drawn
// the way the form framework draws an owner-drawn list that has no drawing handler
// of its own (see ListBoxItemDrawing.h). The list colour is the palette's Base.
#include <QListWidget>

namespace chncalendar::platform {
class ListItemDelegate;
}

class TListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)

public:
    explicit TListBox(QWidget* parent = nullptr);

    int ItemHeight() const;
    void setItemHeight(int height);

private:
    chncalendar::platform::ListItemDelegate* itemDrawing_;
};
