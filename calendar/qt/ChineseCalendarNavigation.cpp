// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/ChineseCalendarNavigation.h"

#include "calendar/qt/CalendarColors.h"
#include "lunar/Names.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace chncalendar::widgets {

namespace {

// Builds the bar's controls and turns what the user does into signals, without working out a
// target date itself. The step buttons send month offsets, the two boxes send a page and the field
// sends its raw text. The owner answers through showPage, which fills the boxes while showing_ is
// set, so the answer does not come back as a new request. The jump field moves between two layouts
// as the width changes. Its message belongs to no layout, so it is placed by hand after a resize,
// a move or a new text.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Years as people write them (lunar::YearText): 2026年, and 公元前1年 for astronomical
// year 0; read back with the same words.
class YearSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QString textFromValue(int value) const override { return QString::fromStdString(lunar::YearText(value)); }

    // Both words are stripped first, then an era year n becomes astronomical year 1 - n: 公元前1年
    // gives 0 and 公元前5年 gives -4. A typed -4 has no era word and is taken as the astronomical year
    // itself.
    int valueFromText(const QString& text) const override {
        QString digits = text;
        const bool beforeEra = digits.startsWith(Q(lunar::kBeforeCommonEra));
        digits.remove(Q(lunar::kBeforeCommonEra)).remove(Q(lunar::kYearWord));
        const int number = digits.trimmed().toInt();
        return beforeEra ? 1 - number : number;
    }

    // A lone minus sign or era word is Intermediate, so typing can go on. A year outside the range
    // is Intermediate too: with a minimum of 1900, the 20 on the way to 2026 must not be refused.
    // What is left must read as an int, or the edit is Invalid.
    QValidator::State validate(QString& text, int&) const override {
        QString digits = text;
        digits.remove(Q(lunar::kBeforeCommonEra)).remove(Q(lunar::kYearWord)).remove(QLatin1Char('-'));
        digits = digits.trimmed();
        if (digits.isEmpty()) return QValidator::Intermediate;
        bool ok = false;
        digits.toInt(&ok);
        if (!ok) return QValidator::Invalid;
        const int value = valueFromText(text);
        return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }
};

}  // namespace

ChineseCalendarNavigation::ChineseCalendarNavigation(QWidget* parent) : QWidget(parent) {
    yearBox_ = new YearSpinBox(this);
    yearBox_->setAccessibleName(QString::fromUtf8("年"));
    // Without this, typing 2026 would request the pages of the years 2, 20 and 202 on the way.
    yearBox_->setKeyboardTracking(false);
    monthBox_ = new QComboBox(this);
    monthBox_->setAccessibleName(QString::fromUtf8("月"));
    // Index 0 is 1月, hence the + 1 and - 1 wherever an index meets a month.
    for (int month = 1; month <= 12; ++month) monthBox_->addItem(QString::fromUtf8("%1月").arg(month), month);
    todayButton_ = new QPushButton(QString::fromUtf8("今天"), this);
    todayButton_->setToolTip(QString::fromUtf8("回到今天 (T)"));
    jumpField_ = new QLineEdit(this);
    jumpField_->setAccessibleName(QString::fromUtf8("跳转"));
    jumpField_->setPlaceholderText(QString::fromUtf8("跳转到日期… (Ctrl+G)"));
    jumpField_->setToolTip(QString::fromUtf8("输入公历日期（2027-02-06）或农历日期（农历2027年正月初一、2025年闰六月初一），按回车跳转"));
    jumpField_->setClearButtonEnabled(true);
    jumpField_->setMaxLength(64);
    // Over the widget below the bar (the grid), as a tooltip stands over a window: a
    // message in the layout would push the grid down while it shows.
    jumpMessage_ = new QLabel(parent ? parent : this);
    jumpMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    jumpMessage_->setWordWrap(true);
    jumpMessage_->setAutoFillBackground(true);
    jumpMessage_->setFrameShape(QFrame::Box);
    jumpMessage_->setMargin(4);
    jumpMessage_->setBackgroundRole(QPalette::ToolTipBase);
    // Hidden explicitly, so it does not appear together with its parent; placeJumpMessage does
    // nothing while it is hidden.
    jumpMessage_->hide();

    auto* row = buttonRow_ = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Each call appends to stepButtons_, so these four calls must stay in screen order for
    // setTabOrderAsShown.
    row->addWidget(makeStepButton(QString::fromUtf8("«"), QString::fromUtf8("上一年 (Ctrl+PageUp)"), -12));
    row->addWidget(makeStepButton(QString::fromUtf8("‹"), QString::fromUtf8("上个月 (PageUp)"), -1));
    row->addWidget(yearBox_);
    row->addWidget(monthBox_);
    row->addWidget(makeStepButton(QString::fromUtf8("›"), QString::fromUtf8("下个月 (PageDown)"), 1));
    row->addWidget(makeStepButton(QString::fromUtf8("»"), QString::fromUtf8("下一年 (Ctrl+PageDown)"), 12));
    row->addStretch(1);
    row->addWidget(jumpField_, 3);
    row->addWidget(todayButton_);
    auto* layout = rows_ = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(row);
    // Needs the four step buttons, both boxes, the field and 今天 to exist already.
    setTabOrderAsShown();

    connect(yearBox_, &QSpinBox::valueChanged, this, [this](int year) {
        if (!showing_) emit pageRequested(year, monthBox_->currentIndex() + 1);
    });
    // The index is -1 when no month is current, which is no page to ask for.
    connect(monthBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0) emit pageRequested(yearBox_->value(), index + 1);
    });
    connect(todayButton_, &QPushButton::clicked, this, &ChineseCalendarNavigation::todayRequested);
    connect(jumpField_, &QLineEdit::returnPressed, this, [this] { emit jumpRequested(jumpField_->text()); });
    // textEdited comes from the user's edits only, so code that calls setText must clear an old
    // message itself.
    connect(jumpField_, &QLineEdit::textEdited, this, [this] { showJumpMessage({}); });
}

// Left to right along the row, the field before 今天 where it stands in the row and
// after it where it stands under the row.
void ChineseCalendarNavigation::setTabOrderAsShown()
{
    QList<QWidget*> order{stepButtons_[0], stepButtons_[1], yearBox_, monthBox_, stepButtons_[2], stepButtons_[3]};
    if (jumpFieldInButtonRow_)
        order << jumpField_ << todayButton_;
    else
        order << todayButton_ << jumpField_;
    // Each call puts the second widget right after the first, so the chain has to be built from
    // the front.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QToolButton* ChineseCalendarNavigation::makeStepButton(const QString& text, const QString& toolTip, int months) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(toolTip);
    // The name is the tooltip up to its first space: "上一年 (Ctrl+PageUp)" is announced as 上一年, not
    // as the sign on the button.
    button->setAccessibleName(toolTip.section(QLatin1Char(' '), 0, 0));
    button->setAutoRaise(true);
    // Reached by Tab but not focused by a click, so paging with the mouse leaves the keyboard
    // focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QToolButton::clicked, this, [this, months] { emit monthStepRequested(months); });
    stepButtons_ << button;
    return button;
}

// Below this width the row of buttons and the field would squeeze the field to a
// few characters.
constexpr int kOneRowWidth = 640;

// While the field stands in the row, the layout's minimum includes it and would stop the bar from
// shrinking to the width where the field moves down. So its width and one spacing come off, and
// its height and the row spacing go on: 500 by 30 with a field of 100 by 24 and spacings of 6 and
// 2 gives 394 by 56.
QSize ChineseCalendarNavigation::minimumSizeHint() const
{
    QSize size = QWidget::minimumSizeHint();
    if (jumpFieldInButtonRow_) {
        size.rwidth() -= jumpField_->minimumSizeHint().width() + buttonRow_->spacing();
        size.rheight() += jumpField_->minimumSizeHint().height() + rows_->spacing();
    }
    return size;
}

void ChineseCalendarNavigation::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The field first, since the message hangs from it.
    placeJumpField(width() >= kOneRowWidth);
    placeJumpMessage();
}

void ChineseCalendarNavigation::moveEvent(QMoveEvent* event)
{
    // The message is normally a child of the bar's parent, so it does not travel with the bar.
    QWidget::moveEvent(event);
    placeJumpMessage();
}

void ChineseCalendarNavigation::placeJumpField(bool inButtonRow) {
    if (inButtonRow == jumpFieldInButtonRow_) return;
    jumpFieldInButtonRow_ = inButtonRow;
    // Taken out of both layouts, as only one holds it; the field remains a child of the bar
    // throughout.
    buttonRow_->removeWidget(jumpField_);
    rows_->removeWidget(jumpField_);
    if (inButtonRow) buttonRow_->insertWidget(buttonRow_->indexOf(todayButton_), jumpField_, 3);
    else rows_->insertWidget(1, jumpField_);
    setTabOrderAsShown();
}

// Just under the field, as wide as it (or wider, for a long message), over the grid.
void ChineseCalendarNavigation::placeJumpMessage()
{
    if (jumpMessage_->isHidden()) return;
    QWidget* ground = jumpMessage_->parentWidget();
    // The field's geometry once the layout has placed it.
    layout()->activate();
    const QPoint below = jumpField_->mapTo(ground, QPoint(0, jumpField_->height() + 1));
    // At least 240 wide, but no wider than the ground. A field of 180 at x 500 on a ground of 800
    // gets a message of 240 at x 440, so their right edges meet.
    const int width = std::min(std::max(jumpField_->width(), 240), ground->width());
    // The width is fixed before adjustSize, so that the height comes out for the text wrapped at
    // that width.
    jumpMessage_->setFixedWidth(width);
    jumpMessage_->adjustSize();
    const int left = std::clamp(below.x() + jumpField_->width() - width, 0, std::max(0, ground->width() - width));
    jumpMessage_->move(left, below.y());
    jumpMessage_->raise();
}

// Setting a box emits its change signal at once. Unguarded, going from December 2026 to January
// 2027 would request December 2027 between the two calls.
void ChineseCalendarNavigation::showPage(int year, int month) {
    showing_ = true;
    yearBox_->setValue(year);
    monthBox_->setCurrentIndex(month - 1);
    showing_ = false;
}

void ChineseCalendarNavigation::setYearRange(int firstYear, int lastYear) {
    // A narrower range can change the year in the box, which is no request of the user's.
    showing_ = true;
    yearBox_->setRange(firstYear, lastYear);
    showing_ = false;
}

void ChineseCalendarNavigation::showJumpMessage(const QString& message) {
    jumpMessage_->setText(message);
    // In red, as the grid's red days, readable on the message's ground.
    QPalette palette = jumpMessage_->palette();
    palette.setColor(
        QPalette::ToolTipText,
        calendar_colors::InkOn(calendar_colors::Ink::Weekend, palette, palette.color(QPalette::ToolTipBase)));
    jumpMessage_->setPalette(palette);
    // Shown before it is placed, because placeJumpMessage skips a hidden label and measures the
    // new text.
    jumpMessage_->setVisible(!message.isEmpty());
    placeJumpMessage();
}

}  // namespace chncalendar::widgets
