/*
 * Gives event managers common answers on when a window is open, when its enemies are beaten, how
 * its notice reads and how a person is tagged, with a fallback wherever the hub, the texts or the
 * save are missing.
 */
#include "world/events/event_convention.h"

#include <fmt/format.h>

#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai_sub_trigger.h"
#include "platform/character/health.h"
#include "platform/scene/scene_object.h"

namespace kiramo::EventConvention {

bool InWindow(float time, float begin, float end) {
    // With begin equal to end this branch holds no time at all. Across midnight, a window of 79200
    // to 7200 takes in 80000 and 3600 but not 43200.
    if (begin <= end) return begin < time && time < end;
    return time > begin || time < end;
}

bool AllDown(const std::vector<Ref<Health>>& healths) {
    if (healths.empty()) return false;
    for (const Ref<Health>& health : healths)
        if (health && health->CurrentHealth() > 0) return false;
    return true;
}

std::string WindowText(int begin, int end) {
    constexpr int kHour = 3600, kMinute = 60, kDay = 24 * kHour;
    const auto clock = [](int seconds) {
        // Brings 86400 down to 0, so that midnight reads 0:00 and not 24:00.
        seconds %= kDay;
        return fmt::format("{}:{:02}", seconds / kHour, seconds % kHour / kMinute);
    };
    return "\n" + clock(begin) + "-" + clock(end);
}

void PostNotice(const std::string& key, int begin, int end) {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!hub) return;
    const Ref<Localize> texts = Localize::Instance();
    hub->ShowEventNotice((texts ? texts->FindEvent(key) : key) + WindowText(begin, end));
}

void TagByFriendlyFire(SceneObject& character) {
    const Ref<SaveGameManager>& save = SaveGameManager::Instance;
    // Without a save, friendly fire counts as on.
    const bool friendlyFire = !save || save->FriendlyFire;
    character.tag = friendlyFire ? "Character 1" : "Enemy";
    // This reaches the rings too, so the loop that gives them their layer back has to come after
    // it.
    character.SetLayerWithChildren(friendlyFire ? GameLayers::kPlayer : GameLayers::kEnemy);
    // Its sensing rings keep their own layer, on which they meet only bodies.
    for (const Ref<CharacterAI_SubTrigger>& ring :
         character.GetAllInChildren<CharacterAI_SubTrigger>(Search::IncludeInactive))
        ring->Object().SetLayer(GameLayers::kSensingRing);
}

bool EnemiesAllowed() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    return !hub || !hub->CharacterEnemy || hub->CharacterEnemy->IsActive();
}

}  // namespace kiramo::EventConvention
