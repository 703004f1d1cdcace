// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "WannianliIcon.h"

#include <array>

#include <QPixmap>

#include "platform/qt/DeferredIcon.h"
#include "platform/qt/ImageFile.h"

// The resources live in the window's static library, which links them in only when
// asked. Q_INIT_RESOURCE works only outside any namespace.
static void InitWannianliResources()
{
    Q_INIT_RESOURCE(wannianli);
}

namespace chncalendar::app {

namespace {

constexpr std::array<int, 5> kSizes{16, 24, 32, 48, 64};

// The pictures, read as the PNG files they are: Qt left to guess the format would
// first load all its image plugins.
QIcon ReadIcon()
{
    InitWannianliResources();
    QIcon icon;
    for (const int side : kSizes)
        icon.addPixmap(QPixmap::fromImage(platform::ReadImageFile(QStringLiteral(":/wannianli/%1.png").arg(side))));
    return icon;
}

}  // namespace

QIcon WannianliIcon()
{
    QList<QSize> sizes;
    for (const int side : kSizes) sizes << QSize(side, side);
    return platform::DeferredIcon(ReadIcon, sizes);
}

}  // namespace chncalendar::app
