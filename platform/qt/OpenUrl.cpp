// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/OpenUrl.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace chncalendar::platform {

namespace {

void TellAddressCouldNotBeOpened(QWidget* parent, const QString& address)
{
    QMessageBox message(QMessageBox::Information, QStringLiteral("无法打开网页"),
                        QStringLiteral("系统无法打开网页，请将下面的地址复制到浏览器中打开：\n\n") + address,
                        QMessageBox::Ok, parent);
    message.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message.exec();
}

}  // namespace

void OpenWebAddress(QWidget* parent, const QString& address)
{
    // A malformed address is passed as is; the desktop refuses it like any other.
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)))
        TellAddressCouldNotBeOpened(parent, address);
}

}  // namespace chncalendar::platform
