// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ImageFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace chncalendar::platform {

QImage ReadImageFile(const QString& fileName)
{
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace chncalendar::platform
