#pragma once

#include "core/utilities/scene_singleton.h"
#include "world/doors/door_open.h"

namespace kiramo {

/// The school gate: two leaves that move every frame toward open or shut as `Open` says. It stands as the scene
/// sets it until something changes that.
class KoumonGateManager : public SceneSingleton<KoumonGateManager> {
public:
    Ref<SceneObject> DoorL, DoorR;
    Ref<Transform> DoorLTrm, DoorRTrm;
    Vec3 PosOriginalL{}, PosOriginalR{};
    Quat RotateOriginalL{}, RotateOriginalR{};
    DoorOpen::OpenType openType = DoorOpen::OpenType::Slide;
    DoorOpen::XYZ moveXYZ = DoorOpen::XYZ::X;
    float RotateLimit = 95;
    float SlideLimit = 1;
    float Speed = 1.6f;
    Vec3 Slide{}, Rotate{};

    bool Open = false;    ///< Whether the gate should be open.
    bool isOpen = false;  ///< All the way open.
    bool isClose = true;  ///< All the way shut.

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kiramo
