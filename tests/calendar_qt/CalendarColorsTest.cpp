// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Every colour the calendar chooses reads on the ground it is drawn on (4.5 : 1), in a
// light palette, a dark one, a darker one after qt6ct's "darker" scheme (whose accent
// stands 1.6 : 1 from its text fields) and a washed-out one; the grid and the day panel
// give each kind of mark the same colour; the days of neighbouring months recede.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/ChineseCalendarNavigation.h"
#include "calendar/qt/ChineseCalendarWidget.h"
#include "calendar/qt/ChineseDayPanel.h"
#include "platform/qt/DarkPalette.h"

using namespace chncalendar;
using namespace chncalendar::widgets;
using namespace chncalendar::platform;

namespace {

using namespace calendar_colors;

struct NamedPalette {
    const char* name;
    QPalette palette;
};

std::vector<NamedPalette> Palettes()
{
    QPalette washedOut = DarkPalette();  // text too close to its ground
    washedOut.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    washedOut.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    washedOut.setColor(QPalette::Text, QColor(0x90, 0x90, 0x90));
    washedOut.setColor(QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    washedOut.setColor(QPalette::Highlight, QColor(0x88, 0x88, 0x99));
    return {{"light", QApplication::style()->standardPalette()},
            {"dark", DarkPalette()},
            {"darker", DarkerPalette()},
            {"washed out", washedOut}};
}

TEST(CalendarColors, TheGridsMarksReadOnEveryGroundOfACell)
{
    EXPECT_NEAR(ContrastRatio(DarkerPalette().color(QPalette::Highlight), DarkerPalette().color(QPalette::Base)), 1.6,
                0.05);
    for (const NamedPalette& p : Palettes()) {
        SCOPED_TRACE(p.name);
        const GridColors colors = GridColorsOf(p.palette);
        const struct {
            const char* what;
            QColor color;
        } marks[] = {{"day", colors.dayText},
                     {"weekend", colors.weekendText},
                     {"lunar day", colors.lunarDayText},
                     {"month start", colors.monthStartText},
                     {"festival", colors.festivalText},
                     {"solar term", colors.solarTermText},
                     {"header", colors.headerText},
                     {"week number", colors.weekNumberText},
                     {"today's ring", colors.accent}};
        for (const QColor& ground : CellGrounds(colors))
            for (const auto& mark : marks)
                EXPECT_GE(ContrastRatio(mark.color, ground), kBodyTextRatio)
                    << mark.what << " " << mark.color.name().toStdString() << " on " << ground.name().toStdString();
        EXPECT_GE(ContrastRatio(colors.badgeText, colors.offBadge), kBodyTextRatio);
        EXPECT_GE(ContrastRatio(colors.badgeText, colors.workBadge), kBodyTextRatio);
        // The neighbouring months' days recede on purpose, and stay legible.
        for (const QColor& dimmed : {colors.dimmedDayText, colors.dimmedWeekendText})
            EXPECT_GE(ContrastRatio(dimmed, colors.background), kDimmedTextRatio);
    }
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

// The panel beside the grid: every line reads on the window's ground, and festivals,
// terms and the selected day's number have the grid's colours.
TEST(CalendarColors, ThePanelReadsAndSharesTheGridsColours)
{
    ChineseDayPanel panel;
    CalendarView view;
    view.today = QDate(2024, 2, 1);
    panel.setView(view);
    panel.setDate(QDate(2024, 2, 4));  // 立春, a festival-free day: a term line and the countdown
    for (const NamedPalette& p : Palettes()) {
        SCOPED_TRACE(p.name);
        panel.setPalette(p.palette);
        const GridColors grid = GridColorsOf(p.palette);
        const QColor ground = p.palette.color(QPalette::Window);
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const QColor ink = label->palette().color(QPalette::WindowText);
            EXPECT_GE(ContrastRatio(ink, ground), kBodyTextRatio) << label->text().toStdString();
            if (label->text() == QStringLiteral("4") && ContrastRatio(grid.accent, ground) >= kBodyTextRatio)
                EXPECT_EQ(ink, grid.accent);
            if (label->text() == QStringLiteral("立春") && ContrastRatio(grid.solarTermText, ground) >= kBodyTextRatio)
                EXPECT_EQ(ink, grid.solarTermText);
        }
    }
    panel.setDate(QDate(2024, 2, 14));  // 情人节
    for (const NamedPalette& p : Palettes()) {
        panel.setPalette(p.palette);
        const GridColors grid = GridColorsOf(p.palette);
        const QColor ground = p.palette.color(QPalette::Window);
        for (const QLabel* label : panel.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("情人节") && ContrastRatio(grid.festivalText, ground) >= kBodyTextRatio)
                EXPECT_EQ(label->palette().color(QPalette::WindowText), grid.festivalText) << p.name;
    }
}

TEST(CalendarColors, TheJumpFieldsMessageReads)
{
    ChineseCalendarWidget widget;
    widget.resize(900, 640);
    widget.show();
    auto* navigation = widget.findChild<ChineseCalendarNavigation*>();
    ASSERT_NE(navigation, nullptr);
    for (const NamedPalette& p : Palettes()) {
        SCOPED_TRACE(p.name);
        widget.setPalette(p.palette);
        navigation->showJumpMessage(QStringLiteral("2024年2月没有30日"));
        const QLabel* message = navigation->jumpMessage();
        EXPECT_GE(ContrastRatio(message->palette().color(message->foregroundRole()),
                                message->palette().color(message->backgroundRole())),
                  kBodyTextRatio);
    }
}

}  // namespace
