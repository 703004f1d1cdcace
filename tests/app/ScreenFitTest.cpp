// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Both programs' windows open within the available area of their screen, and a size
// and place saved for another screen are brought onto this one. The suite also runs
// these on a 1920 × 1080 screen at twice the pixels, where 万年历's 900 × 640 and the
// name window's stored place would reach past the bottom edge.
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "Form1Fixture.h"
#include "ScratchSettings.h"
#include "WannianliWindow.h"

using namespace chncalendar;
using namespace chncalendar::app;

namespace {

void ExpectOnItsScreen(const QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().x() << ',' << window.frameGeometry().y() << ' '
        << window.frameGeometry().width() << 'x' << window.frameGeometry().height() << " on " << area.width() << 'x'
        << area.height();
}

using ScreenFitTest = ScratchSettingsTest;

TEST_F(ScreenFitTest, WannianliOpensOnItsScreen)
{
    auto settings = Settings();
    WannianliWindow window(*settings);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ExpectOnItsScreen(window);
}

TEST_F(ScreenFitTest, ASizeAndPlaceSavedForAnotherScreenAreBroughtOntoThisOne)
{
    {
        auto settings = Settings();
        WannianliWindow window(*settings);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // As on a larger screen, right of this one.
        window.setGeometry(window.screen()->geometry().right() + 200, 300, 1800, 1280);
        window.close();
    }
    auto settings = Settings();
    WannianliWindow again(*settings);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    ExpectOnItsScreen(again);
}

TEST(ScreenFit, TheNameWindowsButtonsAreOnTheScreen)
{
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ExpectOnItsScreen(form);
    const QRect area = form.screen()->availableGeometry();
    for (const QWidget* button : {static_cast<QWidget*>(form.FlatButton1), static_cast<QWidget*>(form.FlatButton3)})
        EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
}

}  // namespace
