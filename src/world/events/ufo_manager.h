#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Health;
class SceneObject;
class Transform;

/// The UFO over the town, from 20:00 to 03:00. Each night it appears at one of its points, drawn at random, and roams
/// between them (UFO_AI flies it); shooting it down earns `Event_UFO` and brings the town's own music back. At 03:00
/// it goes. It is one of the town's enemies: with them switched off it does not come, and each check tries another
/// point. Brought down, it stays down for the rest of the stay in the town: a later night shows the wreck.
///
/// Nothing in the town's own round of checks calls CharacterBeginCheck; the dispatcher does, on a slot of the
/// UFO's own.
class UFOManager : public Component {
public:
    static inline Ref<UFOManager> Instance;

    Ref<SceneObject> UFOObj;                      ///< The UFO, hidden until the night; carries UFO_AI and a health.
    std::vector<Ref<Transform>> UFO_RandomPoint;  ///< Where it appears, and the points it flies between.
    std::vector<Ref<Health>> m_Health;            ///< The UFO's, while it is out.
    bool GameClear = false;                       ///< `Event_UFO` granted in this stay in the town.
    bool Showed = false;

    static constexpr std::string_view kNotice = "謎の飛行物体出現！";
    static constexpr int kBeginTime = 72000, kEndTime = 10800;  ///< 20:00 to 03:00, across midnight.
    static constexpr float kShowWait = 0.1f;
    static constexpr int kPollSlots[] = {3, 18};

    /// The window test: out of it the UFO goes; in it, one not yet out is moved to a random point and shown.
    void CharacterBeginCheck();
    void CharacterShow();
    void CharacterHide();

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine ShowRoutine();
};

}  // namespace kiramo
