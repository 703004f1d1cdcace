// render_windows OUTDIR [YYYY-MM-DD...]
// Draws, offscreen, the name window (before and after the first press), the calendar
// window as the name program creates it (hidden, on its stored date) and the 万年历
// window on each given date (today when none is given), into OUTDIR:
//   qiming-before.png, qiming-after.png, form2-stored.png, wannianli-YYYY-MM-DD.png
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QStringList>

#include <cstdio>

#include "Unit1.h"
#include "Unit2.h"
#include "platform/DateRoutines.h"
#include "tools/RenderDate.h"
#include "platform/qt/FontSubstitutions.h"

namespace {

bool Save(QWidget& window, const QDir& out, const QString& name)
{
    const QString file = out.filePath(name);
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "render_windows: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}


}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QApplication app(argc, argv);
    InstallFontSubstitutions();

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs("usage: render_windows OUTDIR [YYYY-MM-DD...]\n", stderr);
        return 2;
    }
    const QDir out(args.takeFirst());

    // As the name program starts: Form1, then the hidden calendar window.
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form1->show();
    bool ok = Save(*Form1, out, QStringLiteral("qiming-before.png"));
    Form1->FlatButton1Click();
    ok = Save(*Form1, out, QStringLiteral("qiming-after.png")) && ok;
    ok = Save(*Form2, out, QStringLiteral("form2-stored.png")) && ok;

    // 万年历: the same calendar window, on the dates asked for.
    if (args.isEmpty())
        args.append(QString::fromStdString(FormatYYYYMMDD(Now())));
    Form2->show();
    for (const QString& text : args) {
        TDateTime date = 0;
        if (!ParseRenderDate(text, date)) {
            std::fprintf(stderr, "render_windows: not a date: %s\n", qPrintable(text));
            return 2;
        }
        Form2->ChnCalendar1->setDateTime(date);
        ok = Save(*Form2, out, QStringLiteral("wannianli-%1.png").arg(text)) && ok;
    }
    delete Form2;
    delete Form1;
    return ok ? 0 : 1;
}
