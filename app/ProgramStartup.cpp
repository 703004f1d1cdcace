#include "ProgramStartup.h"

#include <QApplication>
#include <QIcon>

#include "platform/qt/FontSubstitutions.h"

// Q_INIT_RESOURCE only works outside any namespace.
static void LoadProgramResources() { Q_INIT_RESOURCE(qiming); }

void PrepareApplication()
{
    InstallFontSubstitutions();
    LoadProgramResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Project1.ico")));
}
