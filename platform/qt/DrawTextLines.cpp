#include "platform/qt/DrawTextLines.h"

#include <QTextBoundaryFinder>

#include "platform/qt/Canvas.h"

namespace {

const QString kEllipsis = QStringLiteral("...");

// Breaks at CR LF, LF or CR, as the Windows function does without DT_SINGLELINE.
QStringList SplitAtLineFeeds(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

QString WithoutTrailingBlanks(const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace()) --end;
    return line.left(end);
}

// Greedy filling: each line takes as many pieces between break opportunities as fit
// (trailing blanks of a line do not count); a piece wider than the whole line stands
// on a line of its own, to be cut with an ellipsis or clipped.
QStringList WrapAtWordBreaks(const QString& paragraph, qreal width, const QFontMetricsF& metrics)
{
    QStringList lines;
    QString current;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    qsizetype pieceStart = 0;
    for (qsizetype pos = breaks.toNextBoundary(); pos != -1; pos = breaks.toNextBoundary()) {
        const QString piece = paragraph.mid(pieceStart, pos - pieceStart);
        pieceStart = pos;
        const QString trial = current + piece;
        if (current.isEmpty() || metrics.horizontalAdvance(WithoutTrailingBlanks(trial)) <= width) {
            current = trial;
        } else {
            lines << WithoutTrailingBlanks(current);
            current = piece;
        }
    }
    lines << WithoutTrailingBlanks(current);
    return lines;
}

}  // namespace

QString ElideEnd(const QString& line, qreal width, const QFontMetricsF& metrics)
{
    if (metrics.horizontalAdvance(line) <= width) return line;
    const qreal room = width - metrics.horizontalAdvance(kEllipsis);
    // Binary search over the lengths of the starts to keep; a cut never splits a
    // surrogate pair. fits always fits (the empty start does); tooLong never does.
    qsizetype fits = 0;
    qsizetype tooLong = line.size();
    while (tooLong - fits > 1) {
        qsizetype mid = fits + (tooLong - fits) / 2;
        if (line[mid].isLowSurrogate() && mid - 1 > fits) --mid;
        else if (line[mid].isLowSurrogate()) ++mid;
        if (mid >= tooLong) break;
        if (metrics.horizontalAdvance(line.left(mid)) <= room)
            fits = mid;
        else
            tooLong = mid;
    }
    return line.left(fits) + kEllipsis;
}

QStringList DrawTextLines(const QString& text, int width, unsigned flags, const QFontMetricsF& metrics)
{
    QStringList lines;
    if (flags & DT_SINGLELINE) {
        lines << text;
    } else {
        for (const QString& paragraph : SplitAtLineFeeds(text)) {
            if (flags & DT_WORDBREAK)
                lines << WrapAtWordBreaks(paragraph, width, metrics);
            else
                lines << paragraph;
        }
    }
    if (flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) {
        for (QString& line : lines) line = ElideEnd(line, width, metrics);
    }
    return lines;
}
