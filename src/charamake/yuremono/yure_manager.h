#pragma once

#include <vector>

#include "platform/motion/spring_bones.h"
#include "platform/scene/cloning.h"
#include "platform/scene/component.h"

namespace kiramo::Yuremono {

class YureBone;
class YureCollider;

/// The sway of one model: every YureBone and YureCollider below its object. When it is made it gathers them, depth
/// first, at each object its bones, then its colliders, then its children in order, so that a bone always comes
/// before the bones below it; and it puts itself on the town's list (SystemManager::YureManagers), where the
/// hair-physics switch finds it.
///
/// After animation, while it is enabled, it steps each bone once in that order, every collider pushing every bone.
/// A bone that has been destroyed is passed over. With `ON` false it stops itself at its next step instead.
class YureManager : public Component {
public:
    std::vector<Ref<YureBone>> springBones;
    std::vector<Ref<YureCollider>> colliders;
    bool ON = true;

    /// True while none of its bones has been destroyed, an empty list included.
    bool CheckDisable() const;
    /// Every bone back to its rest rotation, then the manager switched off. The tips stay where they were, so that
    /// it goes on from them when it is switched on again.
    void StopYure();
    const std::vector<Ref<YureCollider>>& GetColliders() const { return colliders; }

    void OnWake() override;
    void OnLateFrame() override;

private:
    void Gather();

    NotCloned<std::vector<SpringSphere>> placed_;  ///< The colliders this step; kept to spare allocating.
};

}  // namespace kiramo::Yuremono
