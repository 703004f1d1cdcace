// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "UpcomingWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "PersonalDates.h"
#include "calendar/HolidayBreaks.h"
#include "calendar/RuleWords.h"
#include "calendar/qt/CalendarDates.h"
#include "lunar/Names.h"

namespace chncalendar::app {

namespace holidays = calendar::holidays;
namespace calendar_dates = widgets::calendar_dates;

using namespace calendar::personal_dates;

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QDate DateOf(qint64 dayNumber)
{
    return calendar_dates::FromDayNumber(dayNumber);
}

QString Weekday(qint64 dayNumber)
{
    return QLocale(QLocale::Chinese, QLocale::China).dayName(DateOf(dayNumber).dayOfWeek(), QLocale::ShortFormat);
}

// 10月1日
QString MonthDay(qint64 dayNumber)
{
    return Q(lunar::MonthDayText(DateOf(dayNumber).month(), DateOf(dayNumber).day()));
}

// 10月1日 周四, with the year when it is not this year's: 2027年1月1日 周五.
QString DayInYear(qint64 dayNumber, QDate today)
{
    const QDate date = DateOf(dayNumber);
    const QString year =
        date.year() == today.year() ? QString() : Q(lunar::YearText(calendar_dates::ToCivil(date).year));
    return year + MonthDay(dayNumber) + QLatin1Char(' ') +
        QLocale(QLocale::Chinese, QLocale::China).dayName(date.dayOfWeek(), QLocale::ShortFormat);
}

// 10月1日至7日, 12月30日至1月1日
QString Span(qint64 first, qint64 last)
{
    if (first == last) return MonthDay(first);
    const QString end =
        DateOf(first).month() == DateOf(last).month() ? QStringLiteral("%1日").arg(DateOf(last).day()) : MonthDay(last);
    return MonthDay(first) + QStringLiteral("至") + end;
}

// 9月28日（周日）、10月11日（周六）
QString MakeUpDays(const holidays::HolidayBreak& b)
{
    QStringList days;
    for (const std::int64_t day : b.makeUpDays) days << MonthDay(day) + QStringLiteral("（%1）").arg(Weekday(day));
    return days.join(QStringLiteral("、"));
}

QString EventSentence(const QString& name, qint64 days)
{
    if (days == 0) return QStringLiteral("今天是%1").arg(name);
    if (days == 1) return QStringLiteral("明天是%1").arg(name);
    return QStringLiteral("距%1还有%2天").arg(name).arg(days);
}

QString BreakSentence(const holidays::HolidayBreak& b, qint64 today)
{
    const QString festival = Q(b.festival);
    if (today >= b.firstDay) return QStringLiteral("%1放假中，还剩%2天").arg(festival).arg(b.lastDay - today + 1);
    if (b.firstDay - today == 1) return QStringLiteral("明天起%1放假").arg(festival);
    return QStringLiteral("距%1放假还有%2天").arg(festival).arg(b.firstDay - today);
}

// A row whose texts are also its tooltips: a narrow window cuts the long ones short.
void AddRow(QTreeWidget* list, const QStringList& texts)
{
    auto* item = new QTreeWidgetItem(texts);
    for (int column = 0; column < texts.size(); ++column) item->setToolTip(column, texts[column]);
    list->addTopLevelItem(item);
}

QTreeWidget* NewList(QWidget* parent, const QStringList& headers, const QString& name)
{
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    list->setAccessibleName(name);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    return list;
}

}  // namespace

UpcomingWindow::UpcomingWindow(PersonalDates& dates, const holidays::HolidaySchedule& schedule, QWidget* parent)
    : QDialog(parent), dates_(dates), schedule_(&schedule)
{
    setWindowTitle(QStringLiteral("即将到来"));
    today_ = QDate::currentDate();
    pages = new QTabWidget(this);
    upcomingList = NewList(this, {QStringLiteral("日期"), QStringLiteral("事项"), QStringLiteral("说明")},
                           QStringLiteral("即将到来"));
    pages->addTab(upcomingList, QStringLiteral("即将到来(&U)"));

    auto* breaksPage = new QWidget(this);
    yearSpin = new QSpinBox(breaksPage);
    yearSpin->setSuffix(QStringLiteral("年"));
    yearSpin->setAccessibleName(QStringLiteral("年份"));
    auto* yearLabel = new QLabel(QStringLiteral("年份(&Y)："), breaksPage);
    yearLabel->setBuddy(yearSpin);
    breakList = NewList(
        breaksPage,
        {QStringLiteral("节日"), QStringLiteral("放假时间"), QStringLiteral("天数"), QStringLiteral("调休上班")},
        QStringLiteral("放假安排"));
    breakNote = new QLabel(breaksPage);
    breakNote->setWordWrap(true);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(yearLabel);
    yearRow->addWidget(yearSpin);
    yearRow->addStretch(1);
    auto* breaksLayout = new QVBoxLayout(breaksPage);
    breaksLayout->addLayout(yearRow);
    breaksLayout->addWidget(breakList, 1);
    breaksLayout->addWidget(breakNote);
    pages->addTab(breaksPage, QStringLiteral("放假安排(&H)"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    resize(780, 480);
    connect(yearSpin, &QSpinBox::valueChanged, this, &UpcomingWindow::fillBreaks);
    connect(&dates_, &PersonalDates::changed, this, &UpcomingWindow::fillUpcoming);
    setSchedule(schedule);
}

void UpcomingWindow::setToday(QDate today)
{
    today_ = today;
    refresh();
}

void UpcomingWindow::setSchedule(const holidays::HolidaySchedule& schedule)
{
    schedule_ = &schedule;
    const std::vector<int> years = schedule.NoticeYears();
    if (!years.empty()) {
        // One year either side of the notices: the page says there is none yet.
        yearSpin->setRange(years.front(), std::max(years.back() + 1, today_.year()));
    }
    refresh();
}

void UpcomingWindow::refresh()
{
    const QSignalBlocker quiet(yearSpin);
    yearSpin->setValue(std::clamp(today_.year(), yearSpin->minimum(), yearSpin->maximum()));
    fillUpcoming();
    fillBreaks();
}

// The events' next days and the breaks of the coming year, by date.
void UpcomingWindow::fillUpcoming()
{
    const qint64 today = calendar_dates::DayNumber(today_);
    std::vector<std::pair<qint64, QStringList>> rows;
    const std::vector<PersonalEvent>& events = dates_.events();
    for (const EventDay& day : dates_.upcoming(today_, kHorizon_days)) {
        const PersonalEvent& event = events[day.event];
        QString detail = Q(RuleText(event.rule));
        const std::string count = CountText(event, day.occurrence.year);
        if (!count.empty()) detail = Q(count) + QStringLiteral(" · ") + detail;
        const std::string note = day.occurrence.moved ? SkipNote(event.rule, day.occurrence.year) : std::string();
        if (!note.empty()) detail += QStringLiteral("（%1）").arg(Q(note));
        rows.push_back({day.occurrence.day,
                        {DayInYear(day.occurrence.day, today_), EventSentence(Q(event.name), day.daysFrom), detail}});
    }
    for (const holidays::HolidayBreak& b : holidays::NextBreaks(*schedule_, today, 20)) {
        if (b.firstDay - today > kHorizon_days) break;
        QString detail = QStringLiteral("放假%1天（%2）").arg(b.Days()).arg(Span(b.firstDay, b.lastDay));
        if (!b.makeUpDays.empty()) detail += QStringLiteral("，%1上班").arg(MakeUpDays(b));
        rows.push_back(
            {std::max<qint64>(b.firstDay, today), {DayInYear(b.firstDay, today_), BreakSentence(b, today), detail}});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    upcomingList->clear();
    for (const auto& [day, texts] : rows) AddRow(upcomingList, texts);
    if (rows.empty())
        upcomingList->addTopLevelItem(new QTreeWidgetItem({QString(), QStringLiteral("一年之内没有纪念日或放假")}));
}

void UpcomingWindow::fillBreaks()
{
    const int year = yearSpin->value();
    breakList->clear();
    const std::vector<holidays::HolidayBreak> breaks = holidays::BreaksOfYear(*schedule_, year);
    for (const holidays::HolidayBreak& b : breaks) {
        AddRow(breakList,
               {Q(b.festival), Span(b.firstDay, b.lastDay), QStringLiteral("共%1天").arg(b.Days()),
                b.makeUpDays.empty() ? QStringLiteral("无") : MakeUpDays(b)});
    }
    breakNote->setText(
        breaks.empty() ? QStringLiteral("还没有%1年的放假安排：国务院办公厅的通知通常在前一年的秋冬发布。").arg(year)
                       : QStringLiteral("依据国务院办公厅关于%1年部分节假日安排的通知。").arg(year));
}

}  // namespace chncalendar::app
