#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/system/per_run.h"

namespace kiramo {

class ChatEvent;
class Collider;

/// Beside a character's speech settings: greetings of its own by the time of day, and for a child or a cat player.
class ChatChange : public Component {
public:
    bool ForCatAtSchool = false;    ///< Kept.
    bool ForChildAtSchool = false;  ///< Kept.
    bool ForCat = false;
    bool ForChild = false;
    bool ForTime = false;
    /// Game seconds of the day, rising; from each on (until the next) its greeting of the same index is said.
    std::vector<int> ChangeTime;
    std::vector<std::string> strChangeTimeAisatu;  ///< Keys of the greetings table, one for each of ChangeTime.
    std::string strAisatuForCat;                   ///< Keys of the greetings table.
    std::string strAisatuForChild;
    Ref<ChatEvent> m_ChatEvent;

    /// The greeting key that takes the place of the usual one for whoever `col` belongs to, if any: by the time of
    /// day, then for a child ("Child" in the name), then for a cat ("nekoS").
    std::optional<std::string> CheckChange(const Collider& col) const;
    /// The same for a contact of that object name at that time.
    std::optional<std::string> CheckChange(const std::string& contactName, float gameTime) const;

    void OnWake() override;
};

/// The town's greetings for a cat or a child player, which any character whose speech settings ask for them says.
class ChatManager : public Component {
public:
    static inline Ref<ChatManager> Instance;

    static constexpr int kRows = 7, kColumns = 5;
    using Grid = std::array<std::array<std::string, kColumns>, kRows>;
    Grid str_CatSee{};
    Grid str_ChildSee{};
    Grid str_Other{};  ///< Kept empty.

    /// Game seconds of noon: a girl wishes the cat good morning until then.
    static constexpr float kNoon = 43200;

    /// A greeting key for a cat player. Only `Sex` (0 male, 1 female) counts.
    std::string GetAisatuCat(int Sex, int personality, int Mood, int Like) const;
    /// A greeting key for a child player. Only `Sex` counts.
    std::string GetAisatuChild(int Sex, int personality, int Mood, int Like) const;

    ChatManager();
    void OnWake() override;
};

}  // namespace kiramo
