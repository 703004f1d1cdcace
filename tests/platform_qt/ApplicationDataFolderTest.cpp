// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The data folder a program without Qt (chncal) computes for 万年历 is the one Qt gives
// 万年历, whatever the environment says.
#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "platform/OperatingSystem.h"

using namespace chncalendar;
using namespace chncalendar::platform;

namespace {

// Sets an environment variable for the life of the object (null: unset), then puts
// back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        if (value != nullptr)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(ApplicationDataFolder, IsWhereQtPutsTheProgramsData)
{
    struct Case {
        const char* home;
        const char* dataHome;  // XDG_DATA_HOME, null for unset
    };
    const Case cases[] = {
        {"/home/用户", nullptr}, {"/home/user/", nullptr},   {"/home/user", "/data/xdg"},
        {"/home/user", ""},      {"/home/user", "relative"}, {"/home//a/../user", "/data/xdg/"},
    };
    const QString application = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("HOME=") + c.home + " XDG_DATA_HOME=" + (c.dataHome ? c.dataHome : "(unset)"));
        const ScopedVariable home("HOME", c.home);
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        for (const char* org : {"", "ChnCalendar"}) {
            // 万年历 names itself "wannianli" and no organisation.
            QCoreApplication::setApplicationName(QStringLiteral("wannianli"));
            QCoreApplication::setOrganizationName(QString::fromUtf8(org));
            EXPECT_EQ(QString::fromStdString(ApplicationDataFolder(org, "wannianli")),
                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                << "organisation " << org;
        }
    }
    QCoreApplication::setApplicationName(application);
    QCoreApplication::setOrganizationName(organization);
}

}  // namespace
