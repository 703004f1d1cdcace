// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "AppResources.h"

#include <QPixmap>
#include <QtGlobal>

#include "platform/qt/ImageFile.h"

// Q_INIT_RESOURCE only works outside any namespace.
static void InitQimingResources() { Q_INIT_RESOURCE(qiming); }

namespace chncalendar::app {

void LoadAppResources()
{
    static const bool loaded = (InitQimingResources(), true);
    (void)loaded;
}

QIcon ProgramIcon()
{
    LoadAppResources();
    QIcon icon;
    for (const char* image : {":/Project1-16.png", ":/Project1-32.png"})
        icon.addPixmap(QPixmap::fromImage(platform::ReadImageFile(QString::fromLatin1(image))));
    return icon;
}

}  // namespace chncalendar::app
