// The naming page, the two button states and the end of the program.
#include <QCloseEvent>
#include <QProcess>
#include <QTimer>

#include "Form1Fixture.h"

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

TEST_F(Form1Test, SecondPressEndsTheProgramEvenWhenThePageCannotBeOpened)
{
    // Without a handler the offscreen desktop refuses every address.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    EXPECT_TRUE(LoopEndsAfter([&] {
        Press(form->FlatButton1);
        Press(form->FlatButton1);
    }));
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
