// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/FontSubstitutions.h"

#include <algorithm>

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace chncalendar::platform {

void InstallFontSubstitutions()
{
    // Each Windows face gets the nearest Debian fonts, best first.
    QFont::insertSubstitutions(QStringLiteral("黑体"),
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC")});
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Serif SC"),
                                QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("Noto Sans CJK SC Black"), QStringLiteral("Liberation Sans")});
}

QString InstalledFamilyFor(const QString& family)
{
    // Not QFontDatabase::hasFamily: it answers through fontconfig's aliases, which
    // Qt's own matching does not use. Qt keeps substitutes in lower case; the answer
    // is spelt as the font database spells it.
    const QStringList installed = QFontDatabase::families();
    const auto spelling = [&](const QString& name) {
        const auto found = std::find_if(installed.begin(), installed.end(), [&](const QString& each) {
            return each.compare(name, Qt::CaseInsensitive) == 0;
        });
        return found != installed.end() ? *found : QString();
    };
    if (const QString own = spelling(family); !own.isEmpty())
        return own;
    for (const QString& substitute : QFont::substitutes(family))
        if (const QString installedSubstitute = spelling(substitute); !installedSubstitute.isEmpty())
            return installedSubstitute;
    return family;
}

}  // namespace chncalendar::platform
