// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "Reminders.h"

#include <QFont>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QSystemTrayIcon>

#include "PersonalDates.h"
#include "calendar/DayFacts.h"
#include "calendar/qt/CalendarDates.h"
#include "lunar/Names.h"

namespace chncalendar::app {

namespace day_facts = calendar::day_facts;
namespace calendar_dates = widgets::calendar_dates;

using namespace calendar::personal_dates;

namespace {

const QString kShownKey = QStringLiteral("reminders/shown");
// The reminders remembered as shown: the latest, enough for every event's next days.
constexpr qsizetype kShownKept = 500;
constexpr int kClockInterval_ms = 60 * 1000;
constexpr int kMessageShown_ms = 15 * 1000;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

day_facts::DayFacts LunarFactsOf(QDate day)
{
    return day_facts::FactsOfDay(calendar_dates::DayNumber(day), day_facts::kLunarDateOnly);
}

// 12月21日 周一
QString DayText(QDate day)
{
    return QStringLiteral("%1 %2")
        .arg(Q(lunar::MonthDayText(day.month(), day.day())))
        .arg(QLocale(QLocale::Chinese, QLocale::China).dayName(day.dayOfWeek(), QLocale::ShortFormat));
}

}  // namespace

Reminders::Reminders(PersonalDates& dates, QSettings& settings, QObject* parent)
    : QObject(parent), dates_(dates), settings_(settings)
{
    clock_.setInterval(kClockInterval_ms);
    connect(&clock_, &QTimer::timeout, this, &Reminders::checkDay);
    connect(&dates_, &PersonalDates::changed, this, [this] {
        if (clock_.isActive()) remindNow();
    });
}

Reminders::~Reminders() = default;

void Reminders::start(QMenu* menu)
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon(this);
        tray_->setContextMenu(menu);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) emit activated();
        });
        connect(tray_, &QSystemTrayIcon::messageClicked, this, &Reminders::activated);
        updateIcon();
        tray_->show();
    }
    clock_.start();
    remindNow();
}

bool Reminders::inTray() const
{
    return tray_ != nullptr && tray_->isVisible();
}

void Reminders::setToday(QDate today)
{
    today_ = today;
    updateIcon();
}

QDate Reminders::today() const
{
    return today_.isValid() ? today_ : QDate::currentDate();
}

void Reminders::setNotifier(std::function<void(const Message&)> notifier)
{
    notifier_ = std::move(notifier);
}

void Reminders::checkDay()
{
    if (iconDay_ == today()) return;
    updateIcon();
    remindNow();
}

QStringList Reminders::remindNow()
{
    const std::vector<PersonalEvent>& events = dates_.events();
    const QDate day = today();
    std::vector<Message> messages;
    QStringList shown = settings_.value(kShownKey).toStringList();
    QStringList keys;
    for (const EventDay& due : RemindersDueOn(events, calendar_dates::DayNumber(day))) {
        const PersonalEvent& event = events[due.event];
        const QString key = QStringLiteral("%1|%2|%3")
                                .arg(Q(event.uid))
                                .arg(due.occurrence.year)
                                .arg(due.daysFrom == 0 ? QStringLiteral("day") : QStringLiteral("ahead"));
        if (shown.contains(key) || keys.contains(key)) continue;
        keys << key;
        messages.push_back(MessageFor(Q(event.name), Q(CountText(event, due.occurrence.year)), due.daysFrom,
                                      calendar_dates::FromDayNumber(due.occurrence.day)));
    }
    if (messages.empty()) return {};
    // Several at once make one notification: a desktop shows one at a time.
    Message message = messages.front();
    if (messages.size() > 1) {
        message.title = QStringLiteral("%1个纪念日提醒").arg(messages.size());
        QStringList lines;
        for (const Message& m : messages) lines << m.title + QStringLiteral("（") + m.body + QStringLiteral("）");
        message.body = lines.join(u'\n');
    }
    if (notifier_) {
        notifier_(message);
    } else if (inTray()) {
        tray_->showMessage(message.title, message.body, QSystemTrayIcon::Information, kMessageShown_ms);
    } else {
        return {};  // nowhere to show it: it stays due
    }
    shown << keys;
    if (shown.size() > kShownKept) shown = shown.mid(shown.size() - kShownKept);
    settings_.setValue(kShownKey, shown);
    QStringList titles;
    for (const Message& m : messages) titles << m.title;
    return titles;
}

Reminders::Message Reminders::MessageFor(const QString& name, const QString& count, qint64 daysBefore, QDate day)
{
    Message message;
    if (daysBefore == 0)
        message.title = QStringLiteral("今天是%1").arg(name);
    else if (daysBefore == 1)
        message.title = QStringLiteral("明天是%1").arg(name);
    else
        message.title = QStringLiteral("距%1还有%2天").arg(name).arg(daysBefore);
    message.body = DayText(day);
    if (!count.isEmpty()) message.body += QStringLiteral(" · ") + count;
    return message;
}

QString Reminders::TrayLunarText(QDate today)
{
    const day_facts::DayFacts facts = LunarFactsOf(today);
    if (!facts.covered) return {};
    // On 初一 the month's name, as the grid shows it; 闰四月 in two characters: 闰四.
    return Q(std::string(facts.lunarDay == 1 ? lunar::LunarMonthText(facts.lunarMonth, facts.leap)
                                             : lunar::LunarDayText(facts.lunarDay)));
}

// Two characters, white on the festivals' red, as large as the square allows.
QPixmap Reminders::TrayPicture(QDate today, int size_px)
{
    QPixmap picture(size_px, size_px);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc6, 0x28, 0x28));
    painter.drawRoundedRect(QRectF(0, 0, size_px, size_px), size_px * 0.18, size_px * 0.18);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(static_cast<int>(size_px * 0.42));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size_px, size_px), Qt::AlignCenter, TrayLunarText(today));
    return picture;
}

void Reminders::updateIcon()
{
    iconDay_ = today();
    if (tray_ == nullptr) return;
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(TrayPicture(iconDay_, size));
    tray_->setIcon(icon);
    const day_facts::DayFacts facts = LunarFactsOf(iconDay_);
    QString tip = QStringLiteral("万年历 · ") +
        Q(lunar::YearText(facts.gregorian.year) + lunar::MonthDayText(facts.gregorian.month, facts.gregorian.day));
    if (facts.covered)
        tip += QStringLiteral(" 农历") + Q(lunar::LunarDateText(facts.lunarMonth, facts.leap, facts.lunarDay));
    tray_->setToolTip(tip);
}

}  // namespace chncalendar::app
