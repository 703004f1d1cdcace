#pragma once
// The 万年历 window: the month grid (ChineseCalendarWidget) and the selected day's
// panel, from WannianliWindow.ui. It opens on the date it is given (today by default)
// and keeps its size, position, first day of the week and week-number column in the
// settings it is given, read when it is built and written when they change or the
// window closes.
#include <QDate>
#include <QMainWindow>

#include "ui_WannianliWindow.h"

class QSettings;

class WannianliWindow : public QMainWindow, public Ui::WannianliWindow
{
    Q_OBJECT

public:
    explicit WannianliWindow(QSettings& settings, QDate date = {}, QWidget* parent = nullptr);

    // True while the panel sits beside the grid (wide window), false under it (tall).
    bool panelBesideGrid() const;

public slots:
    void setMondayFirst(bool mondayFirst);
    void setWeekNumbersShown(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void restoreSettings();
    void arrangeForShape();
    void showDay(QDate date);

    QSettings& settings_;
};
