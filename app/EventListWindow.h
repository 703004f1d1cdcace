// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The 纪念日 window: every personal date with its date, its next day, how far that is
// and the age or anniversary it marks, a search over them, and adding, editing and
// deleting. It follows changes to the store, made here or by another program.
#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace chncalendar::app {

class PersonalDates;

class EventListWindow : public QDialog {
    Q_OBJECT

public:
    explicit EventListWindow(PersonalDates& dates, QWidget* parent = nullptr);

    // The day the next days count from; today unless set (tests set it).
    void setToday(QDate today);
    // The id of the selected event, 0 for none.
    qint64 selectedId() const;

    QLineEdit* searchEdit = nullptr;
    QTreeWidget* list = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* removeButton = nullptr;
    QLabel* message = nullptr;

    // The columns of the list.
    enum Column { Name, Kind, Rule, Next, Countdown, Count, ColumnCount };

public slots:
    void refresh();
    void addEvent();
    void editSelected();
    // Asks first unless `confirmed`.
    void removeSelected(bool confirmed = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySearch();
    void updateButtons();

    PersonalDates& dates_;
    QDate today_;
};

// 今天, 明天, 还有3天.
QString CountdownText(qint64 days);

// Asks whether to delete the event `name`; true for yes.
bool ConfirmRemoval(QWidget* parent, const QString& name);

}  // namespace chncalendar::app
