// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The naming page, the two button states and the end of the program.
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include "Form1Fixture.h"

using namespace chncalendar;

namespace {

// Stands for another window of the program that is still there when it ends.
class OtherWindow : public QWidget
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

}  // namespace

TEST_F(Form1Test, BannerAndWebsiteButtonOpenTheNamingPageAndChangeNothingElse)
{
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "after the first press" : "before the first press");
        if (filled)
            Press(form->FlatButton1);
        const QStringList rows = Rows();
        const QString caption = form->FlatButton1->Caption();
        recorder.opened.clear();

        QTest::mouseClick(form->Image1, Qt::LeftButton);
        Press(form->FlatButton3);

        EXPECT_EQ(recorder.opened, QStringList({NamingPage(), NamingPage()}));
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(form->FlatButton1->Caption(), caption);
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(Form1Test, OnlyACompletedLeftClickOrTheSpaceBarPressesAButton)
{
    QTest::mouseClick(form->FlatButton3, Qt::RightButton);
    QTest::mouseClick(form->Image1, Qt::RightButton);
    // A press on the banner released outside it is no click.
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(10, 200));
    EXPECT_TRUE(recorder.opened.isEmpty());

    form->FlatButton1->setFocus();
    QTest::keyPress(form->FlatButton1, Qt::Key_Space);
    EXPECT_EQ(form->ListBox1->count(), 0);  // not yet: on release
    QTest::keyRelease(form->FlatButton1, Qt::Key_Space);
    EXPECT_EQ(form->ListBox1->count(), 11);
    EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("下一组"));
}

TEST_F(Form1Test, SecondPressOpensTheNamingPageAndEndsTheProgram)
{
    EXPECT_TRUE(LoopEndsAfter([&] {
        Press(form->FlatButton1);
        EXPECT_TRUE(recorder.opened.isEmpty());
        Press(form->FlatButton1);
    }));
    EXPECT_EQ(recorder.opened, QStringList{NamingPage()});
    EXPECT_FALSE(form->isVisible());
}

// What the message about an address the desktop could not open showed; closes it.
struct RefusalMessage {
    int shown = 0;
    QString text;
    bool selectable = false;
};

// Watches for the message while `action` runs and closes each one it sees.
class RefusalWatcher
{
public:
    RefusalWatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++seen.shown;
            seen.text = box->text();
            seen.selectable = box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
            box->accept();
        });
        timer.start(10);
    }
    RefusalMessage seen;

private:
    QTimer timer;
};

TEST_F(Form1Test, APageTheDesktopCannotOpenIsShownAsSelectableText)
{
    // Without a handler the offscreen desktop refuses every address.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    struct Case {
        const char* name;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"官方网站", [&] { Press(form->FlatButton3); }},
        {"the banner", [&] { QTest::mouseClick(form->Image1, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        RefusalWatcher watcher;
        c.press();
        EXPECT_EQ(watcher.seen.shown, 1) << c.name;
        EXPECT_TRUE(watcher.seen.text.contains(NamingPage())) << c.name;
        EXPECT_TRUE(watcher.seen.selectable) << c.name;
        EXPECT_TRUE(form->isVisible()) << c.name;
    }
}

TEST_F(Form1Test, SecondPressEndsTheProgramOnceTheMessageIsClosedWhenThePageCannotBeOpened)
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    RefusalWatcher watcher;
    EXPECT_TRUE(LoopEndsAfter([&] {
        Press(form->FlatButton1);
        Press(form->FlatButton1);
        // The press returns only when the message is gone: then the window closes.
        EXPECT_EQ(watcher.seen.shown, 1);
    }));
    EXPECT_TRUE(watcher.seen.text.contains(NamingPage()));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Form1Test, APageTheDesktopOpensShowsNoMessage)
{
    RefusalWatcher watcher;
    Press(form->FlatButton3);
    QTest::qWait(30);
    EXPECT_EQ(watcher.seen.shown, 0);
    EXPECT_EQ(recorder.opened, QStringList{NamingPage()});
}

TEST_F(Form1Test, ClosingTheMainWindowEndsTheProgramWithoutClosingTheOthers)
{
    OtherWindow other;
    other.show();
    EXPECT_TRUE(LoopEndsAfter([&] { form->close(); }));
    EXPECT_EQ(other.closes, 0);
    EXPECT_TRUE(recorder.opened.isEmpty());
}

TEST(Program, StartsShowsItsWindowAndEnds)
{
    // CHN_QUIT_AFTER_FIRST_PAINT ends the program right after the window's first paint.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CHN_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QIMING_EXE), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
