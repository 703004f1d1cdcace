// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "PersonalDates.h"

#include <QDir>

#include "calendar/RuleWords.h"
#include "calendar/qt/CalendarDates.h"

namespace chncalendar::app {

using namespace calendar::personal_dates;
namespace calendar_dates = widgets::calendar_dates;
using store::StoreFault;

namespace {

// The days around one asked about whose marks are worked out at once: a few pages of
// the grid either way.
constexpr qint64 kMarkedReach_days = 120;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

// Nothing is read yet and the timer is not running: both wait for the first use, in
// ensureLoaded().
PersonalDates::PersonalDates(const std::string& storePath, QObject* parent) : QObject(parent), store_(storePath)
{
    watch_.setInterval(kWatchInterval_ms);
    connect(&watch_, &QTimer::timeout, this, &PersonalDates::lookForOutsideChanges);
}

// The public members that need the events come through here, directly or by way of events(). The
// flag is set even if the read fails, so a broken store is not read again for each question; later
// reads come from the timer or from a change.
void PersonalDates::ensureLoaded()
{
    if (loaded_) return;
    loaded_ = true;
    reload();
    watch_.start();
}

void PersonalDates::reload()
{
    // Read into a separate vector so that a failed or partial read leaves events_ as it was.
    std::vector<PersonalEvent> events;
    if (store_.Load(events)) {
        events_ = std::move(events);
        loadError_.clear();
    } else {
        // Keep showing what was read last: a store locked for a moment comes back.
        loadError_ = StoreFaultText(store_);
    }
    // Changes made through this object come by here too, so the timer does not announce them a
    // second time.
    changeCount_ = store_.ChangeCount();
    markedDays_.clear();
    // From 1 to 0 is an empty range: any day is below 1 or above 0, so the next hasEventOn() works
    // the marks out again from the new events.
    markedFrom_ = 1;
    markedTo_ = 0;
}

// Comparing the count avoids reading the events on each tick. The signal comes after reload(), so
// receivers already see the new events.
void PersonalDates::lookForOutsideChanges()
{
    if (store_.ChangeCount() == changeCount_) return;
    reload();
    emit changed();
}

// The reference is to the cached vector; a reload replaces its contents, so pointers into it, such
// as those from find(), do not outlast one.
const std::vector<PersonalEvent>& PersonalDates::events()
{
    ensureLoaded();
    return events_;
}

const PersonalEvent* PersonalDates::find(qint64 id)
{
    for (const PersonalEvent& event : events())
        if (event.id == id) return &event;
    return nullptr;
}

QString PersonalDates::loadError()
{
    ensureLoaded();
    return loadError_;
}

// Answers from a set of marked days covering 120 days either side of the day last worked out.
// After asking about day 1000 the set covers 880 to 1120; day 1120 is answered from it, while day
// 1121 moves the range to 1001 to 1241.
bool PersonalDates::hasEventOn(QDate date)
{
    const qint64 day = calendar_dates::DayNumber(date);
    ensureLoaded();
    if (day < markedFrom_ || day > markedTo_) {
        markedFrom_ = day - kMarkedReach_days;
        markedTo_ = day + kMarkedReach_days;
        markedDays_.clear();
        for (const EventDay& eventDay : EventDaysBetween(events_, markedFrom_, markedTo_))
            markedDays_.insert(eventDay.occurrence.day);
    }
    return markedDays_.contains(day);
}

// Works out the one day afresh, apart from the marks of hasEventOn(), which hold days but not
// which events fall on them.
std::vector<EventDay> PersonalDates::eventDaysOn(QDate date)
{
    const qint64 day = calendar_dates::DayNumber(date);
    return EventDaysBetween(events(), day, day);
}

QStringList PersonalDates::linesOn(QDate date)
{
    QStringList lines;
    // eventDay.event is an index into events_, the same vector eventDaysOn() has just searched, so
    // no reload may come between the two.
    for (const EventDay& eventDay : eventDaysOn(date)) lines << DayLine(events_[eventDay.event], eventDay.occurrence);
    return lines;
}

std::vector<EventDay> PersonalDates::upcoming(QDate from, int days)
{
    return UpcomingEventDays(events(), calendar_dates::DayNumber(from), days);
}

// Loading first starts the watch and sets loaded_; otherwise the next question would read the
// store again, straight after the reload in afterChange().
bool PersonalDates::add(PersonalEvent& event, QString& error)
{
    ensureLoaded();
    return afterChange(store_.Add(event), error);
}

bool PersonalDates::update(const PersonalEvent& event, QString& error)
{
    ensureLoaded();
    return afterChange(store_.Update(event), error);
}

bool PersonalDates::remove(qint64 id, QString& error)
{
    ensureLoaded();
    return afterChange(store_.Remove(id), error);
}

// The events are read again after any change, made or refused: another program may
// have changed them meanwhile.
bool PersonalDates::afterChange(bool made, QString& error)
{
    // Taken before reload(), whose own read reports through the same store and could replace the
    // fault. `error` is left alone on success.
    if (!made) error = StoreFaultText(store_);
    reload();
    // Sent for a refused change too, so that windows drop an event deleted elsewhere. Receivers
    // run before the caller gets its result.
    emit changed();
    return made;
}

// The name, then the count after a dot, then in brackets why the day was moved. The last two are
// left out when empty, and the note is asked for only when the occurrence was moved.
QString PersonalDates::DayLine(const PersonalEvent& event, const Occurrence& occurrence)
{
    QString line = Q(event.name);
    const std::string count = CountText(event, occurrence.year);
    if (!count.empty()) line += QStringLiteral(" · ") + Q(count);
    const std::string note = occurrence.moved ? SkipNote(event.rule, occurrence.year) : std::string();
    if (!note.empty()) line += QStringLiteral("（%1）").arg(Q(note));
    return line;
}

QString PersonalDates::EventFaultText(EventFault fault)
{
    // With no default the compiler can warn about a fault added to the enum without a text here;
    // the return at the end covers values outside it.
    switch (fault) {
    case EventFault::None: return {};
    case EventFault::EmptyName: return QStringLiteral("请填写名称");
    case EventFault::NameTooLong: return QStringLiteral("名称不能超过%1个字").arg(kMaxNameCharacters);
    case EventFault::NameNotOneLine: return QStringLiteral("名称只能有一行，不能含制表符或换行");
    case EventFault::NameNotUtf8: return QStringLiteral("名称含有无法识别的字符");
    case EventFault::InvalidRule: return QStringLiteral("没有哪一年有这个日期");
    case EventFault::FirstYearOutside: return QStringLiteral("起始年份须在公元前850年至2100年之间");
    case EventFault::RemindOutside: return QStringLiteral("提前提醒的天数须在0至%1天之间").arg(kMaxRemindDaysBefore);
    }
    return {};
}

QString PersonalDates::StoreFaultText(const store::EventStore& store)
{
    const QString file = QDir::toNativeSeparators(Q(store.path()));
    switch (store.fault()) {
    case StoreFault::None: return {};
    case StoreFault::CannotOpen: return QStringLiteral("无法打开纪念日文件 %1").arg(file);
    case StoreFault::NotOurs: return QStringLiteral("%1 不是万年历的纪念日文件，未作任何改动").arg(file);
    case StoreFault::Damaged: return QStringLiteral("纪念日文件 %1 已损坏，未作任何改动").arg(file);
    case StoreFault::Newer:
        return QStringLiteral("纪念日文件 %1 来自更新版本的万年历，本版本无法读取，未作任何改动").arg(file);
    case StoreFault::Busy: return QStringLiteral("纪念日文件正被其他程序占用，请稍后再试；未作改动");
    case StoreFault::Full: return QStringLiteral("磁盘已满，未能保存；未作改动");
    case StoreFault::WriteFailed: return QStringLiteral("无法写入纪念日文件 %1，未作改动").arg(file);
    case StoreFault::NoSuchEvent: return QStringLiteral("这个纪念日已被删除（也许是在另一个窗口或程序中）");
    // The store refused the event itself, so the text is that of the event's fault, the same one
    // the dialog's own check would show.
    case StoreFault::InvalidEvent: return EventFaultText(store.eventFault());
    }
    return {};
}

}  // namespace chncalendar::app
