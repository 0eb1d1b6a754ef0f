#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// A body of water: a trigger collider on the same object, whose top is the surface. It tells the CharacterMover of
/// each body whose capsule comes in or goes out, and the body's swimming and diving take it from there.
class Water : public Component {
public:
    float SurfaceHeight() const;
    /// Whether a point lies in the water, below its surface.
    bool Contains(const Vec3& point) const;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
