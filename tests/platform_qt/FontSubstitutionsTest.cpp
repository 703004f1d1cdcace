// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The installed family that stands for a face name: the name itself when installed,
// else its first installed substitute (spelt as installed), else the name unchanged.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "platform/qt/FontSubstitutions.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {

TEST(FontSubstitutions, InstalledFamilyForANameIsTheFaceQtWouldTake)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const QString installed = families.first();
    const QString missing = QStringLiteral("No Such Face 7f3a");
    QFont::insertSubstitutions(QStringLiteral("Test Face With Substitutes"),
                               {missing, installed, families.last()});
    QFont::insertSubstitution(QStringLiteral("Test Face Without"), missing);

    const struct {
        QString name, expected;
    } cases[] = {
        {installed, installed},
        {installed.toUpper(), installed},   // Qt matches names in any case
        {QStringLiteral("Test Face With Substitutes"), installed},
        {QStringLiteral("Test Face Without"), QStringLiteral("Test Face Without")},
        {missing, missing},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstalledFamilyFor(c.name), c.expected) << c.name.toStdString();

    QFont::removeSubstitutions(QStringLiteral("Test Face With Substitutes"));
    QFont::removeSubstitutions(QStringLiteral("Test Face Without"));
}

// Where the form's faces are missing, the watermark takes the substitute directly.
TEST(FontSubstitutions, ArialBlackIsDrawnInItsFirstInstalledSubstitute)
{
    InstallFontSubstitutions();
    const QString family = InstalledFamilyFor(QStringLiteral("Arial Black"));
    if (QFontDatabase::families().contains(QStringLiteral("Arial Black"), Qt::CaseInsensitive))
        EXPECT_EQ(family, QStringLiteral("Arial Black"));
    else
    {
        EXPECT_TRUE(QFont::substitutes(QStringLiteral("Arial Black")).contains(family, Qt::CaseInsensitive))
            << family.toStdString();
        EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    }
}

}  // namespace
