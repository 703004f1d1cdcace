// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/TextShaping.h"

#include <QGuiApplication>

namespace chncalendar::platform {

QFont ShapedOnlyWhereNeeded(QFont font)
{
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void ShapeApplicationTextOnlyWhereNeeded()
{
    QGuiApplication::setFont(ShapedOnlyWhereNeeded(QGuiApplication::font()));
}

}  // namespace chncalendar::platform
