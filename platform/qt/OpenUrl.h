#pragma once
// Asks the desktop to open a web address with its default action (the user's
// browser). The result is deliberately not reported: callers go on either way.
#include <QString>

void OpenWebAddress(const QString& address);
