#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/collider.h"

namespace kiramo {

struct CastHit {
    Ref<Collider> collider;
    Vec3 point;          ///< On the collider's surface.
    Vec3 normal;         ///< Out of the collider.
    float distance = 0;  ///< How far the ray or shape travelled.
};

/// Which colliders a cast or an overlap test looks at: `{.layers = {kSitLayer}}`.
struct CastFilter {
    LayerSet layers = LayerSet::AllBut({kIgnoreRaycastLayer});
    bool triggers = false;
};

}  // namespace kiramo

// Questions about the colliders that are in play, as they are at this very moment.
//
// A cast does not report a collider in which it starts; of a mesh, it passes over just the triangles that it starts
// in. A sphere or capsule that merely rests against something (to within 2 mm) hits it at distance 0 when cast into
// it, and not at all when cast along it. Directions may have any length; the "All" casts answer nearest first.
namespace kiramo::Physics {

/// A capsule in the world: everything within `radius` of the line between two points.
struct Capsule {
    Vec3 from;
    Vec3 to;
    float radius = 0;
};

std::optional<CastHit> CastRay(const Ray& ray, float distance, const CastFilter& filter = {});
std::optional<CastHit> CastLine(const Vec3& from, const Vec3& to, const CastFilter& filter = {});
std::optional<CastHit> CastSphere(const Ray& ray, float radius, float distance, const CastFilter& filter = {});
std::optional<CastHit> CastCapsule(const Capsule& capsule, const Vec3& direction, float distance,
                                   const CastFilter& filter = {});

std::vector<CastHit> CastRayAll(const Ray& ray, float distance, const CastFilter& filter = {});
std::vector<CastHit> CastSphereAll(const Ray& ray, float radius, float distance, const CastFilter& filter = {});
std::vector<CastHit> CastCapsuleAll(const Capsule& capsule, const Vec3& direction, float distance,
                                    const CastFilter& filter = {});
/// CastRayAll for each of a few rays that lie close together (the feet of a body, say), in one search: the hits of
/// ray i are at i.
std::vector<std::vector<CastHit>> CastRaysAll(std::span<const Ray> rays, float distance, const CastFilter& filter = {});

// What reaches into a shape, in the order in which the colliders were made.
std::vector<Ref<Collider>> InSphere(const Vec3& center, float radius, const CastFilter& filter = {});
/// As InSphere, of only those that `wanted` picks out; it is asked before the careful test of each, so that a search
/// for a few kinds of thing among much else costs little. It must only look.
std::vector<Ref<Collider>> InSphere(const Vec3& center, float radius, const CastFilter& filter,
                                    const std::function<bool(const Collider&)>& wanted);
std::vector<Ref<Collider>> InCapsule(const Capsule& capsule, const CastFilter& filter = {});
std::vector<Ref<Collider>> InBox(const Vec3& center, const Vec3& size, const Quat& rotation = {},
                                 const CastFilter& filter = {});

}  // namespace kiramo::Physics
