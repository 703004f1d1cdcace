// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The day panel: its colours against light, dark and washed-out palettes, its texts
// becoming selectable when the pointer comes, the one state it shares with the grid,
// long lines breaking between words, the day's own dates, and the day's 黄历 under them.
#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <gtest/gtest.h>

#include "TestPalettes.h"
#include "calendar/HolidaySchedule.h"
#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/ChineseAlmanacView.h"
#include "calendar/qt/ChineseCalendarWidget.h"
#include "calendar/qt/ChineseDayPanel.h"
#include "calendar/qt/WrapAtSpacesLabel.h"

using namespace chncalendar;
using namespace chncalendar::calendar;
using namespace chncalendar::widgets;

namespace {

TEST(ChineseDayPanel, EveryLineReadsOnLightDarkAndPalePalettes)
{
    ChineseDayPanel panel;
    CalendarView view;
    view.today = QDate(2024, 2, 1);
    panel.setView(view);
    panel.setDate(QDate(2024, 2, 10));  // festival, term lines, schedule-free: every colour in use
    panel.setEventLines({QStringLiteral("春节聚会")});
    for (const QPalette& palette : LightDarkAndPalePalettes()) {
        panel.setPalette(palette);
        const QColor ground = palette.color(QPalette::Window);
        const QList<QLabel*> labels = panel.findChildren<QLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        for (const QLabel* label : labels) {
            if (label->text().isEmpty()) continue;
            const double needed = label->text() == QStringLiteral("10") ? 3.0 : calendar_colors::kBodyTextRatio;
            EXPECT_GE(calendar_colors::ContrastRatio(label->palette().color(QPalette::WindowText), ground), needed)
                << label->text().toStdString() << " on " << ground.name().toStdString();
        }
    }
}

TEST(ChineseDayPanel, TextsBecomeSelectableWhenThePointerComes)
{
    ChineseDayPanel panel;
    const auto selectable = [&panel] {
        for (const QLabel* label : panel.findChildren<QLabel*>())
            if (!(label->textInteractionFlags() & Qt::TextSelectableByMouse)) return false;
        return true;
    };
    EXPECT_FALSE(selectable());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&panel, &enter);
    EXPECT_TRUE(selectable());
}

// The grid's reckoning, schedule and today are the panel's: set once, on the widget.
TEST(ChineseDayPanel, FollowsTheCalendarsDayAndView)
{
    ChineseCalendarWidget calendar;
    ChineseDayPanel panel;
    panel.follow(&calendar);
    calendar.setToday(QDate(2026, 12, 15));
    calendar.setSelectedDate(QDate(2026, 12, 15));
    EXPECT_TRUE(panel.lines().contains(QStringLiteral("今天")));
    const holidays::HolidaySchedule schedule;
    calendar.setHolidaySchedule(&schedule);
    calendar.setSelectedDate(QDate(2024, 2, 10));
    EXPECT_TRUE(panel.lines().contains(QStringLiteral("春节 · 休"))) << panel.lines().join('|').toStdString();
    calendar.setSelectedDate(QDate(1500, 1, 10));
    EXPECT_TRUE(panel.lines().filter(QStringLiteral("儒略历")).size() == 1);
    calendar.setJulianBeforeReform(false);
    EXPECT_TRUE(panel.lines().filter(QStringLiteral("儒略历")).isEmpty());
    EXPECT_TRUE(panel.view() == calendar.view());
    EXPECT_EQ(panel.date(), calendar.selectedDate());
}

// Under the day's facts: the terms at their moments, the Moon's phase on its day and
// the seasonal counts.
TEST(ChineseDayPanel, MomentsAndSeasonalCountsOfTheDay)
{
    struct Case {
        QDate date;
        QStringList expected;  // lines the panel shows
        QString absent;        // a text no line has
    };
    const Case cases[] = {
        // 小寒, a 节: it and the next term at their moments, and the day of 数九.
        {QDate(2025, 1, 5),
         {QStringLiteral("小寒 1月5日 10:33 · 大寒 1月20日 04:00"), QStringLiteral("二九第7天 · 小寒初候 雁北乡")},
         QStringLiteral("月相")},
        // The almanac's day and, after it, the moment on the next day.
        {QDate(1923, 2, 19),
         {QStringLiteral("雨水 2月19日（历书所定，交节 2月20日 00:00） · 惊蛰 3月6日 22:24")},
         QString()},
        {QDate(2024, 7, 26),
         {QStringLiteral("大暑 7月22日 15:44 · 立秋 8月7日 08:09"), QStringLiteral("中伏第2天 · 大暑初候 腐草为萤")},
         QStringLiteral("月相")},
        {QDate(2024, 12, 15), {QStringLiteral("月相: 望 17:02")}, QString()},
        // Beyond the calendar's days: none of these lines.
        {QDate(2101, 1, 1), {}, QStringLiteral("·")},
    };
    ChineseDayPanel panel;
    for (const Case& c : cases) {
        panel.setDate(c.date);
        QStringList lines = panel.lines();
        lines.replaceInStrings(QString(QChar::Nbsp), QStringLiteral(" "));  // the blanks that do not break
        SCOPED_TRACE(lines.join('|').toStdString());
        for (const QString& line : c.expected) EXPECT_TRUE(lines.contains(line)) << line.toStdString();
        if (!c.absent.isEmpty()) {
            EXPECT_TRUE(lines.filter(c.absent).isEmpty()) << c.absent.toStdString();
        }
    }
}

// An era name breaks at its blanks, never inside a word, and its label is as tall as
// its lines.
TEST(ChineseDayPanel, LongLinesBreakBetweenWords)
{
    // In a window's layout, as beside the grid.
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* panelPointer = new ChineseDayPanel(&window);
    ChineseDayPanel& panel = *panelPointer;
    layout->addWidget(&panel);
    layout->addStretch(1);
    window.resize(800, 700);
    panel.setDate(QDate(1899, 6, 15));
    const QString era = QStringLiteral("[清]德宗 爱新觉罗·载湉 光绪二十五年");
    ASSERT_TRUE(panel.lines().contains(era)) << panel.lines().join('|').toStdString();
    window.show();
    WrapAtSpacesLabel* line = nullptr;
    for (WrapAtSpacesLabel* label : panel.findChildren<WrapAtSpacesLabel*>())
        if (label->words() == era) line = label;
    ASSERT_NE(line, nullptr);
    for (const int width : {400, 240, 170, 120}) {
        SCOPED_TRACE(width);
        panel.setFixedWidth(width);
        QApplication::processEvents();
        const QStringList lines = line->text().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.join(QLatin1Char(' ')), era);  // broken only where a blank was
        for (const QString& text : lines) EXPECT_LE(line->fontMetrics().horizontalAdvance(text), line->width());
        EXPECT_EQ(line->height(), lines.size() * line->fontMetrics().lineSpacing());
    }
}

// The almanac comes once the lines have been painted, and follows the day; a day
// beyond the calendar's has none.
TEST(ChineseDayPanel, TheAlmanacOfTheDayComesAfterTheFirstPaint)
{
    ChineseDayPanel panel;
    panel.setDate(QDate(2024, 12, 21));
    auto* almanac = panel.findChild<ChineseAlmanacView*>();
    ASSERT_NE(almanac, nullptr);
    panel.resize(260, 600);
    panel.show();
    EXPECT_FALSE(almanac->isVisible());
    panel.grab();
    QApplication::processEvents();
    EXPECT_TRUE(almanac->isVisible());
    EXPECT_TRUE(almanac->plainText().startsWith(QStringLiteral("宜：安床 祭祀"))) << almanac->plainText().toStdString();
    panel.setDate(QDate(2024, 12, 20));
    EXPECT_TRUE(almanac->plainText().startsWith(QStringLiteral("宜：破屋 坏垣")));
    panel.setDate(QDate(2101, 1, 1));
    EXPECT_FALSE(almanac->isVisible());
    panel.setDate(QDate(2100, 12, 31));
    EXPECT_TRUE(almanac->isVisible());
}

// The day's own dates come after the day's facts and before its 黄历, each on a line of
// its own.
TEST(ChineseDayPanel, TheDaysOwnDatesComeBetweenItsFactsAndItsAlmanac)
{
    ChineseDayPanel panel;
    panel.setDate(QDate(2024, 12, 21));
    const QString events = QStringLiteral("妈妈生日 · 58岁生日\n结婚纪念日");
    panel.setEventLines(events.split(QLatin1Char('\n')));
    panel.resize(320, 1200);
    panel.show();
    panel.grab();
    QApplication::processEvents();
    EXPECT_EQ(panel.lines().last(), events);
    WrapAtSpacesLabel* eventLabel = nullptr;
    for (WrapAtSpacesLabel* label : panel.findChildren<WrapAtSpacesLabel*>())
        if (label->words() == events) eventLabel = label;
    ASSERT_NE(eventLabel, nullptr);
    EXPECT_EQ(eventLabel->text(), events);  // broken where the lines end, and only there
    EXPECT_EQ(eventLabel->height(), 2 * eventLabel->fontMetrics().lineSpacing());
    const auto* almanac = panel.findChild<ChineseAlmanacView*>();
    ASSERT_TRUE(almanac->isVisible());
    EXPECT_LT(eventLabel->geometry().bottom(), almanac->geometry().top());
    for (const QLabel* label : eventLabel->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label == eventLabel || label->isHidden()) continue;
        EXPECT_LT(label->geometry().bottom(), eventLabel->geometry().top()) << label->text().toStdString();
    }
}

}  // namespace
