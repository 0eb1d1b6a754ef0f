#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/internal/frustum.h"
#include "platform/render/sight_zones.h"

namespace kiramo {

/// All that culling asks about a thing.
struct Extent {
    Box bounds;
    int layer = 0;
    float drawDistance = 0;
    Box shownFrom;  ///< Where the eye must be for it to be seen; empty for anywhere.
    int zone = -1;  ///< Of the running SightZones; -1 for none, or for one that is not zoned.
    /// Where its level of detail is measured from, when it has more than one.
    std::optional<Vec3> anchor;
};

/// A camera as it stood at one moment.
struct View {
    explicit View(const Camera& camera);
    /// The running cameras, in the order in which they draw.
    static std::vector<View> OfAllCameras();

    bool Sees(const Extent& extent) const {
        return frustum.Touches(extent.bounds) && Admits(extent) &&
               (extent.zone >= 0 || SeenOutOfClosedZone(extent.bounds));
    }
    /// By layer, distance and sight zone alone, whichever way the camera faces; what stands in no zone, as far as a
    /// closed zone round the eye goes, only by Sees, for it may still cast a shadow into sight.
    bool Admits(const Extent& extent) const;
    float DistanceTo(const Box& box) const { return glm::distance(box.NearestPoint(eye), eye); }
    /// How far its level of detail is judged to be.
    float DetailDistance(const Extent& extent) const {
        return extent.anchor ? glm::distance(*extent.anchor, eye) : DistanceTo(extent.bounds);
    }
    bool HasHaze() const { return background == Camera::Background::Sky && lens.HasPerspective(); }

    Vec3 eye;
    Quat rotation;
    Lens lens;
    Frustum frustum;
    LayerSet layers;
    std::array<float, kLayerCount> layerDistances;
    Rect viewport;
    Camera::Background background;
    Color backgroundColor;
    /// The sight zones that can be seen from the eye, one bit each.
    std::uint64_t seenZones = ~std::uint64_t{0};
    /// Of those, the ones seen only through openings, one bit each, and the openings.
    std::uint64_t zonesThroughOpenings = 0;
    std::vector<SightZones::Opening> openings;
    /// Outside this, what stands in no zone is seen only through the openings: the outer faces of what closes in the
    /// eye's zone, while the eye, and the corners of its near clip, are well within; empty otherwise.
    Box closedBy;
    std::vector<Box> waysOut;  ///< Of what closes it in, besides the openings.

private:
    bool SeenThroughOpenings(const Extent& extent) const;
    /// For what stands in no zone: whether it is within what closes in the eye's zone, or seen through its openings.
    bool SeenOutOfClosedZone(const Box& bounds) const;
};

}  // namespace kiramo
