// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Entry point of the Qt benchmark programs (bench/qt_*.cpp): one QApplication on the
// offscreen platform unless the environment names another, the Chinese locale, and
// the Windows font names mapped as the programs map them.
#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include "platform/qt/FontSubstitutions.h"

using namespace chncalendar;
using namespace chncalendar::platform;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
