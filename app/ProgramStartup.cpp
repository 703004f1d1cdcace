#include "ProgramStartup.h"

#include "AppResources.h"

#include <QApplication>
#include <QIcon>

#include "platform/qt/FontSubstitutions.h"

void PrepareApplication()
{
    InstallFontSubstitutions();
    LoadAppResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Project1.ico")));
}
