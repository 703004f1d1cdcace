// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// TColor to QColor, resolving system colours through the fixed table, and back.
#include <QColor>

#include "platform/Color.h"

namespace chncalendar::platform {

inline QColor ToQColor(TColor color)
{
    const std::uint32_t rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The colour as a TColor 0x00BBGGRR; a QColor's alpha has no place in it.
inline TColor ToTColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(RGB(rgb.red(), rgb.green(), rgb.blue()));
}

}  // namespace chncalendar::platform
