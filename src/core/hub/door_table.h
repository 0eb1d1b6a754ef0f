#pragma once

#include <array>

#include "core/utilities/scene_singleton.h"

namespace kiramo {

class DoorOpen;

/// The doors that are moving, so that only those cost anything a frame. A door puts itself in when someone comes
/// into it and takes itself out once it is shut and still. The occupied slots are always the first ones, in the order
/// the doors came.
///
/// It lives on the hub's object, and steps its doors every frame; a hub that steps them at a point of its own
/// update instead switches this component off and calls StepDoors itself.
class DoorTable : public SceneSingleton<DoorTable> {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Hub;
    static constexpr int kSlots = 20;

    /// Puts `door` in the first free slot unless it is in already. A full table refuses it, and says so.
    bool DoorAnimeObjSet(DoorOpen& door);
    /// Takes `door` out; those behind it move up a slot each.
    void DoorAnimeObjDestory(DoorOpen& door);
    /// One step of each door, from the first slot up to the first empty one.
    void StepDoors();

    void OnFrame() override { StepDoors(); }

    std::array<Ref<DoorOpen>, kSlots> DoorAnimeObj{};
};

}  // namespace kiramo
