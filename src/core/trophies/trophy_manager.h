#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/trophies/trophy.h"
#include "core/utilities/scene_singleton.h"
#include "platform/system/log.h"

namespace kiramo {

class CharacterStatus;
class SitObject;

/// The town's trophies: which are earned, granting each at most once with a toast and a reward. The trophy list shows
/// `trophys` row by row, and a slot stores it under "trophys".
class TrophyManager : public SceneSingleton<TrophyManager> {
public:
    /// The save key, before the slot's suffix.
    static constexpr const char* kSaveKey = "trophys";

    /// What earning a trophy gives: a stat of the controlled character, or money.
    struct Reward {
        enum class Kind { None, Intelligence, ArmStrength, LegStrength, Money };
        Kind kind = Kind::None;
        int amount = 0;
    };

    /// One entry per trophy, in the order of the list's rows, which a slot relies on: loading copies by position.
    std::vector<Trophy> trophys = StandardTrophies();
    /// While the hunt for the mochi creatures is on. Not saved.
    bool MochiCollectRunning = false;

    /// Every trophy in the order of its ID, with the few that keep their name a secret until earned.
    static std::vector<Trophy> StandardTrophies();
    static Reward RewardOf(Trophy::ID tID);
    /// What the toast says, such as "Trophy [ Japanese Lesson ] Complete!".
    static std::string ToastText(Trophy::ID tID);

    /// Earns every entry of `tid` that is not earned yet, with a 3 s toast each, gives its reward to the controlled
    /// character and writes the slot's trophies and that character's record at once. An earned trophy does nothing.
    void MissionClear(Trophy::ID tid);
    /// Whether the first entry of `tid` is earned; false when there is none.
    bool MissionCheck(Trophy::ID tid) const;
    /// Writes `trophys` under "trophys" and the slot's suffix, such as "_Slot0". False when that failed.
    bool Save(std::string_view slotStr) const;
    /// Takes what is earned from the slot, by position; a slot without trophies changes nothing.
    void Load(std::string_view slotStr);
    /// Copies `Clear` from `trp` by position, as far as both lists reach.
    void ClearCopy(const std::vector<Trophy>& trp);
    // The seat and ride trophies.
    /// Earns what sitting here earns: in the school, the Japanese and English lessons while their teacher teaches on
    /// the player's floor in view, and home economics in its room while its teacher teaches there; the rides by the
    /// fairground's boxes round the cached player position, the
    /// roller coaster by the seat the player holds, and the four joke seats by the name of `obj`, the seat sat on
    /// (none for a bed, or a check while the player is seated). Without a seat and with the player standing, nothing.
    void SitAreaCheckAll(Ref<SitObject> obj);

    /// Gives `player` the stat reward of `tID`, with the HUD's line for it. Money is not a stat: see RewardOf.
    void TrophyReward(Trophy::ID tID, CharacterStatus& player);

    template <class T>
    static void DebugLog(const T& message) {
        Log::Info(fmt::format("{}", message));
    }
    template <class T>
    static void DebugLogError(const T& message) {
        Log::Error(fmt::format("{}", message));
    }
};

}  // namespace kiramo
