// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace chncalendar::platform {

// Keeping a window on its screen. A window's size and place come from its form or
// from saved settings, which know nothing of the screen it opens on now: on a
// 1920 × 1080 screen at twice the pixels a 900 × 640 window would run off the bottom,
// and a place saved on a larger or a second screen may lie off this one.

// Makes the top-level `window` fit the available area (without panels and docks) of
// the screen its middle lies on, or the nearest one: no larger than that area with its
// frame (though never below its minimum size), and moved in where it reaches past an
// edge. Before the window is first shown its frame is not known yet and is taken to
// be a generous title bar and border.
void FitToScreen(QWidget& window);

}  // namespace chncalendar::platform
