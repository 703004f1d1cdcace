// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/VisualStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QFrame>
#include <QStyleOption>

#include "platform/qt/Canvas.h"

namespace chncalendar::platform {

namespace {

std::optional<bool> gForcedVisualStyles;

}  // namespace

bool VisualStylesEnabled()
{
    if (gForcedVisualStyles) return *gForcedVisualStyles;
    const QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void ForceVisualStyles(std::optional<bool> enabled)
{
    gForcedVisualStyles = enabled;
}

void DrawComboBoxFrame(TCanvas& canvas, const QRect& rect)
{
    QPainter* painter = canvas.Painter();
    if (!painter || rect.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // An editable combo box is drawn as an entry field with its button beside it;
    // the calendar wants the field alone: the border and the white inside, as the
    // styled combo-box background, whose state is "hot" (the pointer over it).
    QStyleOptionFrame option;
    option.rect = rect;
    option.palette = QApplication::palette("QComboBox");
    option.palette.setColor(QPalette::Base, Qt::white);
    option.state = QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken;
    option.lineWidth = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, nullptr);
    option.midLineWidth = 0;
    option.frameShape = QFrame::StyledPanel;
    painter->save();
    painter->setClipping(false);
    QApplication::style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, painter, nullptr);
    painter->restore();
}

}  // namespace chncalendar::platform
