// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/Label.h"

#include <algorithm>
#include <utility>

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/EventGuard.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/QtColor.h"

using chncalendar::platform::ToQColor;

TLabel::TLabel(QWidget* parent) : QWidget(parent)
{
    resize(InitialWidth, InitialHeight);
}

TLabel::~TLabel() = default;

void TLabel::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    BoundsChanged();
    update();
}

void TLabel::setAutoSize(bool value)
{
    if (autoSize_ == value)
        return;
    autoSize_ = value;
    BoundsChanged();
}

void TLabel::setAlignment(TAlignment value)
{
    if (alignment_ == value)
        return;
    // A right-aligned label keeps the right edge its last size gave it. While sizing
    // waits, that last sizing waits too: what it measures is kept, so the font is
    // not loaded before the label is seen.
    if (boundsPending_ && autoSize_ && !pendingSizing_)
        pendingSizing_ = Sizing{ShownLines(), font(), alignment_, rightLimit_, size()};
    else if (boundsPending_)
        AdjustBounds();
    alignment_ = value;
    update();
}

void TLabel::setTransparent(bool value)
{
    if (transparent_ == value)
        return;
    transparent_ = value;
    update();
}

void TLabel::setShowAccelChar(bool value)
{
    if (showAccelChar_ == value)
        return;
    showAccelChar_ = value;
    BoundsChanged();
    update();
}

void TLabel::setEndEllipsis(bool value)
{
    if (endEllipsis_ == value)
        return;
    endEllipsis_ = value;
    update();
}

void TLabel::setRightLimit(int x)
{
    if (rightLimit_ == x)
        return;
    rightLimit_ = x;
    BoundsChanged();
}

void TLabel::setFontColor(TColor color)
{
    if (fontColor_ == color)
        return;
    fontColor_ = color;
    update();
}

void TLabel::setColor(TColor color)
{
    if (color_ == color)
        return;
    color_ = color;
    update();
}

TPopupMenu* TLabel::PopupMenu() const
{
    return popupMenu_;
}

void TLabel::setPopupMenu(TPopupMenu* menu)
{
    popupMenu_ = menu;
}

// Sizing ----------------------------------------------------------------------------------

int TLabel::TextFlags() const
{
    return Qt::TextExpandTabs | (showAccelChar_ ? Qt::TextShowMnemonic : 0);
}

// An empty caption (or a lone accelerator mark) is measured as one space, so an
// auto-sized label never collapses to nothing.
QString TLabel::MeasuredText() const
{
    if (caption_.isEmpty() || (showAccelChar_ && caption_ == QStringLiteral("&")))
        return caption_ + QLatin1Char(' ');
    return caption_;
}

// The text as shown: with ShowAccelChar, "&&" shows "&" and a lone "&" shows
// nothing (it underlines the next letter).
QString TLabel::ShownText(const QString& line) const
{
    if (!showAccelChar_)
        return line;
    QString shown;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('&') && i + 1 < line.size())
            ++i;
        shown += line[i];
    }
    return shown;
}

QSize TLabel::TextExtent() const
{
    return Extent(ShownLines(), font());
}

QStringList TLabel::ShownLines() const
{
    QStringList lines = MeasuredText().split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = ShownText(line);
        line.remove(QLatin1Char('\r'));
    }
    return lines;
}

QSize TLabel::Extent(const QStringList& lines, const QFont& font)
{
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

void TLabel::BoundsChanged()
{
    if (sizeWhenShown_ && !shown_) {
        boundsPending_ = true;
        return;
    }
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    boundsPending_ = false;
    // The sizing an alignment change left waiting comes first, unless the label has
    // been given another size since (that size is then the one its edge keeps).
    if (const std::optional<Sizing> sizing = std::exchange(pendingSizing_, std::nullopt);
        sizing && size() == sizing->sizeBefore)
        SizeTo(Extent(sizing->lines, sizing->font), sizing->alignment, sizing->rightLimit);
    if (!autoSize_)
        return;
    SizeTo(TextExtent(), alignment_, rightLimit_);
}

void TLabel::SizeTo(QSize extent, TAlignment alignment, int rightLimit)
{
    int left = x();
    if (alignment == taRightJustify)
        left += width() - extent.width(); // the right edge stays where it was
    int width = extent.width();
    if (rightLimit >= 0)
        width = std::max(0, std::min(width, rightLimit - left));
    setGeometry(left, y(), width, extent.height());
}

void TLabel::setSizeWhenShown(bool value)
{
    sizeWhenShown_ = value;
    if (value && parentWidget())
        parentWidget()->installEventFilter(this);
}

void TLabel::Displayed()
{
    shown_ = true;
    if (boundsPending_)
        AdjustBounds();
}

// Not at polish: Qt polishes the widgets of every new window, shown or not.
bool TLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        Displayed();
    return QWidget::event(event);
}

// The parent paints before its children, so the label has its size before it is drawn.
bool TLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Paint && !shown_)
        Displayed();
    return QWidget::eventFilter(watched, event);
}

// Painting ------------------------------------------------------------------------------------

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(color_));
    painter.setFont(font());
    painter.setPen(isEnabled() ? ToQColor(fontColor_) : ToQColor(clGrayText));
    int flags = TextFlags() | Qt::AlignTop;
    switch (alignment_) {
    case taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    QString shown = caption_;
    shown.remove(QLatin1Char('\r'));
    if (endEllipsis_ && !shown.contains(QLatin1Char('\n')) && TextExtent().width() > width()) {
        // Elided as shown, accelerator marks resolved, so they cannot be cut in half.
        shown = painter.fontMetrics().elidedText(ShownText(shown), Qt::ElideRight, width());
        flags &= ~Qt::TextShowMnemonic;
    }
    painter.drawText(rect(), flags, shown);
}

void TLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        BoundsChanged();
}

// Mouse ---------------------------------------------------------------------------------------

void TLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is not a click of its own.
    if (event->button() == Qt::LeftButton && OnDblClick)
        RunGuarded([this] { OnDblClick(this); });
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        const bool clicked = leftPressed_ && inside;
        leftPressed_ = false;
        if (clicked && OnClick)
            RunGuarded([this] { OnClick(this); });
    } else if (event->button() == Qt::RightButton && inside) {
        PopUpAt(popupMenu_, this, event->globalPosition().toPoint());
    }
}

void TLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opens the menu on its release (above).
    event->accept();
}
