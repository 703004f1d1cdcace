// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ControlBase.h"

#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/EventGuard.h"
#include "platform/qt/MouseState.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/QtColor.h"

using chncalendar::platform::MouseButtonOf;
using chncalendar::platform::ShiftStateOf;
using chncalendar::platform::ToQColor;

TCustomControl::TCustomControl(QWidget* parent) : QWidget(parent)
{
    TLoadingScope::Register(this);
}

TCustomControl::~TCustomControl() = default;

// Window creation ----------------------------------------------------------------------

void TCustomControl::HandleNeeded()
{
    if (handleAllocated_)
        return;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* control = qobject_cast<TCustomControl*>(ancestor)) {
            control->HandleNeeded(); // creates its own ancestors first
            break;
        }
    }
    if (handleAllocated_) // the ancestor's CreateWnd may have needed ours already
        return;
    // Marked before CreateWnd runs, so that CreateWnd can itself read client sizes
    // (its own and its children's) without starting over.
    handleAllocated_ = true;
    CreateWnd();
}

int TCustomControl::ClientWidth()
{
    HandleNeeded();
    return width();
}

int TCustomControl::ClientHeight()
{
    HandleNeeded();
    return height();
}

QRect TCustomControl::ClientRect()
{
    HandleNeeded();
    return rect();
}

void TCustomControl::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, qMax(0, width), qMax(0, height));
    DeliverPendingResize();
}

// Qt holds back the resize of a hidden widget until it is shown; a control that has
// its window hears of its new size at once, as a windowed control would.
void TCustomControl::DeliverPendingResize()
{
    if (!handleAllocated_ || !testAttribute(Qt::WA_PendingResizeEvent))
        return;
    setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resize(size(), QSize());
    QCoreApplication::sendEvent(this, &resize);
}

// Painting -------------------------------------------------------------------------------

void TCustomControl::Invalidate()
{
    update();
}

void TCustomControl::Repaint()
{
    repaint();
}

void TCustomControl::setColor(TColor color)
{
    if (color_ == color)
        return;
    color_ = color;
    Invalidate();
}

TPopupMenu* TCustomControl::PopupMenu() const
{
    return popupMenu_;
}

void TCustomControl::setPopupMenu(TPopupMenu* menu)
{
    popupMenu_ = menu;
}

void TCustomControl::Paint()
{
    painter_->fillRect(rect(), ToQColor(color_));
}

void TCustomControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter_ = &painter;
    paintRegion_ = event->region();
    RunGuarded([this] { Paint(); });
    painter_ = nullptr;
    paintRegion_ = QRegion();
}

// Messages ---------------------------------------------------------------------------------

void TCustomControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (handleAllocated_)
        RunGuarded([this] { WMSize(); });
}

void TCustomControl::showEvent(QShowEvent* event)
{
    RunGuarded([this] { HandleNeeded(); });
    QWidget::showEvent(event);
}

void TCustomControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        RunGuarded([this] { CMFontChanged(); });
}

namespace {

bool IsWindowActivation(const QFocusEvent* event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

// The controls around a widget, the widget itself (when it is one) first.
std::vector<TCustomControl*> EnclosingControls(QWidget* widget)
{
    std::vector<TCustomControl*> controls;
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* control = qobject_cast<TCustomControl*>(w))
            controls.push_back(control);
    return controls;
}

}  // namespace

// The focus came to this control: each enclosing control it was not inside before
// is entered, the outermost first, as the framework reports entering a container.
void TCustomControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const std::vector<TCustomControl*> controls = EnclosingControls(this);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        (*it)->FocusEntered(IsWindowActivation(event));
}

// The focus went from this control: each enclosing control that does not hold the
// new focus widget is left, the innermost first. Qt names the new focus widget before
// it sends this event.
void TCustomControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (IsWindowActivation(event))
        return;   // the focus stays where it is, in a window that is not active
    QWidget* next = QApplication::focusWidget();
    for (TCustomControl* control : EnclosingControls(this))
        if (next == nullptr || (next != control && !control->isAncestorOf(next)))
            control->FocusLeft();
}

// Coming back to the window is not entering the control.
void TCustomControl::FocusEntered(bool windowActivation)
{
    if (focusInside_)
        return;
    focusInside_ = true;
    if (!windowActivation && OnEnter)
        RunGuarded([this] { OnEnter(this); });
}

void TCustomControl::FocusLeft()
{
    if (!focusInside_)
        return;
    focusInside_ = false;
    if (OnExit)
        RunGuarded([this] { OnExit(this); });
}

void TCustomControl::PopUpContextMenu(QPoint screenPoint)
{
    for (TCustomControl* control : EnclosingControls(this)) {
        if (control->PopupMenu()) {
            PopUpAt(control->PopupMenu(), control, screenPoint);
            return;
        }
    }
}

// Mouse leave --------------------------------------------------------------------------------
//
// The pointer leaves the control when Qt sends the control a Leave: it went from
// the control (or any of its children) to somewhere outside. It also leaves the
// control's children: a child's Leave is reported at once. When that child's Leave
// goes outside the control, Qt follows it with the control's own Leave in the same
// dispatch (children first); that one is then not reported a second time.

bool TCustomControl::event(QEvent* event)
{
    FollowChildren(event);
    switch (event->type()) {
    case QEvent::Enter:
        leaveReported_ = false;
        break;
    case QEvent::Leave:
        if (leaveReported_)
            leaveReported_ = false;
        else
            RaiseMouseLeave();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TCustomControl::eventFilter(QObject* watched, QEvent* event)
{
    FollowChildren(event);
    switch (event->type()) {
    case QEvent::Leave: {
        const auto* child = qobject_cast<QWidget*>(watched);
        if (child && !child->isWindow())
            ChildLeft();
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// A child added to the control or to any of its children is watched as well; one
// taken away is let go.
void TCustomControl::FollowChildren(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        WatchChild(static_cast<QChildEvent*>(event)->child());
    else if (event->type() == QEvent::ChildRemoved)
        UnwatchChild(static_cast<QChildEvent*>(event)->child());
}

void TCustomControl::ChildLeft()
{
    RaiseMouseLeave();
    const bool pointerOutside = !rect().contains(mapFromGlobal(QCursor::pos()));
    if (pointerOutside)
        leaveReported_ = true;
}

void TCustomControl::RaiseMouseLeave()
{
    RunGuarded([this] { CMMouseLeave(); });
}

void TCustomControl::WatchChild(QObject* child)
{
    child->installEventFilter(this);
    for (QObject* grandChild : child->children())
        WatchChild(grandChild);
}

void TCustomControl::UnwatchChild(QObject* child)
{
    child->removeEventFilter(this);
    for (QObject* grandChild : child->children())
        UnwatchChild(grandChild);
}

// Mouse ---------------------------------------------------------------------------------------

void TCustomControl::Click()
{
    if (OnClick)
        RunGuarded([this] { OnClick(this); });
}

void TCustomControl::DblClick()
{
    if (OnDblClick)
        RunGuarded([this] { OnDblClick(this); });
}

void TCustomControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        RunGuarded([&] { OnMouseDown(this, button, shift, x, y); });
}

void TCustomControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        RunGuarded([&] { OnMouseUp(this, button, shift, x, y); });
}

void TCustomControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        RunGuarded([&] { OnMouseMove(this, shift, x, y); });
}

void TCustomControl::mousePressEvent(QMouseEvent* event)
{
    const TMouseButton button = MouseButtonOf(event->button());
    if (button == mbLeft)
        leftPressed_ = true;
    const QPoint at = event->position().toPoint();
    MouseDown(button, ShiftStateOf(event), at.x(), at.y());
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const TMouseButton button = MouseButtonOf(event->button());
    if (button == mbLeft)
        DblClick();
    const QPoint at = event->position().toPoint();
    MouseDown(button, ShiftStateOf(event) | ssDouble, at.x(), at.y());
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* event)
{
    const TMouseButton button = MouseButtonOf(event->button());
    const QPoint at = event->position().toPoint();
    if (button == mbLeft) {
        const bool clicked = leftPressed_ && rect().contains(at);
        leftPressed_ = false;
        if (clicked)
            Click();
    }
    if (button == mbRight && rect().contains(at))
        PopUpContextMenu(event->globalPosition().toPoint());
    MouseUp(button, ShiftStateOf(event), at.x(), at.y());
}

void TCustomControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    MouseMove(ShiftStateOf(event), at.x(), at.y());
}

void TCustomControl::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opens the menu on its release (above); the menu key opens it at
    // the control's corner.
    if (event->reason() == QContextMenuEvent::Keyboard)
        PopUpContextMenu(mapToGlobal(QPoint(0, 0)));
    event->accept();
}

// Loading ---------------------------------------------------------------------------------------

namespace {
TLoadingScope* outermostScope = nullptr;
}

TLoadingScope::TLoadingScope()
{
    if (!outermostScope)
        outermostScope = this;
}

TLoadingScope::~TLoadingScope()
{
    if (outermostScope != this)
        return;
    outermostScope = nullptr;
    for (const QPointer<TCustomControl>& control : controls_)
        if (control)
            control->componentState_ &= ~TComponentState(csLoading);
    for (const QPointer<TCustomControl>& control : controls_)
        if (control)
            RunGuarded([&] { control->Loaded(); });
}

void TLoadingScope::Register(TCustomControl* control)
{
    if (!outermostScope)
        return;
    control->componentState_ |= csLoading;
    outermostScope->controls_.emplace_back(control);
}
