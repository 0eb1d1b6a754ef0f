/*
 * Stores a pose relative to the parent and works out the world matrix and rotation only when they
 * are read. Changes end in MarkMoved, which flags the subtree as stale; Refresh climbs through
 * stale ancestors and clears the flag on its way back. The world setters convert through the
 * parent and then use the local ones, so both share one test for change and one notice to
 * components.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
// Divides axis by axis: (6, 4, 5) by (2, 0, 1) gives (3, 0, 5), with no infinity for the flat
// axis.
Vec3 DivideOrZero(const Vec3& value, const Vec3& by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}
}  // namespace

// The cached world pose is left out: the copy starts stale and works out its own under whatever
// parent it gets.
Transform::Transform(SceneObject& object, const Transform& source)
    : Entity(source),
      object_(object),
      localPosition_(source.localPosition_),
      localRotation_(source.localRotation_),
      localScale_(source.localScale_) {}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation) {
    if (position == localPosition_ && rotation == localRotation_) return;
    localPosition_ = position;
    localRotation_ = rotation;
    MarkMoved();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkMoved();
}

Quat Transform::Rotation() const {
    if (stale_) Refresh();
    return rotation_;
}

Vec3 Transform::Scale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Scale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = ParentTransform();
    // The conjugate undoes a rotation only while it has unit length, so the result is normalized
    // before it is stored.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
    // The second call finds the transform already stale, so components hear of one move, unless
    // something read the world pose in between.
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetScale(const Vec3& worldScale) {
    const Transform* parent = ParentTransform();
    SetLocalScale(parent ? DivideOrZero(worldScale, parent->Scale()) : worldScale);
}

void Transform::Orbit(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AroundAxis(axis, degrees);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3{}) SetRotation(Facing(direction, up));
}

const Mat4& Transform::LocalToWorld() const {
    if (stale_) Refresh();
    return localToWorld_;
}

Vec3 Transform::PointToLocal(const Vec3& world) const {
    const Transform* parent = ParentTransform();
    const Vec3 inParent = parent ? parent->PointToLocal(world) : world;
    return DivideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

const Transform* Transform::ParentTransform() const {
    return object_.parent_ ? &object_.parent_->transform : nullptr;
}

void Transform::MarkMoved() {
    // Everything below a stale transform is stale already, so the walk can stop here. Components
    // therefore hear of the first change only, until a read refreshes the pose.
    if (stale_) return;
    stale_ = true;
    for (const auto& child : object_.children_) child->transform.MarkMoved();
    // Told last, so that a component reading this pose or a child's in OnMoved gets the new one.
    object_.Deliver(Callback::Moved, [](Component& component) { component.OnMoved(); });
}

void Transform::Refresh() const {
    localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (const Transform* parent = ParentTransform()) {
        localToWorld_ = parent->LocalToWorld() * localToWorld_;
        // `rotation_` of the parent is read without a check because LocalToWorld above has just
        // refreshed it; keep this order.
        rotation_ = parent->rotation_ * rotation_;
    }
    stale_ = false;
}

}  // namespace kiramo
