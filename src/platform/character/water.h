#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace kiramo {

class CharacterMover;
class Emitter;

/// A body of water: a trigger collider on the same object, whose top is the surface. It tells the CharacterMover of
/// each body whose capsule comes in or goes out, and the body's swimming and diving take it from there. A body that
/// comes in falling faster than `m_EntrySplashVerticalVelocity` throws up the entry splash where it went in.
///
/// Water that is only for splashing through (`DontSwim`: a fountain, a paddling pool) tells the mover nothing, so no
/// one swims in it. `entered` tells who came in, with its downward speed, whether or not it swims here.
class Water : public Component {
public:
    Ref<Emitter> m_EntrySplash;               ///< Moved to where a body goes in, and played.
    float m_EntrySplashVerticalVelocity = 2;  ///< Metres a second downward.
    bool DontSwim = false;
    /// What the view under water takes from this water once someone has gone in: the height above which the camera
    /// is out of the water, and how far one sees below it, in metres.
    float FogHeight = 0;
    float FogDistance = 12;
    /// A body with a CharacterMover whose solid collider came in, and how fast it was going down, in metres a second.
    Signal<Ref<CharacterMover>, float> entered;

    float SurfaceHeight() const;
    /// Whether a point lies in the water, below its surface.
    bool Contains(const Vec3& point) const;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
