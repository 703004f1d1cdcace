// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// 万年历: its command line, the settings it remembers, the first day of the week, the
// day panel beside the grid, and the program as a process.
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "ScratchSettings.h"
#include "WannianliArguments.h"
#include "WannianliStartup.h"
#include "WannianliWindow.h"

using namespace chncalendar;
using namespace chncalendar::calendar;
using namespace chncalendar::app;

namespace {

struct ArgumentCase {
    std::vector<std::string> arguments;
    lunar::civil::Calendar calendar;  // the window's
    bool ok;
    month_model::CivilDate date;  // the day, proleptic Gregorian, when ok with a date
    const char* errorStart;       // when not ok
};

// --date is read as the window writes dates: with the Julian setting on, 1500-01-10
// is the Julian date, the day that 跳转 1500-01-10 goes to.
TEST(WannianliArguments, DatesAreReadAsTheWindowWritesThemAndAnythingElseIsRefused)
{
    using lunar::civil::Calendar;
    const ArgumentCase cases[] = {
        {{}, Calendar::Gregorian, true, {}, ""},
        {{"--date", "2024-02-10"}, Calendar::Gregorian, true, {2024, 2, 10}, ""},
        {{"--date=-0849-01-01"}, Calendar::Gregorian, true, {-849, 1, 1}, ""},
        {{"--date", "0000-03-01"}, Calendar::Gregorian, true, {0, 3, 1}, ""},
        {{"--date", "2100-12-31"}, Calendar::Gregorian, true, {2100, 12, 31}, ""},
        {{"--date", "1500-01-10"}, Calendar::Gregorian, true, {1500, 1, 10}, ""},
        {{"--date", "1500-01-10"}, Calendar::Historical, true, {1500, 1, 19}, ""},
        {{"--date", "2024-02-10"}, Calendar::Historical, true, {2024, 2, 10}, ""},
        {{"--date", "2101-01-01"}, Calendar::Gregorian, false, {}, "--date：\"2101-01-01\"不在可查的日期 -0849-01-01..2100-12-31 之内"},
        {{"--date=-0849-01-01"}, Calendar::Historical, false, {}, "--date：\"-0849-01-01\"不在可查的日期 -0849-01-09"},
        {{"--date", "1582-10-10"}, Calendar::Historical, false, {}, "--date：\"1582-10-10\"不是历法中的日子：1582-10-04（儒略历）"},
        {{"--date", "2023-02-29"}, Calendar::Gregorian, false, {}, "--date：\"2023-02-29\"不是历法中的日子"},
        {{"--date", "10.2.2024"}, Calendar::Gregorian, false, {}, "--date：\"10.2.2024\"不是 YYYY-MM-DD 形式的日期"},
        {{"--date", ""}, Calendar::Gregorian, false, {}, "--date：\"\"不是 YYYY-MM-DD"},
        {{"--date"}, Calendar::Gregorian, false, {}, "--date 后面要写日期"},
        {{"--date", "2024-02-10", "extra"}, Calendar::Gregorian, false, {}, "不认识的参数 \"extra\""},
        {{"-platform", "xcb"}, Calendar::Gregorian, false, {}, "不认识的参数 \"-platform\""},
        {{"--date", "2024-02-10\n\x1b[2J"}, Calendar::Gregorian, false, {}, "--date：\"2024-02-10\\n\\x1B[2J\""},
        {{"x\ny"}, Calendar::Gregorian, false, {}, "不认识的参数 \"x\\ny\""},
    };
    for (const ArgumentCase& c : cases) {
        WannianliArguments parsed;
        std::string error;
        month_model::CivilDate day;
        const bool ok = ParseWannianliArguments(c.arguments, parsed, error) &&
            (!parsed.hasDate || WannianliDate(parsed, c.calendar, day, error));
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments.back());
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(parsed.hasDate, !c.arguments.empty());
            EXPECT_EQ(day, c.date);
        } else {
            EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos);
        }
    }
}

// 900 × 640 where the screen has room for it (with its frame), else as large as it has.
void ExpectComfortableSize(const QWidget& window)
{
    const QSize room = window.screen()->availableSize();
    if (room.width() >= 1000 && room.height() >= 740) {
        EXPECT_EQ(window.size(), QSize(900, 640));
    } else {
        EXPECT_LE(window.width(), 900);
        EXPECT_LE(window.height(), 640);
        EXPECT_TRUE(window.width() == 900 || window.width() >= room.width() - 10) << window.width();
        EXPECT_TRUE(window.height() == 640 || window.height() >= room.height() - 60) << window.height();
    }
}

using WannianliWindowTest = ScratchSettingsTest;

TEST_F(WannianliWindowTest, OpensOnTodayOrTheGivenDateAtAComfortableSize)
{
    auto settings = Settings();
    WannianliWindow today(*settings);
    EXPECT_EQ(today.calendar->selectedDate(), today.calendar->today());
    ExpectComfortableSize(today);
    EXPECT_EQ(today.windowTitle(), QStringLiteral("万年历"));
    EXPECT_EQ(today.calendar->firstDayOfWeek(), Qt::Sunday);
    EXPECT_FALSE(today.actionMondayFirst->isChecked());

    WannianliWindow given(*settings, QDate(2024, 2, 10));
    EXPECT_EQ(given.calendar->selectedDate(), QDate(2024, 2, 10));
}

TEST_F(WannianliWindowTest, KeysAndTheMenuGoBackToToday)
{
    auto settings = Settings();
    WannianliWindow window(*settings, QDate(2024, 2, 10));
    window.calendar->setToday(QDate(2026, 12, 15));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* grid = QApplication::focusWidget();
    ASSERT_NE(grid, nullptr);
    QTest::keyClick(grid, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(window.calendar->selectedDate(), QDate(2026, 12, 15));
    EXPECT_TRUE(window.dayPanel->lines().contains(QStringLiteral("今天")));

    window.calendar->setSelectedDate(QDate(2024, 2, 10));
    window.calendar->todayAction()->trigger();
    EXPECT_EQ(window.calendar->selectedDate(), QDate(2026, 12, 15));
    EXPECT_TRUE(window.menuCalendar->actions().contains(window.calendar->todayAction()));
}

TEST_F(WannianliWindowTest, RemembersSizePositionAndWeekSettings)
{
    QPoint placed;
    {
        auto settings = Settings();
        WannianliWindow window(*settings);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.resize(700, 520);
        window.move(40, 60);
        window.actionMondayFirst->trigger();
        window.actionWeekNumbers->trigger();
        EXPECT_EQ(window.calendar->firstDayOfWeek(), Qt::Monday);
        EXPECT_TRUE(window.calendar->weekNumbersShown());
        placed = window.pos();
        window.close();
    }
    auto settings = Settings();
    WannianliWindow again(*settings);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_EQ(again.size(), QSize(700, 520));
    EXPECT_EQ(again.pos(), placed);
    EXPECT_TRUE(again.actionMondayFirst->isChecked());
    EXPECT_EQ(again.calendar->firstDayOfWeek(), Qt::Monday);
    EXPECT_TRUE(again.calendar->weekNumbersShown());

    // Back to Sunday, written at once: a crash later keeps it.
    again.actionMondayFirst->trigger();
    EXPECT_EQ(again.calendar->firstDayOfWeek(), Qt::Sunday);
    EXPECT_FALSE(Settings()->value(QStringLiteral("calendar/mondayFirst")).toBool());
}

TEST_F(WannianliWindowTest, UnreadableSettingsGiveTheDefaults)
{
    {
        auto settings = Settings();
        settings->setValue(QStringLiteral("window/geometry"), QByteArray("not a geometry"));
        settings->setValue(QStringLiteral("calendar/mondayFirst"), QStringLiteral("perhaps"));
    }
    auto settings = Settings();
    WannianliWindow window(*settings);
    ExpectComfortableSize(window);
    EXPECT_EQ(window.calendar->firstDayOfWeek(), Qt::Sunday);
}

// Ctrl+G and Ctrl+T work wherever the focus is in the window, a line of the panel
// among them; text typed there goes to the jump field rather than nowhere.
TEST_F(WannianliWindowTest, WindowKeysWorkWhereverTheFocusIs)
{
    auto settings = Settings();
    WannianliWindow window(*settings, QDate(2024, 2, 10));
    window.calendar->setToday(QDate(2026, 12, 15));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLabel* line = window.dayPanel->findChildren<QLabel*>().value(3);
    ASSERT_NE(line, nullptr);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(window.dayPanel, &enter);  // the lines become selectable
    const auto focusTheLine = [&] {
        line->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(line->hasFocus());
    };
    auto* jumpField = window.calendar->findChild<QLineEdit*>();
    ASSERT_NE(jumpField, nullptr);

    focusTheLine();
    QTest::keyClick(line, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(jumpField->hasFocus());

    focusTheLine();
    QTest::keyClick(line, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(window.calendar->selectedDate(), QDate(2026, 12, 15));

    focusTheLine();
    QTest::keyClick(line, Qt::Key_2);
    EXPECT_TRUE(jumpField->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("024"));
    EXPECT_EQ(jumpField->text(), QStringLiteral("2024"));
    // Copying the line's text stays the line's.
    focusTheLine();
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(line->hasFocus());
}

TEST_F(WannianliWindowTest, TheShellCanTieTheWindowToItsMenuEntry)
{
    const QString name = QGuiApplication::desktopFileName();
    const QFont font = QApplication::font();
    const QString style = QApplication::style()->name();
    PrepareWannianliApplication();
    {
        auto settings = Settings();
        WannianliWindow window(*settings);
        EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.chncalendar.wannianli"));
        EXPECT_FALSE(window.windowIcon().isNull());
        EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(32, 32)));
        EXPECT_EQ(window.windowIcon().pixmap(32).size(), QSize(32, 32));
    }
    QGuiApplication::setDesktopFileName(name);
    QApplication::setWindowIcon(QIcon());
    QApplication::setFont(font);
    QApplication::setStyle(style);
}

struct PanelCase {
    QDate date;
    QStringList expected;  // lines the panel shows, among others
};

TEST_F(WannianliWindowTest, PanelFollowsTheSelectedDay)
{
    auto settings = Settings();
    WannianliWindow window(*settings, QDate(2026, 12, 15));
    window.calendar->setToday(QDate(2026, 12, 15));
    const PanelCase cases[] = {
        {QDate(2024, 2, 10), {"10", "2024年2月10日 星期六", "农历甲辰龙年正月初一", "春节 · 休"}},
        {QDate(2024, 2, 14), {"情人节"}},
        {QDate(2025, 7, 25), {"2025年7月25日 星期五", "农历乙巳蛇年闰六月初一", "距立秋还有13天"}},
        {QDate(1899, 6, 15), {"农历己亥猪年五月初八", "[清]德宗 爱新觉罗·载湉 光绪二十五年"}},
        // Before 春节 the era's year is still the lunar year's: 光绪二十五年.
        {QDate(1900, 1, 15), {"[清]德宗 爱新觉罗·载湉 光绪二十五年"}},
        {QDate(-1, 3, 1),
         {"公元前1年3月3日 星期三 · 儒略历", "农历庚申猴年正月初九"}},  // QDate's 1 BC, written in the Julian calendar
        // Between 春节 and 立春: the animal with the lunar year, the solar year labelled;
        // no notice of 2028 yet.
        {QDate(2028, 1, 26), {"农历戊申猴年正月初一", "干支（立春起）：丁未年 癸丑月 庚戌日", "放假安排未公布"}},
        {QDate(2026, 12, 18), {"2026年12月18日 星期五", "3天后", "距冬至还有4天"}},
    };
    for (const PanelCase& c : cases) {
        window.calendar->setSelectedDate(c.date);
        const QStringList lines = window.dayPanel->lines();
        for (const QString& line : c.expected) EXPECT_TRUE(lines.contains(line)) << qPrintable(line) << " in "
                                                                                  << qPrintable(lines.join('|'));
    }
    EXPECT_EQ(window.dayPanel->accessibleDescription(), QStringLiteral("2026年12月18日 星期五 农历冬月初十"));
    // The festival the schedule names is said once, with it.
    window.calendar->setSelectedDate(QDate(2024, 2, 10));
    EXPECT_FALSE(window.dayPanel->lines().contains(QStringLiteral("春节")));
}

TEST_F(WannianliWindowTest, PanelBesideTheGridWhenWideUnderItWhenTall)
{
    auto settings = Settings();
    WannianliWindow window(*settings);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        QSize size;
        bool beside;
    } shapes[] = {{{900, 640}, true}, {{560, 900}, false}, {{1400, 900}, true}};
    for (const auto& shape : shapes) {
        window.resize(shape.size);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.panelBesideGrid(), shape.beside) << shape.size.width() << 'x' << shape.size.height();
        const QRect grid = window.calendar->geometry(), panel = window.dayPanel->geometry();
        EXPECT_FALSE(grid.intersects(panel));
        EXPECT_TRUE(shape.beside ? panel.left() >= grid.right() : panel.top() >= grid.bottom());
    }
    // On the large window the panel's text has grown with the grid.
    EXPECT_GT(window.dayPanel->font().pointSizeF(), window.font().pointSizeF() * 1.3);
    window.resize(900, 640);
    EXPECT_EQ(window.dayPanel->font().pointSizeF(), window.font().pointSizeF());
    // On a small window the grid keeps the room and the panel gives way; the cells stay
    // larger than the panel would leave them.
    window.resize(560, 420);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.panelPlace(), WannianliWindow::PanelPlace::Hidden);
    EXPECT_LE(window.width(), 600);
    EXPECT_GE(window.calendar->width(), 520);
}

TEST_F(WannianliWindowTest, UserHolidaysFileAddsLaterYearsAndAMalformedOneIsRefusedWithItsReason)
{
    const auto write = [this](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    auto settings = Settings();
    const QDate springFestival2031(2031, 1, 23);
    {
        WannianliWindow window(*settings, springFestival2031);
        EXPECT_TRUE(window.loadHolidaysFile(folder.filePath(QStringLiteral("missing.tsv"))));
        EXPECT_TRUE(window.loadHolidaysFile(
            write(QStringLiteral("good.tsv"), "date\tkind\tfestival\tnotice_year\n2031-01-23\t休\t春节\t2031\n")));
        EXPECT_TRUE(window.dayPanel->lines().contains(QStringLiteral("春节 · 休")));
        EXPECT_EQ(window.statusBar()->currentMessage(), QString());
    }
    WannianliWindow window(*settings, QDate(2024, 2, 10));
    EXPECT_FALSE(window.loadHolidaysFile(write(QStringLiteral("bad.tsv"), "2031-01-23\t休\t春节\t2031\n2031-02-30\t休\t春节\t2031\n")));
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("第2行")))
        << qPrintable(window.statusBar()->currentMessage());
    EXPECT_TRUE(window.dayPanel->lines().contains(QStringLiteral("春节 · 休")));  // the built-in 2024 notice
    EXPECT_FALSE(window.holidaySchedule().HasNotice(2031));
}

// The program as a process, on settings of its own.
struct RunResult {
    int exitCode = -1;
    QString standardError;
};

RunResult RunWannianli(const QStringList& arguments, const QString& configFolder)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CHN_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    env.insert(QStringLiteral("XDG_DATA_HOME"), configFolder);
    // One 万年历 runs per runtime folder: the test's program meets no other.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), configFolder);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(WANNIANLI_EXE), arguments);
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit) return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

TEST_F(WannianliWindowTest, ProgramOpensOnAGoodDateAndRefusesABadOneInOneLine)
{
    EXPECT_EQ(RunWannianli({QStringLiteral("--date"), QStringLiteral("2024-02-10")}, folder.path()).exitCode, 0);
    for (const QStringList& bad : {QStringList{QStringLiteral("--date"), QStringLiteral("2024-02-30")},
                                   QStringList{QStringLiteral("--date=3000-01-01")},
                                   QStringList{QStringLiteral("--date")}, QStringList{QStringLiteral("--verbose")}}) {
        const RunResult result = RunWannianli(bad, folder.path());
        EXPECT_EQ(result.exitCode, 2) << qPrintable(bad.join(' '));
        EXPECT_TRUE(result.standardError.startsWith(QStringLiteral("wannianli: "))) << qPrintable(result.standardError);
        EXPECT_EQ(result.standardError.count('\n'), 1) << qPrintable(result.standardError);
    }
}

}  // namespace
