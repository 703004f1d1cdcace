#include "platform/qt/OpenUrl.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWebAddress(const QString& address)
{
    // A malformed address is passed as is; the desktop refuses it quietly.
    (void)QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}
