// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The calendar window: its stored settings, the start-up that leaves it hidden on
// the stored date, and what closing either window does.
#include <QCloseEvent>
#include <QTimer>

#include "Form1Fixture.h"
#include "Unit2.h"
#include "calendar_qt/ChnCalendarProbe.h"

using namespace chncalendar;

namespace {

// Counts the times a window is shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// The name program's windows as its start-up creates them: Form1, then the hidden
// calendar window.
class ProgramTest : public Form1Test
{
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        calendarWindow = std::make_unique<TForm2>();
        Form2 = calendarWindow.get();
        calendarWindow->installEventFilter(&showCounter);
        QObject::connect(calendarWindow.get(), &TForm2::OnClose,
                         [this](QObject*, TCloseAction&) { ++closeHandlerRuns; });
    }

    void TearDown() override
    {
        Form2 = nullptr;
        Form1Test::TearDown();
    }

    TChnCalendar& Calendar() const { return *calendarWindow->ChnCalendar1; }

    std::unique_ptr<TForm2> calendarWindow;
    ShowCounter showCounter;
    int closeHandlerRuns = 0;
};

}  // namespace

TEST_F(ProgramTest, CalendarWindowStartsHiddenOnTheStoredDate)
{
    EXPECT_FALSE(calendarWindow->isVisible());
    EXPECT_EQ(calendarWindow->windowTitle(), QStringLiteral("万年历"));
    EXPECT_EQ(calendarWindow->ChnCalendar1->geometry(), QRect(80, 80, 313, 253));

    // Window creation ran while the form loaded (menus built, title on, today's
    // date); the stored date, applied after it, is the one that stays.
    EXPECT_EQ(Calendar().DateTime(), 40060.27149178241);
    EXPECT_EQ(Calendar().CnDate(), QStringLiteral("七月十六"));
    EXPECT_EQ(Calendar().CnMonth(), QStringLiteral("七月"));
    EXPECT_EQ(Calendar().CnDay(), QStringLiteral("十六"));
    EXPECT_TRUE(Calendar().ShowTitle());
    TChnCalendarProbe probe{Calendar()};
    EXPECT_GT(probe.MonthMenu()->Items()->Count(), 0);
    EXPECT_GT(probe.YearMenu()->Items()->Count(), 0);
    EXPECT_EQ(probe.DateInfoLabel()->Caption(), QStringLiteral("2009-09-04 农历七月十六"));
    EXPECT_EQ(probe.YearLabel()->Caption(), QStringLiteral("2009"));
    EXPECT_EQ(probe.MonthLabel()->Caption(), QStringLiteral("9"));
    // The backdrop is rendered once, when loading ends, for the stored date: white
    // ground inside the frame.
    EXPECT_EQ(probe.RenderCount(), 1);
    const QImage& backdrop = TChnCalendarProbe::BackBitmap(Calendar()).Image();
    ASSERT_EQ(backdrop.size(), QSize(313, 253));
    EXPECT_EQ(backdrop.pixelColor(300, 245), QColor(Qt::white));
}

TEST_F(ProgramTest, StoredSettingsReachTheCalendar)
{
    const TChnCalendar& c = Calendar();
    EXPECT_FALSE(c.ShowWeekNum());
    EXPECT_TRUE(c.ShowFrame());
    EXPECT_TRUE(c.ShowWeekNumLine());
    EXPECT_FALSE(c.HideSelection());
    EXPECT_TRUE(c.ShowBackYearMonth());
    EXPECT_FALSE(c.Center());
    EXPECT_FALSE(c.Stretch());
    EXPECT_EQ(c.AlphaBlend(), 50);
    EXPECT_EQ(c.FontDateColor(), clWindowText);
    EXPECT_EQ(c.FontCnDateColor(), 0xEEEEEE);
    EXPECT_EQ(c.FontCnDateCharset(), 134);
    EXPECT_TRUE(c.FontDate().bold());
    EXPECT_EQ(c.ColorSelectedStart(), 0x53AE00);
    EXPECT_EQ(c.ColorTitleMonth(), 0xC08080);
    EXPECT_EQ(c.ColorHoliday(), 0x0080FF);
}

TEST_F(ProgramTest, ClosingTheCalendarWindowBringsBackTheNameWindow)
{
    calendarWindow->show();
    form->hide();
    EXPECT_TRUE(calendarWindow->close());
    EXPECT_EQ(closeHandlerRuns, 1);
    EXPECT_FALSE(calendarWindow->isVisible());
    EXPECT_TRUE(form->isVisible());
    // The program goes on: the calendar window still exists and can come back.
    calendarWindow->show();
    EXPECT_TRUE(calendarWindow->isVisible());
}

TEST_F(ProgramTest, TheWholeProgramNeverShowsTheCalendarWindow)
{
    EXPECT_TRUE(LoopEndsAfter([&] {
        Press(form->FlatButton1);
        EXPECT_EQ(form->ListBox1->count(), 11);
        Press(form->FlatButton1);
    }));
    EXPECT_EQ(recorder.opened, QStringList{NamingPage()});
    EXPECT_EQ(showCounter.shows, 0);
    // Ending the program through the name window does not close the calendar window.
    EXPECT_EQ(closeHandlerRuns, 0);
}

TEST_F(ProgramTest, ClosingTheNameWindowEndsTheProgramWithoutTheCalendarCloseHandler)
{
    calendarWindow->show();
    EXPECT_TRUE(LoopEndsAfter([&] { form->close(); }));
    EXPECT_EQ(closeHandlerRuns, 0);
}
