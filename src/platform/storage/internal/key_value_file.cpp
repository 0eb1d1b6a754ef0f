/*
 * Mirrors a SQLite table in memory and writes changes through to it. Opening checks the file and
 * reads every row into rows_, from which Find answers. BeginWrite puts changes in writing_ and has
 * Commit store them in one transaction on another thread; FinishWrite collects the outcome and
 * merges them into rows_. Until then that thread has the database and writing_ may only be read,
 * so a new write starts by finishing the last.
 */
#include "platform/storage/internal/key_value_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/storage/files.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
constexpr int kWaitForOtherWriterMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The result is null when the text cannot be compiled, for instance because the table is missing.
Statement Prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// SQLite gives a null pointer for an empty blob as well as for NULL; both become an empty string.
std::string ColumnBytes(const Statement& statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

/// FNV-1a. SQLite notices damage to its own structure, but not inside a value.
sqlite3_int64 Checksum(const std::string& key, const std::string& value) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The zero byte marks where the key ends, so that "ab" with "c" and "a" with "bc" hash
    // differently. Any change here would make stored rows count as damaged.
    for (const unsigned char byte : key + '\0' + value) hash = (hash ^ byte) * 0x100000001B3;
    return static_cast<sqlite3_int64>(hash);
}
}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path) : path_(std::move(path)), database_(nullptr, sqlite3_close) {
    Open(kWaitForOtherWriterMs);
}

// The future would wait by itself, but a fault in the last write would then go unlogged.
KeyValueFile::~KeyValueFile() {
    (void)FinishWrite(true);
}

void KeyValueFile::Open(int waitMs) {
    const int result = OpenAndRead(waitMs);
    // A file that another running game holds is sound: it stays where it is, and is tried again at each use.
    heldByAnother_ = result == SQLITE_BUSY;
    // The file may have been opened with a wait of 0; later writes are to wait for a rival again.
    if (result == SQLITE_OK) return void(sqlite3_busy_timeout(database_.get(), kWaitForOtherWriterMs));
    Log::Error(fmt::format("{} cannot be read: {}", path_.string(), sqlite3_errstr(result)));
    // Closed before SetAside renames the file. Rows read before the damage was met are dropped
    // too.
    database_.reset();
    rows_.clear();
    // The second try creates an empty file at the old path. If that fails or the rename did,
    // database_ stays null and each write answers false.
    if (!heldByAnother_ && SetAside() && OpenAndRead(kWaitForOtherWriterMs) != SQLITE_OK) database_.reset();
}

int KeyValueFile::OpenAndRead(int waitMs) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path_.c_str(), &database);
    // SQLite can hand out a handle even when opening fails, and it must be closed, so it is owned
    // before the result is looked at.
    database_.reset(database);
    if (opened != SQLITE_OK) return opened;
    sqlite3_busy_timeout(database, waitMs);

    // Opening alone does not read the file; this query does, and so brings a lock or damage to
    // light. A sound file answers a single row, "ok".
    const Statement check =
        Prepare(database, "SELECT quick_check, (SELECT count(*) FROM sqlite_schema) FROM pragma_quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    if (ColumnBytes(check, 0) != "ok") return SQLITE_CORRUPT;
    if (sqlite3_column_int(check.get(), 1) == 0) return SQLITE_OK;  // Nothing has been written yet.

    const Statement select = Prepare(database, "SELECT key, value, checksum FROM entries");
    if (!select) return sqlite3_errcode(database);
    int step = 0;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnBytes(select, 0), value = ColumnBytes(select, 1);
        // One bad row condemns the whole file, which Open then sets aside.
        if (sqlite3_column_int64(select.get(), 2) != Checksum(key, value)) return SQLITE_CORRUPT;
        rows_[std::move(key)] = std::move(value);
    }
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

bool KeyValueFile::SetAside() {
    const std::string aside = UnusedPath(path_.string() + ".damaged-", "");
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (error) return false;
    // SQLite finds a journal by its name, so one left behind would be taken for the new file's.
    // There is often none, so a failure is ignored.
    std::filesystem::rename(path_.string() + "-journal", aside + "-journal", error);
    Log::Error("It has been kept as " + aside);
    return true;
}

// The pointer may lead into writing_, which FinishWrite clears, so it should not be kept across a
// write.
const std::string* KeyValueFile::Find(std::string_view key) {
    if (written_.valid())
        if (const auto row = writing_.find(key); row != writing_.end()) return &row->second;
    // A held file has no open database, so no thread can be writing during this. The wait is 0 to
    // keep lookups from stalling.
    if (heldByAnother_) Open(0);
    const auto row = rows_.find(key);
    return row != rows_.end() ? &row->second : nullptr;
}

bool KeyValueFile::Write(Rows changes) {
    BeginWrite(std::move(changes));
    // BeginWrite leaves an answer to collect even when the file is not open, so there is a value
    // to dereference.
    return *FinishWrite(true);
}

void KeyValueFile::BeginWrite(Rows changes) {
    (void)FinishWrite(true);
    if (heldByAnother_) Open(0);
    writing_ = std::move(changes);
    // An answer that is ready at once sends this failure through FinishWrite like any other.
    if (!database_) {
        std::promise<std::optional<std::string>> unopened;
        unopened.set_value("it could not be opened");
        written_ = unopened.get_future();
        return;
    }
    written_ = std::async(std::launch::async, [this] { return Commit(); });
}

std::optional<bool> KeyValueFile::FinishWrite(bool wait) {
    if (!written_.valid()) return std::nullopt;
    if (!wait && written_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // Taking the answer makes written_ invalid, so Find stops looking in writing_ and the next
    // call answers nothing.
    const std::optional<std::string> fault = written_.get();
    if (fault)
        Log::Error(fmt::format("{} cannot be written: {}", path_.string(), *fault));
    else
        for (auto& [key, value] : writing_) rows_[key] = std::move(value);
    writing_.clear();
    return !fault;
}

std::optional<std::string> KeyValueFile::Commit() {
    // IMMEDIATE takes the write lock at the start, so a rival is met here and not halfway through
    // the rows.
    constexpr const char* kBegin =
        "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB, checksum INTEGER) "
        "WITHOUT ROWID";
    if (Execute(kBegin) && Insert(writing_) && Execute("COMMIT")) return std::nullopt;
    // Fetched first, because ROLLBACK would replace the message.
    std::string fault = sqlite3_errmsg(database_.get());
    Execute("ROLLBACK");
    return fault;
}

bool KeyValueFile::Execute(const char* statements) {
    return sqlite3_exec(database_.get(), statements, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool KeyValueFile::Insert(const Rows& changes) {
    const Statement insert = Prepare(database_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)");
    if (!insert) return false;
    for (const auto& [key, value] : changes) {
        // SQLITE_STATIC makes SQLite read the bytes in place, so `changes` must stay untouched
        // until the step is done.
        sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_blob64(insert.get(), 2, value.data(), value.size(), SQLITE_STATIC);
        sqlite3_bind_int64(insert.get(), 3, Checksum(key, value));
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
        sqlite3_reset(insert.get());
    }
    return true;
}

}  // namespace kiramo
