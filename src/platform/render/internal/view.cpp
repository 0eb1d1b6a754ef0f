/*
 * Copies a camera's state into plain values and decides by them what can be left undrawn. The
 * constructor asks the running SightZones once, from the eye, and keeps the answers as bit masks
 * and boxes; the tests below read only those and the extent given. Things with a zone are judged
 * by its bits, and things without one by the box that closes in the eye.
 */
#include "platform/render/internal/view.h"

#include <algorithm>

#include "platform/render/sight_zones.h"
#include "platform/scene/transform.h"

namespace kiramo {

// The frustum is built from the eye, rotation and lens, so those must be declared before it. With
// no SightZones running, every zone counts as seen and nothing is closed in.
View::View(const Camera& camera)
    : eye(camera.GetTransform().Position()),
      rotation(camera.GetTransform().Rotation()),
      lens{camera.HalfSizeAt(0), camera.HalfSizeAt(1) - camera.HalfSizeAt(0), camera.nearClip, camera.farClip},
      frustum(eye, rotation, lens),
      layers(camera.layers),
      layerDistances(camera.layerDistances),
      viewport(camera.viewport),
      background(camera.background),
      backgroundColor(camera.backgroundColor) {
    if (const Ref<SightZones> zones = SightZones::Current()) {
        seenZones = zones->SeenFrom(eye);
        openings = zones->OpeningsFrom(eye);
        const Enclosure enclosure = zones->EnclosureAround(eye);
        // The near clip's corners must stay within the walls too, or it would cut through them to what is beyond.
        const float nearReach = glm::length(Vec3{lens.halfSize + lens.widening * lens.nearClip, lens.nearClip});
        // The distance to a corner of the near clip serves for any rotation: half sizes of 0.1 by
        // 0.1 at a near clip of 0.1 give about 0.17. An eye nearer to a wall than that leaves
        // closedBy empty, so nothing is hidden by it.
        if (!enclosure.IsEmpty() &&
            Box{enclosure.inside.min + nearReach, enclosure.inside.max - nearReach}.Contains(eye))
            closedBy = enclosure.outside, waysOut = enclosure.ways;
        // Zone 3 sets the bit of value 8; a zone must be from 0 to 63 for the shift to be defined.
        for (const SightZones::Opening& opening : openings) zonesThroughOpenings |= std::uint64_t{1} << opening.zone;
    }
}

std::vector<View> View::OfAllCameras() {
    std::vector<Ref<Camera>> cameras = Camera::AllRunning();
    // Stable, so that cameras of equal order keep their places from one call to the next if
    // AllRunning does.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    std::vector<View> views;
    for (const Ref<Camera>& camera : cameras)
        if (!camera->viewport.IsEmpty()) views.emplace_back(*camera);
    return views;
}

bool View::Admits(const Extent& extent) const {
    const auto within = [&](float limit) { return limit <= 0 || DistanceTo(extent.bounds) <= limit; };
    // A limit of zero or less is no limit. A zone whose bit is set only in seenZones is admitted
    // whole; if its bit is in zonesThroughOpenings too, the extent itself must show through an
    // opening.
    return layers.Has(extent.layer) && within(extent.drawDistance) && within(layerDistances[extent.layer]) &&
           (extent.shownFrom.IsEmpty() || extent.shownFrom.Contains(eye)) &&
           (extent.zone < 0 || ((seenZones >> extent.zone & 1) != 0 &&
                                ((zonesThroughOpenings >> extent.zone & 1) == 0 || SeenThroughOpenings(extent))));
}

bool View::SeenOutOfClosedZone(const Box& bounds) const {
    // Whatever touches the closed box passes without a look at the openings, so a thing that
    // straddles a wall is kept.
    if (closedBy.IsEmpty() || closedBy.Overlaps(bounds)) return true;
    const auto seenThrough = [&](const Box& opening) { return SightZones::SeenBeyond(eye, opening, bounds); };
    return std::ranges::any_of(openings, seenThrough, &SightZones::Opening::box) ||
           std::ranges::any_of(waysOut, seenThrough);
}

bool View::SeenThroughOpenings(const Extent& extent) const {
    return std::ranges::any_of(openings, [&](const SightZones::Opening& opening) {
        // Only an opening onto the extent's own zone counts, whereas what stands in no zone may
        // show through any of them.
        return opening.zone == extent.zone && SightZones::SeenThrough(eye, opening.box, extent.bounds);
    });
}

}  // namespace kiramo
