// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chncalendar::platform {

// Qt's own texts (the context menus of line edits and spin boxes, the buttons of
// message boxes and dialogs) in simplified Chinese, whatever the system's locale: the
// programs speak Chinese everywhere. The translations are Qt's (Debian:
// qt6-translations-l10n), read from Qt's translations folder.

// Installs them for the application; false when they are not installed, and Qt's
// texts stay English. Call once, after the QApplication exists.
bool InstallQtChineseTranslations();

}  // namespace chncalendar::platform
