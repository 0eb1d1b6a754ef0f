#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace kiramo {

/// Switches an object as the player's body comes in or goes out.
class EnterTriggerObjActive : public Component {
public:
    Ref<SceneObject> obj;
    bool In = true;         ///< Act on coming in.
    bool Exit = true;       ///< Act on going out.
    bool In_Active = true;  ///< The state given on coming in; going out gives the other.

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// Shows an object only while the player's body is inside; hidden from the start unless `OnStartVisible`.
class EnterVisibleTrigger : public Component {
public:
    Ref<SceneObject> Obj;
    bool OnStartVisible = false;  ///< Leave the object as it is at the start.
    bool UnVisible = false;       ///< The other way about: coming in hides it, going out shows it.

    void OnFirstFrame() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// The same for cars: shows an object when a car that is being driven comes in, and leaves it so when the car goes out.
/// A car standing parked, its controller switched off, changes nothing.
class EnterVisibleTriggerCar : public Component {
public:
    Ref<SceneObject> Obj;
    bool OnStartVisible = false;  ///< Leave the object as it is at the start.
    bool UnVisible = false;       ///< The other way about: a car coming in hides it.

    void OnFirstFrame() override;
    void OnTriggerEnter(const Collider& other) override;
};

/// The same for several objects, and only for a body that is not itself a trigger.
class EnterVisibleTriggerS : public Component {
public:
    std::vector<Ref<SceneObject>> Objs;
    bool OnStartVisible = false;
    /// Hide them once more a frame after the start, after whatever else showed them then.
    bool OnStartUnVisible = false;
    bool UnVisible = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

private:
    void SetAll(bool active);
};

/// Hides its own object as soon as it is made.
class OnAwakeUnVisible : public Component {
public:
    void OnWake() override;
};

/// Hides its own object on its first frame, and says so in the log.
class OnUpdateUnVisible : public Component {
public:
    void OnFrame() override;
};

/// Switches its own object off for good once the player is far from it, looking on one frame slot in 31.
class DistanceCheckUnvisible : public Component {
public:
    float dis = 500;  ///< Squared, in square metres.

    void OnFrame() override;
};

/// When its body goes out of every camera's view, brings `WarpObj` to where this object is, turned as it was.
class WarpObjOnVisibleDummy : public Component {
public:
    Ref<SceneObject> WarpObj;

    void OnHidden() override;
};

/// On the training room's marker: when the marker comes into view, the town's spare dumbbell is brought to the
/// training room's spot (DeskObjManager::WarpDanbelKickBoxing), so that it stands wherever it is looked for.
class ObjWarpOnRender : public Component {
public:
    void OnShown() override;
};

}  // namespace kiramo
