// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The smallest Qt Widgets program that shows one Chinese label in the fonts qiming
// uses (the window font, and its bold for the label's first words, as qiming's
// labels have): the yardstick against which bench/startup.sh measures qiming's
// start-up.
// With CHN_QUIT_AFTER_FIRST_PAINT=1 it ends right after its first paint, as qiming does.
#include <QApplication>
#include <QLabel>

#include "platform/qt/FontSubstitutions.h"
#include "platform/qt/QuitAfterFirstPaint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    chncalendar::platform::InstallFontSubstitutions();
    QLabel label(QStringLiteral("<b>前缀：</b>公司起名软件"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    label.setFont(font);
    label.show();
    chncalendar::platform::QuitAfterFirstPaintIfAsked(label);
    return app.exec();
}
