// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// What the store tests share: a folder of their own, events to store, the bytes of a
// file, and other processes that use the same store.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "store/EventStore.h"

// A fresh folder under the temporary folder, removed with the fixture.
class StoreFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
            ("chncal_store_" + std::to_string(getpid()) + "_" + test->test_suite_name() + "_" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

inline chncalendar::calendar::personal_dates::PersonalEvent MakeEvent(const std::string& name,
                                                                      const char* lunarMonthDay = "闰04-05")
{
    chncalendar::calendar::personal_dates::PersonalEvent event;
    event.name = name;
    EXPECT_TRUE(chncalendar::calendar::personal_dates::ParseLunarMonthDay(lunarMonthDay, event.rule));
    return event;
}

// Adds `count` events to the store at `path` (made when missing).
inline void AddEvents(const std::string& path, int count)
{
    chncalendar::store::EventStore store(path);
    for (int i = 0; i < count; ++i) {
        chncalendar::calendar::personal_dates::PersonalEvent event = MakeEvent("生日 " + std::to_string(i));
        ASSERT_TRUE(store.Add(event)) << store.faultDetail();
    }
}

inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `work` in a child process (its own SQLite connections, as another program's
// would be); its result is the child's exit status.
template <class Work> pid_t StartChild(Work work)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(work());
    return pid;
}

// The child's exit status; -1 when a signal ended it.
inline int WaitForChild(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
