// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/DesignPixels.h"

#include <QWidget>
#include <cmath>

namespace chncalendar::platform {

int DesignPixelSize(double pointSize)
{
    return static_cast<int>(std::lround(pointSize * DesignPixelsPerInch / 72.0));
}

namespace {

void UsePixelSize(QWidget& widget)
{
    QFont font = widget.font();
    if (font.pointSizeF() <= 0)  // already in pixels
        return;
    font.setPixelSize(DesignPixelSize(font.pointSizeF()));
    widget.setFont(font);
}

}  // namespace

void UseDesignPixelSizes(QWidget& form)
{
    UsePixelSize(form);
    // Children without a font of their own follow the form's.
    for (QWidget* child : form.findChildren<QWidget*>())
        if (child->testAttribute(Qt::WA_SetFont))
            UsePixelSize(*child);
}

}  // namespace chncalendar::platform
