#include "calendar/qt/ChineseCalendarWidget.h"

#include <algorithm>

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include "calendar/DateQuery.h"
#include "calendar/DayDetails.h"
#include "calendar/MonthModel.h"
#include "calendar/qt/CalendarDates.h"
#include "calendar/qt/ChineseCalendarNavigation.h"
#include "calendar/qt/ChineseMonthGrid.h"
#include "calendar/qt/MonthGridPainter.h"

using namespace calendar_dates;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QDate Clamped(QDate date, QDate minimum, QDate maximum) { return std::clamp(date, minimum, maximum); }

// The same day of another month, or the month's last day when it is shorter.
QDate SameDayOfMonth(QDate date, int monthsLater) {
    return date.addMonths(monthsLater);
}

}  // namespace

struct ChineseCalendarWidget::Private {
    ChineseCalendarNavigation* navigation = nullptr;
    ChineseMonthGrid* grid = nullptr;
    QDate selected;
    QDate minimum = FirstCoveredDate();
    QDate maximum = LastCoveredDate();
    QDate today;  // invalid: the system's date
    Qt::DayOfWeek firstDayOfWeek = Qt::Sunday;
    const holidays::HolidaySchedule* schedule = nullptr;

    QDate Today() const { return today.isValid() ? today : QDate::currentDate(); }
};

ChineseCalendarWidget::ChineseCalendarWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    // The grid first, so it comes first in the tab chain and a new window's focus
    // lands on the days.
    d->grid = new ChineseMonthGrid(this);
    d->navigation = new ChineseCalendarNavigation(this);
    d->grid->setToolTipProvider([this](const month_model::MonthCell& cell) {
        return Q(day_details::TooltipText(day_details::BuildDayDetails(cell.date, ToCivil(d->Today()), d->schedule)));
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->navigation);
    layout->addWidget(d->grid, 1);
    setFocusProxy(d->grid);
    setFocusPolicy(Qt::StrongFocus);
    d->navigation->setYearRange(AstronomicalYear(d->minimum.year()), AstronomicalYear(d->maximum.year()));

    connect(d->grid, &ChineseMonthGrid::dayClicked, this,
            [this](const month_model::CivilDate& date) { setSelectedDate(ToQDate(date)); });
    connect(d->grid, &ChineseMonthGrid::dayActivated, this, [this](const month_model::CivilDate& date) {
        setSelectedDate(ToQDate(date));
        emit activated(d->selected);
    });
    connect(d->grid, &ChineseMonthGrid::activateRequested, this, [this] { emit activated(d->selected); });
    connect(d->grid, &ChineseMonthGrid::stepRequested, this, [this](CalendarStep step) { takeStep(step); });
    connect(d->navigation, &ChineseCalendarNavigation::pageRequested, this,
            [this](int year, int month) { setCurrentPage(QtYear(year), month); });
    connect(d->navigation, &ChineseCalendarNavigation::monthStepRequested, this,
            [this](int months) { setSelectedDate(SameDayOfMonth(d->selected, months)); });
    connect(d->navigation, &ChineseCalendarNavigation::todayRequested, this, &ChineseCalendarWidget::showToday);
    connect(d->navigation, &ChineseCalendarNavigation::jumpRequested, this, &ChineseCalendarWidget::jumpTo);

    auto* toJumpField = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    toJumpField->setContext(Qt::WidgetWithChildrenShortcut);
    connect(toJumpField, &QShortcut::activated, this, [this] {
        d->navigation->jumpField()->setFocus(Qt::ShortcutFocusReason);
        d->navigation->jumpField()->selectAll();
    });
    auto* toToday = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    toToday->setContext(Qt::WidgetWithChildrenShortcut);
    connect(toToday, &QShortcut::activated, this, &ChineseCalendarWidget::showToday);
    d->navigation->jumpField()->installEventFilter(this);

    d->selected = Clamped(d->Today(), d->minimum, d->maximum);
    refresh();
}

ChineseCalendarWidget::~ChineseCalendarWidget() = default;

QDate ChineseCalendarWidget::selectedDate() const { return d->selected; }
QDate ChineseCalendarWidget::minimumDate() const { return d->minimum; }
QDate ChineseCalendarWidget::maximumDate() const { return d->maximum; }
void ChineseCalendarWidget::setMinimumDate(QDate date) { setDateRange(date, std::max(date, d->maximum)); }
void ChineseCalendarWidget::setMaximumDate(QDate date) { setDateRange(std::min(date, d->minimum), date); }

void ChineseCalendarWidget::setDateRange(QDate minimum, QDate maximum) {
    if (!minimum.isValid() || !maximum.isValid() || maximum < minimum) return;
    d->minimum = Clamped(minimum, FirstCoveredDate(), LastCoveredDate());
    d->maximum = Clamped(maximum, d->minimum, LastCoveredDate());
    d->navigation->setYearRange(AstronomicalYear(d->minimum.year()), AstronomicalYear(d->maximum.year()));
    const QDate inside = Clamped(d->selected, d->minimum, d->maximum);
    if (inside != d->selected) setSelectedDate(inside);
    else refresh();
}

int ChineseCalendarWidget::yearShown() const { return d->selected.year(); }
int ChineseCalendarWidget::monthShown() const { return d->selected.month(); }

Qt::DayOfWeek ChineseCalendarWidget::firstDayOfWeek() const { return d->firstDayOfWeek; }
void ChineseCalendarWidget::setFirstDayOfWeek(Qt::DayOfWeek day) {
    const Qt::DayOfWeek start = day == Qt::Monday ? Qt::Monday : Qt::Sunday;
    if (start == d->firstDayOfWeek) return;
    d->firstDayOfWeek = start;
    refresh();
}

bool ChineseCalendarWidget::weekNumbersShown() const { return d->grid->weekNumbersShown(); }
void ChineseCalendarWidget::setWeekNumbersShown(bool shown) { d->grid->setWeekNumbersShown(shown); }
bool ChineseCalendarWidget::isNavigationBarVisible() const { return !d->navigation->isHidden(); }
void ChineseCalendarWidget::setNavigationBarVisible(bool visible) { d->navigation->setVisible(visible); }

QDate ChineseCalendarWidget::today() const { return d->Today(); }
void ChineseCalendarWidget::setToday(QDate date) {
    d->today = date;
    refresh();
}

void ChineseCalendarWidget::setHolidaySchedule(const holidays::HolidaySchedule* schedule) {
    d->schedule = schedule;
    refresh();
}
const holidays::HolidaySchedule* ChineseCalendarWidget::holidaySchedule() const { return d->schedule; }

QSize ChineseCalendarWidget::minimumSizeHint() const {
    const QSize bar = d->navigation->minimumSizeHint(), grid = d->grid->minimumSizeHint();
    return {std::max(bar.width(), grid.width()), bar.height() + grid.height()};
}

QSize ChineseCalendarWidget::sizeHint() const {
    const QSize bar = d->navigation->sizeHint(), grid = d->grid->sizeHint();
    return {std::max(bar.width(), grid.width()), bar.height() + grid.height()};
}

void ChineseCalendarWidget::setSelectedDate(QDate date) {
    if (!date.isValid()) return;
    date = Clamped(date, d->minimum, d->maximum);
    if (date == d->selected) return;
    const bool pageChanges = date.year() != d->selected.year() || date.month() != d->selected.month();
    d->selected = date;
    refresh();
    emit selectedDateChanged(date);
    if (pageChanges) emit currentPageChanged(date.year(), date.month());
}

// The selection follows the page: the same day in the month asked for, or its last.
void ChineseCalendarWidget::setCurrentPage(int year, int month) {
    const QDate first(year, month, 1);
    if (!first.isValid()) return;
    setSelectedDate(QDate(year, month, std::min(d->selected.day(), first.daysInMonth())));
}

void ChineseCalendarWidget::showToday() { setSelectedDate(d->Today()); }
void ChineseCalendarWidget::showNextMonth() { setSelectedDate(SameDayOfMonth(d->selected, 1)); }
void ChineseCalendarWidget::showPreviousMonth() { setSelectedDate(SameDayOfMonth(d->selected, -1)); }
void ChineseCalendarWidget::showNextYear() { setSelectedDate(SameDayOfMonth(d->selected, 12)); }
void ChineseCalendarWidget::showPreviousYear() { setSelectedDate(SameDayOfMonth(d->selected, -12)); }

void ChineseCalendarWidget::takeStep(CalendarStep step) {
    const QDate date = d->selected;
    switch (step) {
    case CalendarStep::PreviousDay: setSelectedDate(date.addDays(-1)); break;
    case CalendarStep::NextDay: setSelectedDate(date.addDays(1)); break;
    case CalendarStep::PreviousWeek: setSelectedDate(date.addDays(-7)); break;
    case CalendarStep::NextWeek: setSelectedDate(date.addDays(7)); break;
    case CalendarStep::PreviousMonth: showPreviousMonth(); break;
    case CalendarStep::NextMonth: showNextMonth(); break;
    case CalendarStep::PreviousYear: showPreviousYear(); break;
    case CalendarStep::NextYear: showNextYear(); break;
    case CalendarStep::MonthStart: setSelectedDate(QDate(date.year(), date.month(), 1)); break;
    case CalendarStep::MonthEnd: setSelectedDate(QDate(date.year(), date.month(), date.daysInMonth())); break;
    case CalendarStep::Today: showToday(); break;
    }
}

// A date the field cannot read, or one outside the range, is named at the field and
// nothing moves; the text stays for the user to mend.
void ChineseCalendarWidget::jumpTo(const QString& text) {
    const date_query::Answer answer = date_query::ReadDateQuery(text.toStdString());
    if (!answer.ok) {
        d->navigation->showJumpMessage(QString::fromStdString(answer.message));
        return;
    }
    const QDate date = ToQDate(answer.date);
    if (date < d->minimum || date > d->maximum) {
        d->navigation->showJumpMessage(QString::fromUtf8("超出可选范围"));
        return;
    }
    d->navigation->showJumpMessage({});
    setSelectedDate(date);
    d->grid->setFocus(Qt::OtherFocusReason);
}

bool ChineseCalendarWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->navigation->jumpField() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        d->navigation->showJumpMessage({});
        d->grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChineseCalendarWidget::refresh() {
    month_model::MonthRequest request;
    const month_model::CivilDate selected = ToCivil(d->selected);
    request.year = selected.year;
    request.month = selected.month;
    request.selectedDay = selected.day;
    request.weekStart = d->firstDayOfWeek == Qt::Monday ? month_model::WeekStart::Monday : month_model::WeekStart::Sunday;
    request.today = ToCivil(d->Today());
    request.schedule = d->schedule;
    month_model::Month month = month_model::BuildMonth(request);
    const QString spoken =
        Q(day_details::AccessibleDescription(day_details::BuildDayDetails(selected, request.today, d->schedule)));
    d->grid->setMonth(std::move(month));
    d->navigation->showPage(selected.year, selected.month);
    d->grid->setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(d->grid, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
