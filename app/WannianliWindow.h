// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The 万年历 window: the month grid (ChineseCalendarWidget) and the selected day's
// panel, from WannianliWindow.ui. It opens on the date it is given (today by default)
// and keeps its size, position, first day of the week and week-number column in the
// settings it is given, read when it is built and written when they change or the
// window closes. Days off and make-up days come from the built-in notices, with a
// user's file of later notices on top when one is loaded.
#include <QDate>
#include <QMainWindow>

#include "calendar/HolidaySchedule.h"

#include "ui_WannianliWindow.h"

class QSettings;

namespace chncalendar::app {

class WannianliWindow : public QMainWindow, public Ui::WannianliWindow
{
    Q_OBJECT

public:
    explicit WannianliWindow(QSettings& settings, QDate date = {}, QWidget* parent = nullptr);

    // The program's font, for every window, menu and tooltip: the system's CJK sans, a
    // little larger than the Latin-sized default. Call once before the window is made.
    static void useProgramFont();

    // Whether the window writes the dates before 1582-10-15 in the Julian calendar, by
    // `settings`: on unless the user turned it off.
    static bool julianBeforeReformIn(QSettings& settings);

    // Where the panel stands: beside the grid on a wide window, under it on a tall one,
    // and nowhere on a window too small for both, where the grid keeps the room.
    enum class PanelPlace { Beside, Under, Hidden };
    PanelPlace panelPlace() const;
    bool panelBesideGrid() const { return panelPlace() == PanelPlace::Beside; }

    // Adds the notices of a user's holidays file (the format of holidays_cn.tsv). A
    // missing file changes nothing; a malformed one is refused as a whole, its reason
    // shown in Chinese in the status bar, and the built-in notices stay. False when
    // refused.
    bool loadHolidaysFile(const QString& path);
    const calendar::holidays::HolidaySchedule& holidaySchedule() const { return schedule_; }

public slots:
    void setMondayFirst(bool mondayFirst);
    void setWeekNumbersShown(bool shown);
    void setJulianBeforeReform(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Text typed where nothing takes it (a line of the panel) goes to the 跳转 field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreSettings();
    void arrangeForShape();

    QSettings& settings_;
    calendar::holidays::HolidaySchedule schedule_;
};

}  // namespace chncalendar::app
