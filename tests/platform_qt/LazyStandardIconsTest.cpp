// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The deferred standard icons draw exactly what the platform style's own do, and every
// other standard icon is the platform style's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include "platform/qt/LazyStandardIcons.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {

QImage PixelsOf(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

}  // namespace

TEST(LazyStandardIconsTest, DeferredIconsDrawThePlatformStylesPixels)
{
    const QString name = QApplication::style()->name();
    LazyStandardIconsStyle lazy(name);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    QLineEdit field;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_LineEditClearButton, QStyle::SP_ToolBarHorizontalExtensionButton,
          QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(which);
        const QIcon deferred = lazy.standardIcon(which, nullptr, &field);
        ASSERT_FALSE(deferred.isNull());
        EXPECT_EQ(PixelsOf(deferred), PixelsOf(plain->standardIcon(which, nullptr, &field)));
        EXPECT_EQ(deferred.actualSize(QSize(16, 16)),
                  plain->standardIcon(which, nullptr, &field).actualSize(QSize(16, 16)));
    }
}

// A line edit asks with its frame option; a right-to-left one gets the mirrored icon.
TEST(LazyStandardIconsTest, DeferredIconsFollowTheOptionTheyWereAskedWith)
{
    const QString name = QApplication::style()->name();
    LazyStandardIconsStyle lazy(name);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    QLineEdit field;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOptionFrame option;
        option.initFrom(&field);
        option.direction = direction;
        EXPECT_EQ(PixelsOf(lazy.standardIcon(QStyle::SP_LineEditClearButton, &option, &field)),
                  PixelsOf(plain->standardIcon(QStyle::SP_LineEditClearButton, &option, &field)));
    }
}

TEST(LazyStandardIconsTest, AnIconOutlivesTheWidgetThatAskedForIt)
{
    LazyStandardIconsStyle lazy(QApplication::style()->name());
    QIcon icon;
    {
        QLineEdit field;
        icon = lazy.standardIcon(QStyle::SP_LineEditClearButton, nullptr, &field);
    }
    EXPECT_FALSE(PixelsOf(icon).isNull());
}

TEST(LazyStandardIconsTest, InstallingKeepsTheApplicationsStyle)
{
    const QString before = QApplication::style()->name();
    InstallLazyStandardIcons();
    const auto* lazy = dynamic_cast<LazyStandardIconsStyle*>(QApplication::style());
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->baseStyle()->name(), before);
    {
        QLineEdit field;
        field.setClearButtonEnabled(true);
        field.setText(QStringLiteral("2027-02-06"));
        EXPECT_FALSE(field.grab().isNull());
    }
    QApplication::setStyle(before);  // the other tests of this program draw with the plain style
}
