// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ScreenFit.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace chncalendar::platform {

namespace {

// The screen the middle of `frame` lies on; else the one nearest to it.
QScreen* ScreenOf(const QRect& frame)
{
    if (QScreen* screen = QGuiApplication::screenAt(frame.center())) return screen;
    QScreen* nearest = QGuiApplication::primaryScreen();
    qint64 best = -1;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QPoint away = screen->availableGeometry().center() - frame.center();
        const qint64 distance = qint64(away.x()) * away.x() + qint64(away.y()) * away.y();
        if (best < 0 || distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

// The frame around the client area: the real one once the window exists, else a
// generous guess at a window manager's (a title bar of 32 pixels, borders of 4): a
// frame guessed too small would leave the window's edge off the screen.
QMargins FrameOf(const QWidget& window)
{
    if (window.testAttribute(Qt::WA_WState_Created)) {
        const QRect frame = window.frameGeometry(), client = window.geometry();
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    }
    constexpr int kBorder = 4, kTitleBar = 32;
    return {kBorder, kTitleBar + kBorder, kBorder, kBorder};
}

}  // namespace

void FitToScreen(QWidget& window)
{
    // A window's position is its frame's (QWidget::move), its size its client area's.
    const QMargins frame = FrameOf(window);
    const QRect outer(window.pos(), window.size().grownBy(frame));
    QScreen* screen = ScreenOf(outer);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
    const QSize size = window.size().boundedTo(area.size().shrunkBy(frame)).expandedTo(minimum);
    if (size != window.size()) window.resize(size);
    // Into the area; where the window is larger, its top-left corner stays in.
    const QSize outerSize = size.grownBy(frame);
    const int left = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outerSize.width()));
    const int top = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outerSize.height()));
    if (QPoint(left, top) != outer.topLeft()) window.move(left, top);
}

}  // namespace chncalendar::platform
