// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/designer/DesignerWidget.h"

#include <QIcon>

namespace chncalendar::widgets {

DesignerWidget::DesignerWidget(DesignerWidgetInfo info, QObject* parent)
    : QObject(parent), info_(std::move(info))
{
}

QString DesignerWidget::group() const { return QStringLiteral("Chinese Calendar (中国日历)"); }

QIcon DesignerWidget::icon() const { return QIcon(QStringLiteral(":/chncalendar/designer/calendar.png")); }

// The element Designer inserts for a new widget: its class, a name and a size.
QString DesignerWidget::domXml() const
{
    // A namespaced class gives its own name: chncalendar::widgets::ChineseCalendarWidget → chineseCalendarWidget.
    QString objectName = info_.className.section(QStringLiteral("::"), -1);
    objectName[0] = objectName[0].toLower();
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"%1\" name=\"%2\">\n"
               "  <property name=\"geometry\"><rect><x>0</x><y>0</y>"
               "<width>%3</width><height>%4</height></rect></property>\n"
               " </widget>\n"
               "</ui>\n")
        .arg(info_.className, objectName)
        .arg(info_.width)
        .arg(info_.height);
}

}  // namespace chncalendar::widgets
