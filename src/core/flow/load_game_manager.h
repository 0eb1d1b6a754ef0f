#pragma once

#include "core/utilities/scene_singleton.h"

namespace kiramo {

/// Says whether the town, when it starts, is to load the saved slot. Made before the first scene and kept to the end;
/// the title clears the flag each time it starts, and the routes that load a game set it.
class LoadGameManager : public SceneSingleton<LoadGameManager> {
public:
    bool LoadFlag = false;
    int LoadSlot = 0;  ///< The slot that the title's load button chose.

    /// A second copy loses this component and keeps its object.
    void OnWake() override;
};

}  // namespace kiramo
