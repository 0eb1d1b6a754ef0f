#include "platform/storage/save_store.h"

#include <utility>

#include "platform/storage/internal/key_value_file.h"
#include "platform/system/folders.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"

namespace kiramo::SaveStore {

namespace {
struct State {
    KeyValueFile file{DataFolder() / "saves.db"};
    std::optional<KeyValueFile::Rows> transaction;
};
PerRun<State> state;
}  // namespace

bool Transaction(const std::function<void()>& saves) {
    if (state->transaction) {
        saves();
        return true;
    }
    state->transaction.emplace();
    const int faultsBefore = Faults::Count();
    try {
        saves();
    } catch (...) {
        state->transaction.reset();
        throw;
    }
    const KeyValueFile::Rows changes = *std::exchange(state->transaction, std::nullopt);
    return Faults::Count() == faultsBefore && state->file.Write(changes);
}

bool SaveBytes(std::string_view key, std::string bytes) {
    return Transaction([&] { (*state->transaction)[std::string(key)] = std::move(bytes); });
}

const std::string* FindBytes(std::string_view key) {
    if (state->transaction)
        if (const auto row = state->transaction->find(key); row != state->transaction->end()) return &row->second;
    return state->file.Find(key);
}

}  // namespace kiramo::SaveStore
