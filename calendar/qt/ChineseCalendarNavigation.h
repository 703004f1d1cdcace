// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The bar above ChineseCalendarWidget's grid, made of stock widgets: previous year
// and month, a year box and a month box, next month and year, 今天, and a 跳转 field
// that takes a Gregorian or a lunar date. It shows the page it is told and reports
// what the user asks; a date the field cannot read is reported just under the field,
// over what lies below, so nothing moves. The tab order is the order on screen.
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QPushButton;
class QVBoxLayout;

namespace chncalendar::widgets {

class ChineseCalendarNavigation : public QWidget {
    Q_OBJECT

public:
    explicit ChineseCalendarNavigation(QWidget* parent = nullptr);

    // Astronomical year (0 is 公元前1年) and month 1..12 shown in the boxes.
    void showPage(int year, int month);
    void setYearRange(int firstYear, int lastYear);

    QLineEdit* jumpField() const { return jumpField_; }
    QLabel* jumpMessage() const { return jumpMessage_; }
    QSpinBox* yearBox() const { return yearBox_; }
    QComboBox* monthBox() const { return monthBox_; }
    QPushButton* todayButton() const { return todayButton_; }

    // Shows `message` under the field (empty hides it); the field keeps its text.
    void showJumpMessage(const QString& message);
    // The field's place, in the row of buttons when there is room, else under it.
    bool jumpFieldInButtonRow() const { return jumpFieldInButtonRow_; }

    // As narrow as the row of buttons: the field goes under the row when the bar is
    // narrow, so it never holds the bar (and the window) wider.
    QSize minimumSizeHint() const override;

signals:
    void pageRequested(int year, int month);
    void monthStepRequested(int months);   // -12, -1, 1, 12
    void todayRequested();
    void jumpRequested(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The jump field stands in the row of buttons when there is room, else below it.
    void placeJumpField(bool inButtonRow);
    void placeJumpMessage();
    void setTabOrderAsShown();
    QToolButton* makeStepButton(const QString& text, const QString& toolTip, int months);

    QList<QToolButton*> stepButtons_;  // «, ‹, ›, », as they stand
    QSpinBox* yearBox_ = nullptr;
    QComboBox* monthBox_ = nullptr;
    QPushButton* todayButton_ = nullptr;
    QLineEdit* jumpField_ = nullptr;
    QLabel* jumpMessage_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    bool jumpFieldInButtonRow_ = true;
    bool showing_ = false;  // the boxes are being set from code: no request
};

}  // namespace chncalendar::widgets
