// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "store/EventStore.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#include "platform/OperatingSystem.h"

namespace chncalendar::store {

using namespace calendar::personal_dates;

namespace {

// The schema, one step per version: step i brings a store of version i to i + 1. A
// new version appends a step and never changes an old one, so every older store
// reaches the current schema by the same steps.
constexpr std::array<const char*, EventStore::kSchemaVersion> kSchemaSteps{
    // 1: the events. The CHECKs keep a change that would break a rule out of the file,
    // whoever writes it.
    "CREATE TABLE event ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"  // never reused: an id names one event for good
    " uid TEXT NOT NULL UNIQUE CHECK (typeof(uid) = 'text' AND length(uid) > 0),"
    " name TEXT NOT NULL CHECK (typeof(name) = 'text'),"
    " kind TEXT NOT NULL CHECK (kind IN ('birthday', 'anniversary', 'memorial', 'other')),"
    " calendar TEXT NOT NULL CHECK (calendar IN ('lunar', 'gregorian')),"
    " month INTEGER NOT NULL CHECK (typeof(month) = 'integer' AND month BETWEEN 1 AND 12),"
    " leap INTEGER NOT NULL CHECK (leap IN (0, 1)),"
    " day INTEGER NOT NULL CHECK (typeof(day) = 'integer' AND day BETWEEN 1 AND 31),"
    " skip TEXT NOT NULL CHECK (skip IN ('backward', 'forward', 'omit')),"
    " first_year INTEGER CHECK (first_year IS NULL OR typeof(first_year) = 'integer'),"
    " remind_days INTEGER CHECK (remind_days IS NULL OR (typeof(remind_days) = 'integer' AND remind_days >= 0))"
    ")",
};

constexpr const char* kColumns = "id, uid, name, kind, calendar, month, leap, day, skip, first_year, remind_days";

// 128 random bits: a UID no other store makes.
std::string NewUid()
{
    std::random_device source;
    std::string uid;
    for (int part = 0; part < 4; ++part) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(source()));
        uid.append(hex);
    }
    return uid.append("@chncal.invalid");
}

std::string_view CalendarKey(RuleCalendar calendar)
{
    return calendar == RuleCalendar::Lunar ? "lunar" : "gregorian";
}

std::string_view Text(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string_view{};
}

std::optional<int> OptionalInt(sqlite3_stmt* statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int(statement, column);
}

// The event of the current row, or false for a row no event can have (an edit of the
// file by other means).
bool ReadRow(sqlite3_stmt* row, PersonalEvent& event)
{
    event.id = sqlite3_column_int64(row, 0);
    event.uid = Text(row, 1);
    event.name = Text(row, 2);
    const std::string_view calendar = Text(row, 4);
    event.rule.calendar = calendar == "lunar" ? RuleCalendar::Lunar : RuleCalendar::Gregorian;
    event.rule.month = sqlite3_column_int(row, 5);
    event.rule.leap = sqlite3_column_int(row, 6) != 0;
    event.rule.day = sqlite3_column_int(row, 7);
    event.firstYear = OptionalInt(row, 9);
    event.remindDaysBefore = OptionalInt(row, 10);
    return ParseKind(Text(row, 3), event.kind) && ParseSkip(Text(row, 8), event.rule.skip) &&
        (calendar == "lunar" || calendar == "gregorian") && CheckEvent(event) == EventFault::None;
}

// Binds the event's fields to parameters 1..10 (uid .. remind_days).
void BindEvent(sqlite3_stmt* statement, const PersonalEvent& event)
{
    sqlite3_bind_text(statement, 1, event.uid.data(), static_cast<int>(event.uid.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, event.name.data(), static_cast<int>(event.name.size()), SQLITE_TRANSIENT);
    const std::string_view kind = KindKey(event.kind), calendar = CalendarKey(event.rule.calendar),
                           skip = SkipName(event.rule.skip);
    sqlite3_bind_text(statement, 3, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 4, calendar.data(), static_cast<int>(calendar.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 5, event.rule.month);
    sqlite3_bind_int(statement, 6, event.rule.leap ? 1 : 0);
    sqlite3_bind_int(statement, 7, event.rule.day);
    sqlite3_bind_text(statement, 8, skip.data(), static_cast<int>(skip.size()), SQLITE_STATIC);
    if (event.firstYear)
        sqlite3_bind_int(statement, 9, *event.firstYear);
    else
        sqlite3_bind_null(statement, 9);
    if (event.remindDaysBefore)
        sqlite3_bind_int(statement, 10, *event.remindDaysBefore);
    else
        sqlite3_bind_null(statement, 10);
}

struct StatementFree {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFree>;

}  // namespace

struct EventStore::Connection {
    sqlite3* db = nullptr;
    bool writable = false;  // the schema is ours and current; changes may be made
    ~Connection() { sqlite3_close_v2(db); }

    Statement Prepare(const char* sql, int& code) const
    {
        sqlite3_stmt* statement = nullptr;
        code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        return Statement(statement);
    }
    int Execute(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    // The single integer a query (a PRAGMA) answers.
    int QueryInt(const char* sql, std::int64_t& value) const
    {
        int code = SQLITE_OK;
        const Statement statement = Prepare(sql, code);
        if (code != SQLITE_OK) return code;
        code = sqlite3_step(statement.get());
        if (code != SQLITE_ROW) return code;
        value = sqlite3_column_int64(statement.get(), 0);
        return SQLITE_OK;
    }
};

EventStore::EventStore(std::string path) : path_(std::move(path)) {}
EventStore::~EventStore() = default;

bool EventStore::Fail(StoreFault fault, std::string detail)
{
    fault_ = fault;
    faultDetail_ = std::move(detail);
    return false;
}

bool EventStore::FailFromSqlite(int code)
{
    const std::string detail = connection_ && connection_->db ? sqlite3_errmsg(connection_->db) : sqlite3_errstr(code);
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Fail(StoreFault::Busy, detail);
    case SQLITE_FULL: return Fail(StoreFault::Full, detail);
    case SQLITE_CORRUPT: return Fail(StoreFault::Damaged, detail);
    case SQLITE_NOTADB: return Fail(StoreFault::NotOurs, detail);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY: return Fail(StoreFault::CannotOpen, detail);
    default: return Fail(StoreFault::WriteFailed, detail);
    }
}

// Opens the file and checks it is ours. For reading, a missing file is an empty store
// and stays missing; for writing it is made (with its folders), and a new or older
// schema is brought to the current version in one transaction. Nothing is written to
// a file before its application_id and version say it is ours.
bool EventStore::Open(Purpose purpose)
{
    fault_ = StoreFault::None;
    faultDetail_.clear();
    eventFault_ = EventFault::None;
    if (connection_ && connection_->writable) return true;
    if (!connection_) {
        std::error_code error;
        const bool exists = std::filesystem::exists(platform::Utf8Path(path_), error);
        if (!exists && purpose == Purpose::Read) return true;
        if (!exists) {
            const std::filesystem::path folder = platform::Utf8Path(path_).parent_path();
            if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error)
                return Fail(StoreFault::CannotOpen, error.message());
        }
        auto connection = std::make_unique<Connection>();
        const int code =
            sqlite3_open_v2(path_.c_str(), &connection->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) {
            const std::string detail = connection->db ? sqlite3_errmsg(connection->db) : sqlite3_errstr(code);
            return Fail(StoreFault::CannotOpen, detail);
        }
        sqlite3_extended_result_codes(connection->db, 1);
        sqlite3_busy_timeout(connection->db, static_cast<int>(kBusyWait.count()));
        connection_ = std::move(connection);
    }
    // Who wrote the file: its header's two numbers and whether it holds any table, read
    // in one transaction: another process may make the schema between two reads, and
    // a file seen without its application_id but with its tables would be refused.
    std::int64_t applicationId = 0, version = 0, objects = 0;
    int code = connection_->Execute("BEGIN");
    if (code == SQLITE_OK) code = connection_->QueryInt("PRAGMA application_id", applicationId);
    if (code == SQLITE_OK) code = connection_->QueryInt("PRAGMA user_version", version);
    // (Whether it holds a table matters only for a file that is not plainly ours.)
    if (code == SQLITE_OK && applicationId != kApplicationId)
        code = connection_->QueryInt("SELECT count(*) FROM sqlite_master", objects);
    if (code == SQLITE_OK) code = connection_->Execute("COMMIT");
    if (code != SQLITE_OK) {
        FailFromSqlite(code);
        connection_.reset();
        return false;
    }
    const bool empty = applicationId == 0 && version == 0 && objects == 0;
    if (!empty && applicationId != kApplicationId) {
        connection_.reset();
        return Fail(StoreFault::NotOurs, "its application_id is not that of an events store");
    }
    if (version > kSchemaVersion) {
        connection_.reset();
        return Fail(StoreFault::Newer,
                    "schema version " + std::to_string(version) + ", this program reads up to " +
                        std::to_string(kSchemaVersion));
    }
    // A new file holds no events until its first change makes the schema.
    if (empty && purpose == Purpose::Read) return true;
    // Our file from here on: durable commits, readers beside the writer.
    std::int64_t walMode = 0;
    code = connection_->Execute("PRAGMA synchronous = FULL");
    if (code == SQLITE_OK)
        code = connection_->QueryInt("SELECT journal_mode = 'wal' FROM pragma_journal_mode", walMode);
    // The switch wants the file to itself and is refused at once, without the busy
    // handler, while another process holds it (two programs making a new store): it
    // is asked again, as a busy lock is waited for.
    constexpr int kRetry_ms = 10;
    for (int waited_ms = 0; code == SQLITE_OK && walMode == 0; waited_ms += kRetry_ms) {
        code = connection_->Execute("PRAGMA journal_mode = WAL");
        if ((code & 0xFF) != SQLITE_BUSY || waited_ms >= kBusyWait.count()) break;
        code = SQLITE_OK;
        sqlite3_sleep(kRetry_ms);
    }
    if (code != SQLITE_OK) return FailFromSqlite(code);
    connection_->writable = version == kSchemaVersion;
    if (connection_->writable) return true;

    // Create or upgrade, with a second look under the write lock: another process may
    // have done it meanwhile.
    code = connection_->Execute("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = connection_->QueryInt("PRAGMA user_version", version);
    for (std::int64_t step = version; code == SQLITE_OK && step < kSchemaVersion; ++step)
        code = connection_->Execute(kSchemaSteps[static_cast<std::size_t>(step)]);
    if (code == SQLITE_OK && version < kSchemaVersion) {
        const std::string stamp = "PRAGMA application_id = " + std::to_string(kApplicationId) +
            "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
        code = connection_->Execute(stamp.c_str());
    }
    if (code == SQLITE_OK) code = connection_->Execute("COMMIT");
    if (code != SQLITE_OK) {
        FailFromSqlite(code);
        connection_->Execute("ROLLBACK");
        return false;
    }
    connection_->writable = true;
    return true;
}

bool EventStore::Load(std::vector<PersonalEvent>& events)
{
    if (!Open(Purpose::Read)) return false;
    std::vector<PersonalEvent> loaded;
    if (connection_ && connection_->writable) {
        int code = SQLITE_OK;
        const std::string sql = std::string("SELECT ") + kColumns + " FROM event ORDER BY id";
        const Statement statement = connection_->Prepare(sql.c_str(), code);
        if (code != SQLITE_OK) return FailFromSqlite(code);
        // Ids only grow: the highest is room enough for every event.
        std::int64_t highestId = 0;
        if (connection_->QueryInt("SELECT ifnull(max(id), 0) FROM event", highestId) == SQLITE_OK)
            loaded.reserve(static_cast<std::size_t>(highestId));
        while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
            PersonalEvent& event = loaded.emplace_back();
            if (!ReadRow(statement.get(), event))
                return Fail(StoreFault::Damaged,
                            "event " + std::to_string(event.id) + " holds values no event can have");
        }
        if (code != SQLITE_DONE) return FailFromSqlite(code);
    }
    events = std::move(loaded);
    return true;
}

bool EventStore::Add(PersonalEvent& event)
{
    if ((eventFault_ = CheckEvent(event)) != EventFault::None) return Fail(StoreFault::InvalidEvent, {});
    if (!Open(Purpose::Write)) return false;
    PersonalEvent added = event;
    if (added.uid.empty()) added.uid = NewUid();
    int code = SQLITE_OK;
    const Statement statement = connection_->Prepare(
        "INSERT INTO event (uid, name, kind, calendar, month, leap, day, skip, first_year, remind_days)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        code);
    if (code != SQLITE_OK) return FailFromSqlite(code);
    BindEvent(statement.get(), added);
    if ((code = sqlite3_step(statement.get())) != SQLITE_DONE) return FailFromSqlite(code);
    added.id = sqlite3_last_insert_rowid(connection_->db);
    event = std::move(added);
    return true;
}

bool EventStore::Update(const PersonalEvent& event)
{
    if ((eventFault_ = CheckEvent(event)) != EventFault::None) return Fail(StoreFault::InvalidEvent, {});
    // The uid stays: an event keeps its identity in the calendars it was exported to.
    return ChangeOne("UPDATE event SET name = ?2, kind = ?3, calendar = ?4, month = ?5, leap = ?6, day = ?7, skip = ?8,"
                     " first_year = ?9, remind_days = ?10 WHERE id = ?11",
                     &event, event.id);
}

bool EventStore::Remove(std::int64_t id)
{
    return ChangeOne("DELETE FROM event WHERE id = ?11", nullptr, id);
}

// Runs `sql`, a change of the one event whose id is parameter 11, with the event's
// fields bound to parameters 1..10 when given.
bool EventStore::ChangeOne(const char* sql, const PersonalEvent* event, std::int64_t id)
{
    if (!Open(Purpose::Write)) return false;
    int code = SQLITE_OK;
    const Statement statement = connection_->Prepare(sql, code);
    if (code != SQLITE_OK) return FailFromSqlite(code);
    if (event != nullptr) BindEvent(statement.get(), *event);
    sqlite3_bind_int64(statement.get(), 11, id);
    if ((code = sqlite3_step(statement.get())) != SQLITE_DONE) return FailFromSqlite(code);
    if (sqlite3_changes(connection_->db) == 0) return Fail(StoreFault::NoSuchEvent, {});
    return true;
}

bool EventStore::Import(std::vector<PersonalEvent>& events)
{
    for (const PersonalEvent& event : events) {
        if ((eventFault_ = CheckEvent(event)) != EventFault::None) return Fail(StoreFault::InvalidEvent, event.name);
    }
    if (!Open(Purpose::Write)) return false;
    std::vector<PersonalEvent> imported = events;
    int code = connection_->Execute("BEGIN IMMEDIATE");
    Statement update, find, insert;
    if (code == SQLITE_OK)
        update = connection_->Prepare("UPDATE event SET name = ?2, kind = ?3, calendar = ?4, month = ?5, leap = ?6,"
                                      " day = ?7, skip = ?8, first_year = ?9, remind_days = ?10 WHERE uid = ?1",
                                      code);
    if (code == SQLITE_OK) find = connection_->Prepare("SELECT id FROM event WHERE uid = ?", code);
    if (code == SQLITE_OK)
        insert = connection_->Prepare(
            "INSERT INTO event (uid, name, kind, calendar, month, leap, day, skip, first_year, remind_days)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            code);
    for (PersonalEvent& event : imported) {
        if (code != SQLITE_OK) break;
        if (event.uid.empty()) event.uid = NewUid();
        sqlite3_reset(update.get());
        BindEvent(update.get(), event);
        if ((code = sqlite3_step(update.get())) != SQLITE_DONE) break;
        code = SQLITE_OK;
        if (sqlite3_changes(connection_->db) > 0) {
            sqlite3_reset(find.get());
            sqlite3_bind_text(find.get(), 1, event.uid.c_str(), -1, SQLITE_TRANSIENT);
            if ((code = sqlite3_step(find.get())) != SQLITE_ROW) break;
            event.id = sqlite3_column_int64(find.get(), 0);
        } else {
            sqlite3_reset(insert.get());
            BindEvent(insert.get(), event);
            if ((code = sqlite3_step(insert.get())) != SQLITE_DONE) break;
            event.id = sqlite3_last_insert_rowid(connection_->db);
        }
        code = SQLITE_OK;
    }
    update.reset();
    find.reset();
    insert.reset();
    if (code == SQLITE_OK) code = connection_->Execute("COMMIT");
    if (code != SQLITE_OK) {
        const int failed = code;
        FailFromSqlite(failed);
        connection_->Execute("ROLLBACK");
        return false;
    }
    events = std::move(imported);
    return true;
}

std::int64_t EventStore::ChangeCount()
{
    if (!connection_ && !Open(Purpose::Read)) return -1;
    std::int64_t version = -1;
    if (!connection_ || connection_->QueryInt("PRAGMA data_version", version) != SQLITE_OK) return -1;
    return version;
}

std::string DefaultEventStorePath()
{
    // The application name 万年历 gives Qt (app/Wannianli.cpp); it sets no organisation.
    return platform::ApplicationDataFolder("", "wannianli") + "/events.sqlite";
}

}  // namespace chncalendar::store
