// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Entry point of the Qt test programs: one QApplication for the whole run, on the
// offscreen platform unless the environment names another, with the Windows font
// names mapped as the programs map them.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include "platform/qt/FontSubstitutions.h"

using namespace chncalendar;
using namespace chncalendar::platform;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests pin a locale, so long month and weekday names are known.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
