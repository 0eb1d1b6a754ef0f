/*
 * Builds cameras and metre cubes for rendering tests, each on a new scene object of its own. The
 * helpers return the component, and a test reaches the object through it.
 */
#pragma once

#include "content/kits/solids.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/skinned_model.h"
#include "support/fixtures.h"

namespace kiramo {

// Six faces of two triangles each.
inline constexpr int kCubeTriangles = 12;

inline Camera& AddCamera(const Vec3& position = {}, const Vec3& euler = {}) {
    return SceneObject::Create("Camera", position, FromEuler(euler)).Add<Camera>();
}

inline Model& AddCube(const Vec3& position, const MaterialPtr& material = {}, const Vec3& size = Vec3{1}) {
    return SceneObject::Create("Cube", position).Add<Model>(Solids::Cuboid(size).Build(), material);
}

/// A metre cube that follows one bone, its child "Bone", and not its own object.
inline SkinnedModel& AddSkinnedCube(const Vec3& position, const MaterialPtr& material = {}) {
    SceneObject& object = SceneObject::Create("Body", position, FromEuler(0, 90, 0));
    auto& model = object.Add<SkinnedModel>(Solids::Cuboid(Vec3{1}).Bind(1).Build(), material);
    // The order matters: Bind(1) ties the mesh to the second entry, the child. That bone starts
    // half a metre above the cube's centre.
    model.SetBones({object.transform, object.AddChild("Bone", {0, 0.5f, 0}).transform});
    return model;
}

}  // namespace kiramo
