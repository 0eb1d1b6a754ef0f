#pragma once

#include "platform/motion/spring_bones.h"

namespace kiramo {

/// The spring chains that a model may carry (ribbons, capes), as the town knows them: on its first frame, once its
/// chains are measured, it puts itself on the town's list (SystemManager::SpringManagers), so that the hair-physics
/// switch serves it as it serves the hair.
class SpringManager : public SpringChains {
public:
    /// True while none of its chains' bones has been destroyed.
    bool CheckDisable() const;
    /// Every bone back to its rest rotation, then the manager switched off. The tips are kept, to go on from.
    void StopYure();

    void OnFirstFrame() override;
};

}  // namespace kiramo
