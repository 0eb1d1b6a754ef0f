#pragma once

#include <vector>

#include "core/hub/system_manager.h"
#include "platform/scene/component.h"

namespace kiramo {

class CharacterAI;
class SceneObject;

/// The town's crowd: a few townspeople who follow the player from area to area. When the player is in the
/// promenade, the residential area or the fairground, each of them is put where that area's template for it stands
/// and takes over the template's brain, so that the streets around the player are never empty. One is re-dressed
/// every 0.05 s; one who is busy fighting, guarding or fleeing, or is down, is tried again on the next pass.
class MobPeopleManager : public Component {
public:
    static inline Ref<MobPeopleManager> Instance;

    /// Between two townspeople of one pass, in seconds.
    static constexpr float kCheckInterval = 0.05f;

    std::vector<Ref<SceneObject>> Mobs;
    /// Entry i is mob i's template in the promenade, the residential area and the fairground.
    std::vector<Ref<CharacterAI>> AI_Yuhodo, AI_Jutaku, AI_Yuenchi;
    /// The area each mob was last dressed for; None at the start.
    std::vector<SystemManager::PlaceID> mArea;
    int i = 0;
    int cmax = 0;

    /// Handles the next mob, and calls itself for the one after.
    void Check();

    void OnWake() override;
    void OnFirstFrame() override;

private:
    /// Puts mob `index` where its template for `place` stands, with the template's brain. False where that area
    /// has no template for it.
    bool Dress(int index, SystemManager::PlaceID place);
    /// Busy with a fight, a guard or a flight, or down: left as it is for now.
    static bool Busy(const SceneObject& mob);
};

}  // namespace kiramo
