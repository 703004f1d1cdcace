// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "WannianliStartup.h"

#include <QApplication>
#include <QLocale>

#include "ApplicationIds.h"
#include "WannianliIcon.h"
#include "WannianliWindow.h"
#include "platform/qt/FontSubstitutions.h"
#include "platform/qt/LazyStandardIcons.h"
#include "platform/qt/MenuItemRoom.h"
#include "platform/qt/QtTranslations.h"

namespace chncalendar::app {

void PrepareWannianliApplication()
{
    // A user's holidays file in the data folder (~/.local/share/wannianli); the
    // settings are named by main, which reads them before the application starts.
    QApplication::setApplicationName(QStringLiteral("wannianli"));
    // The desktop entry and its icon, so the shell ties the window to its menu entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kWannianliApplicationId));
    QApplication::setWindowIcon(WannianliIcon());
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    platform::InstallQtChineseTranslations();
    platform::InstallFontSubstitutions();
    platform::InstallLazyStandardIcons();
    platform::InstallMenuItemRoom();
    // Menus, tooltips and dialogs in the window's CJK sans too.
    WannianliWindow::useProgramFont();
}

}  // namespace chncalendar::app
