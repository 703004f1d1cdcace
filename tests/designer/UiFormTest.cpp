// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Forms using the calendar widgets, compiled by uic (ui_CalendarForm.h, and the
// calendar window's own form, ui_Unit2.h): the generated code builds the widgets and
// applies the stored properties.
#include <QDomDocument>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

#include "calendar/qt/ChineseCalendarWidget.h"
#include "calendar/qt/ChnCalendarPicker.h"
#include "platform/qt/QtColor.h"
#include "ui_CalendarForm.h"
#include "ui_Unit2.h"

using namespace chncalendar;
using namespace chncalendar::widgets;
using namespace chncalendar::platform;

namespace {

TEST(UiFormTest, BuildsTheCalendarsWithTheirStoredProperties)
{
    QWidget form;
    Ui::CalendarForm ui;
    ui.setupUi(&form);

    // Stored as numbers through setProperty, and as a QColor and a QDateTime through
    // the setters: the same calendar either way.
    for (TChnCalendar* calendar : {ui.tChnCalendar, ui.tChnCalendarOfQtTypes}) {
        ASSERT_NE(calendar, nullptr);
        SCOPED_TRACE(calendar->objectName().toStdString());
        EXPECT_EQ(calendar->parentWidget(), &form);
        EXPECT_FALSE(calendar->ShowWeekNum());
        EXPECT_EQ(calendar->ColorHoliday(), 255);
        EXPECT_DOUBLE_EQ(calendar->DateTime(), 45332.5);  // 2024-02-10 12:00, 春节
        EXPECT_EQ(calendar->CnDate().toStdString(), "正月初一");
    }

    ASSERT_NE(ui.chineseCalendarWidget, nullptr);
    EXPECT_EQ(ui.chineseCalendarWidget->selectedDate(), QDate(2024, 2, 10));
    EXPECT_EQ(ui.chineseCalendarWidget->firstDayOfWeek(), Qt::Monday);
    EXPECT_TRUE(ui.chineseCalendarWidget->weekNumbersShown());
    EXPECT_EQ(ui.chineseCalendarWidget->yearShown(), 2024);
    EXPECT_EQ(ui.chineseCalendarWidget->monthShown(), 2);
}

// The stored properties of the calendar in a .ui file: name and element (number,
// double, bool, string, font, rect), in file order.
std::vector<QDomElement> StoredProperties(const QString& path, const QString& widgetName)
{
    QFile file(path);
    QDomDocument dom;
    if (!file.open(QIODevice::ReadOnly) || !dom.setContent(&file)) return {};
    std::vector<QDomElement> properties;
    const QDomNodeList widgets = dom.elementsByTagName(QStringLiteral("widget"));
    for (int i = 0; i < widgets.count(); ++i) {
        const QDomElement widget = widgets.at(i).toElement();
        if (widget.attribute(QStringLiteral("name")) != widgetName) continue;
        for (QDomElement p = widget.firstChildElement(QStringLiteral("property")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("property")))
            properties.push_back(p);
    }
    return properties;
}

// Its <connections> name the calendar window's own handlers, which the plain widget the
// form is built on here lacks: Qt's warnings about them are no finding of this test.
void SetUpWithoutConnectionWarnings(Ui::TForm2& ui, QWidget& form)
{
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    ui.setupUi(&form);
    qInstallMessageHandler(previous);
}

// The calendar window's form (app/Unit2.ui) as the program compiles it: every value it
// stores reaches the calendar as stored, the numbers of the colours and the date too,
// though the properties now carry Qt types for Qt Designer.
TEST(UiFormTest, TheCalendarWindowsStoredFormLoadsToItsStoredValues)
{
    QWidget form;
    Ui::TForm2 ui;
    SetUpWithoutConnectionWarnings(ui, form);
    const TChnCalendar& calendar = *ui.ChnCalendar1;

    const std::vector<QDomElement> stored = StoredProperties(CHN_SOURCE_DIR "/app/Unit2.ui", "ChnCalendar1");
    ASSERT_GT(stored.size(), 30u);
    for (const QDomElement& property : stored) {
        const QByteArray name = property.attribute(QStringLiteral("name")).toLatin1();
        const QDomElement value = property.firstChildElement();
        const QVariant actual = calendar.property(name.constData());
        SCOPED_TRACE(name.toStdString());
        const QString kind = value.tagName();
        if (kind == QStringLiteral("number") && actual.typeId() == QMetaType::QColor) {
            EXPECT_EQ(actual.value<QColor>(), ToQColor(value.text().toInt()));
        } else if (kind == QStringLiteral("number")) {
            EXPECT_EQ(actual.toInt(), value.text().toInt());
        } else if (kind == QStringLiteral("double")) {
            EXPECT_EQ(calendar.DateTime(), value.text().toDouble());  // to the last bit, not to the millisecond
        } else if (kind == QStringLiteral("bool")) {
            EXPECT_EQ(actual.toBool(), value.text() == QStringLiteral("true"));
        } else if (kind == QStringLiteral("string")) {
            EXPECT_EQ(actual.toString(), value.text());
        }
    }
    // A system colour stays one: the number goes to the TColor setter unconverted.
    EXPECT_EQ(calendar.FontDateColor(), clWindowText);
    EXPECT_EQ(calendar.ColorHoliday(), 0x0080FF);
}

}  // namespace
