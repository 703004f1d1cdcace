// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/ChineseAlmanacView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>

#include "calendar/AlmanacText.h"
#include "calendar/qt/CalendarColors.h"
#include "calendar/qt/WordFlow.h"
#include "lunar/AlmanacNames.h"

namespace chncalendar::widgets {

namespace day_details = calendar::day_details;

namespace {

using day_details::AlmanacText;

// What a piece of text is drawn in.
enum class Ink { Text, Key, Good, Bad, OnGood, OnBad, InGood, InBad };
enum class Face { Body, Words, Badge };

constexpr double kWordsScale = 1.15;  // the words of 宜 and 忌, of the panel's font
constexpr double kBadgeScale = 1.25;  // 宜 and 忌 themselves, bold: the panel's heading size

struct Piece {
    QPointF baseline;
    QString text;
    Ink ink;
    Face face;
    double width;
};

struct Box {
    QRectF rect;
    bool good;  // 宜 (else 忌)
};

struct HourCell {
    QRectF rect;
    int hour;
};

// Where everything goes at one width.
struct Layout {
    int width = -1;
    int height = 0;
    double ruleY = 0;  // the hairline after the heading
    double ruleLeft = 0;
    std::vector<Box> boxes;
    std::vector<Box> badges;  // the circles behind 宜 and 忌
    std::vector<Piece> pieces;
    std::vector<HourCell> hours;
};

struct Fonts {
    explicit Fonts(const QFont& base)
        : body(base), words(Scaled(base, kWordsScale, false)), badge(Scaled(base, kBadgeScale, true)),
          bodyMetrics(body), wordsMetrics(words), badgeMetrics(badge)
    {
    }

    // A font given in pixels has no point size; it is scaled in pixels.
    static QFont Scaled(const QFont& base, double scale, bool bold)
    {
        QFont font(base);
        if (base.pointSizeF() > 0)
            font.setPointSizeF(base.pointSizeF() * scale);
        else
            font.setPixelSize(qRound(base.pixelSize() * scale));
        font.setBold(bold);
        return font;
    }
    const QFont& Of(Face face) const { return face == Face::Body ? body : face == Face::Words ? words : badge; }
    const QFontMetricsF& MetricsOf(Face face) const
    {
        return face == Face::Body ? bodyMetrics : face == Face::Words ? wordsMetrics : badgeMetrics;
    }

    // Each text measured and shaped once: the days share a few hundred words, and a
    // measure loads every glyph of its text, a drawText shapes it every time.
    double Advance(Face face, const QString& text) const
    {
        QHash<QString, double>& known = advances[static_cast<std::size_t>(face)];
        const auto found = known.constFind(text);
        if (found != known.cend()) return *found;
        return *known.insert(text, MetricsOf(face).horizontalAdvance(text));
    }
    const QStaticText& Shaped(Face face, const QString& text) const
    {
        QHash<QString, QStaticText>& known = shaped[static_cast<std::size_t>(face)];
        auto found = known.find(text);
        if (found == known.end()) {
            QStaticText prepared(text);
            prepared.setTextFormat(Qt::PlainText);
            prepared.setPerformanceHint(QStaticText::AggressiveCaching);
            prepared.prepare(QTransform(), Of(face));
            found = known.insert(text, prepared);
        }
        return *found;
    }

    QFont body, words, badge;
    QFontMetricsF bodyMetrics, wordsMetrics, badgeMetrics;
    mutable std::array<QHash<QString, double>, 3> advances;
    mutable std::array<QHash<QString, QStaticText>, 3> shaped;
};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

struct Word {
    QString text;
    Ink ink = Ink::Text;
};

std::vector<Word> WordsOf(const std::vector<std::string>& words, Ink ink = Ink::Text)
{
    std::vector<Word> out;
    out.reserve(words.size());
    for (const std::string& word : words) out.push_back({Q(word), ink});
    return out;
}

struct Row {
    QString key;
    std::vector<Word> words;
};

// The texts of a day's almanac as the layout places them, made once for the day.
struct Texts {
    std::vector<Word> yi, ji;
    std::vector<Row> rows;
    std::array<std::pair<Word, Word>, lunar::almanac::kHourCount> hours;  // the branch, 吉 or 凶
};

Texts TextsOf(const AlmanacText& text)
{
    const Ink path = text.yellowPath ? Ink::Good : Ink::Bad;
    const Ink lodge = text.auspiciousLodge ? Ink::Good : Ink::Bad;
    Texts texts;
    texts.yi = WordsOf(text.yi, Ink::InGood);
    texts.ji = WordsOf(text.ji, Ink::InBad);
    texts.rows = {
        {QStringLiteral("冲煞"), {{Q(text.clashSha)}}},
        {QStringLiteral("值神"), {{Q(text.dutyGod)}, {Q(std::string(lunar::PathName(text.yellowPath))), path}}},
        {QStringLiteral("建除"), {{Q(text.officer)}}},
        {QStringLiteral("星宿"), {{Q(text.lodge)}, {Q(std::string(lunar::LuckName(text.auspiciousLodge))), lodge}}},
        {QStringLiteral("纳音"), {{Q(text.nayin)}}},
        {QStringLiteral("彭祖"), WordsOf(text.pengzu)},
        {QStringLiteral("胎神"), {{Q(text.fetusGod)}}},
        {QStringLiteral("吉神"), WordsOf(text.auspiciousSpirits)},
        {QStringLiteral("凶煞"), WordsOf(text.inauspiciousSpirits)},
    };
    for (std::size_t hour = 0; hour < texts.hours.size(); ++hour) {
        const auto& hourText = text.hours[hour];
        texts.hours[hour] = {
            {Q(hourText.branch)},
            {Q(std::string(lunar::LuckName(hourText.auspicious))), hourText.auspicious ? Ink::Good : Ink::Bad}};
    }
    return texts;
}

void AddPiece(Layout& layout, const Fonts& fonts, QPointF baseline, const QString& text, Ink ink, Face face)
{
    layout.pieces.push_back({baseline, text, ink, face, fonts.Advance(face, text)});
}

// `text` centred on `centreX`.
void AddCentred(Layout& layout, const Fonts& fonts, double centreX, double baselineY, const QString& text, Ink ink,
                Face face)
{
    const double width = fonts.Advance(face, text);
    layout.pieces.push_back({QPointF(centreX - width / 2, baselineY), text, ink, face, width});
}

// `words` flowed in the column from `left` to `right` from `top` on, half a character
// apart; returns the bottom of the last line.
double PlaceWords(Layout& layout, const Fonts& fonts, Face face, const std::vector<Word>& words, double left,
                  double right, double top)
{
    const QFontMetricsF& metrics = fonts.MetricsOf(face);
    QStringList texts;
    for (const Word& word : words) texts << word.text;
    const std::vector<FlowedWord> flowed =
        FlowWords([&fonts, face](const QString& text) { return fonts.Advance(face, text); }, texts, right - left,
                  fonts.Advance(face, QString(QChar(0x3000))) * 0.5);
    for (const FlowedWord& piece : flowed)
        layout.pieces.push_back({QPointF(left + piece.x, top + piece.line * metrics.lineSpacing() + metrics.ascent()),
                                 piece.text, words[static_cast<std::size_t>(piece.word)].ink, face, piece.width});
    return top + std::max(1, LineCount(flowed)) * metrics.lineSpacing() - metrics.leading();
}

// A box of 宜 or 忌 at `rect`'s left, top and width; returns its height.
double PlaceBox(Layout& layout, const Fonts& fonts, const QRectF& rect, bool good, const std::vector<Word>& words)
{
    const double padding = fonts.wordsMetrics.height() * 0.45;
    const double diameter = fonts.badgeMetrics.height() * 1.3;
    const QRectF badge(rect.left() + padding, rect.top() + padding, diameter, diameter);
    layout.badges.push_back({badge, good});
    AddCentred(layout, fonts, badge.center().x(),
               badge.center().y() - fonts.badgeMetrics.height() / 2 + fonts.badgeMetrics.ascent(),
               good ? QStringLiteral("宜") : QStringLiteral("忌"), good ? Ink::OnGood : Ink::OnBad, Face::Badge);
    // The words in a column beside the badge, their first line level with it.
    const double bottom =
        PlaceWords(layout, fonts, Face::Words, words, badge.right() + padding * 0.8, rect.right() - padding,
                   rect.top() + padding + (diameter - fonts.wordsMetrics.height()) / 2);
    return std::max(badge.bottom(), bottom) + padding - rect.top();
}

// The two boxes, side by side when each gets room for about seven characters.
double PlaceBoxes(Layout& layout, const Fonts& fonts, const Texts& text, double top, double width)
{
    const double gap = fonts.bodyMetrics.height() * 0.5;
    const double em = fonts.wordsMetrics.height();
    const bool sideBySide = width >= 2 * 7 * em + gap;
    const double boxWidth = sideBySide ? (width - gap) / 2 : width;
    const std::size_t first = layout.boxes.size();
    const double yiHeight = PlaceBox(layout, fonts, QRectF(0, top, boxWidth, 0), true, text.yi);
    const double jiTop = sideBySide ? top : top + yiHeight + gap;
    const double jiHeight =
        PlaceBox(layout, fonts, QRectF(sideBySide ? boxWidth + gap : 0, jiTop, boxWidth, 0), false, text.ji);
    if (sideBySide) {
        const double height = std::max(yiHeight, jiHeight);
        layout.boxes.push_back({QRectF(0, top, boxWidth, height), true});
        layout.boxes.push_back({QRectF(boxWidth + gap, top, boxWidth, height), false});
    } else {
        layout.boxes.push_back({QRectF(0, top, boxWidth, yiHeight), true});
        layout.boxes.push_back({QRectF(0, jiTop, boxWidth, jiHeight), false});
    }
    return layout.boxes.back().rect.bottom() - layout.boxes[first].rect.top();
}

// The twelve hours in cells of a row (two rows of six where a row of twelve would be
// narrower than a character and a half a cell): the branch above, 吉 or 凶 below.
double PlaceHours(Layout& layout, const Fonts& fonts, const Texts& text, double left, double top, double right)
{
    const QFontMetricsF& metrics = fonts.bodyMetrics;
    const double em = metrics.height();
    const int perRow = (right - left) / 12 >= em * 1.15 ? 12 : 6;
    const double cellWidth = (right - left) / perRow;
    const double cellHeight = metrics.lineSpacing() * 2 + em * 0.3;
    for (int hour = 0; hour < lunar::almanac::kHourCount; ++hour) {
        const QRectF cell(left + (hour % perRow) * cellWidth, top + (hour / perRow) * cellHeight, cellWidth,
                          cellHeight);
        layout.hours.push_back({cell, hour});
        const Word& branch = text.hours[static_cast<std::size_t>(hour)].first;
        const Word& luck = text.hours[static_cast<std::size_t>(hour)].second;
        const double y = cell.top() + em * 0.15 + metrics.ascent();
        AddCentred(layout, fonts, cell.center().x(), y, branch.text, branch.ink, Face::Body);
        AddCentred(layout, fonts, cell.center().x(), y + metrics.lineSpacing(), luck.text, luck.ink, Face::Body);
    }
    return cellHeight * (lunar::almanac::kHourCount / perRow);
}

Layout LayOut(const Fonts& fonts, const Texts& text, int width)
{
    Layout layout;
    layout.width = width;
    const QFontMetricsF& body = fonts.bodyMetrics;
    const double em = body.height();
    const QString heading = QStringLiteral("黄历");
    AddPiece(layout, fonts, QPointF(0, body.ascent()), heading, Ink::Key, Face::Body);
    layout.ruleLeft = layout.pieces.back().width + em * 0.5;
    layout.ruleY = body.height() / 2;
    double y = body.lineSpacing() + em * 0.35;
    y += PlaceBoxes(layout, fonts, text, y, width) + em * 0.6;
    const double valueLeft = fonts.Advance(Face::Body, QStringLiteral("凶煞")) + em * 0.7;
    for (const Row& row : text.rows) {
        AddPiece(layout, fonts, QPointF(0, y + body.ascent()), row.key, Ink::Key, Face::Body);
        y = PlaceWords(layout, fonts, Face::Body, row.words, valueLeft, width, y) + em * 0.25;
    }
    AddPiece(layout, fonts, QPointF(0, y + em * 0.15 + body.ascent()), QStringLiteral("时辰"), Ink::Key, Face::Body);
    y += PlaceHours(layout, fonts, text, valueLeft - em * 0.35, y, width);
    layout.height = static_cast<int>(std::ceil(y));
    return layout;
}

QColor InkColour(const calendar_colors::AlmanacColors& c, Ink ink)
{
    switch (ink) {
    case Ink::Key: return c.key;
    case Ink::Good: return c.good;
    case Ink::Bad: return c.bad;
    case Ink::OnGood: return c.goodGround;
    case Ink::OnBad: return c.badGround;
    case Ink::InGood: return c.goodText;
    case Ink::InBad: return c.badText;
    case Ink::Text: break;
    }
    return c.text;
}

}  // namespace

struct ChineseAlmanacView::Private {
    lunar::almanac::DayAlmanac day;
    AlmanacText text = day_details::AlmanacTextOf(day);
    Texts texts = TextsOf(text);
    std::unique_ptr<Fonts> fonts;  // made on the first layout, again after a font change
    // The layouts of the last widths asked for: a layout tries a few (with and without
    // the scroll bar beside) for each change.
    std::array<Layout, 3> layouts;
    std::size_t nextLayout = 0;
    std::unique_ptr<calendar_colors::AlmanacColors> colours;  // made on the first paint, again after a palette change

    const Fonts& FontsOf(const QWidget& view)
    {
        if (!fonts) fonts = std::make_unique<Fonts>(view.font());
        return *fonts;
    }
    const Layout& LayoutFor(const QWidget& view, int width)
    {
        for (const Layout& layout : layouts)
            if (layout.width == width) return layout;
        Layout& made = layouts[nextLayout];
        nextLayout = (nextLayout + 1) % layouts.size();
        return made = LayOut(FontsOf(view), texts, width);
    }
    void ForgetLayouts() { layouts = {}; }
    void Forget()
    {
        fonts.reset();
        ForgetLayouts();
    }
};

ChineseAlmanacView::ChineseAlmanacView(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>())
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("黄历"));
    setAccessibleDescription(plainText());
}

ChineseAlmanacView::~ChineseAlmanacView() = default;

void ChineseAlmanacView::setAlmanac(const lunar::almanac::DayAlmanac& day)
{
    if (day == d->day) return;
    d->day = day;
    d->text = day_details::AlmanacTextOf(day);
    d->texts = TextsOf(d->text);
    d->ForgetLayouts();
    setAccessibleDescription(plainText());
    updateGeometry();
    update();
}

const lunar::almanac::DayAlmanac& ChineseAlmanacView::almanac() const
{
    return d->day;
}

QString ChineseAlmanacView::plainText() const
{
    return Q(day_details::AlmanacPlainText(d->text));
}

int ChineseAlmanacView::heightForWidth(int width) const
{
    return d->LayoutFor(*this, std::max(width, 1)).height;
}

// The almanac takes the width it is given rather than widening what holds it, and the
// height that width needs (heightForWidth, which layouts ask): the hint is only about
// that of a panel's almanac, which costs no layout.
QSize ChineseAlmanacView::sizeHint() const
{
    return {minimumSizeHint().width(), qRound(d->FontsOf(*this).bodyMetrics.height() * 24)};
}

QSize ChineseAlmanacView::minimumSizeHint() const
{
    return {qRound(d->FontsOf(*this).bodyMetrics.horizontalAdvance(QChar(0x4e00)) * 8), 0};
}

void ChineseAlmanacView::copy() const
{
    QApplication::clipboard()->setText(plainText());
}

void ChineseAlmanacView::paintEvent(QPaintEvent* event)
{
    if (!d->colours)
        d->colours = std::make_unique<calendar_colors::AlmanacColors>(calendar_colors::AlmanacColorsOf(palette()));
    const calendar_colors::AlmanacColors& c = *d->colours;
    const Fonts& fonts = d->FontsOf(*this);
    const Layout& layout = d->LayoutFor(*this, width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(layout.ruleLeft, std::floor(layout.ruleY), width() - layout.ruleLeft, 1), c.rule);
    const double radius = fonts.bodyMetrics.height() * 0.3;
    for (const Box& box : layout.boxes) {
        painter.setPen(QPen(box.good ? c.goodBorder : c.badBorder, 1));
        painter.setBrush(box.good ? c.goodGround : c.badGround);
        painter.drawRoundedRect(box.rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    painter.setPen(Qt::NoPen);
    for (const Box& badge : layout.badges) {
        painter.setBrush(badge.good ? c.good : c.bad);
        painter.drawEllipse(badge.rect);
    }
    // Only what shows: in a scroll area most of the view is often out of sight, and
    // each glyph drawn the first time is rasterised.
    const QRectF shown = event->rect();
    for (const Piece& piece : layout.pieces) {
        const QFontMetricsF& metrics = fonts.MetricsOf(piece.face);
        if (!shown.intersects(
                QRectF(piece.baseline.x(), piece.baseline.y() - metrics.ascent(), piece.width, metrics.height())))
            continue;
        painter.setFont(fonts.Of(piece.face));
        painter.setPen(InkColour(c, piece.ink));
        const QStaticText& shapedText = fonts.Shaped(piece.face, piece.text);
        painter.drawStaticText(QPointF(piece.baseline.x(), piece.baseline.y() - metrics.ascent()), shapedText);
    }
    if (hasFocus()) {
        painter.setPen(QPen(c.focus, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}

void ChineseAlmanacView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        d->Forget();
        updateGeometry();
    }
    if (event->type() == QEvent::PaletteChange) d->colours.reset();
    QWidget::changeEvent(event);
}

// Each hour's cell tells its details: 子时 23–1时 甲子 青龙 黄道 吉 冲马(戊午).
bool ChineseAlmanacView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    for (const HourCell& cell : d->LayoutFor(*this, width()).hours) {
        if (!cell.rect.contains(help->pos())) continue;
        const auto& hour = d->text.hours[static_cast<std::size_t>(cell.hour)];
        const QString tip = Q(hour.branch + "时 " + hour.span + " " + hour.stemBranch + " " + hour.dutyGod + " " +
                              std::string(lunar::PathName(hour.auspicious)) + " " +
                              std::string(lunar::LuckName(hour.auspicious)) + " " + hour.clash);
        QToolTip::showText(help->globalPos(), tip, this, cell.rect.toAlignedRect());
        return true;
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void ChineseAlmanacView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("复制黄历(&C)"), this, &ChineseAlmanacView::copy);
    menu.exec(event->globalPos());
}

void ChineseAlmanacView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace chncalendar::widgets
