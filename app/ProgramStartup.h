// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chncalendar::app {

// What the name program does once its QApplication exists and before any window is
// built: Qt's own texts (the fields' context menus) in Chinese, menu items given the
// room their drawing needs, the Windows face names mapped to installed fonts, text
// shaped only where its script needs it, the resources (banner, icon) loaded, and the
// program's icon set for windows without one of their own.
void PrepareApplication();

}  // namespace chncalendar::app
