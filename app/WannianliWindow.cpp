// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "WannianliWindow.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include "calendar/qt/UserHolidayFile.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/TextShaping.h"

namespace chncalendar::app {

using widgets::LoadUserHolidayFile;

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMondayFirstKey = QStringLiteral("calendar/mondayFirst");
const QString kWeekNumbersKey = QStringLiteral("calendar/weekNumbers");
const QString kJulianKey = QStringLiteral("calendar/julianBeforeReform");

// The panel reads well at about a quarter of a wide window, and no wider; beside the
// grid it is never narrower than its longest usual line.
constexpr int kPanelBesideWidth_px = 280;
constexpr int kPanelMinimumWidth_px = 220;
// The grid comes first: the panel stands beside it only where the grid keeps cells of
// at least this width, and under it only where the grid keeps this height; a window
// too small for both shows the grid alone (its days' facts are in their tooltips).
constexpr int kGridComfortableWidth_px = 7 * 60;
constexpr int kGridComfortableHeight_px = 6 * 44 + 80;  // six rows, the weekday heads, the bar

// A setting is on only when it says so; a value it never wrote (QVariant would read
// any text but "false" and "0" as true) leaves it off.
bool IsTrue(const QVariant& value)
{
    return value.toString() == QLatin1String("true");
}

// On a large window the panel grows with the grid beside it, up to 1.6 times the
// size it has at the window's opening size.
double PanelGrowth(QSize window)
{
    const double grow = std::min(window.width() / 900.0, window.height() / 640.0);
    return std::clamp(std::round(grow * 10) / 10, 1.0, 1.6);  // in steps, so a drag re-lays out rarely
}

// Chinese text reads better a little larger than the system's Latin-sized default.
constexpr double kFontScale = 1.15;

// The point size nearest to `points` that is a whole number of pixels on the screen. The
// face is matched at whole pixels, and styles draw some texts (Fusion its menu items) at
// the size it was matched at, while widgets measure them at the size asked for: 10.35
// points (13.8 pixels) would be measured narrower than they are drawn.
double WholePixelPoints(double points)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen ? screen->logicalDotsPerInchY() : 96.0;
    constexpr double kPointsPerInch = 72.0;
    return std::max(1.0, std::round(points * dotsPerInch / kPointsPerInch)) * kPointsPerInch / dotsPerInch;
}

const QStringList& CjkSansFamilies()
{
    static const QStringList kCjkSans{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei UI"),
                                      QStringLiteral("PingFang SC"), QStringLiteral("Source Han Sans SC")};
    return kCjkSans;
}

bool IsCjkSans(const QFont& font)
{
    return CjkSansFamilies().contains(font.family());
}

// `font` in the system's CJK sans, where the platform's default font may lack Chinese
// glyphs or draw them from a fallback beside Latin digits of another face: the first
// of the usual CJK sans faces that is installed, alone. A font that names further
// families, or differs from the application's font, makes Qt work out the system's
// whole fallback list (a fontconfig sort of every face) for each face and style it
// loads; one family that has every glyph the window shows needs none.
// Fully hinted: stems snap to the pixel grid, which keeps the dense strokes of small
// Chinese text crisp on ordinary screens, and glyphs sit on whole pixels, so each is
// rasterised once per size instead of once for each of the quarter-pixel offsets it
// happens to fall on (that was a third of the first paint's glyph work).
QFont CjkSans(QFont font)
{
    const QStringList& families = CjkSansFamilies();
    const auto installed = std::find_if(families.begin(), families.end(),
                                        [](const QString& family) { return QFontDatabase::hasFamily(family); });
    font.setFamilies(installed != families.end() ? QStringList{*installed} : families);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (font.pointSizeF() > 0) font.setPointSizeF(WholePixelPoints(font.pointSizeF() * kFontScale));
    return platform::ShapedOnlyWhereNeeded(font);
}

}  // namespace

WannianliWindow::WannianliWindow(QSettings& settings, QDate date, QWidget* parent)
    : QMainWindow(parent), settings_(settings)
{
    // The font first: set on the finished window it would be handed down to every
    // child again. The program sets it for the whole application; a window made
    // elsewhere (a test) sets it on itself.
    if (!IsCjkSans(font())) setFont(CjkSans(font()));
    setupUi(this);
    // The calendar owns the view (reckoning, schedule, today); the panel follows it.
    calendar->setHolidaySchedule(&schedule_);
    dayPanel->follow(calendar);
    // The calendar's commands in the menu, their keys working anywhere in the window.
    QAction* first = menuCalendar->actions().value(0);
    for (QAction* command : {calendar->jumpAction(), calendar->todayAction()}) {
        command->setShortcutContext(Qt::WindowShortcut);
        menuCalendar->insertAction(first, command);
    }
    for (QLabel* line : dayPanel->findChildren<QLabel*>()) line->installEventFilter(this);
    restoreSettings();
    calendar->setSelectedDate(date.isValid() ? date : calendar->today());
    calendar->setFocus();
}

void WannianliWindow::useProgramFont()
{
    QApplication::setFont(CjkSans(QApplication::font()));
}

WannianliWindow::PanelPlace WannianliWindow::panelPlace() const
{
    if (dayPanel->isHidden()) return PanelPlace::Hidden;
    return dayLayout->direction() == QBoxLayout::LeftToRight ? PanelPlace::Beside : PanelPlace::Under;
}

bool WannianliWindow::loadHolidaysFile(const QString& path)
{
    if (!QFileInfo::exists(path)) return true;
    QString error;
    if (!LoadUserHolidayFile(schedule_, path, error)) {
        statusBar()->showMessage(QStringLiteral("未采用节假日文件（%1），仍用内置的节假日安排").arg(error));
        return false;
    }
    // The schedule changed under both views: they draw it again.
    calendar->setHolidaySchedule(&schedule_);
    return true;
}

void WannianliWindow::setMondayFirst(bool mondayFirst)
{
    calendar->setFirstDayOfWeek(mondayFirst ? Qt::Monday : Qt::Sunday);
    settings_.setValue(kMondayFirstKey, mondayFirst);
}

void WannianliWindow::setWeekNumbersShown(bool shown)
{
    calendar->setWeekNumbersShown(shown);
    settings_.setValue(kWeekNumbersKey, shown);
}

void WannianliWindow::setJulianBeforeReform(bool on)
{
    calendar->setJulianBeforeReform(on);
    settings_.setValue(kJulianKey, on);
}

void WannianliWindow::closeEvent(QCloseEvent* event)
{
    settings_.setValue(kGeometryKey, saveGeometry());
    settings_.sync();
    QMainWindow::closeEvent(event);
}

void WannianliWindow::resizeEvent(QResizeEvent* event)
{
    arrangeForShape();
    QMainWindow::resizeEvent(event);
}

// Printable text typed on a line of the panel starts a date in the 跳转 field; keys with
// Ctrl or Alt (copying the line) and the keys that move the selection stay the line's.
bool WannianliWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && !key->text().isEmpty() && key->text().at(0).isPrint() && key->text().at(0) != QLatin1Char(' ')) {
            calendar->openJumpField(key->text());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// History books write these dates in the Julian calendar.
bool WannianliWindow::julianBeforeReformIn(QSettings& settings)
{
    return !settings.contains(kJulianKey) || IsTrue(settings.value(kJulianKey));
}

// Checking an action writes its setting back, unchanged.
void WannianliWindow::restoreSettings()
{
    const bool mondayFirst = IsTrue(settings_.value(kMondayFirstKey));
    const bool weekNumbers = IsTrue(settings_.value(kWeekNumbersKey));
    actionMondayFirst->setChecked(mondayFirst);
    actionWeekNumbers->setChecked(weekNumbers);
    const bool julian = julianBeforeReformIn(settings_);
    actionJulianBeforeReform->setChecked(julian);
    calendar->setJulianBeforeReform(julian);
    calendar->setFirstDayOfWeek(mondayFirst ? Qt::Monday : Qt::Sunday);
    calendar->setWeekNumbersShown(weekNumbers);
    if (!restoreGeometry(settings_.value(kGeometryKey).toByteArray())) resize(900, 640);
    // The size and place were saved for another screen, or are the window's own: kept
    // on the screen the window opens on now.
    platform::FitToScreen(*this);
    arrangeForShape();
}

// Beside the grid while the window is wider than tall, under it otherwise (where the
// panel may take the whole width); in either place only while the grid keeps a
// comfortable size, else the panel gives way.
void WannianliWindow::arrangeForShape()
{
    const double grow = PanelGrowth(size());
    QFont panelFont = font();
    if (panelFont.pointSizeF() > 0) {  // a font in pixels: the panel keeps it
        panelFont.setPointSizeF(panelFont.pointSizeF() * grow);
        if (panelFont != dayPanel->font()) dayPanel->setFont(panelFont);
    }
    // The room of the grid and the panel: the window without its menu bar and status
    // bar (the central widget's own size is not updated until after this).
    int bars = Ui::WannianliWindow::menuBar->sizeHint().height();
    if (QStatusBar* status = findChild<QStatusBar*>(); status && !status->isHidden())
        bars += status->sizeHint().height();
    const QSize room = QSize(width(), height() - bars).shrunkBy(dayLayout->contentsMargins());
    const int panelHeight =
        dayPanel->hasHeightForWidth() ? dayPanel->heightForWidth(room.width()) : dayPanel->sizeHint().height();
    const int besideWidth = std::max(kPanelMinimumWidth_px, qRound(kPanelBesideWidth_px * grow));
    const bool wide = width() >= height();
    const bool fitsBeside = room.width() - dayLayout->spacing() - kPanelMinimumWidth_px >= kGridComfortableWidth_px;
    const bool fitsUnder = room.height() - dayLayout->spacing() - panelHeight >= kGridComfortableHeight_px;
    const bool beside = fitsBeside && (wide || !fitsUnder);
    dayPanel->setVisible(beside || fitsUnder);
    dayLayout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Its minimum only while beside: the window may grow narrower than grid and panel
    // together, and the panel then gives way.
    dayPanel->setMinimumWidth(beside ? kPanelMinimumWidth_px : 0);
    dayPanel->setMaximumWidth(beside ? besideWidth : QWIDGETSIZE_MAX);
}

}  // namespace chncalendar::app
