#include "calendar/qt/ChineseDayPanel.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "calendar/qt/CalendarDates.h"

namespace {

// Each line's size relative to the panel's font, and whether it is bold.
struct LineStyle {
    double scale;
    bool bold;
};
constexpr LineStyle kLineStyles[] = {
    {4.4, true},   // DayNumber
    {1.25, false}, // DateLine
    {1.1, false},  // Relative
    {1.45, true},  // Lunar
    {1.1, false},  // StemsBranches
    {1.1, false},  // Constellation
    {1.1, false},  // Term
    {1.1, false},  // Countdown
    {1.2, true},   // Festivals
    {1.2, true},   // Schedule
    {1.1, false},  // Era
};

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

// Colours of festivals and terms, chosen for a contrast above 4.5 : 1 on the window
// colour of light palettes (white, #f0f0f0) and of dark ones (#1e1e1e .. #353535).
QColor FestivalColour(bool dark) { return dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xb7, 0x1c, 0x1c); }
QColor TermColour(bool dark) { return dark ? QColor(0x81, 0xc7, 0x84) : QColor(0x1b, 0x6e, 0x20); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString JoinedFestivals(const day_details::DayDetails& details)
{
    QStringList festivals;
    for (const std::string& festival : day_details::FestivalsBesideSchedule(details)) festivals << Text(festival);
    return festivals.join(QStringLiteral("、"));
}

}  // namespace

ChineseDayPanel::ChineseDayPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    for (int line = 0; line < LineCount; ++line) {
        auto* text = new QLabel(this);
        text->setWordWrap(line != DayNumber);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setTextFormat(Qt::PlainText);
        layout->addWidget(text);
        labels_[line] = text;
        if (line == Constellation) {  // the day's own facts above, the days around it below
            auto* rule = new QFrame(this);
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            layout->addWidget(rule);
        }
    }
    layout->addStretch(1);
    label(DayNumber)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumWidth(220);
    applyFonts();
    applyColours();
    setDate(QDate::currentDate());
}

QDate ChineseDayPanel::today() const
{
    return today_.isValid() ? today_ : QDate::currentDate();
}

void ChineseDayPanel::setToday(QDate today)
{
    today_ = today;
    refresh();
}

void ChineseDayPanel::setHolidaySchedule(const holidays::HolidaySchedule* schedule)
{
    schedule_ = schedule;
    refresh();
}

void ChineseDayPanel::setDate(QDate date)
{
    if (!date.isValid()) return;
    date_ = date;
    refresh();
}

QStringList ChineseDayPanel::lines() const
{
    QStringList texts;
    for (const QLabel* text : labels_)
        if (!text->text().isEmpty()) texts << text->text();
    return texts;
}

void ChineseDayPanel::refresh()
{
    const day_details::DayDetails d =
        day_details::BuildDayDetails(calendar_dates::ToCivil(date_), calendar_dates::ToCivil(today()), schedule_);
    officialKind_ = d.officialKind;
    const QString texts[LineCount] = {
        QString::number(date_.day()),     Text(d.dateLine),          Text(d.relativeDay),
        Text(d.lunarLine),                Text(d.stemsBranchesLine), Text(d.constellation),
        Text(d.termLine),                 Text(d.termCountdown),     JoinedFestivals(d),
        Text(d.scheduleLine),             Text(d.eraLine),
    };
    for (int line = 0; line < LineCount; ++line) {
        labels_[line]->setText(texts[line]);
        labels_[line]->setVisible(!texts[line].isEmpty());
    }
    setAccessibleName(QStringLiteral("所选日期"));
    setAccessibleDescription(Text(day_details::AccessibleDescription(d)));
    applyColours();
}

void ChineseDayPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) applyFonts();
    if (event->type() == QEvent::PaletteChange) applyColours();
    QWidget::changeEvent(event);
}

// Sizes follow the panel's own font, so a larger system font or a 2x screen (where
// Qt scales points) keeps the proportions.
void ChineseDayPanel::applyFonts()
{
    const double base = QFontInfo(font()).pointSizeF();
    for (int line = 0; line < LineCount; ++line) {
        QFont lineFont = font();
        lineFont.setPointSizeF(base * kLineStyles[line].scale);
        lineFont.setBold(kLineStyles[line].bold);
        labels_[line]->setFont(lineFont);
    }
}

void ChineseDayPanel::applyColours()
{
    const bool dark = IsDark(palette());
    const auto colour = [this](Line line, const QColor& colour) {
        QPalette linePalette = palette();
        linePalette.setColor(QPalette::WindowText, colour);
        labels_[line]->setPalette(linePalette);
    };
    for (int line = 0; line < LineCount; ++line) colour(Line(line), palette().color(QPalette::WindowText));
    // The day number in the accent, as the selection in the grid beside it.
    colour(DayNumber, palette().color(QPalette::Highlight));
    colour(Festivals, FestivalColour(dark));
    // A day off reads like a festival; a make-up working day is an ordinary day.
    if (officialKind_ == holidays::DayKind::Off) colour(Schedule, FestivalColour(dark));
    colour(Term, TermColour(dark));
    colour(Countdown, TermColour(dark));
}
