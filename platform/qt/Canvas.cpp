// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/Canvas.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <utility>

#include "platform/qt/CanvasPixels.h"
#include "platform/qt/DrawTextLines.h"
#include "platform/qt/QtColor.h"

using chncalendar::platform::ToQColor;

TCanvas::TCanvas(TCanvasPixels* bitmap) : bitmap_(bitmap) {}

TCanvas::TCanvas(QPainter* painter) : painter_(painter) {}

TCanvas::~TCanvas() = default;

QPainter* TCanvas::Painter()
{
    return bitmap_ ? bitmap_->BeginPainting() : painter_;
}

void TCanvas::EndPainting()
{
    if (bitmap_) bitmap_->FinishPainting();
}

void TCanvas::FillSpan(const QRect& rect, TColor color)
{
    if (rect.isEmpty()) return;
    if (QPainter* painter = Painter()) painter->fillRect(rect, ToQColor(color));
}

void TCanvas::FillRect(const QRect& rect)
{
    if (Brush.Style == bsSolid) FillSpan(rect, Brush.Color);
}

void TCanvas::Rectangle(const QRect& rect)
{
    const QRect box = rect.normalized();
    const int pen = Pen.Style == psClear ? 0 : std::max(Pen.Width, 1);
    FillRect(box.adjusted(pen, pen, -pen, -pen));
    if (pen == 0) return;
    FillSpan(QRect(box.left(), box.top(), box.width(), pen), Pen.Color);
    FillSpan(QRect(box.left(), box.bottom() - pen + 1, box.width(), pen), Pen.Color);
    FillSpan(QRect(box.left(), box.top(), pen, box.height()), Pen.Color);
    FillSpan(QRect(box.right() - pen + 1, box.top(), pen, box.height()), Pen.Color);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    if (Pen.Style == psClear || from == penPos_) return;
    const int width = std::max(Pen.Width, 1);
    // Straight lines, the only ones the calendar draws, are exact spans without the
    // end point; others go to the painter.
    if (from.y() == y) {
        const int left = x > from.x() ? from.x() : x + 1;
        FillSpan(QRect(left, y - (width - 1) / 2, std::abs(x - from.x()), width), Pen.Color);
    } else if (from.x() == x) {
        const int top = y > from.y() ? from.y() : y + 1;
        FillSpan(QRect(x - (width - 1) / 2, top, width, std::abs(y - from.y())), Pen.Color);
    } else if (QPainter* painter = Painter()) {
        painter->setPen(QPen(ToQColor(Pen.Color), width, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(from, penPos_);
    }
}

void TCanvas::Draw(int x, int y, const TCanvasPixels& bitmap)
{
    if (&bitmap == bitmap_) return;
    DrawImage(x, y, bitmap.DisplayImage());
}

void TCanvas::DrawImage(int x, int y, const QImage& image)
{
    if (image.isNull()) return;
    if (QPainter* painter = Painter()) painter->drawImage(QPoint(x, y), image);
}

void TCanvas::StretchDraw(const QRect& rect, const QImage& image)
{
    if (image.isNull() || rect.isEmpty()) return;
    if (QPainter* painter = Painter()) painter->drawImage(rect, image);
}

void TCanvas::CopyRect(const QRect& rect, TCanvas& source, const QRect& sourceRect)
{
    if (&source == this || !source.bitmap_ || rect.isEmpty() || sourceRect.isEmpty()) return;
    const QImage& image = std::as_const(*source.bitmap_).DisplayImage();
    if (image.isNull()) return;
    // The source rectangle is logical; the image counts device pixels.
    const qreal ratio = image.devicePixelRatio();
    const QRectF pixels(sourceRect.x() * ratio, sourceRect.y() * ratio, sourceRect.width() * ratio,
                        sourceRect.height() * ratio);
    if (QPainter* painter = Painter()) painter->drawImage(QRectF(rect), image, pixels);
}

TColor TCanvas::Pixels(int x, int y)
{
    if (!bitmap_) return -1;
    const QImage& image = std::as_const(*bitmap_).Image();
    // The device pixel at the logical pixel's top-left corner.
    const qreal ratio = image.devicePixelRatio();
    const QPoint at(static_cast<int>(std::floor(x * ratio)), static_cast<int>(std::floor(y * ratio)));
    if (x < 0 || y < 0 || x >= bitmap_->Width() || y >= bitmap_->Height() || !image.valid(at)) return -1;
    const QRgb rgb = image.pixel(at);
    return static_cast<TColor>(RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

const QFontMetricsF& TCanvas::Metrics()
{
    if (!metricsFont_ || !(*metricsFont_ == Font.Font)) {
        metricsFont_ = Font.Font;
        metrics_.emplace(Font.Font);
    }
    return *metrics_;
}

int TCanvas::DrawText(const QString& text, const QRect& rect, unsigned flags)
{
    const QFontMetricsF& metrics = Metrics();
    const int lineHeight = static_cast<int>(std::ceil(metrics.height()));
    const QList<TTextLine> lines = DrawTextLines(text, rect.width(), flags, metrics);
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    const bool clip = !(flags & DT_NOCLIP);
    QPainter* painter = Painter();
    if (!painter || text.isEmpty() || (clip && rect.isEmpty())) return textHeight;

    // The vertical flags act on a single line only.
    int top = rect.top();
    if (flags & DT_SINGLELINE) {
        if (flags & DT_BOTTOM)
            top = rect.top() + rect.height() - lineHeight;
        else if (flags & DT_VCENTER)
            top = rect.top() + (rect.height() - lineHeight) / 2;
    }

    // Clipping costs a painter state change; most texts lie inside their rectangle.
    bool clipped = false;
    const auto clipIfOutside = [&](const QRect& box) {
        if (clip && !clipped && !rect.contains(box)) {
            painter->save();
            painter->setClipRect(rect, Qt::IntersectClip);
            clipped = true;
        }
    };

    // Setting a font resolves it anew; most texts come in the font of the one before.
    if (painter->font() != Font.Font) painter->setFont(Font.Font);
    painter->setPen(ToQColor(Font.Color));
    const int ascent = static_cast<int>(std::lround(metrics.ascent()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i].Text;
        const int width = static_cast<int>(std::ceil(lines[i].Width));
        int left = rect.left();
        if (flags & DT_CENTER)
            left = rect.left() + (rect.width() - width) / 2;
        else if (flags & DT_RIGHT)
            left = rect.left() + rect.width() - width;
        const QRect box(left, top + static_cast<int>(i) * lineHeight, width, lineHeight);
        clipIfOutside(box);
        if (Brush.Style == bsSolid) painter->fillRect(box, ToQColor(Brush.Color));
        painter->drawText(QPoint(left, box.top() + ascent), line);
    }
    if (clipped) painter->restore();
    return textHeight;
}
