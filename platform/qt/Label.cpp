#include "platform/qt/Label.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/EventGuard.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/QtColor.h"

TLabel::TLabel(QWidget* parent) : QWidget(parent)
{
    resize(InitialWidth, InitialHeight);
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    BoundsChanged();
    update();
}

void TLabel::SetAutoSize(bool value)
{
    if (m_autoSize == value)
        return;
    m_autoSize = value;
    BoundsChanged();
}

void TLabel::SetAlignment(TAlignment value)
{
    if (m_alignment == value)
        return;
    // A right-aligned label keeps the right edge its last size gave it.
    if (m_boundsPending)
        AdjustBounds();
    m_alignment = value;
    update();
}

void TLabel::SetTransparent(bool value)
{
    if (m_transparent == value)
        return;
    m_transparent = value;
    update();
}

void TLabel::SetShowAccelChar(bool value)
{
    if (m_showAccelChar == value)
        return;
    m_showAccelChar = value;
    BoundsChanged();
    update();
}

void TLabel::SetEndEllipsis(bool value)
{
    if (m_endEllipsis == value)
        return;
    m_endEllipsis = value;
    update();
}

void TLabel::SetRightLimit(int x)
{
    if (m_rightLimit == x)
        return;
    m_rightLimit = x;
    BoundsChanged();
}

void TLabel::SetFontColor(TColor color)
{
    if (m_fontColor == color)
        return;
    m_fontColor = color;
    update();
}

void TLabel::SetColor(TColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

TPopupMenu* TLabel::PopupMenu() const
{
    return m_popupMenu;
}

void TLabel::SetPopupMenu(TPopupMenu* menu)
{
    m_popupMenu = menu;
}

// Sizing ----------------------------------------------------------------------------------

int TLabel::TextFlags() const
{
    return Qt::TextExpandTabs | (m_showAccelChar ? Qt::TextShowMnemonic : 0);
}

// An empty caption (or a lone accelerator mark) is measured as one space, so an
// auto-sized label never collapses to nothing.
QString TLabel::MeasuredText() const
{
    if (m_caption.isEmpty() || (m_showAccelChar && m_caption == QStringLiteral("&")))
        return m_caption + QLatin1Char(' ');
    return m_caption;
}

// The text as shown: with ShowAccelChar, "&&" shows "&" and a lone "&" shows
// nothing (it underlines the next letter).
QString TLabel::ShownText(const QString& line) const
{
    if (!m_showAccelChar)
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
    const QFontMetrics metrics(font());
    const QStringList lines = MeasuredText().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) {
        QString shown = ShownText(line);
        shown.remove(QLatin1Char('\r'));
        width = qMax(width, metrics.horizontalAdvance(shown));
    }
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

void TLabel::BoundsChanged()
{
    if (m_sizeWhenShown && !m_shown) {
        m_boundsPending = true;
        return;
    }
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    m_boundsPending = false;
    if (!m_autoSize)
        return;
    const QSize extent = TextExtent();
    int left = x();
    if (m_alignment == taRightJustify)
        left += width() - extent.width(); // the right edge stays where it was
    int width = extent.width();
    if (m_rightLimit >= 0)
        width = std::max(0, std::min(width, m_rightLimit - left));
    setGeometry(left, y(), width, extent.height());
}

void TLabel::SetSizeWhenShown(bool value)
{
    m_sizeWhenShown = value;
    if (value && parentWidget())
        parentWidget()->installEventFilter(this);
}

void TLabel::Displayed()
{
    m_shown = true;
    if (m_boundsPending)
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
    if (watched == parentWidget() && event->type() == QEvent::Paint && !m_shown)
        Displayed();
    return QWidget::eventFilter(watched, event);
}

// Painting ------------------------------------------------------------------------------------

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), ToQColor(m_color));
    painter.setFont(font());
    painter.setPen(isEnabled() ? ToQColor(m_fontColor) : ToQColor(clGrayText));
    int flags = TextFlags() | Qt::AlignTop;
    switch (m_alignment) {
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
    QString shown = m_caption;
    shown.remove(QLatin1Char('\r'));
    if (m_endEllipsis && !shown.contains(QLatin1Char('\n')) && TextExtent().width() > width()) {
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
        m_leftPressed = true;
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
        const bool clicked = m_leftPressed && inside;
        m_leftPressed = false;
        if (clicked && OnClick)
            RunGuarded([this] { OnClick(this); });
    } else if (event->button() == Qt::RightButton && inside) {
        PopUpAt(m_popupMenu, this, event->globalPosition().toPoint());
    }
}

void TLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opens the menu on its release (above).
    event->accept();
}
