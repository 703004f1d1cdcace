// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// An icon whose pictures are read the first time something draws or measures it.
// Reading an icon's pictures can be a share of a program's start-up (decoding image
// files, or loading Qt's image plugins for a style's standard icons), and many icons a
// window is given are never drawn at all.
#include <functional>

#include <QIcon>
#include <QList>
#include <QSize>

namespace chncalendar::platform {

// `read` gives the real icon, once. `sizes`, when given, answer what sizes the icon
// has without reading it (a platform asks that first).
QIcon DeferredIcon(std::function<QIcon()> read, QList<QSize> sizes = {});

}  // namespace chncalendar::platform
