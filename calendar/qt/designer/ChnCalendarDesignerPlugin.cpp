// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/designer/ChnCalendarDesignerPlugin.h"

#include "calendar/qt/ChineseCalendarWidget.h"
#include "calendar/qt/ChnCalendarPicker.h"
#include "calendar/qt/designer/DesignerWidget.h"

namespace chncalendar::widgets {

namespace {

// The widgets the plugin offers, one row each.
QList<DesignerWidgetInfo> Widgets()
{
    // The class name also yields the default object name in DesignerWidget::domXml: TChnCalendar
    // becomes tChnCalendar. The two numbers are the width and height a newly inserted widget gets,
    // 313 by 253 for the first row.
    return {
        {QStringLiteral("TChnCalendar"), QStringLiteral("calendar/qt/ChnCalendarPicker.h"),
         QStringLiteral("万年历控件：公历月份、农历、节气、节日"),
         QStringLiteral("A month of the Chinese calendar with the month and year above it, "
                        "pop-up menus and the selected date's lunar date below it."),
         313, 253, [](QWidget* parent) -> QWidget* { return new TChnCalendar(parent); }},
        {QStringLiteral("chncalendar::widgets::ChineseCalendarWidget"),
         QStringLiteral("calendar/qt/ChineseCalendarWidget.h"),
         QStringLiteral("中国日历：可缩放的农历月历，QDate 接口"),
         QStringLiteral("A month of the Chinese calendar in the manner of QCalendarWidget: lunar days, "
                        "solar terms and festivals in a day grid painted at any size."),
         480, 360, [](QWidget* parent) -> QWidget* { return new ChineseCalendarWidget(parent); }},
    };
}

}  // namespace

// Builds the descriptions once, so customWidgets() hands out the same objects at every call.
ChnCalendarDesignerPlugin::ChnCalendarDesignerPlugin(QObject* parent) : QObject(parent)
{
    // The loop variable is a non-const reference so that each row can be moved from. Passing
    // `this` as parent makes the plugin the owner; widgets_ holds plain pointers and deletes
    // nothing itself.
    for (DesignerWidgetInfo& info : Widgets()) widgets_.append(new DesignerWidget(std::move(info), this));
}

}  // namespace chncalendar::widgets
