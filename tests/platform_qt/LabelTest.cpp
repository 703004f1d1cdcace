// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The label: sized to its caption, transparent over its parent, clicked, and its
// pop-up menu on a right click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/qt/Label.h"
#include "platform/qt/PopupMenu.h"
#include "support/RightClickMenu.h"
#include "platform/qt/QtColor.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {

QFont Arial24Bold()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(24);
    font.setBold(true);
    return font;
}

TEST(Label, AutoSizesToItsCaption)
{
    QWidget parent;
    TLabel label(&parent);
    EXPECT_EQ(label.size(), QSize(TLabel::InitialWidth, TLabel::InitialHeight));
    label.setFont(Arial24Bold());
    const QFontMetrics metrics(label.font());

    struct Case {
        const char* caption;
        QString measured; // what the label's size must match
        int lines;
    };
    const std::vector<Case> cases = {
        {"12", QStringLiteral("12"), 1},
        {"2009", QStringLiteral("2009"), 1},
        {"", QStringLiteral(" "), 1},           // an empty caption keeps a space's width
        {"A&&B", QStringLiteral("A&B"), 1},     // "&&" shows one "&"
        {"&Today", QStringLiteral("Today"), 1}, // the accelerator mark takes no room
        {"line\nlonger line", QStringLiteral("longer line"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        label.setCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(label.width(), metrics.horizontalAdvance(c.measured));
        EXPECT_EQ(label.height(), c.lines * metrics.height());
    }
}

// A label that sizes when shown waits while its window has never been displayed,
// then takes the size it would have had (a right-aligned one keeping the right edge
// its last size gave it, or the size it was given while it waited); being shown, or
// its parent painted by a grab, both count. A right limit keeps its right edge inside.
TEST(Label, SizeWhenShownWaitsForTheFirstDisplay)
{
    for (const bool byGrab : {false, true}) {
        SCOPED_TRACE(byGrab ? "grab of the hidden parent" : "shown");
        QWidget parent;
        parent.resize(300, 100);
        TLabel left(&parent);
        TLabel right(&parent);
        TLabel limited(&parent);
        TLabel resized(&parent);
        for (TLabel* label : {&left, &right, &limited, &resized}) {
            label->setSizeWhenShown(true);
            label->setFont(Arial24Bold());
        }
        right.move(34, 3);
        right.setCaption(QString());
        right.setAlignment(taRightJustify);   // the right edge of a space's width
        const int rightEdge = 34 + QFontMetrics(right.font()).horizontalAdvance(QStringLiteral(" ")) - 1;
        right.setCaption(QStringLiteral("12"));
        left.setCaption(QStringLiteral("2009"));
        limited.move(200, 50);
        limited.setRightLimit(290);
        limited.setCaption(QStringLiteral("a caption much wider than ninety pixels"));
        resized.move(100, 60);
        resized.setCaption(QString());
        resized.setAlignment(taRightJustify);
        resized.resize(50, 20);   // the right edge is now 149
        resized.setCaption(QStringLiteral("12"));
        for (TLabel* label : {&left, &right})
            EXPECT_EQ(label->size(), QSize(TLabel::InitialWidth, TLabel::InitialHeight)) << "nothing measured yet";

        if (byGrab)
            (void)parent.grab();
        else
            parent.show();
        const QFontMetrics metrics(left.font());
        EXPECT_EQ(left.size(), QSize(metrics.horizontalAdvance(QStringLiteral("2009")), metrics.height()));
        EXPECT_EQ(right.geometry().right(), rightEdge);
        EXPECT_EQ(right.width(), metrics.horizontalAdvance(QStringLiteral("12")));
        EXPECT_EQ(limited.geometry(), QRect(200, 50, 90, metrics.height()));
        EXPECT_EQ(resized.geometry().right(), 149);
        EXPECT_EQ(resized.width(), metrics.horizontalAdvance(QStringLiteral("12")));
        left.setCaption(QStringLiteral("1"));   // from now on at once
        EXPECT_EQ(left.width(), metrics.horizontalAdvance(QStringLiteral("1")));
    }
}

TEST(Label, RightAlignedKeepsItsRightEdgeAndFixedSizeKeepsItsSize)
{
    QWidget parent;
    TLabel label(&parent);
    label.setFont(Arial24Bold());
    label.setAlignment(taRightJustify);
    label.move(34, 3);
    label.setCaption(QStringLiteral("9"));
    const int right = label.geometry().right();
    for (const char* caption : {"12", "1", ""}) {
        label.setCaption(QString::fromUtf8(caption));
        EXPECT_EQ(label.geometry().right(), right) << caption;
    }

    label.setAutoSize(false);
    label.resize(80, 40);
    label.setCaption(QStringLiteral("a much longer caption"));
    label.setFont(QFont(QStringLiteral("Arial"), 9));
    EXPECT_EQ(label.size(), QSize(80, 40));
}

TEST(Label, DrawsOnlyItsTextOverTheParentUnlessOpaque)
{
    QWidget parent;
    parent.resize(200, 60);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::red);
    parent.setPalette(palette);
    auto* label = new TLabel(&parent);
    label->setFont(Arial24Bold());
    label->setFontColor(clBlue);
    label->setCaption(QStringLiteral("MW"));
    const QImage transparent = parent.grab().toImage();
    EXPECT_EQ(transparent.pixelColor(label->x() + 1, label->y() + 1), QColor(Qt::red));
    bool textDrawn = false;
    for (int x = 0; x < label->width(); ++x) {
        const QColor pixel = transparent.pixelColor(label->x() + x, label->y() + label->height() / 2);
        textDrawn |= pixel.blue() > 200 && pixel.red() < 60;
    }
    EXPECT_TRUE(textDrawn);

    label->setTransparent(false);
    label->setColor(clYellow);
    const QImage opaque = parent.grab().toImage();
    EXPECT_EQ(opaque.pixelColor(label->x() + 1, label->y() + 1), ToQColor(clYellow));
}

TEST(Label, LeftClickRaisesOnClickAndRightClickPopsUpItsMenuAtThePointer)
{
    QWidget window;
    window.resize(300, 200);
    auto* label = new TLabel(&window);
    label->move(40, 30);
    label->setCaption(QStringLiteral("今天"));
    TPopupMenu menu(&window);
    auto* item = new TMenuItem(&menu);
    item->setCaption(QStringLiteral("今日"));
    menu.Items()->Add(item);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    int clicks = 0;
    label->OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, label);
        ++clicks;
    };
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks, 1) << "no menu: a right click does nothing";

    label->setPopupMenu(&menu);
    EXPECT_EQ(MenuPositionAfterRightClick(label, QPoint(5, 4)), label->mapToGlobal(QPoint(5, 4)));
    EXPECT_EQ(menu.PopupComponent(), label);
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

// From no pixels to far more than a screen, in every alignment: a label without auto
// size keeps the size it is given and paints a picture of that size, grounded in its
// colour when opaque (the corner of a wide label, away from its centred or
// right-aligned text).
TEST(Label, AnySizeIsHarmless)
{
    QWidget parent;
    TLabel label(&parent);
    label.setAutoSize(false);
    label.setTransparent(false);
    label.setColor(clYellow);
    label.setCaption(QStringLiteral("2009-09-04 农历七月十六"));
    for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
        for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 2), QSize(4000, 3000)}) {
            SCOPED_TRACE(testing::Message()
                         << "alignment " << alignment << ", " << size.width() << " x " << size.height());
            label.setAlignment(alignment);
            label.resize(size);
            EXPECT_EQ(label.size(), size);
            if (size.width() < 16) {
                EXPECT_EQ(label.grab().size(), size);
                continue;
            }
            QImage corner(16, 16, QImage::Format_RGB32);
            label.render(&corner, QPoint(), QRegion(0, 0, 16, 16));
            if (alignment == taLeftJustify) continue;  // the text starts in the corner
            for (int y = 0; y < corner.height(); ++y) {
                for (int x = 0; x < corner.width(); ++x) {
                    EXPECT_EQ(corner.pixelColor(x, y), ToQColor(clYellow)) << x << ", " << y;
                }
            }
        }
    }
}

} // namespace
