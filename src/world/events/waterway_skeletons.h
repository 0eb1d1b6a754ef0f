#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Health;
class IsRendered;
class SceneObject;
class Transform;

/// The silver and the gold skeleton in the waterway's tunnel. At any hour, the first time the player comes down into
/// the canal under the tunnel, the two come, standing where their templates place them; knocking both down earns
/// `SuiroGaikotu`, and whichever of them is off screen at that moment goes. They come once a stay in the town: nothing
/// takes them away but a call of CharacterHide. They are among the town's enemies: with those switched off they do
/// not come, and a later visit tries again.
class SuiroGaikotuManager : public Component {
public:
    static inline Ref<SuiroGaikotuManager> Instance;

    std::vector<std::string> HoneoName{"Enemy/Gaikotu_FBX 1 (Silver)", "Enemy/Gaikotu_FBX 1 (Gold)"};
    std::vector<Ref<SceneObject>> HoneoObj;   ///< The skeletons made, in the order of HoneoName.
    std::vector<Ref<Transform>> HoneoPoints;  ///< Their homes, one for each, which the hide puts them back on.
    Ref<SceneObject> Ragdoll;                 ///< The template body they fall with.
    std::vector<Ref<Health>> m_EnemyHealth;
    std::vector<Ref<IsRendered>> m_EnemyRendered;  ///< Their visibility switches.
    bool HoneoGoldClear = false;                   ///< `SuiroGaikotu` granted in this stay in the town.
    bool Showed = false;
    Ref<Transform> ParentTrm;  ///< Where they live.

    static constexpr float kSpawnWait = 0.1f;
    static constexpr int kPollSlots[] = {1, 16};

    /// Whether the player, where the hub last saw it, is down in the canal under the tunnel.
    static bool InWaterway(float x, float y, float z);

    /// With the player in the waterway and the skeletons not yet out, they come. No window, no notice.
    void CharacterBeginCheck();
    void CharacterShow();
    /// Each skeleton back home, whole again and hidden. The skeletons are kept for the next show.
    void CharacterHide();

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine ShowRoutine();
};

}  // namespace kiramo
