// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/qt/WrapAtSpacesLabel.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>

namespace chncalendar::widgets {

namespace {

const QChar kEnumerationComma(0x3001);  // 、
const QChar kFullWidthComma(0xFF0C);    // ，

// The words of `text`, each with what follows it: a 、 or ， stays with its word, a blank
// is dropped where a line breaks and kept within one.
QStringList Words(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        word += c;
        if (c == QLatin1Char(' ') || c == kEnumerationComma || c == kFullWidthComma || c == QLatin1Char('\n')) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty()) words << word;
    return words;
}

}  // namespace

WrapAtSpacesLabel::WrapAtSpacesLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrapAtSpacesLabel::setWords(const QString& text)
{
    if (text == words_) return;
    words_ = text;
    forgetMeasures();
    setText(linesFor(textWidth(width())).join(QLatin1Char('\n')));
    updateGeometry();
}

int WrapAtSpacesLabel::textWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return width - margins.left() - margins.right() - 2 * margin();
}

const QStringList& WrapAtSpacesLabel::linesFor(int width) const
{
    if (width != linesWidth_) {
        lines_ = breakLines(width);
        linesWidth_ = width;
    }
    return lines_;
}

void WrapAtSpacesLabel::forgetMeasures()
{
    linesWidth_ = -1;
    measured_ = false;
}

const QList<QPair<QString, int>>& WrapAtSpacesLabel::paragraphs() const
{
    if (!measured_) {
        const QFontMetrics metrics(font());
        paragraphs_.clear();
        for (const QString& paragraph : words_.split(QLatin1Char('\n'))) {
            const QString shown = paragraph.trimmed();
            paragraphs_.append({shown, metrics.horizontalAdvance(shown)});
        }
        measured_ = true;
    }
    return paragraphs_;
}

// A line break in the text (the day's several own dates) always breaks; each line
// between breaks wraps on its own.
QStringList WrapAtSpacesLabel::breakLines(int width) const
{
    QStringList lines;
    for (const auto& [paragraph, unbroken] : paragraphs()) {
        if (paragraph.isEmpty()) continue;
        if (unbroken <= width) lines << paragraph;
        else lines << breakParagraph(paragraph, width);
    }
    return lines;
}

QStringList WrapAtSpacesLabel::breakParagraph(const QString& paragraph, int width) const
{
    const QFontMetrics metrics(font());
    QStringList lines;
    QString line;
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text.trimmed()) <= width; };
    for (QString word : Words(paragraph)) {
        if (line.isEmpty() || fits(line + word)) {
            line += word;
        } else {
            lines << line.trimmed();
            line = word;
        }
        // A word wider than the whole line breaks where it must.
        while (line.size() > 1 && !fits(line)) {
            qsizetype cut = line.size() - 1;
            while (cut > 1 && !fits(line.left(cut))) --cut;
            lines << line.left(cut);
            line = line.mid(cut);
        }
    }
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

int WrapAtSpacesLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const qsizetype lines = std::max<qsizetype>(1, linesFor(textWidth(width)).size());
    return static_cast<int>(lines) * fontMetrics().lineSpacing() + margins.top() + margins.bottom() + 2 * margin();
}

// As wide as the longest of its lines unbroken; no narrower than its widest word.
QSize WrapAtSpacesLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int extra = margins.left() + margins.right() + 2 * margin();
    int widest = 0;
    for (const auto& paragraph : paragraphs()) widest = std::max(widest, paragraph.second);
    return {widest + extra, heightForWidth(QWIDGETSIZE_MAX)};
}

QSize WrapAtSpacesLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int extra = margins.left() + margins.right() + 2 * margin();
    int widest = 0;
    for (const QString& word : Words(words_))
        widest = std::max(widest, fontMetrics().horizontalAdvance(word.trimmed()));
    // A very long word breaks rather than widen the label's column beyond eight characters.
    widest = std::min(widest, 8 * fontMetrics().horizontalAdvance(QChar(0x5E74)));  // 年
    return {widest + extra, fontMetrics().lineSpacing() + margins.top() + margins.bottom() + 2 * margin()};
}

void WrapAtSpacesLabel::resizeEvent(QResizeEvent* event)
{
    setText(linesFor(textWidth(width())).join(QLatin1Char('\n')));
    QLabel::resizeEvent(event);
}

void WrapAtSpacesLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        forgetMeasures();
        setText(linesFor(textWidth(width())).join(QLatin1Char('\n')));
        updateGeometry();
    }
    QLabel::changeEvent(event);
}

}  // namespace chncalendar::widgets
