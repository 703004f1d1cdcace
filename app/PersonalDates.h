// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// 万年历's personal dates: the store (store/EventStore.h), the events read from it, and
// what they mean for the days the windows show. The store is read the first time
// something asks, so a start-up that shows no personal date opens no file; after that
// a change made by another program (chncal, another 万年历) is noticed within a few
// seconds and announced like a change made here. Every text is Chinese.
#include <QDate>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <string>
#include <vector>

#include "calendar/PersonalDays.h"
#include "store/EventStore.h"

namespace chncalendar::app {

class PersonalDates : public QObject {
    Q_OBJECT

public:
    // The store at `storePath` (UTF-8); nothing is read yet.
    explicit PersonalDates(const std::string& storePath, QObject* parent = nullptr);

    // Every event, by id; empty while the store cannot be read (loadError says why).
    const std::vector<calendar::personal_dates::PersonalEvent>& events();
    const calendar::personal_dates::PersonalEvent* find(qint64 id);
    // Why the store could not be read, in one sentence; empty when it could.
    QString loadError();

    bool hasEventOn(QDate date);
    // The events of a day as the panel lists them: 妈妈生日 · 60岁生日（当年没有闰四月）.
    QStringList linesOn(QDate date);
    // The events of a day, for its menu.
    std::vector<calendar::personal_dates::EventDay> eventDaysOn(QDate date);
    // Each event's next day within `days` days of `from`, by day.
    std::vector<calendar::personal_dates::EventDay> upcoming(QDate from, int days);

    // Changes, each written to the store before it returns; false and a sentence in
    // `error` when it was not made. The events are read again either way.
    bool add(calendar::personal_dates::PersonalEvent& event, QString& error);
    bool update(const calendar::personal_dates::PersonalEvent& event, QString& error);
    bool remove(qint64 id, QString& error);

    const std::string& storePath() const { return store_.path(); }

    // The words for a store's or an event's fault.
    static QString StoreFaultText(const store::EventStore& store);
    static QString EventFaultText(calendar::personal_dates::EventFault fault);
    // 妈妈生日 · 60岁生日（当年没有闰四月）
    static QString DayLine(const calendar::personal_dates::PersonalEvent& event,
                           const calendar::personal_dates::Occurrence& occurrence);

    // How often the store is looked at for changes by other programs.
    static constexpr int kWatchInterval_ms = 2000;

signals:
    // The events changed, here or in another program.
    void changed();

private:
    void ensureLoaded();
    void reload();
    void lookForOutsideChanges();
    bool afterChange(bool made, QString& error);

    store::EventStore store_;
    std::vector<calendar::personal_dates::PersonalEvent> events_;
    bool loaded_ = false;
    QString loadError_;
    std::int64_t changeCount_ = -1;
    QTimer watch_;
    // Days with an event, known for markedFrom_..markedTo_ (day numbers).
    QSet<qint64> markedDays_;
    qint64 markedFrom_ = 1, markedTo_ = 0;
};

}  // namespace chncalendar::app
