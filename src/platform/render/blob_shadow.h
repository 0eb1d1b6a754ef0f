#pragma once

#include <optional>

#include "platform/math/shapes.h"
#include "platform/render/listed.h"

namespace kiramo {

/// A soft dark patch on the ground straight below its object, whatever the object's scale or pitch. The ground is the
/// first collider there that is not part of the body that the object belongs to. The patch fades as the ground falls
/// away, and is fainter where the sun's own shadows show.
class BlobShadow : public Listed<BlobShadow> {
public:
    Vec2 size{0.9f, 0.9f};  ///< Metres along the object's x, and across that.
    float reach = 6;        ///< How far down it looks for the ground.
    float drawDistance = 50;

    // For the renderer.

    struct Ground {
        Vec3 point;
        Vec3 normal;
    };
    /// Nothing while it is out of view or out of reach of the ground.
    const std::optional<Ground>& GroundBelow() const { return *ground_; }
    /// Part of the frame and not of drawing, since a cast stirs the physics world. While its object stands where it
    /// found the ground, in view all the while, it keeps that ground: still scenery does not move from under it.
    void FindGround();
    /// All the places where it might fall.
    Box Bounds() const;

private:
    NotCloned<std::optional<Ground>> ground_;
    NotCloned<std::optional<Vec3>> foundFrom_;  ///< Where the object stood when it found the ground.
};

}  // namespace kiramo
