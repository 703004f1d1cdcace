// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The personal dates in 万年历: where the store lives, the add dialog, the 纪念日 and
// 即将到来 windows, the grid's marks, the panel's lines and the day's menu, changes by
// other programs, the reminders, starting with the session and one running instance.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "EventDialog.h"
#include "EventListWindow.h"
#include "PersonalDates.h"
#include "Reminders.h"
#include "SessionAutostart.h"
#include "SingleInstance.h"
#include "UpcomingWindow.h"
#include "WannianliArguments.h"
#include "WannianliPersonalDates.h"
#include "WannianliWindow.h"
#include "calendar/qt/ChineseMonthGrid.h"
#include "calendar/qt/CalendarDates.h"

using namespace chncalendar;
using namespace chncalendar::widgets;
using namespace chncalendar::calendar;
using namespace chncalendar::app;
using namespace chncalendar::store;

namespace {

using namespace calendar::personal_dates;

// Types text as keys would, Chinese included (QTest::keyClicks takes ASCII only).
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class PersonalDatesTest : public ::testing::Test {
protected:
    std::string StorePath() const { return folder.filePath(QStringLiteral("events.sqlite")).toStdString(); }

    // Adds an event straight to the store, as chncal would.
    PersonalEvent Add(const char* name, const char* lunarMonthDay, std::optional<int> firstYear = {},
                      EventKind kind = EventKind::Birthday)
    {
        PersonalEvent event;
        event.name = name;
        event.kind = kind;
        event.firstYear = firstYear;
        EXPECT_TRUE(ParseLunarMonthDay(lunarMonthDay, event.rule));
        EventStore store(StorePath());
        EXPECT_TRUE(store.Add(event)) << store.faultDetail();
        return event;
    }

    QTemporaryDir folder;
};

TEST(PersonalDatesStore, IsWhereQtPutsWannianlisData)
{
    const QString application = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(QStringLiteral("wannianli"));  // as Wannianli.cpp names it
    QCoreApplication::setOrganizationName(QString());
    EXPECT_EQ(QString::fromStdString(DefaultEventStorePath()),
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                  .filePath(QStringLiteral("events.sqlite")));
    QCoreApplication::setApplicationName(application);
    QCoreApplication::setOrganizationName(organization);
}

// Opened on 2020-05-27, 闰四月初五: the day's lunar date is offered, its Gregorian one a
// click away, and switching back finds the fields as they were.
TEST_F(PersonalDatesTest, DialogOffersTheDaysDatesAndShowsWhatTheRuleGives)
{
    PersonalDates dates(StorePath());
    EventDialog dialog(dates, QDate(2020, 5, 27));
    dialog.setToday(QDate(2020, 1, 1));
    EXPECT_TRUE(dialog.lunarButton->isChecked());
    EXPECT_EQ(dialog.monthBox->currentText(), QStringLiteral("四月"));
    EXPECT_TRUE(dialog.leapBox->isChecked());
    EXPECT_EQ(dialog.dayBox->currentText(), QStringLiteral("初五"));
    EXPECT_EQ(dialog.explanation->text(), QStringLiteral("闰四月不是每年都有：没有闰四月的年份在四月初五过。"));
    EXPECT_FALSE(dialog.explanation->isHidden());
    EXPECT_EQ(dialog.preview->text().split(u'\n'),
              (QStringList{QStringLiteral("2020年5月27日 周三"), QStringLiteral("2021年5月16日 周日（当年没有闰四月）"),
                           QStringLiteral("2022年5月5日 周四（当年没有闰四月）"),
                           QStringLiteral("2023年5月23日 周二（当年没有闰四月）"),
                           QStringLiteral("2024年5月12日 周日（当年没有闰四月）")}));

    dialog.skipBox->setCurrentIndex(2);  // 那一年不过: only the years with 闰四月
    EXPECT_TRUE(dialog.preview->text().startsWith(QStringLiteral("2020年5月27日 周三\n2058年")));
    dialog.dayBox->setCurrentIndex(29);  // 三十
    EXPECT_TRUE(dialog.explanation->text().startsWith(QStringLiteral("闰四月不是每年都有，也可能只有二十九天")));

    dialog.gregorianButton->setChecked(true);
    EXPECT_EQ(dialog.monthBox->currentText(), QStringLiteral("5月"));
    EXPECT_EQ(dialog.dayBox->currentText(), QStringLiteral("27日"));
    EXPECT_TRUE(dialog.leapBox->isHidden());
    EXPECT_TRUE(dialog.explanation->isHidden());  // every year has 5月27日
    dialog.monthBox->setCurrentIndex(1);          // 2月: 29 days at most
    EXPECT_EQ(dialog.dayBox->count(), 29);
    EXPECT_EQ(dialog.dayBox->currentText(), QStringLiteral("27日"));
    dialog.lunarButton->setChecked(true);
    EXPECT_EQ(dialog.monthBox->currentText(), QStringLiteral("四月"));
    EXPECT_TRUE(dialog.leapBox->isChecked());
    EXPECT_EQ(dialog.dayBox->currentText(), QStringLiteral("三十"));
}

// A fault is named at its field and the dialog keeps everything typed; a saved event is
// in the store before the dialog closes.
TEST_F(PersonalDatesTest, DialogKeepsWhatWasTypedUntilItIsSaved)
{
    PersonalDates dates(StorePath());
    EventDialog dialog(dates, QDate(2024, 2, 10));
    dialog.yearBox->setChecked(true);
    dialog.yearSpin->setValue(1966);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);  // still open
    EXPECT_FALSE(dialog.nameError->isHidden());
    EXPECT_EQ(dialog.nameError->text(), QStringLiteral("请填写名称"));
    EXPECT_EQ(dialog.yearSpin->value(), 1966);

    Type(dialog.nameEdit, QStringLiteral("妈妈生日"));
    EXPECT_TRUE(dialog.nameError->isHidden());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dates.events().size(), 1u);
    EXPECT_EQ(dates.events()[0].name, "妈妈生日");
    EXPECT_EQ(dates.events()[0].firstYear, 1966);
    EXPECT_EQ(RuleText(dates.events()[0].rule), "农历正月初一");
    EXPECT_EQ(dates.events()[0].remindDaysBefore, 1);
}

TEST_F(PersonalDatesTest, DialogShowsWhyTheStoreRefusedAndKeepsTheFields)
{
    const QString notAStore = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(notAStore);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("my notes\n");
    file.close();
    PersonalDates dates(notAStore.toStdString());
    EventDialog dialog(dates, QDate(2024, 2, 10));
    Type(dialog.nameEdit, QStringLiteral("妈妈生日"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.saveError->isHidden());
    EXPECT_TRUE(dialog.saveError->text().contains(QStringLiteral("不是万年历的纪念日文件")))
        << qPrintable(dialog.saveError->text());
    EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("妈妈生日"));
    QFile again(notAStore);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("my notes\n"));
}

TEST_F(PersonalDatesTest, ListSearchesAndCountsDown)
{
    Add("妈妈生日", "04-05", 1966);
    Add("爷爷忌日", "12-30", 2000, EventKind::Memorial);
    Add("结婚纪念日", "08-15", 2016, EventKind::Anniversary);
    PersonalDates dates(StorePath());
    EventListWindow window(dates);
    window.setToday(QDate(2026, 5, 18));  // 四月初二 of 2026
    ASSERT_EQ(window.list->topLevelItemCount(), 3);
    QTreeWidgetItem* first = window.list->topLevelItem(0);
    EXPECT_EQ(first->text(EventListWindow::Name), QStringLiteral("妈妈生日"));
    EXPECT_EQ(first->text(EventListWindow::Countdown), QStringLiteral("还有3天"));
    EXPECT_EQ(first->text(EventListWindow::Count), QStringLiteral("60岁生日"));
    EXPECT_EQ(first->text(EventListWindow::Rule), QStringLiteral("农历四月初五"));
    EXPECT_EQ(window.list->topLevelItem(2)->text(EventListWindow::Count), QStringLiteral("逝世26周年"));

    Type(window.searchEdit, QStringLiteral("忌日"));
    int shown = 0;
    for (int row = 0; row < window.list->topLevelItemCount(); ++row)
        shown += window.list->topLevelItem(row)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window.list->currentItem()->text(EventListWindow::Name), QStringLiteral("爷爷忌日"));
    window.removeSelected(true);
    EXPECT_EQ(dates.events().size(), 2u);
    window.searchEdit->clear();
    EXPECT_EQ(window.list->topLevelItemCount(), 2);
}

TEST_F(PersonalDatesTest, UpcomingCountsDownToEventsAndBreaks)
{
    Add("妈妈生日", "08-20", 1966);  // 2024: 9月22日
    PersonalDates dates(StorePath());
    const holidays::HolidaySchedule schedule;
    UpcomingWindow window(dates, schedule);
    window.setToday(QDate(2024, 9, 20));
    QStringList sentences;
    for (int row = 0; row < window.upcomingList->topLevelItemCount(); ++row)
        sentences << window.upcomingList->topLevelItem(row)->text(1);
    ASSERT_GE(sentences.size(), 3);
    EXPECT_EQ(sentences[0], QStringLiteral("距妈妈生日还有2天"));
    EXPECT_EQ(sentences[1], QStringLiteral("距国庆节放假还有11天"));
    EXPECT_EQ(window.upcomingList->topLevelItem(1)->text(2),
              QStringLiteral("放假7天（10月1日至7日），9月29日（周日）、10月12日（周六）上班"));
    EXPECT_EQ(window.upcomingList->topLevelItem(0)->text(2), QStringLiteral("58岁生日 · 农历八月二十"));

    EXPECT_EQ(window.yearSpin->value(), 2024);
    ASSERT_EQ(window.breakList->topLevelItemCount(), 7);
    EXPECT_EQ(window.breakList->topLevelItem(1)->text(1), QStringLiteral("2月10日至17日"));
    EXPECT_EQ(window.breakList->topLevelItem(1)->text(2), QStringLiteral("共8天"));
    window.yearSpin->setValue(2028);
    EXPECT_EQ(window.breakList->topLevelItemCount(), 0);
    EXPECT_TRUE(window.breakNote->text().startsWith(QStringLiteral("还没有2028年的放假安排")));
}

// The window: the grid marks the days, the panel names the day's events, and the day's
// menu edits and deletes them.
TEST_F(PersonalDatesTest, WindowMarksTheDaysAndNamesThem)
{
    Add("妈妈生日", "01-01", 1966);
    QSettings settings(folder.filePath(QStringLiteral("wannianli.ini")), QSettings::IniFormat);
    WannianliWindow window(settings, QDate(2024, 2, 10));  // 正月初一
    PersonalDates dates(StorePath());
    WannianliPersonalDates personal(window, dates, settings);
    personal.start();
    EXPECT_TRUE(window.dayPanel->lines().contains(QStringLiteral("妈妈生日 · 58岁生日")));
    const ChineseMonthGrid* grid = window.calendar->findChild<ChineseMonthGrid*>();
    ASSERT_NE(grid, nullptr);
    int marked = -1;
    for (int cell = 0; cell < month_model::kCells; ++cell)
        if (grid->markedCells().test(static_cast<std::size_t>(cell))) marked = cell;
    ASSERT_GE(marked, 0);
    EXPECT_EQ(grid->month().cells[static_cast<std::size_t>(marked)].date, (lunar::civil::Date{2024, 2, 10}));
    EXPECT_EQ(grid->markedCells().count(), 1u);

    QMenu* menu = personal.dayMenu(QDate(2024, 2, 10));
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("添加纪念日(&A)…"), QStringLiteral("编辑“妈妈生日”…"),
                           QStringLiteral("删除“妈妈生日”"), QStringLiteral("纪念日列表(&L)…")}));
    delete menu;
    EXPECT_EQ(window.Ui::WannianliWindow::menuBar->actions().at(1)->text(), QStringLiteral("纪念日(&E)"));

    // A change by another program shows up without being asked for.
    Add("春节聚会", "01-02", {}, EventKind::Other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->markedCells().count() == 2; }, 10000));
    window.calendar->setSelectedDate(QDate(2024, 2, 11));
    EXPECT_TRUE(window.dayPanel->lines().contains(QStringLiteral("春节聚会")));
}

TEST_F(PersonalDatesTest, RemindersComeOnceAheadAndOnTheDay)
{
    PersonalEvent mother = Add("妈妈生日", "01-01", 1966);  // 2024-02-10
    QSettings settings(folder.filePath(QStringLiteral("wannianli.ini")), QSettings::IniFormat);
    PersonalDates dates(StorePath());
    Reminders reminders(dates, settings);
    QStringList shown;
    reminders.setNotifier([&](const Reminders::Message& message) { shown << message.title + u'|' + message.body; });
    reminders.setToday(QDate(2024, 2, 8));
    EXPECT_TRUE(reminders.remindNow().isEmpty());
    reminders.setToday(QDate(2024, 2, 9));
    EXPECT_EQ(reminders.remindNow(), QStringList{QStringLiteral("明天是妈妈生日")});
    EXPECT_EQ(shown, QStringList{QStringLiteral("明天是妈妈生日|2月10日 周六 · 58岁生日")});
    EXPECT_TRUE(reminders.remindNow().isEmpty());  // once

    // Another start on the same day remembers what was shown.
    Reminders later(dates, settings);
    later.setNotifier([&](const Reminders::Message& message) { shown << message.title; });
    later.setToday(QDate(2024, 2, 9));
    EXPECT_TRUE(later.remindNow().isEmpty());
    later.setToday(QDate(2024, 2, 10));
    EXPECT_EQ(later.remindNow(), QStringList{QStringLiteral("今天是妈妈生日")});
    EXPECT_EQ(Reminders::TrayLunarText(QDate(2024, 2, 10)), QStringLiteral("正月"));
    EXPECT_EQ(Reminders::TrayLunarText(QDate(2024, 2, 16)), QStringLiteral("初七"));
}

// The XDG autostart entry is written and removed by the option, and is valid.
TEST_F(PersonalDatesTest, StartingWithTheSessionWritesAValidEntry)
{
    if (!SessionAutostartSupported()) GTEST_SKIP() << "no autostart on this system";
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    QString error;
    EXPECT_FALSE(StartsWithSession());
    ASSERT_TRUE(SetStartsWithSession(true, QStringLiteral("/opt/my apps/wannianli"), error)) << qPrintable(error);
    EXPECT_EQ(SessionAutostartEntryPath(),
              folder.filePath(QStringLiteral("autostart/org.chncalendar.wannianli.desktop")));
    EXPECT_TRUE(StartsWithSession());
    QFile entry(SessionAutostartEntryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/my apps/wannianli\" --tray\n"))) << qPrintable(text);
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {SessionAutostartEntryPath()});
        ASSERT_TRUE(validate.waitForFinished(20000));
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }
    ASSERT_TRUE(SetStartsWithSession(false, QString(), error));
    EXPECT_FALSE(StartsWithSession());
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(PersonalDatesProgram, StartsInTheTrayWhenAsked)
{
    WannianliArguments parsed;
    std::string error;
    ASSERT_TRUE(ParseWannianliArguments({"--tray", "--date", "2024-02-10"}, parsed, error)) << error;
    EXPECT_TRUE(parsed.tray);
    EXPECT_TRUE(parsed.hasDate);
    ASSERT_TRUE(ParseWannianliArguments({}, parsed, error));
    EXPECT_FALSE(parsed.tray);
}

TEST_F(PersonalDatesTest, ASecondStartShowsTheFirst)
{
    const QString name = folder.filePath(QStringLiteral("instance"));
    {
        SingleInstance first(name);
        EXPECT_FALSE(first.askRunningInstanceToShow());
        ASSERT_TRUE(first.listen());
        std::vector<QDate> shown;
        QObject::connect(&first, &SingleInstance::showRequested, [&](QDate day) { shown.push_back(day); });
        SingleInstance second(name);
        EXPECT_TRUE(second.askRunningInstanceToShow());
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 1; }, 10000));
        EXPECT_FALSE(shown.back().isValid());
        // A later start with --date hands its day over, a year before the common era too.
        for (const QDate day : {QDate(2024, 2, 10), QDate(-849, 1, 1)}) {
            SingleInstance next(name);
            const std::size_t before = shown.size();
            EXPECT_TRUE(next.askRunningInstanceToShow(day));
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() > before && shown.back() == day; }, 10000));
        }
        // A request file anyone wrote names no day it cannot read: the window only shows.
        {
            QFile request(name + QStringLiteral(".show"));
            ASSERT_TRUE(request.open(QIODevice::WriteOnly | QIODevice::Truncate));
            request.write("now\n99999999999999999999999\n");
        }
        const std::size_t before = shown.size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() > before; }, 10000));
        EXPECT_FALSE(shown.back().isValid());
    }
    // Once the first has ended, the next start runs on its own.
    SingleInstance third(name);
    EXPECT_FALSE(third.askRunningInstanceToShow());
    EXPECT_TRUE(SingleInstance::NameFor(QStringLiteral("org.chncalendar.wannianli"))
                    .contains(QStringLiteral("org.chncalendar.wannianli")));
}

}  // namespace
