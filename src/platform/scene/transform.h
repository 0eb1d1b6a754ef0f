#pragma once

#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace kiramo {

class SceneObject;

/// Where an object is. "Local" is relative to the parent; everything else is in the world.
class Transform final : public Entity {
public:
    SceneObject& Object() const { return object_; }

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    void SetLocalPosition(const Vec3& position) { SetLocalPose(position, localRotation_); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose(localPosition_, rotation); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return Vec3{LocalToWorld()[3]}; }
    Quat Rotation() const;
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 Scale() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(const Vec3& position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void Move(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Turn(const Vec3& degrees) { SetLocalRotation(glm::normalize(localRotation_ * FromEuler(degrees))); }
    /// Swings position and rotation about a line in the world.
    void Orbit(const Vec3& point, const Vec3& axis, float degrees);
    /// Does nothing when the point is the object's own position.
    void LookAt(const Vec3& point, const Vec3& up = kUp);

    const Mat4& LocalToWorld() const;
    Vec3 PointToWorld(const Vec3& local) const { return ApplyToPoint(LocalToWorld(), local); }
    /// An axis that is scaled to nothing answers 0.
    Vec3 PointToLocal(const Vec3& world) const;
    Vec3 DirectionToWorld(const Vec3& local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

private:
    friend class SceneObject;

    explicit Transform(SceneObject& object) : object_(object) {}
    Transform(SceneObject& object, const Transform& source);

    const Transform* ParentTransform() const;
    void SetScale(const Vec3& worldScale);
    void MarkMoved();
    void Refresh() const;

    SceneObject& object_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};

    // The world pose is worked out when asked for. Everything below a stale transform is stale too.
    mutable Mat4 localToWorld_;
    mutable Quat rotation_;
    mutable bool stale_ = true;
};

}  // namespace kiramo
