// 万年历: the calendar window on its own, for people who want the calendar. It is
// built from the same form as the name program's hidden calendar window, shows
// today's date, and closing it ends the program. It reads no command line.
#include <QApplication>

#include "Unit2.h"
#include "platform/DateRoutines.h"
#include "ProgramStartup.h"
#include "platform/qt/QuitAfterFirstPaint.h"

int main(int, char** argv)
{
    // Qt is shown only the program's name, so no argument can change anything.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication Application(qtArgc, qtArgv);
    PrepareApplication();

    Form2 = new TForm2;
    // The stored 2009 date belongs to the name program's hidden window; here the
    // calendar opens on today.
    Form2->ChnCalendar1->setDateTime(Now());
    Form2->show();
    QuitAfterFirstPaintIfAsked(*Form2);
    const int exitCode = Application.exec();

    delete Form2;
    Form2 = nullptr;
    return exitCode;
}
