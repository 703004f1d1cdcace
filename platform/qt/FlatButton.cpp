// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/FlatButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/Contrast.h"
#include "platform/qt/QtColor.h"

using chncalendar::platform::ContrastRatio;
using chncalendar::platform::RelativeLuminance;
using chncalendar::platform::ToQColor;

namespace {

constexpr double kReadableContrast = 4.5;  // WCAG 2, body text

}  // namespace

TFlatButton::TFlatButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);  // repaint on entering and leaving for the hover look
}

void TFlatButton::setColor(TColor color)
{
    color_ = color;
    parentColor_ = false;
    update();
}

void TFlatButton::setParentColor(bool parentColor)
{
    parentColor_ = parentColor;
    update();
}

QColor TFlatButton::FaceColor() const
{
    if (parentColor_ && parentWidget())
        return parentWidget()->palette().color(QPalette::Window);
    return ToQColor(color_);
}

// The palette's text where it reads on the face; on a face the form fixes (pale green)
// under a dark palette's white text, black or white, whichever reads better.
QColor TFlatButton::CaptionColor(const QColor& face) const
{
    const QColor text = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const auto luminance = [](const QColor& c) { return RelativeLuminance(c.red(), c.green(), c.blue()); };
    const double faceLuminance = luminance(face);
    if (!isEnabled() || ContrastRatio(luminance(text), faceLuminance) >= kReadableContrast) return text;
    return ContrastRatio(0.0, faceLuminance) >= ContrastRatio(1.0, faceLuminance) ? QColor(Qt::black)
                                                                                  : QColor(Qt::white);
}

QSize TFlatButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextSingleLine, Caption());
    return {text.width() + 16, text.height() + 8};
}

void TFlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor face = FaceColor();
    if (isDown())
        face = face.darker(115);
    else if (underMouse())
        face = face.lighter(108);
    painter.fillRect(rect(), face);

    painter.setPen(FaceColor().darker(160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The caption sinks by one pixel while the button is held.
    const QRect textRect = isDown() ? rect().translated(1, 1) : rect();
    painter.setPen(CaptionColor(face));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, Caption());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
