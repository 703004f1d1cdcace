// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The Qt Designer plugin of the calendar package: offers TChnCalendar and
// ChineseCalendarWidget in the widget box. Installed into Qt's plugins/designer folder.
#include <QList>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace chncalendar::widgets {

class ChnCalendarDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit ChnCalendarDesignerPlugin(QObject* parent = nullptr);
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return widgets_; }

private:
    QList<QDesignerCustomWidgetInterface*> widgets_;
};

}  // namespace chncalendar::widgets
