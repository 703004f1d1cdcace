// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/ChineseDayPanel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "calendar/DayDetails.h"
#include "calendar/DayMomentLines.h"
#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/CalendarDates.h"
#include "calendar/qt/ChineseAlmanacView.h"
#include "calendar/qt/ChineseCalendarWidget.h"
#include "calendar/qt/WrapAtSpacesLabel.h"

namespace chncalendar::widgets {

namespace day_details = calendar::day_details;
namespace holidays = calendar::holidays;

namespace {

// The looks of the lines. Few sizes and weights: the glyphs of each are rasterised
// on their own, which is most of what the panel costs at start-up.
enum class LineLook { DayNumber, Heading, Body, Festive, Term, Personal };

struct LookStyle {
    double scale;  // of the panel's font
    bool bold;
};

LookStyle StyleOf(LineLook look)
{
    switch (look) {
    case LineLook::DayNumber: return {4.0, true};
    case LineLook::Heading: return {1.25, true};
    case LineLook::Body:
    case LineLook::Festive:
    case LineLook::Term:
    case LineLook::Personal: break;
    }
    return {1.0, false};  // the window's own font: its glyphs are shared with the rest
}

// The lines, top to bottom.
enum Line {
    DayNumber,
    DateLine,
    Relative,
    Lunar,
    StemsBranches,
    Constellation,
    Term,
    Countdown,
    MoonPhase,
    Seasons,
    Festivals,
    Schedule,
    ScheduleNote,
    Era,
    Events,  // the person's own dates, after the day's facts and before the 黄历
    LineCount
};

constexpr LineLook kLooks[LineCount] = {
    LineLook::DayNumber, LineLook::Body,    LineLook::Body, LineLook::Heading, LineLook::Body,
    LineLook::Body,      LineLook::Term,    LineLook::Term, LineLook::Body,    LineLook::Term,
    LineLook::Festive,   LineLook::Festive, LineLook::Body, LineLook::Body,    LineLook::Personal,
};

// The lines in the grid's colour of their kind (CalendarColors), kept readable on the
// panel's ground (the window's, where the grid's is the text fields'). The day number
// is in the accent, as the grid's selection.
QColor ColourOf(LineLook look, const QPalette& palette, const calendar_colors::GridColors& grid)
{
    QColor colour = palette.color(QPalette::WindowText);
    switch (look) {
    case LineLook::DayNumber: colour = grid.accent; break;
    case LineLook::Festive: colour = grid.festivalText; break;
    case LineLook::Term: colour = grid.solarTermText; break;
    case LineLook::Personal: colour = grid.eventMark; break;
    case LineLook::Heading:
    case LineLook::Body: break;
    }
    return calendar_colors::WithContrast(colour, palette.color(QPalette::Window), calendar_colors::kBodyTextRatio);
}

// The lines that may be longer than the panel is wide: they break between words.
bool Wraps(int line)
{
    return line == DateLine || line == Term || line == Seasons || line == Festivals || line == Events || line == Era;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A line of parts joined by " · " (冬至 12月21日 17:20 · 小寒 1月5日 10:33) breaks only
// between its parts: the blanks inside a part do not break.
QString PartsKeptWhole(const std::string& line)
{
    const QString separator = QStringLiteral(" · ");
    QStringList parts = Text(line).split(separator);
    for (QString& part : parts) part.replace(QLatin1Char(' '), QChar::Nbsp);
    return parts.join(separator);
}

QString JoinedFestivals(const day_details::DayDetails& details)
{
    QStringList festivals;
    for (const std::string& festival : day_details::FestivalsBesideSchedule(details)) festivals << Text(festival);
    return festivals.join(QStringLiteral("、"));
}

}  // namespace

ChineseDayPanel::ChineseDayPanel(QWidget* parent) : QWidget(parent)
{
    // The lines and the 黄历 scroll together where the panel is shorter than they are.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    content_ = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content_);
    layout->setSpacing(4);
    for (int line = 0; line < LineCount; ++line) {
        // Only the lines that can outgrow the panel wrap: a wrapping label measures its
        // words for its height, a cost of the first layout.
        QLabel* label = Wraps(line) ? new WrapAtSpacesLabel(content_) : new QLabel(content_);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        labels_ << label;
    }
    almanac_ = new ChineseAlmanacView(content_);
    almanac_->hide();  // until the first paint of the lines is done: see eventFilter()
    layout->addSpacing(6);
    layout->addWidget(almanac_);
    layout->addStretch(1);
    scroll->setWidget(content_);
    content_->installEventFilter(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    setMinimumWidth(220);
    setAccessibleName(QStringLiteral("所选日期"));
    applyLooks();
    date_ = QDate::currentDate();
    refresh();
}

// The lines' own size, with room for the scroll bar beside them, so that none is cut
// when it shows. The almanac under them takes the room the panel has and scrolls: it
// does not ask for more (under the grid of a tall window, the grid keeps its room),
// and the size stays when it comes after the first paint.
QSize ChineseDayPanel::sizeHint() const
{
    const auto* layout = static_cast<QBoxLayout*>(content_->layout());
    const QMargins margins = layout->contentsMargins();
    int width = 0, height = 0, shown = 0;
    for (const QLabel* label : labels_) {
        if (label->isHidden()) continue;
        const QSize hint = label->sizeHint();
        width = std::max(width, hint.width());
        height += hint.height();
        ++shown;
    }
    height += std::max(0, shown - 1) * layout->spacing();
    return {width + margins.left() + margins.right() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this),
            height + margins.top() + margins.bottom()};
}

QSize ChineseDayPanel::minimumSizeHint() const
{
    return {content_->minimumSizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 0};
}

void ChineseDayPanel::follow(const ChineseCalendarWidget* calendar)
{
    connect(calendar, &ChineseCalendarWidget::selectedDateChanged, this, &ChineseDayPanel::setDate);
    connect(calendar, &ChineseCalendarWidget::viewChanged, this, &ChineseDayPanel::setView);
    view_ = calendar->view();
    date_ = calendar->selectedDate();
    refresh();
}

// A view set again may carry a schedule whose notices changed: the panel reads it again.
void ChineseDayPanel::setView(const CalendarView& view)
{
    view_ = view;
    refresh();
}

void ChineseDayPanel::setDate(QDate date)
{
    if (!date.isValid() || date == date_) return;
    date_ = date;
    refresh();
}

void ChineseDayPanel::setEventLines(const QStringList& lines)
{
    if (lines == eventLines_) return;
    eventLines_ = lines;
    refresh();
}

QStringList ChineseDayPanel::lines() const
{
    return lines_;
}

void ChineseDayPanel::refresh()
{
    const day_details::DayDetails d = day_details::BuildDayDetails(
        calendar_dates::ToCivil(date_), calendar_dates::ToCivil(view_.Today()), view_.schedule, view_.reckoning);
    const std::int64_t day = calendar_dates::DayNumber(date_);
    const QString texts[LineCount] = {
        QString::number(d.writtenDate.day),
        Text(d.dateLine),
        Text(d.relativeDay),
        Text(d.lunarLine),
        Text(d.stemsBranchesLine),
        Text(d.constellation),
        PartsKeptWhole(day_details::TermMomentsLine(day, view_.reckoning)),
        Text(d.termCountdown),
        Text(day_details::MoonPhaseLine(day)),
        PartsKeptWhole(day_details::SeasonalCountsLine(day)),
        JoinedFestivals(d),
        Text(d.scheduleLine),
        Text(d.scheduleNote),
        Text(d.eraLine),
        eventLines_.join(u'\n'),
    };
    lines_.clear();
    for (int line = 0; line < LineCount; ++line) {
        if (Wraps(line))
            static_cast<WrapAtSpacesLabel*>(labels_[line])->setWords(texts[line]);
        else
            labels_[line]->setText(texts[line]);
        labels_[line]->setVisible(!texts[line].isEmpty());
        if (!texts[line].isEmpty()) lines_ << texts[line];
    }
    // A make-up working day is an ordinary day: its schedule line is plain.
    const LineLook scheduleLook = d.officialKind == holidays::DayKind::Off ? LineLook::Festive : LineLook::Body;
    QPalette schedulePalette = labels_[Schedule]->palette();
    schedulePalette.setColor(QPalette::WindowText, ColourOf(scheduleLook, palette(), gridColours_));
    labels_[Schedule]->setPalette(schedulePalette);
    setAccessibleDescription(Text(day_details::AccessibleDescription(d)));  // the almanac view says its own
    lunar::almanac::DayAlmanac almanac;
    hasAlmanac_ = lunar::almanac::AlmanacOfDay(day, almanac);
    if (hasAlmanac_) almanac_->setAlmanac(almanac);
    if (!almanacWaits_) almanac_->setVisible(hasAlmanac_);
}

void ChineseDayPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        applyLooks();
        refresh();
    }
    QWidget::changeEvent(event);
}

// The texts become selectable when the pointer or the focus first comes to the panel:
// a selectable label keeps a whole text document, which would otherwise be built
// and laid out for every line before the window's first paint.
// The almanac comes right after the first paint of the lines: measuring and drawing its
// many words (each glyph loaded twice, for its advance and its image) would otherwise
// be a fifth of the window's start-up.
bool ChineseDayPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Paint && almanacWaits_) {
        almanacWaits_ = false;
        QTimer::singleShot(0, this, [this] {
            almanac_->setVisible(hasAlmanac_);
            // Laid out now, with the scroll bar it may need, so the next paint shows it in place.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        });
    }
    return QWidget::eventFilter(watched, event);
}

bool ChineseDayPanel::event(QEvent* event)
{
    if (!selectable_ && (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)) makeSelectable();
    return QWidget::event(event);
}

void ChineseDayPanel::makeSelectable()
{
    selectable_ = true;
    for (QLabel* label : labels_)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Sizes follow the panel's own font, so a larger system font or a 2x screen (where
// Qt scales points) keeps the proportions.
void ChineseDayPanel::applyLooks()
{
    // A font given in pixels has no point size until it is matched, which costs a
    // font look-up; one given in points (the usual case) needs none.
    const double base = font().pointSizeF() > 0 ? font().pointSizeF() : QFontInfo(font()).pointSizeF();
    gridColours_ = calendar_colors::GridColorsOf(palette());
    for (int line = 0; line < LineCount; ++line) {
        const LookStyle style = StyleOf(kLooks[line]);
        QFont lineFont = font();
        lineFont.setPointSizeF(base * style.scale);
        lineFont.setBold(style.bold);
        labels_[line]->setFont(lineFont);
        QPalette linePalette = palette();
        linePalette.setColor(QPalette::WindowText, ColourOf(kLooks[line], palette(), gridColours_));
        labels_[line]->setPalette(linePalette);
    }
}

}  // namespace chncalendar::widgets
