// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading a picture file (or resource) in the format its suffix names ("bmp", "png",
// "ico"). Left to guess, Qt first loads every image plugin, and the libraries behind
// them, to ask whether it reads the file, even for the BMP and PNG it reads itself.
// A file that cannot be read in that format gives a null image.
#include <QImage>
#include <QString>

namespace chncalendar::platform {

QImage ReadImageFile(const QString& fileName);

}  // namespace chncalendar::platform
