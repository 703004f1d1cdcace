// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// render_calendar [--week-numbers] [--no-styles] [--picture FILE] [--stretch]
//                 [--scale N] OUTDIR YYYY-MM-DD...
// Draws the calendar control at its default size for each date, offscreen and with
// the Chinese locale, into OUTDIR/calendar-YYYY-MM-DD.png.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QStringList>

#include <cstdio>

#include "calendar/qt/ChnCalendarPicker.h"
#include "platform/DateRoutines.h"
#include "tools/RenderDate.h"
#include "platform/qt/FontSubstitutions.h"
#include "platform/qt/VisualStyle.h"

using chncalendar::platform::ForceVisualStyles;
using chncalendar::platform::InstallFontSubstitutions;

namespace {

// Reads the options, sets up one calendar control and reuses it for every date, grabbing it into a
// PNG each time and printing the file's path. Options must come before the directory and the
// dates. The first failure ends the run, and pictures already written stay.
int Usage()
{
    std::fputs("usage: render_calendar [--week-numbers] [--no-styles] [--picture FILE] [--stretch] "
               "[--scale N] OUTDIR YYYY-MM-DD...\n",
               stderr);
    return 2;
}


}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first. A
    // platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QApplication app(argc, argv);
    InstallFontSubstitutions();

    // Read from the application rather than argv, after Qt has taken out the options it handles
    // itself, such as -platform.
    QStringList args = app.arguments().mid(1);
    bool weekNumbers = false;
    bool stretch = false;
    int scale = 1;
    QImage picture;
    while (!args.isEmpty() && args.first().startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        if (option == QStringLiteral("--week-numbers")) {
            weekNumbers = true;
        } else if (option == QStringLiteral("--no-styles")) {
            ForceVisualStyles(false);
        } else if (option == QStringLiteral("--stretch")) {
            stretch = true;
        } else if (option == QStringLiteral("--picture") && !args.isEmpty()) {
            if (!picture.load(args.takeFirst())) {
                std::fputs("render_calendar: cannot read the picture\n", stderr);
                return 1;
            }
        } else if (option == QStringLiteral("--scale") && !args.isEmpty()) {
            // toInt() gives 0 for text that is not a number, which the clamp turns into 1; 20
            // becomes 8.
            scale = std::clamp(args.takeFirst().toInt(), 1, 8);
        } else {
            return Usage();
        }
    }
    if (args.size() < 2) return Usage();
    const QDir out(args.takeFirst());

    TChnCalendar calendar;
    calendar.HandleNeeded();
    calendar.setShowWeekNum(weekNumbers);
    calendar.setShowTitle(true);
    // --stretch has an effect only together with a picture.
    if (!picture.isNull()) {
        calendar.setStretch(stretch);
        calendar.setBackGround(QPixmap::fromImage(picture));
    }
    for (const QString& text : args) {
        TDateTime date = 0;
        if (!ParseRenderDate(text, date)) {
            std::fprintf(stderr, "render_calendar: not a date: %s\n", qPrintable(text));
            return 1;
        }
        calendar.setDateTime(date);
        QImage shot = calendar.grab().toImage();
        // Fast transformation takes the nearest pixel without smoothing, so at scale 3 each pixel
        // becomes a sharp 3 by 3 block.
        if (scale > 1) shot = shot.scaled(shot.size() * scale, Qt::KeepAspectRatio, Qt::FastTransformation);
        const QString file = out.filePath(QStringLiteral("calendar-%1.png").arg(text));
        if (!shot.save(file)) {
            std::fprintf(stderr, "render_calendar: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
