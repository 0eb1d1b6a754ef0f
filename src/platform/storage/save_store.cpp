/*
 * Gathers saved rows in memory while a transaction runs, then hands them to the key-value file as
 * one background write. TransactionInBackground waits for the earlier write's answer before it
 * begins the next. TakeAnswer passes an answer to the Progress that the Writing handles share,
 * whether a handle, a read or the frame loop asks for it. Reads look in the open transaction
 * first, then in the file.
 */
#include "platform/storage/save_store.h"

#include <utility>

#include "platform/storage/internal/key_value_file.h"
#include "platform/system/folders.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"

namespace kiramo::SaveStore {

struct Writing::Progress {
    bool done = false, written = false;
    std::function<void()> failed;

    void Finish(bool wasWritten) {
        done = true;
        written = wasWritten;
        // Emptied before the call, so that the callback runs at most once.
        if (!written && failed) std::exchange(failed, nullptr)();
    }
};

namespace {
struct State {
    KeyValueFile file{DataFolder() / "saves.db"};
    std::optional<KeyValueFile::Rows> transaction;
    /// The write that the file has on its way.
    std::shared_ptr<Writing::Progress> writing;
};
PerRun<State> state;

void TakeAnswer(bool wait) {
    if (!state->writing) return;
    // The slot is cleared before Finish runs the callback, so a callback that reads or saves does
    // not find this write still pending.
    if (const std::optional<bool> written = state->file.FinishWrite(wait))
        std::exchange(state->writing, nullptr)->Finish(*written);
}
}  // namespace

Writing Writing::Finished(bool written) {
    auto progress = std::make_shared<Progress>();
    progress->Finish(written);
    return Writing(std::move(progress));
}

bool Writing::Done() const {
    if (!progress_->done) TakeAnswer(false);
    return progress_->done;
}

bool Writing::Written() const {
    if (!progress_->done) TakeAnswer(true);
    return progress_->written;
}

void Writing::IfNotWritten(std::function<void()> failed) const {
    if (!Done())
        progress_->failed = std::move(failed);
    else if (!progress_->written)
        failed();
}

Writing TransactionInBackground(const std::function<void()>& saves) {
    // A nested call puts its rows into the outer transaction, so true means only that they joined
    // it.
    if (state->transaction) {
        saves();
        return Writing::Finished(true);
    }
    state->transaction.emplace();
    // A fault reported inside `saves` need not throw, so a changed count is what reveals it. The
    // count also rises for repeats.
    const int faultsBefore = Faults::Count();
    try {
        saves();
    } catch (...) {
        state->transaction.reset();
        throw;
    }
    // Closed before the wait below, so that a callback run there does not join a transaction that
    // is already over.
    KeyValueFile::Rows changes = *std::exchange(state->transaction, std::nullopt);
    if (Faults::Count() != faultsBefore) return Writing::Finished(false);
    TakeAnswer(true);
    state->file.BeginWrite(std::move(changes));
    state->writing = std::make_shared<Writing::Progress>();
    return Writing(state->writing);
}

bool Transaction(const std::function<void()>& saves) {
    return TransactionInBackground(saves).Written();
}

void FinishWriting() {
    // Made() comes first, so that a run that never touched its saves does not open the file just
    // to ask.
    if (state.Made()) TakeAnswer(false);
}

bool SaveBytes(std::string_view key, std::string bytes) {
    return Transaction([&] { (*state->transaction)[std::string(key)] = std::move(bytes); });
}

const std::string* FindBytes(std::string_view key) {
    TakeAnswer(false);
    // A pointer from here leads into the open transaction, so use it before that ends or the key
    // is saved again.
    if (state->transaction)
        if (const auto row = state->transaction->find(key); row != state->transaction->end()) return &row->second;
    return state->file.Find(key);
}

}  // namespace kiramo::SaveStore
