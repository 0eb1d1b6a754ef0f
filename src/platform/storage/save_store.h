#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/save_format.h"

/// Typed values under keys, in "saves.db" in the data folder. save_format.h says which types.
namespace kiramo::SaveStore {

/// Runs `saves`, then writes everything it saved in one go. False when that failed or `saves` met a fault: the store is
/// then as it was, and so it is after a crash part of the way through. When `saves` throws, nothing of it is written
/// and the exception goes on to the caller. One inside another joins the outer one.
[[nodiscard]] bool Transaction(const std::function<void()>& saves);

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
