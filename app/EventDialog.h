// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The dialog that adds or edits a personal date: its name and kind, a lunar or a
// Gregorian month and day (offered from the day it was opened on), what to do in the
// years without that date, the year it began and the reminder. It shows the next five
// days the rule gives and, for a 闰月, a 三十 or 2月29日, one sentence on the years
// without it. A fault is shown beside the field it belongs to and the dialog stays
// open with everything typed; saving writes to the store before the dialog closes.
#include <QDate>
#include <QDialog>

#include "calendar/PersonalEvent.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace chncalendar::app {

class PersonalDates;

class EventDialog : public QDialog {
    Q_OBJECT

public:
    // A new event on `day`'s lunar date (its Gregorian date one click away).
    EventDialog(PersonalDates& dates, QDate day, QWidget* parent = nullptr);
    // An event to edit.
    EventDialog(PersonalDates& dates, const calendar::personal_dates::PersonalEvent& event, QWidget* parent = nullptr);

    // The event as the fields say now.
    calendar::personal_dates::PersonalEvent event() const;
    // The day the next five days are counted from; today unless set (tests set it).
    void setToday(QDate today);

    QLineEdit* nameEdit = nullptr;
    QLabel* nameError = nullptr;
    QComboBox* kindBox = nullptr;
    QRadioButton* lunarButton = nullptr;
    QRadioButton* gregorianButton = nullptr;
    QComboBox* monthBox = nullptr;
    QCheckBox* leapBox = nullptr;
    QComboBox* dayBox = nullptr;
    QComboBox* skipBox = nullptr;
    QLabel* skipLabel = nullptr;
    QLabel* explanation = nullptr;
    QLabel* yearLabel = nullptr;
    QCheckBox* yearBox = nullptr;
    QSpinBox* yearSpin = nullptr;
    QLabel* yearError = nullptr;
    QCheckBox* remindBox = nullptr;
    QSpinBox* remindSpin = nullptr;
    QLabel* preview = nullptr;
    QLabel* saveError = nullptr;
    QDialogButtonBox* buttons = nullptr;

public slots:
    void accept() override;

private:
    void build();
    void showRule(const calendar::personal_dates::YearlyRule& rule);
    void fillMonthsAndDays(calendar::personal_dates::RuleCalendar calendar);
    void switchCalendar(calendar::personal_dates::RuleCalendar calendar);
    void refresh();
    calendar::personal_dates::YearlyRule ruleOfFields() const;
    void showFault(calendar::personal_dates::EventFault fault);

    QFormLayout* form_ = nullptr;
    int skipRow_ = 0;  // SKIP's row, the explanation's after it: shown for dates some years lack
    PersonalDates& dates_;
    calendar::personal_dates::PersonalEvent event_;  // what is edited: its id and uid are kept
    // The month and day of each calendar as last shown, so a switch back loses nothing.
    calendar::personal_dates::YearlyRule lunarRule_, gregorianRule_;
    calendar::personal_dates::RuleCalendar shown_ = calendar::personal_dates::RuleCalendar::Lunar;
    QDate today_;
    bool filling_ = false;
};

}  // namespace chncalendar::app
