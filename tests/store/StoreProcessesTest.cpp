// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The store shared by several processes: writers at once, a writer killed mid-change,
// a full disk and a store another process holds locked. What a process was told is
// saved must be there afterwards, whole, and the file must stay sound.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "StoreFiles.h"

using namespace chncalendar;
using namespace chncalendar::store;

namespace {

using namespace calendar::personal_dates;

using StoreProcesses = StoreFolder;

// Each child reports the ids it was told are saved through a pipe, as whole 8-byte writes.
class IdPipe {
public:
    IdPipe() { EXPECT_EQ(pipe(ends_), 0); }
    ~IdPipe()
    {
        close(ends_[0]);
        if (ends_[1] >= 0) close(ends_[1]);
    }
    void Report(std::int64_t id) const
    {
        if (write(ends_[1], &id, sizeof id) != sizeof id) _exit(3);
    }
    // In the parent, once the children are started.
    void CloseWriteEnd()
    {
        close(ends_[1]);
        ends_[1] = -1;
    }
    bool Read(std::int64_t& id) const { return read(ends_[0], &id, sizeof id) == sizeof id; }

private:
    int ends_[2] = {-1, -1};
};

std::string IntegrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            },
            &answer, nullptr);
    }
    sqlite3_close(db);
    return answer;
}

std::set<std::int64_t> StoredIds(const std::string& path)
{
    EventStore store(path);
    std::vector<PersonalEvent> events;
    EXPECT_TRUE(store.Load(events)) << store.faultDetail();
    std::set<std::int64_t> ids;
    for (const PersonalEvent& event : events) ids.insert(event.id);
    return ids;
}

TEST_F(StoreProcesses, WritersAtOnceLoseNoChange)
{
    const std::string path = PathOf("events.sqlite");
    constexpr int kWriters = 4, kEventsEach = 40;
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.push_back(StartChild([&] {
            EventStore store(path);  // each makes the file if it is first
            for (int i = 0; i < kEventsEach; ++i) {
                PersonalEvent event = MakeEvent("w" + std::to_string(writer) + "-" + std::to_string(i));
                if (!store.Add(event)) return 1;
                if (i % 10 == 0) {
                    std::vector<PersonalEvent> events;
                    if (!store.Load(events)) return 2;
                }
            }
            return 0;
        }));
    }
    for (const pid_t writer : writers) EXPECT_EQ(WaitForChild(writer), 0);
    EventStore store(path);
    std::vector<PersonalEvent> events;
    ASSERT_TRUE(store.Load(events));
    std::set<std::string> names;
    for (const PersonalEvent& event : events) names.insert(event.name);
    EXPECT_EQ(names.size(), std::size_t{kWriters * kEventsEach});
    EXPECT_EQ(events.size(), std::size_t{kWriters * kEventsEach});
}

TEST_F(StoreProcesses, KilledWriterLosesNothingReportedSaved)
{
    const std::string path = PathOf("events.sqlite");
    IdPipe saved;
    const pid_t writer = StartChild([&] {
        EventStore store(path);
        for (int i = 0;; ++i) {
            PersonalEvent event = MakeEvent("第" + std::to_string(i) + "个");
            if (!store.Add(event)) return 1;
            saved.Report(event.id);
        }
    });
    saved.CloseWriteEnd();
    std::vector<std::int64_t> reported;
    for (std::int64_t id = 0; reported.size() < 25 && saved.Read(id);) reported.push_back(id);
    kill(writer, SIGKILL);
    EXPECT_EQ(WaitForChild(writer), -1);
    for (std::int64_t id = 0; saved.Read(id);) reported.push_back(id);

    ASSERT_GE(reported.size(), 25u);
    EXPECT_EQ(IntegrityCheck(path), "ok");
    const std::set<std::int64_t> stored = StoredIds(path);  // every row a whole event, or Load fails
    for (const std::int64_t id : reported) EXPECT_TRUE(stored.count(id)) << "event " << id << " was lost";
}

TEST_F(StoreProcesses, KilledImportLeavesAllOrNone)
{
    const std::string path = PathOf("events.sqlite");
    constexpr int kBatch = 500;
    IdPipe imports;
    const pid_t importer = StartChild([&] {
        EventStore store(path);
        for (int round = 0;; ++round) {
            std::vector<PersonalEvent> batch;
            for (int i = 0; i < kBatch; ++i)
                batch.push_back(MakeEvent(std::to_string(round) + "/" + std::to_string(i)));
            if (!store.Import(batch)) return 1;
            imports.Report(round);
        }
    });
    imports.CloseWriteEnd();
    std::int64_t round = 0;
    ASSERT_TRUE(imports.Read(round));  // one import done: the next is under way
    kill(importer, SIGKILL);
    EXPECT_EQ(WaitForChild(importer), -1);
    EXPECT_EQ(IntegrityCheck(path), "ok");
    const std::size_t stored = StoredIds(path).size();
    EXPECT_GE(stored, std::size_t{kBatch});
    EXPECT_EQ(stored % kBatch, 0u) << "part of an import was kept";
}

// A full disk, as a file-size limit makes it: the change that does not fit fails and
// says so, and every change before it stays.
TEST_F(StoreProcesses, FullDiskRefusesTheChangeAndKeepsTheRest)
{
    const std::string path = PathOf("events.sqlite");
    AddEvents(path, 1);
    IdPipe saved;
    const pid_t writer = StartChild([&] {
        signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
        const rlimit limit{256 * 1024, 256 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        EventStore store(path);
        for (int i = 0; i < 100000; ++i) {
            PersonalEvent event = MakeEvent(std::string(90, 'x') + std::to_string(i));
            if (!store.Add(event)) {
                const bool full = store.fault() == StoreFault::Full || store.fault() == StoreFault::WriteFailed;
                return full ? 0 : 1;
            }
            saved.Report(event.id);
        }
        return 2;  // the limit never came
    });
    saved.CloseWriteEnd();
    std::vector<std::int64_t> reported;
    for (std::int64_t id = 0; saved.Read(id);) reported.push_back(id);
    EXPECT_EQ(WaitForChild(writer), 0);
    ASSERT_FALSE(reported.empty());

    EXPECT_EQ(IntegrityCheck(path), "ok");
    const std::set<std::int64_t> stored = StoredIds(path);
    EXPECT_EQ(stored.size(), reported.size() + 1);
    for (const std::int64_t id : reported) EXPECT_TRUE(stored.count(id)) << "event " << id << " was lost";
    // With room again the store takes changes.
    EventStore store(path);
    PersonalEvent after = MakeEvent("之后");
    EXPECT_TRUE(store.Add(after)) << store.faultDetail();
}

// A store another process holds locked is waited for, not refused.
TEST_F(StoreProcesses, BusyStoreIsWaitedFor)
{
    const std::string path = PathOf("events.sqlite");
    AddEvents(path, 1);
    IdPipe locked;
    const pid_t holder = StartChild([&] {
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return 1;
        if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) return 2;
        locked.Report(1);
        usleep(300 * 1000);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return 0;
    });
    locked.CloseWriteEnd();
    std::int64_t signal = 0;
    ASSERT_TRUE(locked.Read(signal));
    EventStore store(path);
    PersonalEvent event = MakeEvent("等一下");
    EXPECT_TRUE(store.Add(event)) << store.faultDetail();
    EXPECT_EQ(WaitForChild(holder), 0);
    EXPECT_EQ(StoredIds(path).size(), 2u);
}

}  // namespace
