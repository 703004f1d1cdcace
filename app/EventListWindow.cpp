// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "EventListWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "EventDialog.h"
#include "PersonalDates.h"
#include "calendar/qt/CalendarDates.h"
#include "lunar/Names.h"

namespace chncalendar::app {

using namespace calendar::personal_dates;
namespace calendar_dates = widgets::calendar_dates;

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// 2027年5月10日
QString DateText(qint64 dayNumber)
{
    const lunar::civil::Date date = calendar_dates::ToCivil(calendar_dates::FromDayNumber(dayNumber));
    return QString::fromStdString(lunar::YearText(date.year) + lunar::MonthDayText(date.month, date.day));
}

// The event's id sits under this role in the Name column. Rows are sorted and hidden, so a row
// number cannot stand for an event.
constexpr int kIdRole = Qt::UserRole;

}  // namespace

// `days` is the next day minus today and so not negative: 0 gives 今天, 1 gives 明天, 3 gives 还有3天.
QString CountdownText(qint64 days)
{
    if (days == 0) return QStringLiteral("今天");
    if (days == 1) return QStringLiteral("明天");
    return QStringLiteral("还有%1天").arg(days);
}

bool ConfirmRemoval(QWidget* parent, const QString& name)
{
    QMessageBox ask(QMessageBox::Question, QStringLiteral("删除纪念日"), QStringLiteral("删除“%1”？").arg(name),
                    QMessageBox::Yes | QMessageBox::No, parent);
    ask.button(QMessageBox::Yes)->setText(QStringLiteral("删除"));
    ask.button(QMessageBox::No)->setText(QStringLiteral("保留"));
    // Enter pressed without thinking keeps the event; the function returns true for 删除 alone.
    ask.setDefaultButton(QMessageBox::No);
    return ask.exec() == QMessageBox::Yes;
}

// Builds the widgets, connects them and fills the list last, since refresh() uses the list, the
// message, the search field and the buttons. From then on the store's changed() signal drives the
// list: adding, editing and deleting do not touch its rows themselves.
EventListWindow::EventListWindow(PersonalDates& dates, QWidget* parent) : QDialog(parent), dates_(dates)
{
    setWindowTitle(QStringLiteral("纪念日"));
    today_ = QDate::currentDate();
    searchEdit = new QLineEdit(this);
    searchEdit->setPlaceholderText(QStringLiteral("名称、类别或日期"));
    searchEdit->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(QStringLiteral("搜索(&F)："), this);
    searchLabel->setBuddy(searchEdit);
    list = new QTreeWidget(this);
    list->setColumnCount(ColumnCount);
    list->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("类别"), QStringLiteral("日期"),
                           QStringLiteral("下一次"), QStringLiteral("还有"), QStringLiteral("岁数/周年")});
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    list->setAccessibleName(QStringLiteral("纪念日列表"));
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    addButton = new QPushButton(QStringLiteral("添加(&A)…"), this);
    editButton = new QPushButton(QStringLiteral("编辑(&E)…"), this);
    removeButton = new QPushButton(QStringLiteral("删除(&D)"), this);
    auto* closeButton = new QPushButton(QStringLiteral("关闭"), this);
    message = new QLabel(this);
    message->setWordWrap(true);
    message->hide();

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(searchEdit, 1);
    auto* buttonRow = new QHBoxLayout;
    for (QPushButton* button : {addButton, editButton, removeButton}) buttonRow->addWidget(button);
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(list, 1);
    layout->addWidget(message);
    layout->addLayout(buttonRow);
    setMinimumSize(560, 320);
    resize(760, 440);

    connect(searchEdit, &QLineEdit::textChanged, this, &EventListWindow::applySearch);
    // Activating a row, by Enter or the mouse as the platform has it, edits it. Delete has no such
    // signal and goes through eventFilter().
    connect(list, &QTreeWidget::itemActivated, this, &EventListWindow::editSelected);
    connect(list, &QTreeWidget::currentItemChanged, this, &EventListWindow::updateButtons);
    connect(addButton, &QPushButton::clicked, this, &EventListWindow::addEvent);
    connect(editButton, &QPushButton::clicked, this, &EventListWindow::editSelected);
    // The lambda drops the bool that clicked carries, which would otherwise be passed on as
    // `confirmed`.
    connect(removeButton, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(closeButton, &QPushButton::clicked, this, &EventListWindow::close);
    connect(&dates_, &PersonalDates::changed, this, &EventListWindow::refresh);
    list->installEventFilter(this);
    searchEdit->installEventFilter(this);
    refresh();
}

void EventListWindow::setToday(QDate today)
{
    today_ = today;
    refresh();
}

// A current row hidden by the search counts as no selection, so a button can't act on an event the
// user does not see.
qint64 EventListWindow::selectedId() const
{
    const QTreeWidgetItem* item = list->currentItem();
    return item && !item->isHidden() ? item->data(Name, kIdRole).toLongLong() : 0;
}

// Rows by their next day; the selection stays on its event.
void EventListWindow::refresh()
{
    // Read before clear(), which deletes the items and the selection with them.
    const qint64 selected = selectedId();
    list->clear();
    const std::vector<PersonalEvent>& events = dates_.events();
    const qint64 today = calendar_dates::DayNumber(today_);
    std::vector<std::pair<qint64, QTreeWidgetItem*>> rows;
    for (const PersonalEvent& event : events) {
        const std::optional<Occurrence> next = NextEventOccurrence(event, today);
        // Made without a parent and sorted first; addTopLevelItem() below hands the item to the
        // list, which then owns it.
        auto* item = new QTreeWidgetItem;
        item->setText(Name, Q(event.name));
        item->setText(Kind, Q(std::string(KindName(event.kind))));
        item->setText(Rule, Q(RuleText(event.rule)));
        item->setText(Next, next ? DateText(next->day) : QStringLiteral("—"));
        item->setText(Countdown, next ? CountdownText(next->day - today) : QString());
        item->setText(Count, next ? Q(CountText(event, next->year)) : QString());
        item->setData(Name, kIdRole, QVariant::fromValue<qint64>(event.id));
        // The whole text stays readable in the tooltip when a column is too narrow for it.
        for (int column = 0; column < ColumnCount; ++column) item->setToolTip(column, item->text(column));
        // An event with no day left sorts by the largest number and so ends up last, where its
        // next day reads —.
        rows.emplace_back(next ? next->day : std::numeric_limits<qint64>::max(), item);
    }
    // Stable, so events that fall on the same day keep the order the store gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [day, item] : rows) {
        list->addTopLevelItem(item);
        if (item->data(Name, kIdRole).toLongLong() == selected) list->setCurrentItem(item);
    }
    const QString error = dates_.loadError();
    // A load error comes before the hint for an empty list. Rows may be shown along with it,
    // because PersonalDates keeps the events it read last when a read fails.
    message->setText(!error.isEmpty() ? error
                         : rows.empty() ? QStringLiteral("还没有纪念日。按“添加”记下生日、纪念日或忌日。")
                                        : QString());
    message->setVisible(!message->text().isEmpty());
    // The new items start out visible, so the search is applied again; this also picks a row if
    // the selected event is gone, and updates the buttons.
    applySearch();
}

// Rows whose name, kind, date or next day hold the search text.
void EventListWindow::applySearch()
{
    const QString needle = searchEdit->text().trimmed();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        bool found = needle.isEmpty();
        // Countdown is left out, so typing 还有 does not match rows by that column.
        for (const Column column : {Name, Kind, Rule, Next, Count})
            found = found || item->text(column).contains(needle, Qt::CaseInsensitive);
        item->setHidden(!found);
    }
    // Moves the selection to the first visible row when its own is gone or hidden. With no row
    // visible it stays where it is, and selectedId() gives 0.
    if (!list->currentItem() || list->currentItem()->isHidden()) {
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            if (!list->topLevelItem(row)->isHidden()) {
                list->setCurrentItem(list->topLevelItem(row));
                break;
            }
        }
    }
    updateButtons();
}

// Called after a search as well as on a change of row: hiding the current row changes selectedId()
// without any currentItemChanged signal.
void EventListWindow::updateButtons()
{
    editButton->setEnabled(selectedId() != 0);
    removeButton->setEnabled(selectedId() != 0);
}

// The new event is offered on today_. Nothing is done with the dialog's result, since a save has
// already refreshed the list through changed().
void EventListWindow::addEvent()
{
    EventDialog dialog(dates_, today_, this);
    dialog.exec();
}

// Returns quietly when nothing is selected, as Enter or a double click may arrive without a usable
// row. The dialog copies the event before exec() starts handling timers, whose reload may replace
// the vector that find() points into.
void EventListWindow::editSelected()
{
    const PersonalEvent* event = dates_.find(selectedId());
    if (event == nullptr) return;
    EventDialog dialog(dates_, *event, this);
    dialog.exec();
}

void EventListWindow::removeSelected(bool confirmed)
{
    const PersonalEvent* event = dates_.find(selectedId());
    if (event == nullptr) return;
    if (!confirmed && !ConfirmRemoval(this, Q(event->name))) return;
    QString error;
    if (!dates_.remove(event->id, error)) {
        // Set after remove() has returned: it emits changed() even when refused, and the refresh()
        // that follows rewrites this label, which would wipe out an earlier text.
        message->setText(error);
        message->show();
    }
}

// Enter edits and Delete deletes in the list; Down from the search goes to the list.
bool EventListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == list && key == Qt::Key_Delete) {
            removeSelected();
            return true;
        }
        if (watched == searchEdit && key == Qt::Key_Down) {
            // True stops the key here. The list already has a current row, chosen by
            // applySearch(), so the arrow keys and Enter work at once.
            list->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace chncalendar::app
