// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "EventDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "PersonalDates.h"
#include "calendar/DayFacts.h"
#include "calendar/RuleWords.h"
#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/CalendarDates.h"
#include "lunar/LunarDate.h"
#include "lunar/Names.h"

namespace chncalendar::app {

namespace day_facts = calendar::day_facts;
namespace calendar_dates = widgets::calendar_dates;
namespace calendar_colors = widgets::calendar_colors;

using namespace calendar::personal_dates;

namespace {

// The caption 接下来五次 in build() spells this number out in words, so the two have to change
// together.
constexpr int kPreviewCount = 5;
// A choice's position in skipBox is its index here: showRule() looks the rule's skip up to get the
// index and ruleOfFields() reads it back. Reordering means reordering the texts in build() too,
// and a fourth entry would also need the clamp to 0..2 in ruleOfFields() widened.
constexpr Skip kSkipOrder[] = {Skip::Backward, Skip::Forward, Skip::Omit};  // as skipBox lists them

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The most days a Gregorian month has (February: in a leap year).
int LongestGregorianMonth(int month)
{
    // 2000 is a leap year, so February gives 29 and 2月29日 can be chosen although many years lack
    // it.
    return lunar::civil::MonthLength(2000, month);
}

// A day outside the lunar tables (facts.covered false) leaves the rule at its default values
// instead of taking month and day from facts that hold nothing.
YearlyRule LunarRuleOf(QDate day)
{
    YearlyRule rule;
    const day_facts::DayFacts facts = day_facts::FactsOfDay(calendar_dates::DayNumber(day), day_facts::kLunarDateOnly);
    if (facts.covered) {
        rule.month = facts.lunarMonth;
        rule.leap = facts.leap;
        rule.day = facts.lunarDay;
    }
    return rule;
}

YearlyRule GregorianRuleOf(QDate day)
{
    YearlyRule rule;
    rule.calendar = RuleCalendar::Gregorian;
    rule.month = day.month();
    rule.day = day.day();
    return rule;
}

// The rule's year of a day: its lunar year for a lunar rule.
int RuleYearOfDay(RuleCalendar calendar, QDate day)
{
    // For a lunar rule 2027-01-20 still belongs to lunar year 2026, as the new year falls in
    // February. A day with no known rule year falls back to its Gregorian year.
    return RuleYearOf(calendar, calendar_dates::DayNumber(day)).value_or(day.year());
}

// A text colour that reads on the dialog: faults in red.
void UseFaultColour(QLabel* label)
{
    QPalette palette = label->palette();
    const QColor ground = palette.color(QPalette::Window);
    // The red is picked for the window colour behind it: a white window has luminance 1, well over
    // 0.18, and starts from the deep red, a near-black one from the pale red. WithContrast() then
    // gets the body text ratio to hold the result to.
    const bool dark = calendar_colors::RelativeLuminance(ground) < 0.18;
    palette.setColor(QPalette::WindowText,
                     calendar_colors::WithContrast(dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xc6, 0x28, 0x28), ground,
                                                   calendar_colors::kBodyTextRatio));
    label->setPalette(palette);
}

// A field with its fault under it, in one cell of the form: a hidden fault takes no room.
QVBoxLayout* WithFault(QLayoutItem* field, QLabel* fault)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addItem(field);
    column->addWidget(fault);
    return column;
}

// The label starts hidden and is shown through ShowText(). Plain text keeps a file path or a typed
// character such as < from being taken as markup.
QLabel* NewFaultLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    UseFaultColour(label);
    label->hide();
    return label;
}

// An empty text hides the label, so ShowText(label, {}) is how a fault is cleared and its room in
// the form given back.
void ShowText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// 2027年5月10日 周一
QString DayText(qint64 dayNumber)
{
    const QDate date = calendar_dates::FromDayNumber(dayNumber);
    const lunar::civil::Date civil = calendar_dates::ToCivil(date);
    // The locale is fixed to Chinese, so the weekday reads 周一 whatever language the system uses.
    return QStringLiteral("%1 %2")
        .arg(Q(lunar::YearText(civil.year) + lunar::MonthDayText(civil.month, civil.day)))
        .arg(QLocale(QLocale::Chinese, QLocale::China).dayName(date.dayOfWeek(), QLocale::ShortFormat));
}

}  // namespace

// Both calendars' rules are taken from the same day before build(), so switching calendar offers
// the same day in the other one. The dialog opens on the lunar rule. showRule() holds signals back
// while it fills the boxes, hence the refresh() at the end, which brings the explanation and the
// preview up to date.
EventDialog::EventDialog(PersonalDates& dates, QDate day, QWidget* parent) : QDialog(parent), dates_(dates)
{
    lunarRule_ = LunarRuleOf(day);
    gregorianRule_ = GregorianRuleOf(day);
    build();
    setWindowTitle(QStringLiteral("添加纪念日"));
    yearSpin->setValue(RuleYearOfDay(RuleCalendar::Lunar, day));
    showRule(lunarRule_);
    refresh();
}

// The event's own rule is kept as it is for its calendar. The other calendar has nothing stored,
// so its rule is derived from the event's next day, or from today when no next day is left.
// `event` is copied into event_, so the dialog does not depend on the caller's object once it is
// built.
EventDialog::EventDialog(PersonalDates& dates, const PersonalEvent& event, QWidget* parent)
    : QDialog(parent), dates_(dates), event_(event)
{
    const std::optional<Occurrence> next = NextEventOccurrence(event, calendar_dates::DayNumber(QDate::currentDate()));
    const QDate nextDay = next ? calendar_dates::FromDayNumber(next->day) : QDate::currentDate();
    lunarRule_ = event.rule.calendar == RuleCalendar::Lunar ? event.rule : LunarRuleOf(nextDay);
    gregorianRule_ = event.rule.calendar == RuleCalendar::Gregorian ? event.rule : GregorianRuleOf(nextDay);
    build();
    setWindowTitle(QStringLiteral("编辑纪念日"));
    nameEdit->setText(Q(event.name));
    kindBox->setCurrentIndex(static_cast<int>(event.kind));
    yearBox->setChecked(event.firstYear.has_value());
    // With no first year stored the spin box still gets a likely one, the rule year of the next
    // day, though it counts for nothing until yearBox is ticked.
    yearSpin->setValue(event.firstYear.value_or(RuleYearOfDay(event.rule.calendar, nextDay)));
    remindBox->setChecked(event.remindDaysBefore.has_value());
    remindSpin->setValue(event.remindDaysBefore.value_or(PersonalEvent::kDefaultRemindDaysBefore));
    showRule(event.rule);
    refresh();
}

// Creates the fields, lays them out and connects them last. The connections lead to refresh(),
// which reads nearly all of the fields, so a widget added here must exist before its signal is
// connected. Values are filled in by the constructors afterwards.
void EventDialog::build()
{
    today_ = QDate::currentDate();
    nameEdit = new QLineEdit(this);
    nameEdit->setMaxLength(static_cast<int>(kMaxNameCharacters));
    nameEdit->setPlaceholderText(QStringLiteral("例如：妈妈生日"));
    nameError = NewFaultLabel(this);
    kindBox = new QComboBox(this);
    // The index in this box is cast to EventKind and back, and also picks the year label in
    // refresh(), so the order here must follow the enum's values.
    for (const EventKind kind : {EventKind::Birthday, EventKind::Anniversary, EventKind::Memorial, EventKind::Other})
        kindBox->addItem(Q(std::string(KindName(kind))));

    lunarButton = new QRadioButton(QStringLiteral("农历(&L)"), this);
    gregorianButton = new QRadioButton(QStringLiteral("公历(&G)"), this);
    auto* calendarGroup = new QButtonGroup(this);
    calendarGroup->addButton(lunarButton);
    calendarGroup->addButton(gregorianButton);
    // Matches the initial value of shown_, and is set before toggled is connected, so it does not
    // start a calendar switch.
    lunarButton->setChecked(true);
    monthBox = new QComboBox(this);
    monthBox->setAccessibleName(QStringLiteral("月"));
    leapBox = new QCheckBox(QStringLiteral("闰月(&P)"), this);
    dayBox = new QComboBox(this);
    dayBox->setAccessibleName(QStringLiteral("日"));
    auto* dateRow = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{lunarButton, gregorianButton, monthBox, leapBox, dayBox})
        dateRow->addWidget(widget);
    dateRow->addStretch(1);

    skipBox = new QComboBox(this);
    skipBox->addItems({QStringLiteral("往前挪（本月或月末）"), QStringLiteral("往后挪（下个月或下月初一）"),
                       QStringLiteral("那一年不过")});
    explanation = new QLabel(this);
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::PlainText);

    yearBox = new QCheckBox(QStringLiteral("知道年份"), this);
    yearSpin = new QSpinBox(this);
    yearSpin->setRange(kFirstRuleYear, kLastRuleYear);
    yearSpin->setSuffix(QStringLiteral("年"));
    yearSpin->setAccessibleName(QStringLiteral("年份"));
    yearError = NewFaultLabel(this);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(yearBox);
    yearRow->addWidget(yearSpin);
    yearRow->addStretch(1);

    remindBox = new QCheckBox(QStringLiteral("提醒"), this);
    remindBox->setChecked(true);
    remindSpin = new QSpinBox(this);
    remindSpin->setRange(0, kMaxRemindDaysBefore);
    remindSpin->setValue(PersonalEvent::kDefaultRemindDaysBefore);
    remindSpin->setPrefix(QStringLiteral("提前 "));
    remindSpin->setSuffix(QStringLiteral(" 天"));
    // Qt shows this text in place of the number at the minimum, 0, without prefix or suffix: 当天
    // rather than 提前 0 天.
    remindSpin->setSpecialValueText(QStringLiteral("当天"));
    remindSpin->setAccessibleName(QStringLiteral("提前几天提醒"));
    auto* remindRow = new QHBoxLayout;
    remindRow->addWidget(remindBox);
    remindRow->addWidget(remindSpin);
    remindRow->addStretch(1);

    preview = new QLabel(this);
    preview->setTextFormat(Qt::PlainText);
    preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveError = NewFaultLabel(this);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* nameLabel = new QLabel(QStringLiteral("名称(&N)："), this);
    nameLabel->setBuddy(nameEdit);
    form->addRow(nameLabel, WithFault(new QWidgetItem(nameEdit), nameError));
    auto* kindLabel = new QLabel(QStringLiteral("类别(&K)："), this);
    kindLabel->setBuddy(kindBox);
    form->addRow(kindLabel, kindBox);
    auto* dateLabel = new QLabel(QStringLiteral("日期(&D)："), this);
    dateLabel->setBuddy(monthBox);
    form->addRow(dateLabel, dateRow);
    skipLabel = new QLabel(QStringLiteral("没有这天时(&S)："), this);
    skipLabel->setBuddy(skipBox);
    form->addRow(skipLabel, skipBox);
    // Name, kind and date are rows 0 to 2, so this is 3 and the explanation added next is 4.
    // refresh() hides and shows skipRow_ and skipRow_ + 1, so no row may come between the two.
    skipRow_ = form->rowCount() - 1;
    form->addRow(QString(), explanation);
    form_ = form;
    yearLabel = new QLabel(this);
    yearLabel->setBuddy(yearBox);
    form->addRow(yearLabel, WithFault(yearRow, yearError));
    auto* remindLabel = new QLabel(QStringLiteral("提醒(&R)："), this);
    remindLabel->setBuddy(remindBox);
    form->addRow(remindLabel, remindRow);
    auto* previewTitle = new QLabel(QStringLiteral("接下来五次："), this);
    form->addRow(previewTitle, preview);

    buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("保存"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // The Save button reaches the overridden accept(), which may refuse and leave the dialog open;
    // Cancel closes without touching the store.
    connect(buttons, &QDialogButtonBox::accepted, this, &EventDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EventDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(saveError);
    layout->addWidget(buttons);

    fillMonthsAndDays(RuleCalendar::Lunar);
    // Listening to one button is enough: the two are exclusive, so picking 公历 unticks 农历 and
    // arrives here as false.
    connect(lunarButton, &QRadioButton::toggled, this,
            [this](bool lunar) { switchCalendar(lunar ? RuleCalendar::Lunar : RuleCalendar::Gregorian); });
    for (QComboBox* box : {kindBox, monthBox, dayBox, skipBox})
        connect(box, &QComboBox::currentIndexChanged, this, &EventDialog::refresh);
    for (QCheckBox* box : {leapBox, yearBox, remindBox}) connect(box, &QCheckBox::toggled, this, &EventDialog::refresh);
    for (QSpinBox* spin : {yearSpin, remindSpin}) connect(spin, &QSpinBox::valueChanged, this, &EventDialog::refresh);
    // textEdited fires for typing and not for setText(), so the name's fault goes away as soon as
    // the user starts to correct it.
    connect(nameEdit, &QLineEdit::textEdited, this, [this] { ShowText(nameError, {}); });
}

// Moves the start of the preview only; the rules offered for the two calendars stay as the
// constructor derived them.
void EventDialog::setToday(QDate today)
{
    today_ = today;
    refresh();
}

// The months and days of a calendar: 正月 .. 腊月 and 初一 .. 三十, or 1月 .. 12月 and as
// many days as the month can have.
void EventDialog::fillMonthsAndDays(RuleCalendar calendar)
{
    filling_ = true;
    // The chosen position survives the refill, so the fifth month stays the fifth. On the first
    // call the box is empty and the index is -1, which becomes 0 below.
    const int month = monthBox->currentIndex();
    monthBox->clear();
    for (int m = 1; m <= 12; ++m)
        monthBox->addItem(calendar == RuleCalendar::Lunar ? Q(std::string(lunar::LunarMonthFullText(m, false)))
                                                          : QStringLiteral("%1月").arg(m));
    monthBox->setCurrentIndex(std::max(month, 0));
    leapBox->setVisible(calendar == RuleCalendar::Lunar);
    filling_ = false;
}

// Puts a rule into the fields with filling_ set, so that the half-filled boxes do not set off
// refresh(). The caller refreshes afterwards where needed. The day list is built here because its
// length depends on the month as well as the calendar.
void EventDialog::showRule(const YearlyRule& rule)
{
    filling_ = true;
    // Set before the buttons change: their toggled signal calls switchCalendar(), which returns at
    // once when the calendar is already the one shown. Otherwise it would store half-filled fields
    // as the user's rule.
    shown_ = rule.calendar;
    lunarButton->setChecked(rule.calendar == RuleCalendar::Lunar);
    gregorianButton->setChecked(rule.calendar == RuleCalendar::Gregorian);
    fillMonthsAndDays(rule.calendar);
    // fillMonthsAndDays() clears the flag when it ends, so it has to be raised again for the rest.
    filling_ = true;
    monthBox->setCurrentIndex(rule.month - 1);
    leapBox->setChecked(rule.leap);
    dayBox->clear();
    // A lunar month is offered with 30 days whether or not it has them in a given year; what
    // happens in a year without 三十 is the skip choice's business.
    const int days = rule.calendar == RuleCalendar::Lunar ? 30 : LongestGregorianMonth(rule.month);
    for (int d = 1; d <= days; ++d)
        dayBox->addItem(rule.calendar == RuleCalendar::Lunar ? Q(std::string(lunar::LunarDayText(d)))
                                                             : QStringLiteral("%1日").arg(d));
    // A day the month cannot have becomes its last: 31 with February chosen gives min(31, 29) - 1
    // = 28, the entry 29日.
    dayBox->setCurrentIndex(std::min(rule.day, days) - 1);
    skipBox->setCurrentIndex(
        static_cast<int>(std::find(std::begin(kSkipOrder), std::end(kSkipOrder), rule.skip) - std::begin(kSkipOrder)));
    filling_ = false;
}

// Stores the fields under the calendar being left, then shows the rule remembered for the new one.
// shown_ and the boxes still describe the old calendar until showRule() runs, so ruleOfFields()
// must be read before it.
void EventDialog::switchCalendar(RuleCalendar calendar)
{
    if (calendar == shown_) return;
    (shown_ == RuleCalendar::Lunar ? lunarRule_ : gregorianRule_) = ruleOfFields();
    YearlyRule rule = calendar == RuleCalendar::Lunar ? lunarRule_ : gregorianRule_;
    // The skip choice is shared by both calendars: the one on screen is carried over instead of
    // the one remembered with the rule.
    rule.skip = ruleOfFields().skip;
    // The year it began counts the new calendar's years: a lunar year begins in late
    // January or February, so the two differ only around the new year.
    showRule(rule);
    refresh();
}

YearlyRule EventDialog::ruleOfFields() const
{
    YearlyRule rule;
    rule.calendar = shown_;
    rule.month = monthBox->currentIndex() + 1;
    // leapBox is merely hidden for the Gregorian calendar and may still be ticked, so its state
    // counts for a lunar rule alone.
    rule.leap = shown_ == RuleCalendar::Lunar && leapBox->isChecked();
    rule.day = dayBox->currentIndex() + 1;
    // An empty box has index -1; the clamp turns it into 0 and keeps the array access in range.
    rule.skip = kSkipOrder[std::clamp(skipBox->currentIndex(), 0, 2)];
    return rule;
}

PersonalEvent EventDialog::event() const
{
    // Starting from event_ carries over what has no field here, such as the id that accept() uses
    // to tell a new event from an edited one.
    PersonalEvent event = event_;
    event.name = nameEdit->text().trimmed().toStdString();
    event.kind = static_cast<EventKind>(std::clamp(kindBox->currentIndex(), 0, 3));
    event.rule = ruleOfFields();
    // An unticked box means no year at all, even though the disabled spin box still holds a
    // number.
    event.firstYear = yearBox->isChecked() ? std::optional<int>(yearSpin->value()) : std::nullopt;
    event.remindDaysBefore = remindBox->isChecked() ? std::optional<int>(remindSpin->value()) : std::nullopt;
    return event;
}

// Brings what depends on the fields up to date: the day list, the skip and explanation rows, the
// year label and prefix, the enabled states and the preview. The field signals lead here, and it
// returns at once while the boxes are being filled.
void EventDialog::refresh()
{
    if (filling_) return;
    // A Gregorian month keeps only the days it can have; the day stays where it was.
    if (shown_ == RuleCalendar::Gregorian && dayBox->count() != LongestGregorianMonth(monthBox->currentIndex() + 1)) {
        // Going from January to February finds 31 entries where 29 are due and rebuilds the list.
        // showRule() raises filling_, so this does not call refresh() again.
        showRule(ruleOfFields());
    }
    const PersonalEvent current = event();
    const std::string sentence = SkipExplanation(current.rule);
    explanation->setText(Q(sentence));
    // SkipExplanation() gives an empty sentence for a date with nothing to explain, and then the
    // choice of what to do without it is hidden as well.
    form_->setRowVisible(skipRow_, !sentence.empty());
    form_->setRowVisible(skipRow_ + 1, !sentence.empty());
    static constexpr const char* kYearLabels[] = {"出生年份(&Y)：", "开始年份(&Y)：", "逝世年份(&Y)：",
                                                  "起始年份(&Y)："};
    yearLabel->setText(QString::fromUtf8(kYearLabels[static_cast<int>(current.kind)]));
    yearSpin->setPrefix(current.rule.calendar == RuleCalendar::Lunar ? QStringLiteral("农历 ") : QString());
    yearSpin->setEnabled(yearBox->isChecked());
    remindSpin->setEnabled(remindBox->isChecked());
    // Any change that gets here drops the year's fault, as it may no longer hold; accept() checks
    // again.
    ShowText(yearError, {});

    QStringList lines;
    qint64 from = calendar_dates::DayNumber(today_);
    for (int i = 0; i < kPreviewCount; ++i) {
        const std::optional<Occurrence> next = NextEventOccurrence(current, from);
        // A rule can run out of days, so the preview may have fewer than five lines, or none,
        // which gets its own text below.
        if (!next) break;
        QString line = DayText(next->day);
        const QString count = Q(CountText(current, next->year));
        if (!count.isEmpty()) line += QStringLiteral(" · ") + count;
        const std::string note = next->moved ? SkipNote(current.rule, next->year) : std::string();
        if (!note.empty()) line += QStringLiteral("（%1）").arg(Q(note));
        lines << line;
        // The search includes its starting day, so it goes on from the day after; starting from
        // next->day would find the same day again.
        from = next->day + 1;
    }
    preview->setText(lines.isEmpty() ? QStringLiteral("今后没有这个日子") : lines.join(u'\n'));
}

// Name faults go under the name and year faults under the year, each with the focus moved to its
// field. The rest, such as an invalid rule, appear above the buttons.
void EventDialog::showFault(EventFault fault)
{
    const QString text = PersonalDates::EventFaultText(fault);
    switch (fault) {
    case EventFault::EmptyName:
    case EventFault::NameTooLong:
    case EventFault::NameNotOneLine:
    case EventFault::NameNotUtf8:
        ShowText(nameError, text);
        nameEdit->setFocus(Qt::OtherFocusReason);
        break;
    case EventFault::FirstYearOutside:
        ShowText(yearError, text);
        yearSpin->setFocus(Qt::OtherFocusReason);
        break;
    default: ShowText(saveError, text); break;
    }
}

// Saved before the dialog closes; a fault keeps it open with everything as typed.
void EventDialog::accept()
{
    ShowText(saveError, {});
    PersonalEvent event = this->event();
    if (const EventFault fault = CheckEvent(event); fault != EventFault::None) return showFault(fault);
    QString error;
    // Id 0 marks an event not yet stored. Either call emits changed() before it returns, so an
    // open list is refreshed while this dialog is still up.
    const bool saved = event.id == 0 ? dates_.add(event, error) : dates_.update(event, error);
    if (!saved) {
        ShowText(saveError, error);
        return;
    }
    // add() takes the event by non-const reference, so it is kept as it came back, and event()
    // builds on that copy after the dialog has closed.
    event_ = event;
    QDialog::accept();
}

}  // namespace chncalendar::app
