#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace kiramo {

/// Keys and their bytes in one SQLite file, read whole when opened. A file that cannot be read is renamed, never
/// deleted, and an empty one takes its place.
///
/// A write may go on on a thread of its own, since reaching the disk can take a second when the disk is busy: only
/// that thread touches the file while it does, and this one reads the changes as written meanwhile.
class KeyValueFile {
public:
    using Rows = std::map<std::string, std::string, std::less<>>;

    explicit KeyValueFile(std::filesystem::path path);
    /// Waits for a write on its way.
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    /// What the file holds, or a write not yet finished is writing to it. Null for a key that it does not.
    const std::string* Find(std::string_view key);
    /// Every key and its bytes, as read when the file was opened and written since: not a write not yet finished.
    const Rows& Entries() const { return rows_; }
    /// Writes all of `changes` or, answering false, none.
    bool Write(Rows changes);
    /// Begins to write all of `changes` or none on a thread of its own, once a write on its way before it is done.
    void BeginWrite(Rows changes);
    /// Whether the write begun last is done, and was written; nothing while it is still on its way, or when there is
    /// none. With `wait`, waits for it first. Only then are its changes kept, or, when they could not be written,
    /// forgotten.
    std::optional<bool> FinishWrite(bool wait);

private:
    void Open(int waitMs);
    int OpenAndRead(int waitMs);
    bool SetAside();
    bool Execute(const char* statements);
    bool Insert(const Rows& changes);
    /// On the writing thread: the changes on their way, in one go; what went wrong when they were not.
    std::optional<std::string> Commit();

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    Rows rows_;
    bool heldByAnother_ = false;
    /// The changes on their way to the disk, and the answer to come, of what went wrong, if anything did.
    Rows writing_;
    std::future<std::optional<std::string>> written_;
};

}  // namespace kiramo
