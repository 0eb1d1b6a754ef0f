#include "content/people/hair_sway.h"

#include <fmt/format.h>

#include "charamake/yuremono/yure_bone.h"
#include "charamake/yuremono/yure_collider.h"
#include "charamake/yuremono/yure_manager.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// In face space: the skull, round the ears, where hanging hair would swing into the head; the neck and the top of
/// the back, below it; the tops of the shoulders, and either side of the chest under them, where hair swung aside as
/// the body turns under it would come in through them; and the small of the back, across its breadth, where hair that
/// falls close down it would swing in as the body turns. Each lies within the body, so that it pushes hair out of it
/// and not in. Radii in metres of a face at scale 1.
constexpr Vec3 kSkullCentre{0, 0.03f, -0.01f}, kShouldersCentre{0, -0.2f, 0}, kShoulderTop{0.095f, -0.19f, -0.01f},
    kChestSide{0.055f, -0.25f, -0.005f}, kBackCentre{0, -0.34f, -0.02f}, kBackSide{0.05f, -0.34f, -0.03f};
constexpr float kSkullRadius = 0.09f, kShouldersRadius = 0.09f, kShoulderRadius = 0.06f, kChestRadius = 0.09f,
                kBackRadius = 0.085f, kBackSideRadius = 0.08f;
/// Per step, in metres. The drag is taken off the motion in the world, so that it also lays the hair back as she
/// runs: with these, a sprint lays the lowest bone of a long lock some 55 degrees back and a walk under 20, a sudden
/// stop swings it forward past hanging, and it hangs still again within half a second; it hangs a little lower than
/// modelled, by a few degrees at most. The stock settings, far softer, would stream it out flat behind her.
constexpr float kStiffness = 0.08f, kDrag = 0.2f;
constexpr Vec3 kPull{0, -0.004f, 0};
}  // namespace

void AddSwayingHair(SceneObject& hair, Hair::SwayingHair grown, const Mat4& toHair, MaterialPtr material) {
    // Whatever has no sway bones follows the hair's own object, bone 0; the colliders' and tips' radii are the world's.
    const float faceScale = hair.Parent() ? hair.Parent()->transform.Scale().x : 1.0f;
    const Assembly assembly;
    // First, so that the bones find it when they wake; it gathers them when it wakes, before them.
    hair.Add<Yuremono::YureManager>();
    std::vector<Ref<Transform>> bones{hair.transform};
    for (std::size_t n = 0; n < grown.strands.size(); ++n) {
        const Hair::SwayStrand& strand = grown.strands[n];
        SceneObject* parent = &hair;
        Vec3 parentAt{};
        std::vector<SceneObject*> joints;
        for (std::size_t j = 0; j < strand.joints.size(); ++j) {
            const Vec3 at = ApplyToPoint(toHair, strand.joints[j]);
            const bool end = j + 1 == strand.joints.size();
            const std::string name = end ? fmt::format("Sway {} end", n) : fmt::format("Sway {}.{}", n, j);
            SceneObject& joint = parent->AddChild(name, at - parentAt);
            joints.push_back(&joint);
            parent = &joint;
            parentAt = at;
        }
        for (std::size_t j = 0; j + 1 < joints.size(); ++j) {
            auto& bone = joints[j]->Add<Yuremono::YureBone>();
            bone.child = joints[j + 1]->transform;
            bone.radius = strand.tipRadius * faceScale;
            bone.stiffnessForce = kStiffness;
            bone.dragForce = kDrag;
            bone.springForce = kPull;
            bones.push_back(joints[j]->transform);
        }
    }
    const auto mirrored = [](const Vec3& at) { return Vec3{-at.x, at.y, at.z}; };
    const Vec3 otherSide = mirrored(kChestSide), otherShoulder = mirrored(kShoulderTop),
               otherBack = mirrored(kBackSide);
    for (const auto& [name, centre, radius] : {std::tuple{"Sway skull", kSkullCentre, kSkullRadius},
                                               std::tuple{"Sway shoulders", kShouldersCentre, kShouldersRadius},
                                               std::tuple{"Sway right shoulder", kShoulderTop, kShoulderRadius},
                                               std::tuple{"Sway left shoulder", otherShoulder, kShoulderRadius},
                                               std::tuple{"Sway right of the chest", kChestSide, kChestRadius},
                                               std::tuple{"Sway left of the chest", otherSide, kChestRadius},
                                               std::tuple{"Sway back", kBackCentre, kBackRadius},
                                               std::tuple{"Sway right of the back", kBackSide, kBackSideRadius},
                                               std::tuple{"Sway left of the back", otherBack, kBackSideRadius}})
        hair.AddChild(name, ApplyToPoint(toHair, centre)).Add<Yuremono::YureCollider>().radius = radius * faceScale;
    auto& model = hair.Add<SkinnedModel>(grown.mesh.Build(), std::move(material));
    model.SetBones(std::move(bones));
}

}  // namespace kiramo::People
