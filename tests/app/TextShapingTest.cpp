// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Text shaped only where its script needs it draws the same pixels: the name window
// with its list of names, the hidden calendar window and 万年历, each drawn with and
// without shaping.
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Unit1.h"
#include "Unit2.h"
#include "WannianliWindow.h"
#include "platform/qt/TextShaping.h"

using namespace chncalendar;
using namespace chncalendar::platform;
using namespace chncalendar::app;

namespace {

QImage Picture(QWidget& widget)
{
    QCoreApplication::processEvents();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The name program's two windows, as its start-up builds them, after one press of
// 开始起名.
std::vector<QImage> NameProgramPictures()
{
    TForm1 form1;
    Form1 = &form1;
    TForm2 form2;
    Form2 = &form2;
    form1.show();
    form1.FlatButton1Click();
    std::vector<QImage> pictures{Picture(form1), Picture(form2)};
    Form2 = nullptr;
    Form1 = nullptr;
    return pictures;
}

TEST(TextShaping, TheNameProgramsWindowsLookTheSameUnshaped)
{
    const QFont applicationFont = QGuiApplication::font();
    const std::vector<QImage> shaped = NameProgramPictures();
    ShapeApplicationTextOnlyWhereNeeded();
    const std::vector<QImage> unshaped = NameProgramPictures();
    QGuiApplication::setFont(applicationFont);
    ASSERT_EQ(shaped.size(), unshaped.size());
    for (size_t i = 0; i < shaped.size(); ++i)
        EXPECT_TRUE(shaped[i] == unshaped[i]) << "window " << i + 1;
}

TEST(TextShaping, WannianliLooksTheSameShaped)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("wannianli.ini")), QSettings::IniFormat);
    WannianliWindow window(settings, QDate(2026, 12, 15));
    window.resize(900, 640);
    window.show();
    Picture(window);  // the first paint, after which the day's 黄历 comes
    const QImage unshaped = Picture(window);
    QFont shapedFont = window.font();
    shapedFont.setStyleStrategy(QFont::PreferDefault);
    window.setFont(shapedFont);
    EXPECT_TRUE(Picture(window) == unshaped);
}

}  // namespace
