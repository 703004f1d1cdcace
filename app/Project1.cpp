// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// 公司起名: the start-up sequence. The program reads no command line, file or setting.
#include <QApplication>

#include "ApplicationIds.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ProgramStartup.h"
#include "platform/qt/QuitAfterFirstPaint.h"

using chncalendar::app::kQimingApplicationId;
using chncalendar::app::PrepareApplication;
using chncalendar::platform::QuitAfterFirstPaintIfAsked;

int main(int, char** argv)
{
    // Qt is shown only the program's name, so no argument can change anything.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication Application(qtArgc, qtArgv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kQimingApplicationId));
    PrepareApplication();

    // The first window created is the main window: closing it ends the program.
    Form1 = new TForm1;

    // The calendar window, created with its stored settings and kept hidden:
    // nothing in the name window shows it.
    Form2 = new TForm2;

    Form1->show();
    QuitAfterFirstPaintIfAsked(*Form1);
    const int exitCode = Application.exec();

    // The application frees the windows; freeing is not closing, so no close
    // handler runs.
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
    return exitCode;
}
