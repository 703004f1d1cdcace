// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// Thousands of seeded random interactions on a live calendar: clicks, drags, keys,
// menu choices, up-down presses, resizes, pointer leaves and property writes. Nothing
// may crash, and after every step the date stays within years 1..2100 and the grid's
// current cell is the cell of the selected day.
#include <QMetaProperty>
#include <QPixmap>

#include <random>

#include "ChnCalendarFixture.h"

namespace chncalendar::control_test {
namespace {

class RandomInteraction {
public:
    RandomInteraction(TChnCalendar& Calendar, unsigned Seed) : C(Calendar), P{Calendar}, Random(Seed) {}

    // Runs one random action and returns its name (for the failure message).
    std::string Step()
    {
        switch (Pick(0, 9)) {
        case 0: return ClickSomewhere();
        case 1: return Drag();
        case 2: return PressKey();
        case 3: return ChooseMenuItem();
        case 4: return PressUpDown();
        case 5: return Resize();
        case 6: P.MouseLeave(); return "leave";
        default: return WriteProperty();
        }
    }

private:
    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }

    QPoint SomewhereOnGrid()
    {
        return {Pick(-5, P.Grid()->width() + 5), Pick(-5, P.Grid()->height() + 5)};
    }

    std::string ClickSomewhere()
    {
        const QPoint At = SomewhereOnGrid();
        QTest::mouseClick(P.Grid(), Qt::LeftButton, {}, At);
        return "click";
    }

    std::string Drag()
    {
        QTest::mousePress(P.Grid(), Qt::LeftButton, {}, SomewhereOnGrid());
        QPoint At;
        for (int Move = Pick(1, 4); Move > 0; --Move) {
            At = SomewhereOnGrid();
            QMouseEvent Event(QEvent::MouseMove, At, P.Grid()->mapToGlobal(At), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(P.Grid(), &Event);
        }
        QTest::mouseRelease(P.Grid(), Qt::LeftButton, {}, At);
        return "drag";
    }

    std::string PressKey()
    {
        static const Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                                       Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab, Qt::Key_A};
        QTest::keyClick(P.Grid(), Keys[Pick(0, 9)]);
        return "key";
    }

    std::string ChooseMenuItem()
    {
        TMenuItem* Item = (Pick(0, 1) ? P.MonthMenu() : P.YearMenu())->Items();
        while (Item->Count() > 0)
            Item = Item->Items(Pick(0, Item->Count() - 1));
        Item->Click();
        return "menu " + Item->Name().toStdString();
    }

    std::string PressUpDown()
    {
        TUpDown* UpDown = Pick(0, 1) ? P.MonthUpDown() : P.YearUpDown();
        const TUDBtnType Arrow = Pick(0, 1) ? btNext : btPrev;
        QTest::mouseClick(UpDown, Qt::LeftButton, {}, UpDown->ButtonRect(Arrow).center());
        return "up-down";
    }

    std::string Resize()
    {
        C.setBounds(Pick(-10, 50), Pick(-10, 50), Pick(0, 500), Pick(0, 400));
        return "resize";
    }

    // Any writable property of the control's own, with a random value of its type.
    std::string WriteProperty()
    {
        const QMetaObject& Meta = TChnCalendar::staticMetaObject;
        const QMetaProperty Property = Meta.property(Pick(Meta.propertyOffset(), Meta.propertyCount() - 1));
        QVariant Value;
        // The colours and the date read as a QColor and a QDateTime and take numbers too.
        const int ReadType = Property.typeId() == QMetaType::QVariant ? Property.read(&C).typeId() : Property.typeId();
        switch (ReadType) {
        case QMetaType::QColor:
            Value = Pick(0, 1) == 0 ? QVariant(Pick(INT_MIN, INT_MAX)) : QVariant(QColor::fromRgb(Pick(0, 0xFFFFFF)));
            break;
        case QMetaType::QDateTime: Value = RandomDate(); break;
        case QMetaType::Bool: Value = Pick(0, 1) == 1; break;
        case QMetaType::Int: Value = Pick(0, 3) == 0 ? SystemColor(Pick(0, 40)) : Pick(INT_MIN, INT_MAX); break;
        case QMetaType::UChar: Value = QVariant::fromValue(static_cast<uchar>(Pick(0, 255))); break;
        case QMetaType::Double: Value = RandomDate(); break;
        case QMetaType::QString: Value = QString::number(Pick(0, 99)); break;
        case QMetaType::QFont: {
            QFont Font(QStringLiteral("Liberation Sans"));
            Font.setPixelSize(Pick(1, 40));
            Value = Font;
            break;
        }
        case QMetaType::QPixmap: {
            // Small pictures: the blend is per pixel and the test must stay quick.
            QPixmap Picture(Pick(0, 3) == 0 ? 0 : Pick(1, 60), Pick(1, 40));
            Picture.fill(QColor::fromRgb(Pick(0, 0xFFFFFF)));
            Value = Picture;
            break;
        }
        default: return std::string("skip ") + Property.name();
        }
        // The control stays visible: a hidden control gets no clicks to test.
        if (QByteArray(Property.name()) == "Visible" || QByteArray(Property.name()) == "Enabled")
            Value = true;
        Property.write(&C, Value);
        return std::string("write ") + Property.name();
    }

    // Mostly dates the control takes, sometimes years it must refuse.
    double RandomDate()
    {
        switch (Pick(0, 3)) {
        case 0: return std::uniform_real_distribution<double>(-1e7, 1e7)(Random);
        default:
            return EncodeDate(Pick(1, 2100), Pick(1, 12), Pick(1, 28)) +
                   std::uniform_real_distribution<double>(0, 1)(Random);
        }
    }

    TChnCalendar& C;
    TChnCalendarProbe P;
    std::mt19937 Random;
};

TEST_F(ChnCalendarTest, RandomInteractionKeepsTheDateAndTheCurrentCellConsistent)
{
    Show();
    // A fixed seed, so a failure repeats; CHN_RANDOM_SEED tries another.
    bool SeedGiven = false;
    const int Seed = qEnvironmentVariableIntValue("CHN_RANDOM_SEED", &SeedGiven);
    RandomInteraction Interaction(*Calendar, SeedGiven ? unsigned(Seed) : 20091104u);
    // Every step that changes the date refills and repaints the whole month, a few
    // milliseconds under the sanitizers: 1200 steps keep the test to seconds.
    for (int Step = 0; Step < 1200; ++Step) {
        const std::string Action = Interaction.Step();
        int Year = 0, Month = 0, Day = 0;
        DecodeDate(Calendar->DateTime(), Year, Month, Day);
        ASSERT_GE(Year, 1) << "step " << Step << ": " << Action;
        ASSERT_LE(Year, 2100) << "step " << Step << ": " << Action;
        const int Record = DayOfWeek(EncodeDate(Year, Month, 1)) + Day - 1;
        ASSERT_EQ(GridCol(), (Record - 1) % 7 + 1) << "step " << Step << ": " << Action;
        ASSERT_EQ(GridRow(), (Record - 1) / 7 + 1) << "step " << Step << ": " << Action;
    }
}

}  // namespace
}  // namespace chncalendar::control_test
