/*
 * Keeps the language choice in the store and looks sentences up in the tables by exact key.
 */
#include "core/text/localize.h"

#include <algorithm>

#include "platform/storage/save_store.h"
#include "platform/system/device.h"

namespace kiramo {

namespace {
constexpr const char* kLanguageKey = "CurrentLanguage";
}

void Localize::OnWake() {
    if (DestroyIfSecondCopy()) return;
    // The device's language is set first, so that it remains when the store has none.
    CurrentLanguage = Device().language;
    LoadCurrentLanguage();
    KeepAcrossScenes(Object());
}

void Localize::ChangeLanguage(std::string langstr) {
    CurrentLanguage = std::move(langstr);
    SaveCurrentLanguage();
}

bool Localize::SaveCurrentLanguage() const {
    const bool saved = SaveStore::Save(kLanguageKey, CurrentLanguage);
    Log::Info(kLanguageKey + CurrentLanguage);
    return saved;
}

void Localize::LoadCurrentLanguage() {
    SaveStore::LoadInto(kLanguageKey, CurrentLanguage);
    Log::Info(kLanguageKey + CurrentLanguage);
}

std::string Localize::Find(const Table& table, std::string_view key) {
    // An empty key goes straight to the not-found case, so a blank row in a table cannot match it.
    const auto row = key.empty() ? table.end() : std::ranges::find(table, key, &Word::Key);
    return row != table.end() && !row->Japanese.empty() ? row->Japanese : std::string(key);
}

}  // namespace kiramo
