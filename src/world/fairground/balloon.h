#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

/// The balloon: whoever steps into its basket rides along as its child, and 1.5 s after the first steps in it flies
/// its route once, its burner alight, and waits again where the route ends. It is placed switched off, and is
/// switched on only while it flies.
class YuenchiKikyuMove : public Component {
public:
    static constexpr int kSlots = 10;
    static constexpr float kStartDelaySeconds = 1.5f;
    /// Squared metres from a route point that count as there.
    static constexpr float kArrivedSquared = 0.05f;

    Ref<Transform> m_parent;  ///< Riders are made its children; its own transform when not set.
    std::vector<Ref<Transform>> MovePoints;
    std::array<int, kSlots> Hits{};
    std::array<Ref<SceneObject>, kSlots> hitChara;
    int pnum = -1;  ///< The route point flown to; -1 while it waits.
    float speed = 1;
    int skipf = 10;  ///< The arrival test runs on every (skipf + 1)th step.
    int scnt = 0;
    Ref<Transform> FireTrm;
    Ref<SceneObject> pobj;  ///< The burner's flame while it flies.

    /// The rider's slot, or with `bl` a free one, which it takes: one nobody holds, or one whose rider has no contact
    /// with the basket left. -1 when it has none and `bl` is false, or when all ten are in use.
    int CheckChara(const Collider& col, bool bl);
    void MoveStart();

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

    /// The character a collider belongs to, if it is one the basket carries.
    static Ref<SceneObject> RiderOf(const Collider& col);
};

/// The basket's gate: shut from the moment the balloon lifts off until it is down again, so that nobody steps out in
/// mid-air.
class BasketGate : public Component {
public:
    Ref<YuenchiKikyuMove> balloon;
    Ref<SceneObject> gate;  ///< Its bar and collider, shown while shut.

    void OnFrame() override;
};

}  // namespace kiramo
