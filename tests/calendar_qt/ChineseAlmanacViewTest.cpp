// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The 黄历 view: its height follows its width, its colours read on light, dark and
// washed-out palettes, 宜 and 忌 are drawn green and red, each hour tells its details,
// and the whole text is copied and spoken.
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QSet>
#include <QStyle>
#include <QToolTip>
#include <gtest/gtest.h>

#include "TestPalettes.h"
#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/ChineseAlmanacView.h"
#include "lunar/CivilDay.h"

using namespace chncalendar;
using namespace chncalendar::widgets;

namespace {

lunar::almanac::DayAlmanac AlmanacOn(int year, int month, int day)
{
    lunar::almanac::DayAlmanac almanac;
    EXPECT_TRUE(lunar::almanac::AlmanacOfDay(lunar::civil::DaysFromCivil(year, month, day), almanac));
    return almanac;
}

TEST(ChineseAlmanacView, HeightFollowsTheWidth)
{
    ChineseAlmanacView view;
    view.setAlmanac(AlmanacOn(2024, 12, 21));  // fourteen words to do, four not to
    int previous = 0;
    for (const int width : {1200, 600, 400, 260, 200, 140}) {
        const int height = view.heightForWidth(width);
        EXPECT_GE(height, previous) << width;
        previous = height;
    }
    EXPECT_GT(view.heightForWidth(140), view.heightForWidth(1200));
    // More words take more room at the same width: 2024-12-20 has five to do.
    ChineseAlmanacView fewer;
    fewer.setAlmanac(AlmanacOn(2024, 12, 20));
    EXPECT_LT(fewer.heightForWidth(200), view.heightForWidth(200));
}

TEST(ChineseAlmanacView, EveryColourReadsOnLightDarkAndPalePalettes)
{
    using calendar_colors::ContrastRatio;
    const double needed = calendar_colors::kBodyTextRatio;
    for (const QPalette& palette : LightDarkAndPalePalettes()) {
        const calendar_colors::AlmanacColors c = calendar_colors::AlmanacColorsOf(palette);
        const QColor ground = palette.color(QPalette::Window);
        const std::string name = ground.name().toStdString();
        for (const QColor& text : {c.text, c.key, c.good, c.bad})
            EXPECT_GE(ContrastRatio(text, ground), needed) << name;
        EXPECT_GE(ContrastRatio(c.goodText, c.goodGround), needed) << name;
        EXPECT_GE(ContrastRatio(c.badText, c.badGround), needed) << name;
        EXPECT_GE(ContrastRatio(c.good, c.goodGround), needed) << name;  // the badge of 宜, its text the box's tint
        EXPECT_GE(ContrastRatio(c.bad, c.badGround), needed) << name;
    }
}

// The badges of 宜 and 忌 are discs of the good and the bad colour, 宜 first (above it,
// or left of it when the boxes stand side by side).
TEST(ChineseAlmanacView, YiIsDrawnGreenAndJiRed)
{
    ChineseAlmanacView view;
    view.setPalette(QApplication::style()->standardPalette());
    view.setAlmanac(AlmanacOn(2024, 12, 21));
    view.resize(240, view.heightForWidth(240));
    const QImage image = view.grab().toImage();
    const calendar_colors::AlmanacColors c = calendar_colors::AlmanacColorsOf(view.palette());
    int goodPixels = 0, badPixels = 0, firstGood = -1, firstBad = -1;  // in reading order
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            if (pixel == c.good.rgb()) {
                ++goodPixels;
                if (firstGood < 0) firstGood = y * image.width() + x;
            }
            if (pixel == c.bad.rgb()) {
                ++badPixels;
                if (firstBad < 0) firstBad = y * image.width() + x;
            }
        }
    }
    EXPECT_GT(goodPixels, 200);
    EXPECT_GT(badPixels, 200);
    EXPECT_LT(firstGood, firstBad);
    EXPECT_GT(c.good.green(), c.good.red());
    EXPECT_GT(c.bad.red(), c.bad.green());
}

// Help events over the whole view: the twelve hours' tooltips, 子 first.
TEST(ChineseAlmanacView, EachHourTellsItsDetails)
{
    ChineseAlmanacView view;
    view.setAlmanac(AlmanacOn(2024, 12, 21));
    view.resize(260, view.heightForWidth(260));
    view.show();
    QStringList tips;
    for (int y = 0; y < view.height(); y += 4) {
        for (int x = 0; x < view.width(); x += 4) {
            QHelpEvent help(QEvent::ToolTip, QPoint(x, y), view.mapToGlobal(QPoint(x, y)));
            QApplication::sendEvent(&view, &help);
            const QString tip = QToolTip::text();
            if (!tip.isEmpty() && !tips.contains(tip)) tips << tip;
        }
    }
    QToolTip::hideText();
    ASSERT_EQ(tips.size(), 12);
    EXPECT_EQ(tips.front(), QStringLiteral("子时 23–1时 甲子 天刑 黑道 凶 冲马(戊午)"));
    EXPECT_EQ(tips.back(), QStringLiteral("亥时 21–23时 乙亥 明堂 黄道 吉 冲蛇(己巳)"));
}

TEST(ChineseAlmanacView, CopiesAndSaysTheWholeText)
{
    ChineseAlmanacView view;
    view.setAlmanac(AlmanacOn(2024, 12, 21));
    EXPECT_TRUE(view.plainText().startsWith(QStringLiteral("宜：安床 祭祀")));
    EXPECT_EQ(view.accessibleDescription(), view.plainText());
    QApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&view, &copy);
    EXPECT_EQ(QApplication::clipboard()->text(), view.plainText());
}

}  // namespace
