// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// 万年历's holidays file: found in the data folder, layered when good, refused with
// its line and reason in Chinese when not, and no file at all is no error.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "calendar/HolidaySchedule.h"
#include "calendar/qt/UserHolidayFile.h"

using namespace chncalendar;
using namespace chncalendar::calendar;
using namespace chncalendar::widgets;

namespace {

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& text)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(UserHolidayFile, LivesInTheDataFolder)
{
    EXPECT_EQ(UserHolidayFilePath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("holidays_cn.tsv"));
}

TEST(UserHolidayFile, LayersAGoodFileAndRefusesABadOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    holidays::HolidaySchedule schedule;
    QString error;
    EXPECT_TRUE(LoadUserHolidayFile(schedule, folder.filePath("none.tsv"), error));  // no file: nothing to add
    EXPECT_FALSE(schedule.HasNotice(2028));

    const QString good = WriteFile(folder, QStringLiteral("假日 2028.tsv"), "2028-01-01\t休\t元旦\t2028\n");
    ASSERT_TRUE(LoadUserHolidayFile(schedule, good, error)) << error.toStdString();
    EXPECT_EQ(schedule.StatusOn(2028, 1, 1).kind, holidays::DayKind::Off);

    const QString bad = WriteFile(folder, QStringLiteral("bad.tsv"), "2029-01-01\t休\t元旦\t2029\n2029-01-02\t假\t元旦\t2029\n");
    EXPECT_FALSE(LoadUserHolidayFile(schedule, bad, error));
    EXPECT_EQ(error, QDir::toNativeSeparators(bad) + QStringLiteral("：第2行：类型应为“休”或“班”，不是“假”"));
    EXPECT_FALSE(schedule.HasNotice(2029));
    EXPECT_TRUE(schedule.HasNotice(2028));

    EXPECT_FALSE(LoadUserHolidayFile(schedule, folder.path(), error));
    EXPECT_EQ(error, QDir::toNativeSeparators(folder.path()) + QStringLiteral("：这是文件夹，不是文件"));
    // A file of 5 MB is not a holidays file: refused without being read whole.
    const QString huge = folder.filePath(QStringLiteral("huge.tsv"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(5 * 1024 * 1024));
    file.close();
    EXPECT_FALSE(LoadUserHolidayFile(schedule, huge, error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("：文件太大（超过4 MB），不是节假日文件"))) << error.toStdString();
    EXPECT_TRUE(schedule.HasNotice(2028));
}

// Every refusal in Chinese, the values as the line has them: no English words.
TEST(UserHolidayFile, SaysWhatIsWrongInChinese)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"2028-01-01\t休\t元旦\n", "第1行：应有以制表符分隔的4栏：日期、类型、节日、通知年份"},
        {"2028-02-30\t休\t春节\t2028\n", "第1行：日期“2028-02-30”有误（应为YYYY-MM-DD，1000年以后实有的日期）"},
        {"2028-01-03\t班\t元旦\t2028\n", "第1行：2028-01-03是工作日，调休上班的“班”只能在星期六或星期日"},
        {"2028-01-01\t休\t元旦\t2028\n\n2028-01-02\tXX\t元旦\t2028\n", "第3行：类型应为“休”或“班”，不是“XX”"},
        // 70 characters: the first 42, an ellipsis and the last 21, as chncal quotes them.
        {"2028-01-01\t休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假\t元旦\t2028\n",
         "第1行：类型应为“休”或“班”，不是“休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假休假…假休假休假休假休假休假休假休假休假休假休假”"},
        {"2028-01-01\t休\t\t2028\n", "第1行：节日名称应为可显示的文字，不超过64字节"},
        {"2028-01-01\t休\t元旦\t28\n", "第1行：通知年份“28”有误（应为四位数字）"},
        {"2028-01-01\t休\t元旦\t2029\n", "第1行：2028-01-01不在2029年的通知之内（也不在其前一年12月的最后一周）"},
        {"2028-01-01\t休\t元旦\t2028\n2028-01-01\t休\t元旦\t2028\n", "第2行：2028-01-01重复列出（第1行已有）"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        holidays::HolidaySchedule schedule;
        QString error;
        const QString path = WriteFile(folder, QStringLiteral("holidays.tsv"), c.text);
        EXPECT_FALSE(LoadUserHolidayFile(schedule, path, error));
        EXPECT_EQ(error, QDir::toNativeSeparators(path) + QStringLiteral("：") + QString::fromUtf8(c.message));
    }
}

}  // namespace
