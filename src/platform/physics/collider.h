#pragma once

#include <variant>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/physics/surface.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

class PhysicsBody;

namespace Physics::detail {
class ColliderIndex;
struct Proxy;
}  // namespace Physics::detail

struct BoxShape {
    Vec3 size{1};
};

/// Under uneven scale it stays round and takes the largest factor.
struct SphereShape {
    float radius = 0.5f;
};

struct CapsuleShape {
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis axis = Axis::Y;
};

/// A mesh is a hollow skin that is met only from the front of its triangles. As a trigger, or on a body that is not
/// kinematic, it counts as the box around it.
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshPtr>;

/// A shape that blocks, or as a trigger only notices, other colliders. It follows its object's pose and scale and
/// lies on its object's layer. It is part of the nearest PhysicsBody on or above its object; without one it is
/// scenery, which nothing can push but which may be moved by its transform. contact.h says who hears of what.
///
///     wall.Add<Collider>(BoxShape{{4, 3, 0.2f}}, Vec3{0, 1.5f, 0});
///     ring.Add<Collider>(SphereShape{6}).SetTrigger(true);
class Collider : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    explicit Collider(ColliderShape shape = {}, const Vec3& center = {}) : shape_(std::move(shape)), center_(center) {}

    const ColliderShape& Shape() const { return shape_; }
    void SetShape(ColliderShape shape);
    /// Null when the shape is of another kind.
    template <class T>
    const T* ShapeAs() const {
        return std::get_if<T>(&shape_);
    }
    /// Where the shape sits in its object's space.
    const Vec3& Center() const { return center_; }
    void SetCenter(const Vec3& center);

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// A trigger that notices only bodies and other triggers: solid scenery, still or moved about, passes through it
    /// unnoticed on either side. For a trigger that cares only for characters and cars, among walls and floors.
    bool IgnoresScenery() const { return ignoresScenery_; }
    void SetIgnoresScenery(bool ignores);
    /// Whether the object of its body hears of its contacts besides its own object, as it does by default. A sensing
    /// trigger below a character that keeps its contacts to itself leaves the body's own handlers to what touches the
    /// body. Set it before the collider comes into play.
    bool TellsBody() const { return tellsBody_; }
    void SetTellsBody(bool tells) { tellsBody_ = tells; }
    const Surface& GetSurface() const { return surface_; }
    void SetSurface(const Surface& surface);

    /// Empty for scenery.
    Ref<PhysicsBody> Body() const;
    /// Whether Body() is `body`; quick for a collider that is not even below its object.
    bool IsOn(const PhysicsBody& body) const;

    /// While ignored, the two pass through each other and report nothing. This outlasts switching either off.
    void Ignore(Collider& other, bool ignore = true);
    void StopIgnoringAll();
    bool Ignores(const Collider& other) const;

    // These three answer in world space, whether or not the collider is in play.

    Box Bounds() const;
    /// `point` itself when that is inside.
    Vec3 NearestPoint(const Vec3& point) const;
    /// Three corners for each triangle, fronts outward. Round shapes come as a coarse hull.
    std::vector<Vec3> WorldTriangles() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

private:
    friend class Physics::detail::ColliderIndex;

    ColliderShape shape_;
    Vec3 center_;
    bool trigger_ = false;
    bool ignoresScenery_ = false;
    bool tellsBody_ = true;
    Surface surface_;
    std::vector<Ref<Collider>> ignored_;
    NotCloned<bool> hasMovedInPlay_;
    NotCloned<std::shared_ptr<Physics::detail::Proxy>> proxy_;
};

/// The first collider on `object` that has a shape of this kind, enabled or not.
template <class Shape>
Ref<Collider> FindCollider(const SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetAll<Collider>())
        if (collider->ShapeAs<Shape>()) return collider;
    return {};
}

}  // namespace kiramo
