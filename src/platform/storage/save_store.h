#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/save_format.h"

/// Typed values under keys, in "saves.db" in the data folder. save_format.h says which types.
namespace kiramo::SaveStore {

/// A transaction's writing, which goes on on a thread of its own: reaching the disk can take a second when the disk is
/// busy, and no frame waits for it. Meanwhile what it saved reads as saved.
class Writing {
public:
    struct Progress;
    explicit Writing(std::shared_ptr<Progress> progress) : progress_(std::move(progress)) {}
    /// An answer known at once.
    static Writing Finished(bool written);

    /// Whether it is over, written or not.
    bool Done() const;
    /// Whether it was written, once it is over: this waits for it.
    bool Written() const;
    /// Has `failed` called once it is over, if it was not written; at once if it is over already.
    void IfNotWritten(std::function<void()> failed) const;

private:
    std::shared_ptr<Progress> progress_;
};

/// Runs `saves`, then begins to write everything it saved in one go; a transaction begun before it is written first.
/// Not written when that failed or `saves` met a fault: the store is then as it was, and so it is after a crash part
/// of the way through. When `saves` throws, nothing of it is written and the exception goes on to the caller. One
/// inside another joins the outer one, and its answer is the outer one's to give.
[[nodiscard]] Writing TransactionInBackground(const std::function<void()>& saves);
/// The same, waiting for the answer: whether it was written.
[[nodiscard]] bool Transaction(const std::function<void()>& saves);
/// Takes the answer of a write that has reached the disk meanwhile, and passes it on. Each frame does this.
void FinishWriting();

bool SaveBytes(std::string_view key, std::string bytes);
const std::string* FindBytes(std::string_view key);

/// Whatever the type of its value.
inline bool Has(std::string_view key) {
    return FindBytes(key) != nullptr;
}

/// Writes at once and answers whether that worked, or, inside a transaction, leaves the answer to that.
template <class T>
bool Save(std::string_view key, const T& value) {
    return SaveBytes(key, SaveWriter::Encode(value));
}

/// Nothing when the key is missing, or holds a value of another type or length.
template <class T>
std::optional<T> Load(std::string_view key) {
    const std::string* bytes = FindBytes(key);
    return bytes ? SaveReader::Decode<T>(*bytes) : std::nullopt;
}

/// Where Load would give nothing, leaves `field` alone and answers false.
template <class T>
bool LoadInto(std::string_view key, T& field) {
    std::optional<T> value = Load<T>(key);
    if (value) field = std::move(*value);
    return value.has_value();
}

}  // namespace kiramo::SaveStore
