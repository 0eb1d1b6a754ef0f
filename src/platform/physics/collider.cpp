/*
 * Holds a collider's settings, tells the run's collider index what changed, and works out the
 * shape in world space. Enabling and disabling add the collider to the index and remove it; the
 * setters and the scene's events only note the kind of change, after the new value is in place.
 * Body and Ignores are worked out at each call from the object tree and from both colliders'
 * lists. Bounds, NearestPoint and WorldTriangles build their geometry from the collider itself and
 * do not ask the index, so they need no collider in play.
 */
#include "platform/physics/collider.h"

#include "platform/physics/internal/collider_index.h"
#include "platform/physics/physics_body.h"
#include "platform/system/per_run.h"

namespace kiramo {

using namespace Physics::detail;

namespace {
constexpr int kHullSides = 12;
constexpr int kHullRingsPerCap = 3;

ColliderIndex& Index() {
    return Service<ColliderIndex>();
}

void AddQuad(const std::array<Vec3, 4>& quad, std::vector<Vec3>& corners) {
    // The quad is split along the diagonal from corner 0 to corner 2. At the tip of a cap two
    // corners coincide, and the half that would have no area is left out.
    if (quad[0] != quad[1] && quad[1] != quad[2]) corners.insert(corners.end(), {quad[0], quad[1], quad[2]});
    if (quad[2] != quad[3] && quad[3] != quad[0]) corners.insert(corners.end(), {quad[0], quad[2], quad[3]});
}

std::vector<Vec3> TrianglesOf(const Block& block) {
    std::vector<Vec3> corners;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) AddQuad(block.Face(axis, side), corners);
    return corners;
}

std::vector<Vec3> TrianglesOf(const Pill& pill) {
    // A sphere has both ends in one place and so no direction to turn to.
    const Quat upright = pill.a == pill.b ? Quat{} : RotationBetween(kUp, pill.b - pill.a);
    // Rings run from the tip at `a` to the tip at `b`; each cap has its own widest one.
    constexpr int kLastRing = 2 * kHullRingsPerCap + 1;
    // With three rings to a cap, rings 0 to 3 lie 0, 30, 60 and 90 degrees from the tip at `a`,
    // and rings 4 to 7 go back from 90 to 0 at `b`.
    const auto cornerAt = [&](int ring, int side) {
        const bool onA = ring <= kHullRingsPerCap;
        const float fromTip = kPi / 2 * static_cast<float>(onA ? ring : kLastRing - ring) / kHullRingsPerCap;
        // Side 12 wraps round to side 0, so that the seam closes on exactly the same corners.
        const Vec3 outward = AroundAxis(kUp, 360.0f * static_cast<float>(side % kHullSides) / kHullSides) * kForward;
        const Vec3 direction = outward * std::sin(fromTip) + (onA ? -kUp : kUp) * std::cos(fromTip);
        return (onA ? pill.a : pill.b) + upright * direction * pill.radius;
    };
    std::vector<Vec3> corners;
    for (int ring = 0; ring < kLastRing; ++ring) {
        // In a sphere the two widest rings coincide. The band between them is skipped here because
        // rounding can keep their corners from being exactly equal, which is what AddQuad looks
        // for. A capsule comes to 144 triangles, a sphere to 120.
        if (ring == kHullRingsPerCap && pill.a == pill.b) continue;
        for (int side = 0; side < kHullSides; ++side)
            AddQuad({cornerAt(ring, side), cornerAt(ring, side + 1), cornerAt(ring + 1, side + 1),
                     cornerAt(ring + 1, side)},
                    corners);
    }
    return corners;
}

std::vector<Vec3> TrianglesOf(const Mesh& mesh, const Mat4& meshToWorld) {
    std::vector<Vec3> corners;
    const auto at = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    // Indices left over after the last full triangle are passed over: 7 of them give two
    // triangles. Adding to i, rather than subtracting from the size, keeps an empty mesh from
    // wrapping round.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (const Vec3& corner : PlaceTriangle({at(i), at(i + 1), at(i + 2)}, meshToWorld)) corners.push_back(corner);
    return corners;
}
}  // namespace

void Collider::SetShape(ColliderShape shape) {
    // Shapes are not compared, so setting the same one again is noted as a change too.
    shape_ = std::move(shape);
    Index().Note(*this, ColliderIndex::Reshaped);
}

void Collider::SetCenter(const Vec3& center) {
    // The exchange stores the new value and yields the old one, so only a real change reaches the
    // index.
    if (std::exchange(center_, center) != center) Index().Note(*this, ColliderIndex::Reshaped);
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) Index().Note(*this, ColliderIndex::Reshaped);
}

void Collider::SetIgnoresScenery(bool ignores) {
    if (std::exchange(ignoresScenery_, ignores) != ignores) Index().Note(*this, ColliderIndex::Refiltered);
}

void Collider::SetSurface(const Surface& surface) {
    // What rests on a slope may have to slide now.
    if (std::exchange(surface_, surface) != surface) Index().Note(*this, ColliderIndex::Resurfaced);
}

Ref<PhysicsBody> Collider::Body() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<PhysicsBody> body = object->Get<PhysicsBody>();
        // Nothing runs on an inactive object, so there it is enough that the body is enabled. A
        // body that fails the test is passed over, and the search goes on to the parents.
        if (body && (object->IsActive() ? body->IsRunning() : body->IsEnabled())) return body;
    }
    return {};
}

bool Collider::IsOn(const PhysicsBody& body) const {
    return Object().IsWithin(body.Object()) && Body().Get() == &body;
}

void Collider::Ignore(Collider& other, bool ignore) {
    for (const auto& [side, facing] : {std::pair(this, &other), std::pair(&other, this)}) {
        // The old entry goes first in either case, so ignoring twice leaves one entry. Entries
        // whose collider is gone are cleared out on the way.
        std::erase_if(side->ignored_, [&](const Ref<Collider>& each) { return !each || each.Get() == facing; });
        if (ignore) side->ignored_.push_back(facing);
    }
    Index().Note(*this, ColliderIndex::Refiltered);
}

void Collider::StopIgnoringAll() {
    // The list is moved out before the loop, because Ignore erases from the member and would upset
    // a loop over it.
    for (const Ref<Collider>& other : std::exchange(ignored_, {}))
        if (other) Ignore(*other, false);
}

bool Collider::Ignores(const Collider& other) const {
    // Both are asked: a clone's list may name colliders outside it, which ignore only its source.
    return std::ranges::count(ignored_, Ref<Collider>(other)) > 0 &&
           std::ranges::count(other.ignored_, Ref<Collider>(this)) > 0;
}

Box Collider::Bounds() const {
    return Volume(*this, Volume::MeshAs::Triangles).Bounds();
}

Vec3 Collider::NearestPoint(const Vec3& point) const {
    const Volume volume(*this, Volume::MeshAs::Triangles);
    if (!volume.Exists()) return GetTransform().Position();
    // It starts at the greatest distance, so the first piece measured takes its place.
    Approach nearest{point, {}, std::numeric_limits<float>::max()};
    volume.ForEachPiece(volume.Bounds(), {}, [&](const Convex& piece) {
        if (const Approach near = Nearest({point, point}, piece); near.distance < nearest.distance) nearest = near;
    });
    // A distance of zero or less means that the point touches or lies inside.
    return nearest.distance > 0 ? nearest.point : point;
}

std::vector<Vec3> Collider::WorldTriangles() const {
    if (const MeshPtr* mesh = ShapeAs<MeshPtr>())
        return *mesh ? TrianglesOf(**mesh, MeshToWorld(*this)) : std::vector<Vec3>{};
    // ConvexOf has to give a Block for a box and a Pill for a sphere or capsule; std::get throws
    // on a mismatch.
    const Convex convex = ConvexOf(*this);
    return ShapeAs<BoxShape>() ? TrianglesOf(std::get<Block>(convex)) : TrianglesOf(std::get<Pill>(convex));
}

void Collider::OnEnable() {
    Index().Add(*this);
}

void Collider::OnDisable() {
    Index().Remove(*this);
}

void Collider::OnMoved() {
    Index().Note(*this, ColliderIndex::Moved);
}

void Collider::OnReparented() {
    // Body() climbs the parents, so a new parent can mean another body.
    Index().Note(*this, ColliderIndex::Refiltered);
}

void Collider::OnLayerChanged() {
    Index().Note(*this, ColliderIndex::Relayered);
}

}  // namespace kiramo
