#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

class CharacterMover;

/// Sets the feet of a body that walks on a CharacterMover onto the ground beneath them, on top of whatever poses the
/// legs: on a stair each foot stands on its own step and the hips sink for the lower one to reach. A foot that the
/// clip lifts keeps its lift over the ground below it, and keeps its turn in the world, so that the sole stays level.
///
/// It eases in while the mover is on the ground, and out while it is in the air or an ability holds its height
/// (swimming, riding), or a ragdoll has the legs.
class FootPlacement : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    /// Metres of this body that a foot may be set above or below where the clip puts it.
    float reach = 0.3f;

    void OnEnable() override;

    /// For the engine's loop, after animation and before the heads turn.
    static void PlaceAll();

private:
    /// A bone's local pose as the animation left it, and as this set it. While the bone still has the set one,
    /// nothing has posed it since, and the next frame starts again from the animation's.
    struct Touched {
        Ref<Transform> transform;
        Vec3 posedPosition;
        Quat posedRotation;
        Vec3 placedPosition;
        Quat placedRotation;
        bool placed = false;

        void Keep();
        void Release();
    };
    struct Leg {
        Touched upper;
        Touched lower;
        Touched foot;
        float offset = 0;  ///< Metres up, eased.
    };

    void Place(float seconds);
    bool Bind();
    /// Whether the feet should be on the ground at all.
    bool Wanted(const CharacterMover& mover) const;
    /// Metres from the ground under the body to the ground under the foot, clamped to the reach.
    float GroundOffset(const CharacterMover& mover, const Vec3& ankle, float bodyGround) const;
    void Release();

    Touched hips_;
    std::array<Leg, 2> legs_;
    float drop_ = 0;    ///< Metres the hips sink, eased.
    float weight_ = 0;  ///< How far the placement has eased in, from 0 to 1.
};

}  // namespace kiramo
