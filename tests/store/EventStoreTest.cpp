// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The store in one process: what it keeps, and the files it refuses and never writes.
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "StoreFiles.h"

using namespace chncalendar;
using namespace chncalendar::store;

namespace {

using namespace calendar::personal_dates;

using EventStoreTest = StoreFolder;

std::vector<PersonalEvent> LoadAll(EventStore& store)
{
    std::vector<PersonalEvent> events;
    EXPECT_TRUE(store.Load(events)) << store.faultDetail();
    return events;
}

// Runs SQL on a file outside the store, as another program would.
void RunSql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(EventStoreTest, KeepsWhatItIsGiven)
{
    const std::string path = PathOf("data/folder/events.sqlite");
    {
        EventStore store(path);
        EXPECT_TRUE(LoadAll(store).empty());
        EXPECT_FALSE(std::filesystem::exists(path)) << "reading made the file";

        PersonalEvent mother = MakeEvent("妈妈生日");
        mother.firstYear = 1966;
        PersonalEvent wedding = MakeEvent("结婚纪念日", "01-01");
        ASSERT_TRUE(ParseGregorianMonthDay("10-01", wedding.rule));
        wedding.kind = EventKind::Anniversary;
        wedding.rule.skip = Skip::Omit;
        wedding.remindDaysBefore.reset();
        ASSERT_TRUE(store.Add(mother)) << store.faultDetail();
        ASSERT_TRUE(store.Add(wedding)) << store.faultDetail();
        EXPECT_EQ(mother.id, 1);
        EXPECT_EQ(wedding.id, 2);
        EXPECT_FALSE(mother.uid.empty());
        EXPECT_NE(mother.uid, wedding.uid);
        EXPECT_EQ(LoadAll(store), (std::vector<PersonalEvent>{mother, wedding}));

        mother.name = "母亲生日";
        mother.remindDaysBefore = 7;
        ASSERT_TRUE(store.Update(mother));
        ASSERT_TRUE(store.Remove(wedding.id));
        EXPECT_EQ(LoadAll(store), (std::vector<PersonalEvent>{mother}));
    }
    // Another store object (another program) reads the same; a removed id is never given again.
    EventStore again(path);
    ASSERT_EQ(LoadAll(again).size(), 1u);
    EXPECT_EQ(LoadAll(again)[0].name, "母亲生日");
    PersonalEvent next = MakeEvent("下一个");
    ASSERT_TRUE(again.Add(next));
    EXPECT_EQ(next.id, 3);
}

TEST_F(EventStoreTest, RefusesWhatItCannotDo)
{
    EventStore store(PathOf("events.sqlite"));
    PersonalEvent event = MakeEvent("生日");
    ASSERT_TRUE(store.Add(event));

    PersonalEvent missing = event;
    missing.id = 99;
    EXPECT_FALSE(store.Update(missing));
    EXPECT_EQ(store.fault(), StoreFault::NoSuchEvent);
    EXPECT_FALSE(store.Remove(99));
    EXPECT_EQ(store.fault(), StoreFault::NoSuchEvent);

    PersonalEvent invalid = MakeEvent("a\tb");
    EXPECT_FALSE(store.Add(invalid));
    EXPECT_EQ(store.fault(), StoreFault::InvalidEvent);
    EXPECT_EQ(store.eventFault(), EventFault::NameNotOneLine);
    EXPECT_EQ(invalid.id, 0);
    EXPECT_EQ(LoadAll(store).size(), 1u);
}

// An import adds the new events and replaces those of a uid the store has, or changes
// nothing at all.
TEST_F(EventStoreTest, ImportsAllOrNothing)
{
    EventStore store(PathOf("events.sqlite"));
    PersonalEvent kept = MakeEvent("爷爷忌日");
    ASSERT_TRUE(store.Add(kept));

    PersonalEvent replaced = kept;
    replaced.id = 0;
    replaced.name = "祖父忌日";
    replaced.kind = EventKind::Memorial;
    std::vector<PersonalEvent> batch{replaced, MakeEvent("新的")};
    ASSERT_TRUE(store.Import(batch)) << store.faultDetail();
    EXPECT_EQ(batch[0].id, kept.id);
    EXPECT_EQ(batch[1].id, 2);
    EXPECT_EQ(LoadAll(store), batch);

    std::vector<PersonalEvent> bad{MakeEvent("甲"), MakeEvent(""), MakeEvent("乙")};
    EXPECT_FALSE(store.Import(bad));
    EXPECT_EQ(store.fault(), StoreFault::InvalidEvent);
    EXPECT_EQ(LoadAll(store), batch);

    // One uid twice: the later event replaces the earlier.
    std::vector<PersonalEvent> twice{MakeEvent("丙"), MakeEvent("丁"), MakeEvent("戊")};
    twice[0].uid = twice[2].uid = "same@example.org";
    ASSERT_TRUE(store.Import(twice));
    const std::vector<PersonalEvent> all = LoadAll(store);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2].name, "戊");
    EXPECT_EQ(all[3].name, "丁");
}

TEST_F(EventStoreTest, NoticesChangesByOthers)
{
    const std::string path = PathOf("events.sqlite");
    EventStore mine(path), theirs(path);
    EXPECT_EQ(mine.ChangeCount(), -1);  // no file yet
    PersonalEvent event = MakeEvent("生日");
    ASSERT_TRUE(theirs.Add(event));
    LoadAll(mine);
    const std::int64_t before = mine.ChangeCount();
    EXPECT_NE(before, -1);
    EXPECT_EQ(mine.ChangeCount(), before);
    ASSERT_TRUE(theirs.Remove(event.id));
    EXPECT_NE(mine.ChangeCount(), before);
}

// Files that are not a store of ours, or that it cannot read, are refused, for reading
// and for changing, and their bytes stay as they were.
TEST_F(EventStoreTest, RefusedFilesStayUntouched)
{
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        StoreFault fault;
    };
    const Case cases[] = {
        {"a text file",
         [](const std::string& path) { std::ofstream(path) << "BEGIN:VCALENDAR\nVERSION:2.0\nEND:VCALENDAR\n"; },
         StoreFault::NotOurs},
        {"another program's database",
         [](const std::string& path) {
             RunSql(path, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')");
         },
         StoreFault::NotOurs},
        {"another program's application_id",
         [](const std::string& path) { RunSql(path, "PRAGMA application_id = 1234; CREATE TABLE t (x)"); },
         StoreFault::NotOurs},
        {"a newer version",
         [](const std::string& path) {
             AddEvents(path, 1);
             RunSql(path, "PRAGMA user_version = 99");
         },
         StoreFault::Newer},
        {"damaged pages",
         [](const std::string& path) {
             AddEvents(path, 200);
             std::string bytes = FileBytes(path);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             for (std::size_t at = 4096; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7);
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
         },
         StoreFault::Damaged},
        {"a file cut short",
         [](const std::string& path) {
             AddEvents(path, 200);
             const std::string bytes = FileBytes(path);
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
         },
         StoreFault::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf(std::string(c.what) + ".sqlite");
        c.make(path);
        const std::string bytes = FileBytes(path);
        EventStore store(path);
        std::vector<PersonalEvent> events;
        EXPECT_FALSE(store.Load(events));
        EXPECT_EQ(store.fault(), c.fault) << store.faultDetail();
        PersonalEvent event = MakeEvent("新的");
        EXPECT_FALSE(store.Add(event));
        EXPECT_EQ(store.fault(), c.fault) << store.faultDetail();
        std::vector<PersonalEvent> batch{MakeEvent("导入")};
        EXPECT_FALSE(store.Import(batch));
        EXPECT_TRUE(FileBytes(path) == bytes) << "the file was changed";
    }
}

}  // namespace
