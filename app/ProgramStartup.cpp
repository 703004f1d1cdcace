// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "ProgramStartup.h"

#include "AppResources.h"

#include <QApplication>

#include "platform/qt/FontSubstitutions.h"
#include "platform/qt/MenuItemRoom.h"
#include "platform/qt/QtTranslations.h"
#include "platform/qt/TextShaping.h"

namespace chncalendar::app {

void PrepareApplication()
{
    platform::InstallQtChineseTranslations();
    platform::InstallMenuItemRoom();
    platform::InstallFontSubstitutions();
    platform::ShapeApplicationTextOnlyWhereNeeded();
    LoadAppResources();
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace chncalendar::app
