// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// render_windows [--dark | --darker] [--scale N] [--size WxH] [--menus] OUTDIR [YYYY-MM-DD...]
// Draws, offscreen, the 万年历 window on each given date (today when none is given)
// into OUTDIR/wannianli-YYYY-MM-DD[-dark|-darker][-WxH][@Nx].png: with a dark palette
// (or a darker one, as qt6ct's "darker" scheme with Fusion), at device pixel ratio N
// (1.5 too), at the window size WxH (default 900x640). It also draws the name window
// (before and after the first press), with the same palette and ratio, and at WxH
// when a size is given: qiming-before[...].png, qiming-after[...].png; without
// options also the calendar window as the name program creates it (hidden, on its
// stored date): form2-stored.png. With --menus, for the first date, 万年历's menus
// opened, the jump field's context menu, and the jump field refusing a date:
// wannianli-menu-N[...].png, wannianli-field-menu[...].png, wannianli-jump-error[...].png.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QStringList>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <cstring>

#include "ProgramStartup.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WannianliStartup.h"
#include "WannianliWindow.h"
#include "calendar/qt/CalendarDates.h"
#include "calendar/qt/ChineseCalendarNavigation.h"
#include "platform/DateRoutines.h"
#include "platform/qt/DarkPalette.h"
#include "tools/RenderDate.h"

using namespace chncalendar;
using namespace chncalendar::app;
using namespace chncalendar::widgets;
using chncalendar::platform::DarkerPalette;
using chncalendar::platform::DarkPalette;

namespace {

int Usage()
{
    std::fputs("usage: render_windows [--dark | --darker] [--scale N] [--size WxH] [--menus] OUTDIR [YYYY-MM-DD...]\n",
               stderr);
    return 2;
}

bool Save(QWidget& window, const QDir& out, const QString& name)
{
    QCoreApplication::processEvents();  // layouts that follow the size, as on a screen
    const QString file = out.filePath(name);
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "render_windows: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}


struct Options {
    enum class Palette { Light, Dark, Darker } palette = Palette::Light;
    QString scale = QStringLiteral("1");
    QSize size{900, 640};
    bool sized = false;
    bool menus = false;
    bool any = false;  // an option was given: the hidden calendar window is not drawn
};

bool ReadOptions(QStringList& args, Options& options)
{
    while (!args.isEmpty() && args.first().startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        options.any = true;
        if (option == QStringLiteral("--dark")) {
            options.palette = Options::Palette::Dark;
        } else if (option == QStringLiteral("--darker")) {
            options.palette = Options::Palette::Darker;
        } else if (option == QStringLiteral("--menus")) {
            options.menus = true;
        } else if (option == QStringLiteral("--scale") && !args.isEmpty()) {
            bool ok = false;
            const double scale = args.first().toDouble(&ok);
            if (!ok || scale < 1 || scale > 4) return false;
            options.scale = args.takeFirst();
        } else if (option == QStringLiteral("--size") && !args.isEmpty()) {
            const QStringList parts = args.takeFirst().split(u'x');
            if (parts.size() != 2) return false;
            options.size = QSize(std::clamp(parts[0].toInt(), 1, 4000), std::clamp(parts[1].toInt(), 1, 4000));
            options.sized = true;
        } else {
            return false;
        }
    }
    return !args.isEmpty();
}

QString PictureName(const QString& what, const Options& options)
{
    QString name = what;
    if (options.palette == Options::Palette::Dark) name += QStringLiteral("-dark");
    if (options.palette == Options::Palette::Darker) name += QStringLiteral("-darker");
    if (options.sized) name += QStringLiteral("-%1x%2").arg(options.size.width()).arg(options.size.height());
    if (options.scale != QStringLiteral("1")) name += QStringLiteral("@%1x").arg(options.scale);
    return name + QStringLiteral(".png");
}

// A pop-up menu as it opens.
bool SaveMenu(QMenu& menu, const QDir& out, const QString& name)
{
    menu.popup(QPoint(0, 0));
    const bool ok = Save(menu, out, name);
    menu.hide();
    return ok;
}

// 万年历's menus, the jump field's context menu, and the field refusing a date.
bool DrawWannianliMenus(WannianliWindow& window, const QDir& out, const Options& options)
{
    bool ok = true;
    int index = 0;
    for (QMenu* menu : {window.menuCalendar, window.menuView})
        ok = SaveMenu(*menu, out, PictureName(QStringLiteral("wannianli-menu-%1").arg(++index), options)) && ok;
    auto* navigation = window.calendar->findChild<ChineseCalendarNavigation*>();
    QLineEdit* field = navigation->jumpField();
    field->setText(QStringLiteral("2024-02-30"));
    std::unique_ptr<QMenu> fieldMenu(field->createStandardContextMenu());
    ok = SaveMenu(*fieldMenu, out, PictureName(QStringLiteral("wannianli-field-menu"), options)) && ok;
    emit field->returnPressed();
    ok = Save(window, out, PictureName(QStringLiteral("wannianli-jump-error"), options)) && ok;
    field->clear();
    navigation->showJumpMessage({});
    return ok;
}

// The scale is the platform's, so it is set before the application exists.
void SetScaleFromArguments(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scale") == 0) qputenv("QT_SCALE_FACTOR", argv[i + 1]);
}

bool DrawNameProgramWindows(const QDir& out, const Options& options)
{
    // As the name program starts: Form1, then the hidden calendar window.
    TForm1 form1;
    Form1 = &form1;
    TForm2 form2;
    Form2 = &form2;
    if (options.sized) form1.resize(options.size);
    form1.show();
    bool ok = Save(form1, out, PictureName(QStringLiteral("qiming-before"), options));
    form1.FlatButton1Click();
    ok = Save(form1, out, PictureName(QStringLiteral("qiming-after"), options)) && ok;
    if (!options.any) ok = Save(form2, out, QStringLiteral("form2-stored.png")) && ok;
    Form2 = nullptr;
    Form1 = nullptr;
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    SetScaleFromArguments(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    Options options;
    if (!ReadOptions(args, options)) return Usage();
    const QDir out(args.takeFirst());
    if (options.palette != Options::Palette::Light) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(options.palette == Options::Palette::Dark ? DarkPalette() : DarkerPalette());
    }

    // Each program as it prepares itself: the name program first, then 万年历, whose
    // font is the application's from then on.
    PrepareApplication();
    bool ok = DrawNameProgramWindows(out, options);
    PrepareWannianliApplication();

    if (args.isEmpty()) args.append(QString::fromStdString(FormatYYYYMMDD(Now())));
    QTemporaryDir settingsDir;  // the pictures neither read nor change the user's settings
    QSettings settings(settingsDir.filePath(QStringLiteral("wannianli.ini")), QSettings::IniFormat);
    for (const QString& text : args) {
        TDateTime date = 0;
        int year = 0, month = 0, day = 0;
        if (!ParseRenderDate(text, date) || !TryDecodeDate(date, year, month, day)) {
            std::fprintf(stderr, "render_windows: not a date: %s\n", qPrintable(text));
            return 2;
        }
        WannianliWindow window(settings, calendar_dates::ToQDate({year, month, day}));
        window.resize(options.size);
        window.show();
        QApplication::processEvents();  // the first paint, after which the day's 黄历 comes
        ok = Save(window, out, PictureName(QStringLiteral("wannianli-") + text, options)) && ok;
        if (options.menus && &text == &args.first()) ok = DrawWannianliMenus(window, out, options) && ok;
    }
    return ok ? 0 : 1;
}
