// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// The store of personal dates: one SQLite file, shared by 万年历 and chncal (and any
// number of their processes at once).
//
// - Every change is one transaction, committed with synchronous writes before it is
//   reported done: a crash, a kill or a full disk loses nothing reported saved and
//   never leaves part of a change. Write-ahead logging: readers never wait for a
//   writer, and a commit is one append and one flush.
// - A store another process is writing is waited for (kBusyWait), not refused.
// - A file that is not ours (SQLite's application_id), is damaged, or was written by
//   a newer version (user_version above ours) is refused and never written to; an
//   older schema is brought up to date in one transaction on first use.
// - The file is opened on first use and made on first change, folders and all, so a
//   program that only shows the dates opens no file until it needs one, and one
//   without dates leaves nothing behind.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calendar/PersonalEvent.h"

namespace chncalendar::store {

using calendar::personal_dates::EventFault;
using calendar::personal_dates::PersonalEvent;

// Why a store call failed; the caller words it (chncal in English, 万年历 in Chinese).
enum class StoreFault {
    None,
    CannotOpen,    // the file or its folder cannot be opened or made (detail says why)
    NotOurs,       // a file of another program: another SQLite database, or not one
    Damaged,       // our file, but SQLite finds it damaged, or it holds an event no rule allows
    Newer,         // written by a newer version of the store
    Busy,          // other processes kept it locked past kBusyWait
    Full,          // the disk (or the file size allowed) is full: the change was not made
    WriteFailed,   // another input/output error: the change was not made
    NoSuchEvent,   // no event with that id (removed by another process, perhaps)
    InvalidEvent,  // an event CheckEvent refuses
};

class EventStore {
public:
    // The store at `path` (UTF-8); nothing is opened yet.
    explicit EventStore(std::string path);
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    const std::string& path() const { return path_; }

    // Every event, by id. A store file that does not exist yet holds none.
    bool Load(std::vector<PersonalEvent>& events);

    // Adds the event and sets its id (and its uid when empty).
    bool Add(PersonalEvent& event);
    // Replaces the event of the same id.
    bool Update(const PersonalEvent& event);
    bool Remove(std::int64_t id);
    // Adds the events, or replaces those whose uid the store holds already, all in one
    // transaction: all of them or none. Sets the ids.
    bool Import(std::vector<PersonalEvent>& events);

    // A number that changes whenever any process has changed the store since the last
    // call of Load (cheap: no file is read when none changed). -1 while unopened.
    std::int64_t ChangeCount();

    // The last call's fault and SQLite's words for it (English), or None.
    StoreFault fault() const { return fault_; }
    const std::string& faultDetail() const { return faultDetail_; }
    // With InvalidEvent: what CheckEvent said.
    EventFault eventFault() const { return eventFault_; }

    // The schema version this code writes (SQLite's user_version).
    static constexpr int kSchemaVersion = 1;
    // SQLite's application_id of our files: "ChnE".
    static constexpr std::int32_t kApplicationId = 0x43686E45;
    static constexpr std::chrono::milliseconds kBusyWait{5000};

private:
    struct Connection;
    enum class Purpose { Read, Write };

    bool Open(Purpose purpose);
    bool ChangeOne(const char* sql, const PersonalEvent* event, std::int64_t id);
    bool Fail(StoreFault fault, std::string detail);
    bool FailFromSqlite(int code);

    std::string path_;
    std::unique_ptr<Connection> connection_;
    StoreFault fault_ = StoreFault::None;
    std::string faultDetail_;
    EventFault eventFault_ = EventFault::None;
};

// 万年历's store: events.sqlite in its data folder (QStandardPaths::AppDataLocation of
// the application name "wannianli"), where chncal finds it too.
std::string DefaultEventStorePath();

}  // namespace chncalendar::store
