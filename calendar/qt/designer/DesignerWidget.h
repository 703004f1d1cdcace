// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// One widget of the calendar package as Qt Designer's widget box shows it. Everything
// Designer asks is data (DesignerWidgetInfo), so each widget is one table row in
// ChnCalendarDesignerPlugin.cpp; its Q_PROPERTYs are what Designer's property editor
// offers.
#include <functional>

#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace chncalendar::widgets {

struct DesignerWidgetInfo {
    QString className;     // the class with its namespace, as a .ui file names it
    QString includeFile;   // as a generated ui_*.h includes it
    QString toolTip;
    QString whatsThis;
    int width = 0;         // default geometry of a newly placed widget
    int height = 0;
    std::function<QWidget*(QWidget* parent)> create;
};

class DesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    DesignerWidget(DesignerWidgetInfo info, QObject* parent);

    QString name() const override { return info_.className; }
    QString group() const override;
    QString toolTip() const override { return info_.toolTip; }
    QString whatsThis() const override { return info_.whatsThis; }
    QString includeFile() const override { return info_.includeFile; }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override { return info_.create(parent); }
    bool isInitialized() const override { return initialized_; }
    void initialize(QDesignerFormEditorInterface*) override { initialized_ = true; }
    QString domXml() const override;

private:
    DesignerWidgetInfo info_;
    bool initialized_ = false;
};

}  // namespace chncalendar::widgets
