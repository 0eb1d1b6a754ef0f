#pragma once

#include "platform/animation/skeleton.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

/// A body of bare bones: hips, a left leg, spine, a left arm, head and a left eye. `size` 1 is the standard body.
inline Skeleton& MakeStickFigure(float size = 1) {
    SceneObject& body = SceneObject::Create("body");
    Skeleton& skeleton = body.Add<Skeleton>();
    const auto add = [&](Bone bone, SceneObject& parent, const char* name, const Vec3& offset) -> SceneObject& {
        SceneObject& object = parent.AddChild(name, offset * size);
        skeleton.SetBone(bone, object.transform);
        return object;
    };
    SceneObject& hips = add(Bone::Hips, body.AddChild("root"), "hips", {0, Skeleton::kStandardHipHeight, 0});
    add(Bone::LeftUpperLeg, hips, "leg", {-0.1f, 0, 0});
    SceneObject& spine = add(Bone::Spine, hips, "spine", {0, 0.15f, 0});
    add(Bone::LeftUpperArm, spine, "arm", {-0.2f, 0.3f, 0});
    add(Bone::LeftEye, add(Bone::Head, spine, "head", {0, 0.5f, 0}), "eye", {-0.03f, 0.1f, 0.08f});
    return skeleton;
}

}  // namespace kiramo
