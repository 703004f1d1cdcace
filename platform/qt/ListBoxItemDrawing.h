// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The default drawing of one row of an owner-drawn list: the row filled with the
// list colour (or the highlight colour when selected), the text on one line in the
// list's font, 2 pixels from the left and centred vertically, "&" drawn as typed,
// cut off at the row's right edge; a dotted focus rectangle on the focused row.
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace chncalendar::platform {

struct ListBoxRowState
{
    bool selected = false;
    bool focused = false;
};

void DrawListBoxItem(QPainter& painter, const QRect& row, const QString& text, const QColor& listColor,
                     ListBoxRowState state);

}  // namespace chncalendar::platform
