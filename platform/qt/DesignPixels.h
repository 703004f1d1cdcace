// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace chncalendar::platform {

// The forms were laid out on a 96-dpi screen, where the window font of 8 points is
// 11 pixels high. Qt would measure the point sizes of a .ui against the screen's own
// dpi, and the text would no longer fit the stored positions; so once a form is
// built this gives every font it sets the pixel size it had at 96 dpi. Screens with
// a higher resolution scale the whole window through Qt's device pixel ratio.

constexpr int DesignPixelsPerInch = 96;

// The pixel height of a font of the given point size at 96 dpi (8 -> 11, 9 -> 12).
int DesignPixelSize(double pointSize);

// Converts the font of the form and every font set on one of its children.
void UseDesignPixelSizes(QWidget& form);

}  // namespace chncalendar::platform
