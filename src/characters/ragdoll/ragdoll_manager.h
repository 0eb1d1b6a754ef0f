#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class RagdollGenerater;

/// The town's four template bodies, from which the people's ragdolls take their shape: a girl, a boy, and each on
/// the second skeleton layout.
class RagdollManager : public Component {
public:
    static inline Ref<RagdollManager> Instance;

    Ref<SceneObject> RagdollGirl, RagdollBoy, RagdollGirlAltRig, RagdollBoyAltRig;

    /// The one for a body of that sex (1 a girl) and layout.
    Ref<SceneObject> For(int sex, bool altRig) const;

    void OnWake() override;
};

/// Puts a body into a fixed pose once, on its first frame: only the driver's, so far.
class PoseSet : public Component {
public:
    enum class Type : int { Drive = 0 };

    Type mType = Type::Drive;
    Ref<RagdollGenerater> mRagdollG;

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kiramo
