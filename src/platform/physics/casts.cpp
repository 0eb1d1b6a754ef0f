/*
 * Answers casts and overlap tests in two stages: the collider index finds candidates, then each is
 * tested against its own volume. The casts of a single shape all come down to CastCapsuleAll,
 * since a sphere is a capsule whose ends coincide and a ray is a sphere of radius 0; the forms
 * that return one hit take the first of its sorted list. CastRaysAll shares one search among many
 * rays, and the overlap tests meet in Inside. All of them reach the index through Search.
 */
#include "platform/physics/casts.h"

#include "platform/physics/internal/collider_index.h"
#include "platform/system/per_run.h"

namespace kiramo::Physics {

using namespace detail;

namespace {
/// What an endless cast is cut to.
constexpr float kLongestCastMetres = 1e4f;
/// A ray that passes a collider's box by less than this is still tried against the collider itself.
constexpr float kBoxSlackMetres = 0.01f;
constexpr std::size_t kHitsForeseen = 4;

/// Whether the ray, as far as `length`, runs through the box.
bool RunsThrough(const Vec3& origin, const Vec3& unit, float length, const Box& box) {
    // The stretch of the ray that lies in the box, narrowed axis by axis. A ray of length 10 from
    // x = 0 along x, against a box from 4 to 6, enters at 3.99 and leaves at 6.01, slack included.
    float enters = 0, leaves = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - kBoxSlackMetres, high = box.max[axis] + kBoxSlackMetres;
        // A ray that does not move along this axis cannot be divided by it. It stays between the
        // two planes or outside them for its whole length.
        if (unit[axis] == 0) {
            if (origin[axis] < low || origin[axis] > high) return false;
            continue;
        }
        // Against a negative direction the high plane is met first, hence the min and max of the
        // two below.
        const float a = (low - origin[axis]) / unit[axis], b = (high - origin[axis]) / unit[axis];
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
        if (enters > leaves) return false;
    }
    return true;
}

// Hands `visit` candidates only; the callers make the exact test themselves.
void Search(const Convex& shape, const Vec3& motion, const CastFilter& filter,
            const std::function<void(Proxy&)>& visit) {
    const Box bounds = BoundsOf(shape);
    // One infinite or undefined number spoils the whole sum, so a single test covers both corners
    // and the motion. Such a search finds nothing.
    if (!IsFinite(bounds.min + bounds.max + motion)) return;
    ColliderIndex& index = Service<ColliderIndex>();
    // This has to come before the search, which would otherwise answer from the state before the
    // latest changes.
    index.CatchUp();
    // Caught up, the index keeps each collider among those of its own layer, solid or trigger, and searches only the
    // layers and kinds that the filter lets through.
    index.Search(bounds, motion, filter.layers, filter.triggers, visit);
}

std::vector<Ref<Collider>> Inside(const Convex& shape, const CastFilter& filter,
                                  const std::function<bool(const Collider&)>& wanted = {}) {
    std::vector<Ref<Collider>> found;
    Search(shape, {}, filter, [&](const Proxy& proxy) {
        if (wanted && !wanted(*proxy.collider)) return;
        if (proxy.volume.Gap(shape, kContactMargin) <= 0) found.push_back(proxy.collider);
    });
    // The order in which the index visits colliders is not the promised one, so the result is
    // sorted by id.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->InstanceId(); });
    return found;
}
}  // namespace

std::vector<CastHit> CastCapsuleAll(const Capsule& capsule, const Vec3& direction, float distance,
                                    const CastFilter& filter) {
    std::vector<CastHit> hits;
    const Vec3 unit = Normalized(direction);
    // A direction without length has no unit vector and hits nothing, and neither does a negative
    // distance. A distance of 0 is let through.
    if (unit == Vec3{} || distance < 0 || !IsFinite(capsule.from + capsule.to)) return hits;

    const Convex shape = Pill{capsule.from, capsule.to, capsule.radius};
    // An endless distance must be cut before it is multiplied: infinity times a zero component of
    // the direction is undefined, and Search would drop the cast.
    const float length = std::min(distance, kLongestCastMetres);
    Search(shape, unit * length, filter, [&](const Proxy& proxy) {
        if (const std::optional<Approach> hit = proxy.volume.Sweep(shape, unit, length))
            hits.push_back({proxy.collider, hit->point, hit->normal, hit->distance});
    });
    // The id settles ties, so two colliders at the same distance come in the same order each time.
    std::ranges::sort(hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->InstanceId()); });
    return hits;
}

std::vector<std::vector<CastHit>> CastRaysAll(std::span<const Ray> rays, float distance, const CastFilter& filter) {
    std::vector<std::vector<CastHit>> hits(rays.size());
    if (rays.empty() || distance < 0) return hits;
    const float length = std::min(distance, kLongestCastMetres);
    // One search of the box that all the rays sweep, then each ray against what it found. The lists are kept from one
    // batch to the next: bodies and wheels cast a batch in every step.
    Box swept;
    // `units` gets an entry for each ray, even a useless one, so that index i means the same ray
    // in both lists. Each thread has lists of its own. The pointers in `near` are good for this
    // batch alone, and both lists are emptied before use.
    static thread_local std::vector<Vec3> units;
    static thread_local std::vector<const Proxy*> near;
    units.clear();
    near.clear();
    for (const Ray& ray : rays) {
        units.push_back(Normalized(ray.direction));
        // A ray that cannot be cast stays out of the box, so that it does not spoil the search for
        // the others. Its list stays empty.
        if (units.back() == Vec3{} || !IsFinite(ray.origin)) continue;
        swept.Add(ray.origin);
        swept.Add(ray.origin + units.back() * length);
    }
    // None of the rays could be cast, and an empty box has no centre to search around.
    if (swept.IsEmpty()) return hits;
    // The motion is zero because the box already covers the whole way of each ray.
    Search(Block{swept.Center(), glm::mat3(1), swept.Size() / 2.0f}, {}, filter,
           [&](const Proxy& proxy) { near.push_back(&proxy); });
    for (std::size_t i = 0; i < rays.size(); ++i) {
        if (units[i] == Vec3{} || !IsFinite(rays[i].origin)) continue;
        const Convex point = Pill{rays[i].origin, rays[i].origin, 0};
        for (const Proxy* proxy : near) {
            // The common box also takes in colliders that this ray goes nowhere near; this cheap
            // test spares them the sweep.
            if (!RunsThrough(rays[i].origin, units[i], length, proxy->volume.Bounds())) continue;
            if (const std::optional<Approach> hit = proxy->volume.Sweep(point, units[i], length)) {
                // A ray mostly meets a few: room for those at once, rather than growing by one and then by two.
                if (hits[i].empty()) hits[i].reserve(kHitsForeseen);
                hits[i].push_back({proxy->collider, hit->point, hit->normal, hit->distance});
            }
        }
        std::ranges::sort(hits[i], {},
                          [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->InstanceId()); });
    }
    return hits;
}

std::vector<CastHit> CastSphereAll(const Ray& ray, float radius, float distance, const CastFilter& filter) {
    return CastCapsuleAll({ray.origin, ray.origin, radius}, ray.direction, distance, filter);
}

std::vector<CastHit> CastRayAll(const Ray& ray, float distance, const CastFilter& filter) {
    return CastSphereAll(ray, 0, distance, filter);
}

std::optional<CastHit> CastCapsule(const Capsule& capsule, const Vec3& direction, float distance,
                                   const CastFilter& filter) {
    const std::vector<CastHit> hits = CastCapsuleAll(capsule, direction, distance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<CastHit> CastSphere(const Ray& ray, float radius, float distance, const CastFilter& filter) {
    return CastCapsule({ray.origin, ray.origin, radius}, ray.direction, distance, filter);
}

std::optional<CastHit> CastRay(const Ray& ray, float distance, const CastFilter& filter) {
    return CastSphere(ray, 0, distance, filter);
}

std::optional<CastHit> CastLine(const Vec3& from, const Vec3& to, const CastFilter& filter) {
    // The direction need not have unit length, as the cast normalizes it; the distance carries the
    // length. From (0, 0, 0) to (0, 0, 5) is a cast of 5 m. If both points are the same there is
    // no direction, and so no hit.
    return CastRay({from, to - from}, glm::distance(from, to), filter);
}

std::vector<Ref<Collider>> InSphere(const Vec3& center, float radius, const CastFilter& filter) {
    return InCapsule({center, center, radius}, filter);
}

std::vector<Ref<Collider>> InSphere(const Vec3& center, float radius, const CastFilter& filter,
                                    const std::function<bool(const Collider&)>& wanted) {
    return Inside(Pill{center, center, radius}, filter, wanted);
}

std::vector<Ref<Collider>> InCapsule(const Capsule& capsule, const CastFilter& filter) {
    return Inside(Pill{capsule.from, capsule.to, capsule.radius}, filter);
}

std::vector<Ref<Collider>> InBox(const Vec3& center, const Vec3& size, const Quat& rotation, const CastFilter& filter) {
    // A negative size counts as its positive, and the block takes half sizes: 4 by 2 by -2 becomes
    // 2, 1 and 1.
    return Inside(Block{center, glm::mat3_cast(rotation), glm::abs(size) / 2.0f}, filter);
}

}  // namespace kiramo::Physics
