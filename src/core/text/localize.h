#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/scene_singleton.h"

namespace kiramo {

/// Turns the sentence that the code uses (the key) into the text that is shown. Each finder searches its own table for
/// the first row with exactly that key, and gives back the key itself when there is none or its text is empty.
/// It lives from before the first scene to the end.
class Localize : public SceneSingleton<Localize> {
public:
    struct Word {
        std::string Key;
        std::string English;   ///< Never read.
        std::string Japanese;  ///< The text that is shown, whatever the language.
    };
    using Table = std::vector<Word>;

    /// The system's language, or the saved one. It chooses the column of the name list; the finders ignore it.
    std::string CurrentLanguage = "English";

    Table word;         ///< Words and messages.
    Table chat;         ///< Speech lines.
    Table Name;         ///< Default names, and those of characters outside the roster.
    Table Damage;       ///< Said when hurt.
    Table Die;          ///< Said when knocked out.
    Table shop;         ///< Clerks' lines.
    Table Aisatu;       ///< Greetings.
    Table EventNotice;  ///< Notices of town events.

    std::string FindKey(std::string_view key) const { return Find(word, key); }
    std::string FindChat(std::string_view key) const { return Find(chat, key); }
    std::string FindName(std::string_view key) const { return Find(Name, key); }
    std::string FindDamage(std::string_view key) const { return Find(Damage, key); }
    std::string FindDie(std::string_view key) const { return Find(Die, key); }
    std::string FindShop(std::string_view key) const { return Find(shop, key); }
    std::string FindAisatu(std::string_view key) const { return Find(Aisatu, key); }
    std::string FindEvent(std::string_view key) const { return Find(EventNotice, key); }

    /// Sets the language and saves it.
    void ChangeLanguage(std::string langstr);
    /// False when it could not be written.
    bool SaveCurrentLanguage() const;
    void LoadCurrentLanguage();

    void OnWake() override;

private:
    static std::string Find(const Table& table, std::string_view key);
};

}  // namespace kiramo
