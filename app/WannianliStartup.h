// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chncalendar::app {

// What 万年历 does once its QApplication exists and before its window is built: its
// name, desktop entry and window icon, Chinese for every text whatever the system's locale (Qt's
// own texts among them), the Windows face names mapped to installed fonts, the
// program's style (standard icons read when first drawn, menu items given the room
// their drawing needs) and the program's font.
void PrepareWannianliApplication();

}  // namespace chncalendar::app
