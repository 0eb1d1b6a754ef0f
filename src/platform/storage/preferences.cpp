/*
 * Lays values that are not yet on disk over a KeyValueFile. Set adds a change to `unwritten` and
 * tries to write all that is there; Find looks there first, as those values are newer than the
 * file's. Values are stored with their type, so reading one as another type gives the fallback.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/internal/key_value_file.h"
#include "platform/storage/save_format.h"
#include "platform/system/folders.h"
#include "platform/system/per_run.h"

namespace kiramo::Preferences {

namespace {
struct State {
    KeyValueFile file{DataFolder() / "preferences.db"};
    KeyValueFile::Rows unwritten;
};
PerRun<State> state;

const std::string* Find(std::string_view key) {
    const auto row = state->unwritten.find(key);
    return row != state->unwritten.end() ? &row->second : state->file.Find(key);
}

template <class T>
T Get(std::string_view key, T fallback) {
    const std::string* bytes = Find(key);
    return bytes ? SaveReader::Decode<T>(*bytes).value_or(fallback) : fallback;
}

bool Set(std::string_view key, std::string bytes) {
    // An unchanged value adds nothing, but the next line still retries what an earlier failure
    // left: repeating a SetInt that failed writes it again.
    if (const std::string* present = Find(key); !present || *present != bytes)
        state->unwritten[std::string(key)] = std::move(bytes);
    // Write gets a copy, so a failure loses nothing.
    if (!state->unwritten.empty() && state->file.Write(state->unwritten)) state->unwritten.clear();
    return state->unwritten.empty();
}
}  // namespace

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

std::string GetText(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

bool SetInt(std::string_view key, int value) {
    return Set(key, SaveWriter::Encode(value));
}

bool SetText(std::string_view key, std::string_view value) {
    return Set(key, SaveWriter::Encode(value));
}

}  // namespace kiramo::Preferences
