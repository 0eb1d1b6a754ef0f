#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace kiramo {

/// Keys and their bytes in one SQLite file, read whole when opened. A file that cannot be read is renamed, never
/// deleted, and an empty one takes its place.
class KeyValueFile {
public:
    using Rows = std::map<std::string, std::string, std::less<>>;

    explicit KeyValueFile(std::filesystem::path path);

    /// What the file holds. Null for a key that it does not.
    const std::string* Find(std::string_view key);
    /// Every key and its bytes, as read when the file was opened and written since.
    const Rows& Entries() const { return rows_; }
    /// Writes all of `changes` or, answering false, none.
    bool Write(const Rows& changes);

private:
    void Open(int waitMs);
    int OpenAndRead(int waitMs);
    bool SetAside();
    bool Execute(const char* statements);
    bool Insert(const Rows& changes);

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    Rows rows_;
    bool heldByAnother_ = false;
};

}  // namespace kiramo
