// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/ChineseCalendarWidget.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar/DateQuery.h"
#include "calendar/DayDetails.h"
#include "calendar/DayMomentLines.h"
#include "calendar/MonthModel.h"
#include "calendar/qt/CalendarDates.h"
#include "calendar/qt/ChineseCalendarNavigation.h"
#include "calendar/qt/ChineseMonthGrid.h"
#include "calendar/qt/MonthGridPainter.h"

namespace chncalendar::widgets {

namespace date_query = calendar::date_query;
namespace day_details = calendar::day_details;
namespace festivals = calendar::festivals;
namespace holidays = calendar::holidays;
namespace month_model = calendar::month_model;

using namespace calendar_dates;

namespace {

// Keeps one selected day and one view (reckoning, today, holiday schedule), and draws the bar and
// the grid from them. Clicks, keys, page requests and jumps end in setSelectedDate, which clamps
// the day, stores it, calls refresh and then emits. Changes of the view go through changeView,
// which also refreshes before it emits. The page is not stored: it is the month of the selected
// day as the current reckoning writes it, so turning a page means selecting a day in it. Years are
// Qt's, without a year 0, in the public calls, and astronomical inside.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Needs minimum <= maximum, as std::clamp does; setDateRange keeps the stored pair in that order.
QDate Clamped(QDate date, QDate minimum, QDate maximum) { return std::clamp(date, minimum, maximum); }

using lunar::civil::Calendar;

}  // namespace

// After construction, selected lies within minimum..maximum, and the setters keep it there. The
// grid, the bar and the actions are children of the widget, so Qt deletes them and the plain
// pointers here own nothing.
struct ChineseCalendarWidget::Private {
    ChineseCalendarNavigation* navigation = nullptr;
    ChineseMonthGrid* grid = nullptr;
    QDate selected;
    QDate minimum = FirstCoveredDate();
    QDate maximum = LastCoveredDate();
    Qt::DayOfWeek firstDayOfWeek = Qt::Sunday;
    CalendarView view;
    QAction* jumpCommand = nullptr;
    QAction* todayCommand = nullptr;
    // May be empty, which means no marks.
    std::function<bool(QDate)> dayMarker;

    QDate Today() const { return view.Today(); }
    Calendar Shown() const { return view.reckoning; }
    // A day as the grid writes it.
    month_model::CivilDate Written(QDate date) const { return lunar::civil::DateFromDays(Shown(), DayNumber(date)); }
};

ChineseCalendarWidget::ChineseCalendarWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    // The grid first, so it comes first in the tab chain and a new window's focus
    // lands on the days.
    d->grid = new ChineseMonthGrid(this);
    d->navigation = new ChineseCalendarNavigation(this);
    // The provider reads the view when a tooltip is asked for, so a later change of today,
    // schedule or reckoning needs no new provider. The date is passed as a civil date, with the
    // reckoning beside it.
    d->grid->setToolTipProvider([this](const month_model::MonthCell& cell) {
        const month_model::CivilDate date = lunar::civil::CivilFromDays(cell.dayNumber);
        return Q(day_details::TooltipWithAlmanac(day_details::TooltipText(day_details::BuildDayDetails(
                                                     date, ToCivil(d->Today()), d->view.schedule, d->Shown())),
                                                 cell.dayNumber, d->Shown()));
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->navigation);
    layout->addWidget(d->grid, 1);
    setFocusProxy(d->grid);
    setFocusPolicy(Qt::StrongFocus);
    // Must come before the first refresh: a spin box starts with the range 0 to 99 and would cut
    // 2026 down to 99.
    d->navigation->setYearRange(AstronomicalYear(d->minimum.year()), AstronomicalYear(d->maximum.year()));

    connect(d->grid, &ChineseMonthGrid::dayClicked, this,
            [this](qint64 dayNumber) { setSelectedDate(FromDayNumber(dayNumber)); });
    // The day is selected first and d->selected is reported, so a day outside the range is
    // reported as the clamped one.
    connect(d->grid, &ChineseMonthGrid::dayActivated, this, [this](qint64 dayNumber) {
        setSelectedDate(FromDayNumber(dayNumber));
        emit activated(d->selected);
    });
    connect(d->grid, &ChineseMonthGrid::activateRequested, this, [this] {
        emit activated(d->selected);
        openJumpField();
    });
    // The text typed on the grid goes along to the field, so the start of a date is not lost.
    connect(d->grid, &ChineseMonthGrid::textTyped, this, [this](const QString& text) { openJumpField(text); });
    connect(d->grid, &ChineseMonthGrid::stepRequested, this, [this](CalendarStep step) { takeStep(step); });
    // Selecting first makes the menu speak of the day that is shown as selected.
    connect(d->grid, &ChineseMonthGrid::dayMenuRequested, this, [this](qint64 dayNumber, QPoint at) {
        setSelectedDate(FromDayNumber(dayNumber));
        emit dayMenuRequested(d->selected, at);
    });
    // The bar counts astronomical years and setCurrentPage takes Qt's, so year 0 in the box goes
    // on as -1.
    connect(d->navigation, &ChineseCalendarNavigation::pageRequested, this,
            [this](int year, int month) { setCurrentPage(QtYear(year), month); });
    connect(d->navigation, &ChineseCalendarNavigation::monthStepRequested, this, &ChineseCalendarWidget::stepMonths);
    connect(d->navigation, &ChineseCalendarNavigation::todayRequested, this, &ChineseCalendarWidget::showToday);
    connect(d->navigation, &ChineseCalendarNavigation::jumpRequested, this, &ChineseCalendarWidget::jumpTo);

    d->jumpCommand = new QAction(QString::fromUtf8("跳转到日期…(&G)"), this);
    d->jumpCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(d->jumpCommand, &QAction::triggered, this, [this] { openJumpField(); });
    d->todayCommand = new QAction(QString::fromUtf8("回到今天(&T)"), this);
    d->todayCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(d->todayCommand, &QAction::triggered, this, &ChineseCalendarWidget::showToday);
    // The shortcuts work only while the focus is inside this widget, so two calendars in one
    // window do not compete for the same keys. An action must also be added to the widget for its
    // shortcut to work.
    for (QAction* action : {d->jumpCommand, d->todayCommand}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    // For Escape in the field, handled in eventFilter.
    d->navigation->jumpField()->installEventFilter(this);
    // The bar first, then the days, in the order they stand; a new window's focus still
    // lands on the days, through the widget's focus proxy.
    setTabOrder(d->navigation->todayButton(), d->grid);

    // Assigned directly, so construction emits no selection signal; refresh needs a valid day
    // here.
    d->selected = Clamped(d->Today(), d->minimum, d->maximum);
    refresh();
}

// Defined here because Private is complete only in this file, and unique_ptr needs the complete
// type to delete it.
ChineseCalendarWidget::~ChineseCalendarWidget() = default;

QDate ChineseCalendarWidget::selectedDate() const { return d->selected; }
QDate ChineseCalendarWidget::minimumDate() const { return d->minimum; }
QDate ChineseCalendarWidget::maximumDate() const { return d->maximum; }
// A minimum after the current maximum takes the maximum along: with a range ending on 2026-12-31,
// a minimum of 2027-03-01 makes both ends 2027-03-01. setMaximumDate does the same the other way.
// An invalid date is turned away in setDateRange.
void ChineseCalendarWidget::setMinimumDate(QDate date) { setDateRange(date, std::max(date, d->maximum)); }
void ChineseCalendarWidget::setMaximumDate(QDate date) { setDateRange(std::min(date, d->minimum), date); }

void ChineseCalendarWidget::setDateRange(QDate minimum, QDate maximum) {
    // An invalid or reversed range leaves the old one in force.
    if (!minimum.isValid() || !maximum.isValid() || maximum < minimum) return;
    d->minimum = Clamped(minimum, FirstCoveredDate(), LastCoveredDate());
    // Clamped from the new minimum on, so a range wholly after the covered dates shrinks to the
    // last covered day and never turns round.
    d->maximum = Clamped(maximum, d->minimum, LastCoveredDate());
    d->navigation->setYearRange(AstronomicalYear(d->minimum.year()), AstronomicalYear(d->maximum.year()));
    const QDate inside = Clamped(d->selected, d->minimum, d->maximum);
    // setSelectedDate returns early for an unchanged day, so the new range then needs a refresh of
    // its own.
    if (inside != d->selected) setSelectedDate(inside);
    else refresh();
}

// Taken from the day as written in the current reckoning, so it can differ from the selected
// QDate's own year; monthShown works likewise.
int ChineseCalendarWidget::yearShown() const { return QtYear(d->Written(d->selected).year); }
int ChineseCalendarWidget::monthShown() const { return d->Written(d->selected).month; }

bool ChineseCalendarWidget::julianBeforeReform() const
{
    return d->view.reckoning == Calendar::Historical;
}
void ChineseCalendarWidget::setJulianBeforeReform(bool on) {
    // Works on a copy, since changeView compares the new view with the stored one to see whether
    // there is anything to do.
    CalendarView view = d->view;
    view.reckoning = on ? Calendar::Historical : Calendar::Gregorian;
    changeView(view);
}

// Every change of the view goes here: the grid is drawn again, a panel that follows
// is told, and the page is reported when the reckoning moves it.
void ChineseCalendarWidget::changeView(const CalendarView& view)
{
    if (view == d->view) return;
    // Written with the old reckoning, so it must be read before the view is replaced. The selected
    // day itself stays: the QDate 1582-10-10 is 30 September in the Julian count, so switching
    // moves the page from October to September and emits currentPageChanged without
    // selectedDateChanged.
    const month_model::CivilDate before = d->Written(d->selected);
    d->view = view;
    refresh();
    emit viewChanged(d->view);
    const month_model::CivilDate after = d->Written(d->selected);
    if (before.year != after.year || before.month != after.month) emit currentPageChanged(yearShown(), monthShown());
}

Qt::DayOfWeek ChineseCalendarWidget::firstDayOfWeek() const { return d->firstDayOfWeek; }
void ChineseCalendarWidget::setFirstDayOfWeek(Qt::DayOfWeek day) {
    // Any day other than Monday counts as Sunday. The week start is not part of the view, so no
    // viewChanged follows.
    const Qt::DayOfWeek start = day == Qt::Monday ? Qt::Monday : Qt::Sunday;
    if (start == d->firstDayOfWeek) return;
    d->firstDayOfWeek = start;
    refresh();
}

bool ChineseCalendarWidget::weekNumbersShown() const { return d->grid->weekNumbersShown(); }
void ChineseCalendarWidget::setWeekNumbersShown(bool shown) { d->grid->setWeekNumbersShown(shown); }
// Asks whether the bar itself was hidden, so the answer is right even before the window is shown.
bool ChineseCalendarWidget::isNavigationBarVisible() const { return !d->navigation->isHidden(); }
void ChineseCalendarWidget::setNavigationBarVisible(bool visible) { d->navigation->setVisible(visible); }

QDate ChineseCalendarWidget::today() const { return d->Today(); }
// Moves the day that counts as today; the selection stays where it is.
void ChineseCalendarWidget::setToday(QDate date) {
    CalendarView view = d->view;
    view.today = date;
    changeView(view);
}

// Set again with the same schedule, the view is drawn and told again: the schedule's
// notices may have changed (a user's file added to them).
void ChineseCalendarWidget::setHolidaySchedule(const holidays::HolidaySchedule* schedule) {
    // changeView would find no difference and return, so the redraw and the signal are made here.
    // The schedule is held by pointer and not owned: it must live as long as it is set.
    if (schedule == d->view.schedule) {
        refresh();
        emit viewChanged(d->view);
        return;
    }
    CalendarView view = d->view;
    view.schedule = schedule;
    changeView(view);
}
const holidays::HolidaySchedule* ChineseCalendarWidget::holidaySchedule() const
{
    return d->view.schedule;
}

// The reference follows later changes; a caller that wants to compare views must copy it.
const CalendarView& ChineseCalendarWidget::view() const
{
    return d->view;
}
QAction* ChineseCalendarWidget::jumpAction() const
{
    return d->jumpCommand;
}
QAction* ChineseCalendarWidget::todayAction() const
{
    return d->todayCommand;
}

// The marker runs once for each cell on every refresh, so it should be quick. An empty function
// removes the marks.
void ChineseCalendarWidget::setDayMarker(std::function<bool(QDate)> marker)
{
    d->dayMarker = std::move(marker);
    refreshDayMarks();
}

void ChineseCalendarWidget::refreshDayMarks()
{
    std::bitset<month_model::kCells> marked;
    const month_model::Month& month = d->grid->month();
    // Without a marker the loop does not run and an all-clear set goes to the grid, which wipes
    // old marks. Bits are matched to cells by index, so they hold only for the month now in the
    // grid. bitset::set throws past its size, so a month may not have more than kCells cells.
    for (std::size_t cell = 0; d->dayMarker && cell < month.cells.size(); ++cell)
        marked.set(cell, d->dayMarker(FromDayNumber(month.cells[cell].dayNumber)));
    d->grid->setMarkedCells(marked);
}

QSize ChineseCalendarWidget::minimumSizeHint() const {
    // The bar's minimum already counts the jump field as moved under the buttons, so the field
    // does not widen the calendar.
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
    // Nothing is emitted for the day already selected, which also ends the loop when two widgets
    // set each other's date.
    if (date == d->selected) return;
    // Compared as written, because the page follows the reckoning. From 2026-02-28 to 2026-03-01
    // both signals go out, the date first; within one month only the date's does.
    const month_model::CivilDate from = d->Written(d->selected), to = d->Written(date);
    d->selected = date;
    refresh();
    emit selectedDateChanged(date);
    if (from.year != to.year || from.month != to.month) emit currentPageChanged(QtYear(to.year), to.month);
}

// Selects day `day` of a month as shown (astronomical year), or the month's last day
// when it is shorter; a day of the 1582 gap gives the 15th.
void ChineseCalendarWidget::selectWritten(int year, int month, int day) {
    if (month < 1 || month > 12) return;
    const Calendar shown = d->Shown();
    // 31 asked of February 2026 gives 28. The original day is not remembered: stepping on from
    // there gives 28 March.
    month_model::CivilDate written{year, month, std::clamp(day, 1, lunar::civil::LastDayOfMonth(shown, year, month))};
    if (shown == Calendar::Historical && lunar::civil::IsReformGap(written)) written = lunar::civil::kFirstGregorianDate;
    // setSelectedDate clamps once more, so a month outside the range lands on the range's nearest
    // end.
    setSelectedDate(FromDayNumber(lunar::civil::DaysFromDate(shown, written)));
}

// The same day `months` months on, counted in the months as shown.
void ChineseCalendarWidget::stepMonths(int months) {
    const month_model::CivilDate written = d->Written(d->selected);
    // Counts months from January of astronomical year 0. November 2026 plus 3 is 2026 * 12 + 10 +
    // 3 = 24325, which divides into year 2027 and remainder 1, February.
    const long long index = static_cast<long long>(written.year) * 12 + (written.month - 1) + months;
    // Division in C++ rounds towards zero, but years before 0 need rounding down. January of year
    // 0 less one month is index -1: the year becomes -1 and the month -1 + 12 + 1 = 12.
    const long long year = index >= 0 ? index / 12 : -((-index + 11) / 12);
    selectWritten(static_cast<int>(year), static_cast<int>(index - year * 12) + 1, written.day);
}

void ChineseCalendarWidget::setCurrentPage(int year, int month) {
    // Qt's years go from -1 to 1, so 0 names no page. A month outside 1..12 is turned away in
    // selectWritten.
    if (year == 0) return;
    selectWritten(AstronomicalYear(year), month, d->Written(d->selected).day);
}

// When today is outside the range, the nearest end is selected.
void ChineseCalendarWidget::showToday() { setSelectedDate(d->Today()); }

void ChineseCalendarWidget::openJumpField(const QString& typed)
{
    QLineEdit* field = d->navigation->jumpField();
    // With the bar hidden there is no field to type in, so the focus stays where it is.
    if (d->navigation->isHidden()) return;
    field->setFocus(Qt::ShortcutFocusReason);
    if (typed.isEmpty()) {
        // Text left from an earlier try is selected, so that typing replaces it.
        field->selectAll();
        return;
    }
    // setText leaves the cursor at the end, so the next key continues the text. It does not emit
    // textEdited, hence the message is cleared by hand.
    field->setText(typed);
    d->navigation->showJumpMessage({});
}
void ChineseCalendarWidget::showNextMonth() { stepMonths(1); }
void ChineseCalendarWidget::showPreviousMonth() { stepMonths(-1); }
void ChineseCalendarWidget::showNextYear() { stepMonths(12); }
void ChineseCalendarWidget::showPreviousYear() { stepMonths(-12); }

// Day and week steps count real days and so pass over the days missing in October 1582, while
// month and year steps go by the written date. At the end of the range a further step clamps to
// the same day and changes nothing.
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
    case CalendarStep::MonthStart: selectWritten(d->Written(date).year, d->Written(date).month, 1); break;
    // 31 is cut to the month's real length in selectWritten.
    case CalendarStep::MonthEnd: selectWritten(d->Written(date).year, d->Written(date).month, 31); break;
    case CalendarStep::Today: showToday(); break;
    }
}

// A date the field cannot read, or one outside the range, is named at the field and
// nothing moves; the text stays for the user to mend.
void ChineseCalendarWidget::jumpTo(const QString& text) {
    const date_query::Answer answer = date_query::ReadDateQuery(text.toStdString(), d->Shown());
    if (!answer.ok) {
        d->navigation->showJumpMessage(QString::fromStdString(answer.message));
        return;
    }
    const QDate date = ToQDate(answer.date);
    // Checked here because setSelectedDate would quietly move to the end of the range instead of
    // telling the user.
    if (date < d->minimum || date > d->maximum) {
        d->navigation->showJumpMessage(QString::fromUtf8("超出可选范围"));
        return;
    }
    d->navigation->showJumpMessage({});
    d->navigation->jumpField()->clear();  // the placeholder, with its hint, comes back
    setSelectedDate(date);
    // Back to the days even when the date was already selected, so the arrow keys work at once
    // after a jump.
    d->grid->setFocus(Qt::OtherFocusReason);
}

// Escape leaves the field and keeps its text. Returning true stops the key here, so a dialog
// around the calendar does not close on it.
bool ChineseCalendarWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->navigation->jumpField() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        d->navigation->showJumpMessage({});
        d->grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Rebuilds everything shown from the stored state and emits none of this widget's signals, so
// callers store first, refresh, then emit.
void ChineseCalendarWidget::refresh() {
    month_model::MonthRequest request;
    const month_model::CivilDate selected = d->Written(d->selected);
    request.calendar = d->Shown();
    request.year = selected.year;
    request.month = selected.month;
    request.selectedDay = selected.day;
    request.weekStart = d->firstDayOfWeek == Qt::Monday ? month_model::WeekStart::Monday : month_model::WeekStart::Sunday;
    // Written in the same reckoning as the selected day and the page, so the dates in one request
    // can be compared.
    request.today = d->Written(d->Today());
    request.schedule = d->view.schedule;
    request.festivals = festivals::FestivalSet::SinceFirstKept;
    month_model::Month month = month_model::BuildMonth(request);
    // Takes civil dates with the reckoning as a separate argument, unlike the request above, whose
    // dates are already written in it.
    const QString spoken = Q(day_details::AccessibleDescription(
        day_details::BuildDayDetails(ToCivil(d->selected), ToCivil(d->Today()), d->view.schedule, d->Shown())));
    d->grid->setMonth(std::move(month));
    // After setMonth, since the marks are worked out from the month the grid holds.
    refreshDayMarks();
    // Sets the boxes silently; otherwise this would come back as a page request in the middle of a
    // refresh.
    d->navigation->showPage(selected.year, selected.month);
    d->grid->setAccessibleName(spoken);
    // The name stays short; the description adds the term's moment and the day's 宜 and 忌.
    d->grid->setAccessibleDescription(
        Q(day_details::SpokenWithAlmanac(spoken.toStdString(), DayNumber(d->selected), d->Shown())));
    // The same words on the widget itself, for a reader that lands on it rather than on the grid.
    setAccessibleDescription(d->grid->accessibleDescription());
    // The focus stays on the grid while the day changes, so the changed name is what tells a
    // screen reader of the new day. The event is built only when assistive software is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(d->grid, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace chncalendar::widgets
