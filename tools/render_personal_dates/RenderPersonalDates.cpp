// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// render_personal_dates [--dark] [--scale N] [--large] OUTDIR
// Draws, offscreen, 万年历's windows for personal dates with a few sample events, as
// of 2026-05-18: the add dialog (on 2020-05-27, 闰四月初五), the edit dialog, the 纪念日
// window, both pages of 即将到来, the main window with the marks, the day's lines and
// the day's menu, and the tray icon. Each at its own size, or with --large at half as
// large again; dark with a dark palette; at device pixel ratio N (1, 1.5, 2 ...):
//   OUTDIR/<window>[-dark][-large][@Nx].png
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "EventDialog.h"
#include "EventListWindow.h"
#include "PersonalDates.h"
#include "Reminders.h"
#include "UpcomingWindow.h"
#include "WannianliPersonalDates.h"
#include "WannianliWindow.h"
#include "platform/qt/DarkPalette.h"
#include "platform/qt/FontSubstitutions.h"
#include "platform/qt/TextShaping.h"

using namespace chncalendar;
using namespace chncalendar::app;
using namespace chncalendar::store;
namespace holidays = chncalendar::calendar::holidays;
using chncalendar::platform::DarkPalette;
using chncalendar::platform::InstallFontSubstitutions;
using chncalendar::platform::ShapeApplicationTextOnlyWhereNeeded;

namespace {

using namespace chncalendar::calendar::personal_dates;

// Fills a temporary event database with samples, opens each window on it in turn and saves a
// picture of each. "Today" is fixed, so the pictures do not depend on the day of the run. The
// dialogs and lists go through Save; the main window, the menus and the tray icon are handled in
// main, because they need their own size, a popup or no window at all. A failed picture does not
// stop the others but makes the exit code 1.
const QDate kToday(2026, 5, 18);

struct Options {
    bool dark = false;
    bool large = false;
    QString scale = QStringLiteral("1");
};

QString Name(const QString& window, const Options& options)
{
    QString name = window;
    if (options.dark) name += QStringLiteral("-dark");
    if (options.large) name += QStringLiteral("-large");
    if (options.scale != QStringLiteral("1")) name += QStringLiteral("@%1x").arg(options.scale);
    return name + QStringLiteral(".png");
}

bool Save(QWidget& window, const QDir& out, const QString& name, const Options& options)
{
    // The size it opens at: its own, or what its contents ask for.
    const QSize opening = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    // Whole-number arithmetic: 400 by 300 becomes 600 by 450. The opening size has to be taken
    // before this call, since resize() itself sets WA_Resized.
    window.resize(options.large ? opening * 3 / 2 : opening);
    window.show();
    // Lets the layout and other events queued by show() run before the window is grabbed.
    QApplication::processEvents();
    const QString file = out.filePath(Name(name, options));
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "render_personal_dates: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    window.hide();
    return true;
}

void AddSamples(const std::string& path)
{
    // Local to this function, so the store is gone before main makes PersonalDates on the same
    // path.
    EventStore store(path);
    // `lunar` picks the parser that fills the rule from `monthDay`, written MM-DD, with 闰 in front
    // for a leap month. A missing `year` or `remind` leaves that field of the event without a
    // value.
    const auto add = [&](const char* name, EventKind kind, bool lunar, const char* monthDay, std::optional<int> year,
                         std::optional<int> remind) {
        PersonalEvent event;
        event.name = name;
        event.kind = kind;
        event.firstYear = year;
        event.remindDaysBefore = remind;
        if (lunar)
            ParseLunarMonthDay(monthDay, event.rule);
        else
            ParseGregorianMonthDay(monthDay, event.rule);
        store.Add(event);
    };
    // main opens events()[4] for the edit dialog, so there must be at least five samples.
    add("妈妈生日", EventKind::Birthday, true, "04-05", 1966, 1);
    add("爸爸生日", EventKind::Birthday, true, "闰04-20", 1964, 3);
    add("结婚纪念日", EventKind::Anniversary, false, "05-20", 2016, 7);
    // A twelfth lunar month has 29 or 30 days, so this day is missing in some years, as 闰四月 above
    // and 29 February below are in most.
    add("爷爷忌日", EventKind::Memorial, true, "12-30", 2008, std::nullopt);
    add("小宝生日", EventKind::Birthday, false, "02-29", 2020, 1);
    add("公司成立", EventKind::Other, false, "06-01", 2019, 0);
    // In May 2026 beside the moon and the badge: 望 on a day off, 休 alone, 朔 alone.
    add("同学聚会", EventKind::Other, false, "05-02", std::nullopt, std::nullopt);
    add("旅行出发", EventKind::Other, false, "05-04", std::nullopt, std::nullopt);
    add("老师生日", EventKind::Birthday, false, "05-17", 1960, std::nullopt);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Options options;
    // --scale is looked for in the raw arguments because Qt reads QT_SCALE_FACTOR when the
    // application is created, before app.arguments() can be used. Stopping one short of the end
    // leaves room for the value; the last --scale counts.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scale") == 0) options.scale = QString::fromUtf8(argv[i + 1]);
    // Set even when the environment already has a factor, so that the pictures match the scale in
    // their names.
    qputenv("QT_SCALE_FACTOR", options.scale.toUtf8());
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    ShapeApplicationTextOnlyWhereNeeded();
    WannianliWindow::useProgramFont();
    QStringList args = app.arguments().mid(1);
    // --scale has already taken effect; here it is only removed with its value, so that the
    // directory is left as the single argument.
    while (!args.isEmpty() && args.first().startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        if (option == QStringLiteral("--dark"))
            options.dark = true;
        else if (option == QStringLiteral("--large"))
            options.large = true;
        else if (option == QStringLiteral("--scale") && !args.isEmpty())
            args.removeFirst();
    }
    if (args.size() != 1) {
        std::fputs("usage: render_personal_dates [--dark] [--scale N] [--large] OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(args.first());
    if (options.dark) {
        // Fusion draws its controls from the palette, whereas native styles may take colours from
        // the system and ignore parts of it.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    // Holds the sample database and the settings file, and is deleted with them at the end.
    // Declared before the objects that use those files, it is destroyed after them.
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("events.sqlite")).toStdString();
    AddSamples(path);
    PersonalDates dates(path);
    bool ok = true;

    EventDialog add(dates, QDate(2020, 5, 27));
    add.setToday(kToday);
    // Save stands before `&& ok` so that it runs even after an earlier failure; the other way
    // round, one failed picture would skip all that follow.
    ok = Save(add, out, QStringLiteral("event-add"), options) && ok;
    EventDialog edit(dates, dates.events()[4]);
    edit.setToday(kToday);
    ok = Save(edit, out, QStringLiteral("event-edit"), options) && ok;
    EventDialog fault(dates, kToday);
    fault.setToday(kToday);
    fault.accept();  // no name: the fault at its field
    ok = Save(fault, out, QStringLiteral("event-fault"), options) && ok;

    EventListWindow list(dates);
    list.setToday(kToday);
    ok = Save(list, out, QStringLiteral("event-list"), options) && ok;
    const holidays::HolidaySchedule schedule;
    UpcomingWindow upcoming(dates, schedule);
    upcoming.setToday(kToday);
    ok = Save(upcoming, out, QStringLiteral("upcoming"), options) && ok;
    upcoming.pages->setCurrentIndex(1);
    ok = Save(upcoming, out, QStringLiteral("upcoming-breaks"), options) && ok;

    // An INI file in the temporary folder keeps the user's own settings out of the pictures and
    // unchanged.
    QSettings settings(folder.filePath(QStringLiteral("wannianli.ini")), QSettings::IniFormat);
    // Opens three days after "today", so the two days are in different cells. The fourth lunar
    // month begins on 17 May 2026, which makes 21 May 四月初五, the day of the first sample, 妈妈生日.
    WannianliWindow window(settings, QDate(2026, 5, 21));
    window.calendar->setToday(kToday);
    WannianliPersonalDates personal(window, dates, settings);
    personal.start();
    // The size is set outright instead of through Save; the large one is again one and a half
    // times 900 by 640.
    window.resize(options.large ? QSize(1350, 960) : QSize(900, 640));
    window.show();
    QApplication::processEvents();
    window.grab();  // the first paint, after which the day's 黄历 comes
    // Gives what the first paint queued a chance to run; the grab after this is the one that is
    // saved.
    QApplication::processEvents();
    const QString windowFile = out.filePath(Name(QStringLiteral("wannianli-events"), options));
    ok = window.grab().save(windowFile) && ok;
    std::printf("%s\n", qPrintable(windowFile));
    QMenu* menu = personal.dayMenu(QDate(2026, 5, 21));
    menu->adjustSize();
    // popup() returns at once, where exec() would wait for a choice, so the open menu can be
    // grabbed here.
    menu->popup(QPoint(100, 100));
    QApplication::processEvents();
    const QString menuFile = out.filePath(Name(QStringLiteral("day-menu"), options));
    ok = menu->grab().save(menuFile) && ok;
    std::printf("%s\n", qPrintable(menuFile));
    // Closed before the next menu pops up, so that only one is open at a time.
    menu->close();
    personal.menu->adjustSize();
    personal.menu->popup(QPoint(100, 100));
    QApplication::processEvents();
    const QString eventsMenuFile = out.filePath(Name(QStringLiteral("events-menu"), options));
    ok = personal.menu->grab().save(eventsMenuFile) && ok;
    std::printf("%s\n", qPrintable(eventsMenuFile));
    personal.menu->close();
    const QString trayFile = out.filePath(Name(QStringLiteral("tray"), options));
    // The tray icon is drawn straight into a picture, so nothing has to be shown or grabbed.
    ok = Reminders::TrayPicture(kToday, 64).save(trayFile) && ok;
    std::printf("%s\n", qPrintable(trayFile));
    return ok ? 0 : 1;
}
