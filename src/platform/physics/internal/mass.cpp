/*
 * Derives from the shapes of a body's colliders where its mass is centred and how hard it is to
 * turn about each of its own axes. Each collider becomes a volume, a centre and a mean squared
 * distance along each axis, and these are averaged with volume as the weight. The body's mass is
 * not read here, so the inertia is per unit of mass.
 */
#include "platform/physics/internal/mass.h"

#include "platform/physics/internal/volume.h"

namespace kiramo::Physics::detail {

namespace {
/// A thin limb would spin about its length faster than the solver can follow.
constexpr float kLeastShareOfGreatestInertia = 0.2f;
// Keeps a flat shape from having no volume, as Weigh divides by the sum of the volumes.
constexpr float kLeastSizeMetres = 0.005f;

/// One collider, along its body's axes.
struct Lump {
    float volume;
    Vec3 center;
    Vec3 spread;  ///< The mean squared distance of its matter from its centre, along each axis.
};

Lump LumpOf(const Convex& convex, const Transform& body) {
    const auto squared = [&](const Vec3& world) {
        const Vec3 local = body.DirectionToLocal(world);
        return local * local;
    };
    if (const Pill* pill = std::get_if<Pill>(&convex)) {
        const float radius = std::max(pill->radius, kLeastSizeMetres), length = glm::distance(pill->a, pill->b);
        const Vec3 along = Normalized(pill->b - pill->a);
        // A cylinder and the two half balls at its ends. At length 0 the spread is a ball's, r * r
        // / 5 on each axis; at radius 0 it is a rod's, length * length / 12.
        return {kPi * radius * radius * (length + radius * 4 / 3),
                body.DirectionToLocal((pill->a + pill->b) / 2.0f - body.Position()),
                radius * radius / 5 + squared(along) * (length * (length + 2 * radius) / 12)};
    }
    const Block& block = std::get<Block>(convex);
    const Vec3 half = glm::max(block.half, kLeastSizeMetres);
    Lump lump{8 * half.x * half.y * half.z, body.DirectionToLocal(block.center - body.Position()), {}};
    for (int axis = 0; axis < 3; ++axis) lump.spread += squared(block.axes[axis] * half[axis]) / 3.0f;
    return lump;
}
}  // namespace

std::vector<Ref<Collider>> SolidCollidersOf(const PhysicsBody& body) {
    std::vector<Ref<Collider>> colliders = body.Object().GetAllInChildren<Collider>();
    std::erase_if(colliders, [&](const Ref<Collider>& collider) {
        return !collider->IsEnabled() || collider->IsTrigger() || collider->Body().Get() != &body;
    });
    return colliders;
}

MassSpread Weigh(const PhysicsBody& body) {
    std::vector<Lump> lumps;
    for (const Ref<Collider>& collider : SolidCollidersOf(body))
        if (const Volume volume(*collider, Volume::MeshAs::Box); volume.Exists())
            lumps.push_back(LumpOf(volume.Outline(), body.GetTransform()));
    if (lumps.empty()) return {};

    float volume = 0;
    Vec3 center, spread;
    for (const Lump& lump : lumps) volume += lump.volume;
    for (const Lump& lump : lumps) center += lump.center * (lump.volume / volume);
    // Needs the finished centre, hence a loop of its own. Two equal lumps at x = -1 and x = 1 each
    // add 1 * 0.5 to spread.x beyond their own spread.
    for (const Lump& lump : lumps)
        spread += (lump.spread + (lump.center - center) * (lump.center - center)) * (lump.volume / volume);

    const Vec3 inertia{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
    // Inertia of {1, 10, 10} becomes {2, 10, 10}.
    return {center, glm::max(inertia, std::max({inertia.x, inertia.y, inertia.z}) * kLeastShareOfGreatestInertia)};
}

}  // namespace kiramo::Physics::detail
