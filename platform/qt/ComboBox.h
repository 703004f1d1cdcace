// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// TComboBox: a combo box whose drop-down list has rows of ItemHeight pixels, drawn
// like a list box's rows (see ListBoxItemDrawing.h).
#include <QComboBox>

namespace chncalendar::platform {
class ListItemDelegate;
}

class TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemHeight() const;
    void setItemHeight(int height);

private:
    chncalendar::platform::ListItemDelegate* itemDrawing_;
};
