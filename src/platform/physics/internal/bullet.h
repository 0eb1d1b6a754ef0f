#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/math.h"

// Bullet has no handedness of its own, so vectors and rotations cross over as they are.
namespace kiramo::Physics::detail {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Vec3& position, const Quat& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace kiramo::Physics::detail
