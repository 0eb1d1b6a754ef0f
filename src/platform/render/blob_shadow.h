#pragma once

#include "platform/math/math.h"
#include "platform/render/listed.h"
#include "platform/scene/layers.h"

namespace kiramo {

/// A soft dark patch on the ground straight below its object, whatever the object's scale or pitch. It is fainter
/// while the sun casts shadows, and fades as the ground falls away.
class BlobShadow : public Listed<BlobShadow> {
public:
    Vec2 size{0.9f, 0.9f};  ///< Metres along the object's x, and across that.
    float reach = 6;        ///< How far down it looks for the ground.
    float drawDistance = 50;
    /// It falls on the colliders of these layers, but never on one that belongs to a moving body.
    LayerSet groundLayers = LayerSet::All();
};

}  // namespace kiramo
