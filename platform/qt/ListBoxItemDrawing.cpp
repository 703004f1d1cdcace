// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ListBoxItemDrawing.h"

#include <QPainter>
#include <QPen>

#include "platform/qt/QtColor.h"

namespace chncalendar::platform {

namespace {

// The focus rectangle: one-pixel dots with one-pixel gaps, in the colour of the text
// so that it shows on both the list colour and the highlight.
void DrawFocusRectangle(QPainter& painter, const QRect& row, const QColor& color)
{
    QPen pen(color, 0);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(row.adjusted(0, 0, -1, -1));
}

}  // namespace

void DrawListBoxItem(QPainter& painter, const QRect& row, const QString& text, const QColor& listColor,
                     ListBoxRowState state)
{
    painter.save();
    painter.setClipRect(row);
    painter.fillRect(row, state.selected ? ToQColor(clHighlight) : listColor);

    const QColor textColor = ToQColor(state.selected ? clHighlightText : clWindowText);
    painter.setPen(textColor);
    // No Qt::TextShowMnemonic: "&" stays as typed. Line breaks in the entry become
    // blanks on the single line; the clip rectangle cuts the text at the right edge.
    painter.drawText(row.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);

    if (state.focused)
        DrawFocusRectangle(painter, row, textColor);
    painter.restore();
}

}  // namespace chncalendar::platform
