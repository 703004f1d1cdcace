// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/DarkPalette.h"

#include <initializer_list>

namespace chncalendar::platform {

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    QColor colour;
};

// A palette of the given colours in every group, with the disabled texts in grey.
QPalette PaletteOf(std::initializer_list<RoleColour> colours)
{
    QPalette palette;
    for (const RoleColour& c : colours) palette.setColor(c.role, c.colour);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

}  // namespace

QPalette DarkPalette()
{
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
    return PaletteOf({{QPalette::Window, window},
                      {QPalette::WindowText, text},
                      {QPalette::Base, base},
                      {QPalette::AlternateBase, window},
                      {QPalette::Text, text},
                      {QPalette::Button, QColor(0x3a, 0x3a, 0x3a)},
                      {QPalette::Light, QColor(0x50, 0x50, 0x50)},
                      {QPalette::Midlight, QColor(0x45, 0x45, 0x45)},
                      {QPalette::Mid, QColor(0x30, 0x30, 0x30)},
                      {QPalette::Dark, QColor(0x20, 0x20, 0x20)},
                      {QPalette::Shadow, QColor(0x10, 0x10, 0x10)},
                      {QPalette::ButtonText, text},
                      {QPalette::ToolTipBase, base},
                      {QPalette::ToolTipText, text},
                      {QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0)},
                      {QPalette::Highlight, QColor(0x3d, 0x8e, 0xe0)},
                      {QPalette::HighlightedText, Qt::white}});
}

QPalette DarkerPalette()
{
    const QColor window(0x22, 0x20, 0x20), base(0x3d, 0x3d, 0x3d), text(0xff, 0xff, 0xff);
    return PaletteOf({{QPalette::Window, window},
                      {QPalette::WindowText, text},
                      {QPalette::Base, base},
                      {QPalette::AlternateBase, QColor(0x5c, 0x5b, 0x5a)},
                      {QPalette::Text, text},
                      {QPalette::Button, QColor(0x42, 0x42, 0x45)},
                      {QPalette::Light, QColor(0x97, 0x97, 0x97)},
                      {QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b)},
                      {QPalette::Mid, QColor(0x4a, 0x49, 0x47)},
                      {QPalette::Dark, QColor(0x30, 0x2f, 0x2e)},
                      {QPalette::Shadow, QColor(0x12, 0x12, 0x12)},
                      {QPalette::ButtonText, text},
                      {QPalette::BrightText, text},
                      {QPalette::ToolTipBase, QColor(0x3f, 0x3f, 0x36)},
                      {QPalette::ToolTipText, text},
                      {QPalette::PlaceholderText, QColor(0xff, 0xff, 0xff, 0x80)},
                      {QPalette::Highlight, QColor(0x12, 0x60, 0x8a)},
                      {QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9)},
                      {QPalette::Link, QColor(0x09, 0x86, 0xd3)}});
}

}  // namespace chncalendar::platform
