// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// 万年历: the calendar window on its own. `wannianli [--date YYYY-MM-DD] [--tray]` opens on
// today or on the given date (with --tray, in the tray only); a bad command line gets
// one line on stderr and exit 2. A second start shows the running window and ends.
#include <QApplication>
#include <QSettings>
#include <QTimer>

#include <cstdio>

#include "WannianliArguments.h"
#include "ApplicationIds.h"
#include "PersonalDates.h"
#include "Reminders.h"
#include "SingleInstance.h"
#include "WannianliPersonalDates.h"
#include "WannianliStartup.h"
#include "WannianliWindow.h"
#include "calendar/qt/UserHolidayFile.h"
#include "calendar/qt/CalendarDates.h"
#include "platform/qt/QuitAfterFirstPaint.h"

using namespace chncalendar;
using namespace chncalendar::app;
using namespace chncalendar::widgets;
namespace month_model = chncalendar::calendar::month_model;
namespace personal_dates = chncalendar::calendar::personal_dates;
using chncalendar::platform::AfterFirstPaint;
using chncalendar::platform::QuitAfterFirstPaintIfAsked;

int main(int argc, char** argv)
{
    WannianliArguments arguments;
    std::string error;
    if (!ParseWannianliArguments(std::vector<std::string>(argv + 1, argv + argc), arguments, error)) {
        std::fprintf(stderr, "wannianli: %s\n", error.c_str());
        return 2;
    }
    if (arguments.help) {
        std::fputs(WannianliUsage(), stdout);
        return 0;
    }
    if (arguments.version) {
        std::fputs(WannianliVersion(), stdout);
        return 0;
    }

    // Settings in wannianli/wannianli.conf of the user's configuration folder (named
    // here, so that --date is read before the application starts).
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("wannianli"),
                       QStringLiteral("wannianli"));
    // --date is read as the window will write it.
    month_model::CivilDate date;
    const lunar::civil::Calendar shown = WannianliWindow::julianBeforeReformIn(settings)
        ? lunar::civil::Calendar::Historical
        : lunar::civil::Calendar::Gregorian;
    if (arguments.hasDate && !WannianliDate(arguments, shown, date, error)) {
        std::fprintf(stderr, "wannianli: %s\n", error.c_str());
        return 2;
    }

    // Qt is shown only the program's name: the command line above is all there is.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    // A second start hands over to the running instance before it prepares anything,
    // with the day its --date named.
    SingleInstance instance(SingleInstance::NameFor(QString::fromLatin1(kWannianliApplicationId)));
    if (instance.askRunningInstanceToShow(arguments.hasDate ? calendar_dates::ToQDate(date) : QDate())) return 0;
    instance.listen();
    PrepareWannianliApplication();

    WannianliWindow window(settings, arguments.hasDate ? calendar_dates::ToQDate(date) : QDate());
    window.loadHolidaysFile(UserHolidayFilePath());
    PersonalDates dates(store::DefaultEventStorePath());
    WannianliPersonalDates personal(window, dates, settings);
    QObject::connect(&instance, &SingleInstance::showRequested, &personal, [&](QDate day) {
        personal.showWindow();
        if (day.isValid()) window.calendar->setSelectedDate(day);
    });
    // The personal dates (the store's first read), the tray and the reminders once the
    // window is on the screen; started for a tray the desktop does not have, the window
    // after all.
    const auto startPersonalDates = [&] {
        personal.start();
        if (arguments.tray && !personal.reminders().inTray()) window.show();
    };
    if (arguments.tray) {
        QTimer::singleShot(0, &personal, startPersonalDates);
    } else {
        window.show();
        AfterFirstPaint(window, startPersonalDates);
    }
    QuitAfterFirstPaintIfAsked(window);
    return application.exec();
}
