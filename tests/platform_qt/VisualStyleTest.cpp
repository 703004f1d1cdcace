// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The visual-style query and the styled combo-box frame.
#include <gtest/gtest.h>

#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/VisualStyle.h"

using namespace chncalendar;
using namespace chncalendar::platform;

TEST(VisualStyle, TestsCanForceEitherAnswer)
{
    ForceVisualStyles(false);
    EXPECT_FALSE(VisualStylesEnabled());
    ForceVisualStyles(true);
    EXPECT_TRUE(VisualStylesEnabled());
    ForceVisualStyles(std::nullopt);
}

TEST(VisualStyle, ComboBoxFrameBordersTheRectangleAndLeavesItsMiddleWhite)
{
    TBitmap bitmap;
    bitmap.setSize(120, 60);
    bitmap.Canvas()->Brush.Color = clYellow;
    bitmap.Canvas()->FillRect(QRect(0, 0, 120, 60));
    DrawComboBoxFrame(*bitmap.Canvas(), QRect(0, 0, 120, 60));
    EXPECT_NE(bitmap.Canvas()->Pixels(0, 30), clYellow);
    EXPECT_NE(bitmap.Canvas()->Pixels(60, 0), clYellow);
    EXPECT_EQ(bitmap.Canvas()->Pixels(60, 30), clWhite);
}
