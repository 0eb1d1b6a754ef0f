/*
 * Checks that dressing a body swaps the garment's bones for the body's where their names match,
 * moves a chain of the garment's own under the matching body bone, and hangs the garment from the
 * given root bone. The fixture builds both skeletons as members, so each case starts from a fresh
 * pair. Dress must run before Equip, as it builds the skinned model and the bone list that Equip
 * rewrites.
 */
#include "charamake/equipper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A body of hips, spine and chest, and a garment modelled on a copy of that skeleton, with whatever bones of its own
/// a case gives it.
class Equipping : public EngineTest {
protected:
    SceneObject& body = SceneObject::Create("body");
    SceneObject& hips = body.AddChild("hips", {0, 1, 0});
    SceneObject& spine = hips.AddChild("spine", {0, 0.1f, 0});
    SceneObject& chest = spine.AddChild("chest", {0, 0.2f, 0});
    std::map<std::string, Ref<Transform>> bodyBones{
        {"hips", hips.transform}, {"spine", spine.transform}, {"chest", chest.transform}};

    // Standing apart from the body tells two ways of reparenting from each other: under hips at
    // height 1, keeping the world pose would give a local position of (5, -1, 0), while keeping
    // the local pose leaves (5, 0, 0).
    SceneObject& garment = SceneObject::Create("garment", {5, 0, 0});
    SceneObject& ownHips = garment.AddChild("hips", {0, 1, 0});
    SceneObject& ownSpine = ownHips.AddChild("spine", {0, 0.1f, 0});
    SceneObject& ownChest = ownSpine.AddChild("chest", {0, 0.2f, 0});

    // Extra bones follow the three shared ones, so the first of them has index 3. The Equipper is
    // added last: its equipmentRenderer is read as soon as this returns, with no call between.
    Equipper& Dress(std::vector<Ref<Transform>> extra = {}) {
        std::vector<Ref<Transform>> bones{ownHips.transform, ownSpine.transform, ownChest.transform};
        bones.insert(bones.end(), extra.begin(), extra.end());
        auto mesh = std::make_shared<Mesh>();
        SkinnedModel& model = garment.AddChild("mesh").Add<SkinnedModel>(mesh);
        model.SetBones(bones);
        model.SetRootBone(ownHips.transform);
        return garment.Add<Equipper>();
    }
};

TEST_F(Equipping, SharedBonesGiveWayToTheBodysAndNothingIsMoved) {
    Equipper& equipper = Dress();
    // A copy, so that it still holds the matrices from before Equip when they are compared.
    const std::vector<Mat4> bindPoses = equipper.equipmentRenderer->BindPoses();
    equipper.Equip(hips.transform, bodyBones);
    const SkinnedModel& model = *equipper.equipmentRenderer;
    EXPECT_THAT(model.Bones(), ElementsAre(Ref<Transform>(hips.transform), Ref<Transform>(spine.transform),
                                           Ref<Transform>(chest.transform)));
    EXPECT_EQ(model.BindPoses(), bindPoses) << "bound as the garment was made";
    EXPECT_EQ(model.RootBone(), Ref<Transform>(hips.transform));
    EXPECT_THAT(equipper.equipmentUniqueBones, IsEmpty());
    EXPECT_EQ(ownChest.Parent(), Ref<SceneObject>(ownSpine));
    EXPECT_EQ(garment.Parent(), Ref<SceneObject>(hips));
    EXPECT_THAT(garment.transform.LocalPosition(), IsNear(Vec3{5, 0, 0})) << "its local pose kept";
}

TEST_F(Equipping, AChainOfItsOwnMovesUnderTheBodysBoneAsOneAndGoesWithTheGarment) {
    SceneObject& cape = ownChest.AddChild("cape 1", {0, 0, -0.1f}, FromEuler(10, 0, 0));
    SceneObject& capeEnd = cape.AddChild("cape 2", {0, -0.3f, 0});
    capeEnd.SetActive(false);
    Equipper& equipper = Dress({cape.transform, capeEnd.transform});
    equipper.Equip(hips.transform, bodyBones);

    EXPECT_THAT(equipper.equipmentUniqueBones.size(), 2u);
    EXPECT_EQ(cape.Parent(), Ref<SceneObject>(chest));
    EXPECT_EQ(capeEnd.Parent(), Ref<SceneObject>(cape)) << "the deeper bone came along, and was not moved again";
    EXPECT_THAT(cape.transform.LocalPosition(), IsNear(Vec3{0, 0, -0.1f}));
    EXPECT_THAT(equipper.equipmentRenderer->Bones()[3], Ref<Transform>(cape.transform));

    // After Equip the cape hangs from the body's chest, outside the garment's own subtree, so
    // destroying the garment's children alone would not reach it.
    const Ref<SceneObject> moved = cape;
    Destroy(garment);
    RunFrames(1);
    EXPECT_FALSE(moved) << "gone from the body with the garment";
    EXPECT_EQ(chest.ChildCount(), 0);
}

TEST_F(Equipping, ABoneWithNothingOfTheBodyAboveItStaysWhereItIsAndIsReported) {
    // Above it is only the garment object, whose name is not in bodyBones, so no bone is found to
    // hang it from.
    SceneObject& loose = garment.AddChild("pocket");
    Equipper& equipper = Dress({loose.transform});
    equipper.Equip(hips.transform, bodyBones);
    EXPECT_EQ(loose.Parent(), Ref<SceneObject>(garment));
    EXPECT_THAT(Log::Recent(), Contains(testing::StartsWith("pocket : ")));
}

}  // namespace
}  // namespace kiramo
