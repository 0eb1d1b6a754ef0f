#include "content/people/hair_sway.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charamake/yuremono/yure_bone.h"
#include "charamake/yuremono/yure_collider.h"
#include "charamake/yuremono/yure_manager.h"
#include "content/people/figure.h"
#include "content/people/head.h"
#include "content/people/outfit.h"
#include "content/people/person.h"
#include "core/hub/system_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "support/inside_the_trunk.h"
#include "support/posed.h"

namespace kiramo::People {
namespace {

using Yuremono::YureBone;
using Yuremono::YureCollider;
using Yuremono::YureManager;

using HairSway = EngineTest;

SceneObject& HairOn(const HeadLook& look) {
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& head = BuildRig(body, look.build).Find(Bone::Head)->Object();
    return *BuildHead(head, look).FindChild("hair");
}

int Triangles(const SceneObject& hair) {
    return static_cast<int>(hair.Get<Model>()->GetMesh()->indices.size() / 3);
}

TEST_F(HairSway, ThePlayablePairsHairSwaysAtTheCostOfHairThatStandsStillAndGoesWhereverItIsCopied) {
    SceneObject& still = HairOn({.build = Build::Girl});
    SceneObject& swaying = HairOn({.build = Build::Girl, .playable = true});
    EXPECT_FALSE(still.Get<YureManager>());
    EXPECT_EQ(still.ChildCount(), 0);
    const Ref<YureManager> manager = swaying.Get<YureManager>();
    ASSERT_TRUE(manager);
    // Long and loose: seven locks down the back, three bones each; the one before each ear ends on the shoulder
    // beside the jaw, and does not sway.
    EXPECT_EQ(manager->springBones.size(), 21u);
    EXPECT_EQ(manager->GetColliders().size(), 9u);
    EXPECT_EQ(Triangles(swaying), Triangles(still));
    EXPECT_EQ(swaying.GetAllInChildren<Model>().size(), 1u) << "one draw call";
    const Ref<SkinnedModel> skin = swaying.Get<SkinnedModel>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Bones().size(), 22u);
    EXPECT_EQ(skin->Bones()[0], Ref<Transform>(swaying.transform));

    // The maker copies hair from its templates onto a head: the copy sways on bones of its own.
    SceneObject& copy = Clone(swaying, HairOn({.build = Build::Girl, .hair = 1}).Parent());
    const Ref<YureManager> copied = copy.Get<YureManager>();
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->springBones.size(), 21u);
    for (const Ref<YureBone>& bone : copied->springBones) {
        EXPECT_TRUE(bone->Object().IsWithin(copy));
        EXPECT_TRUE(bone->child->Object().IsWithin(copy));
        EXPECT_EQ(bone->manager, copied);
    }
    for (const Ref<Transform>& bone : copy.Get<SkinnedModel>()->Bones()) EXPECT_TRUE(bone->Object().IsWithin(copy));
    EXPECT_THAT(*SystemManager::YureManagers, testing::Contains(copied));
}

TEST_F(HairSway, LongHairHangsOnBonesClearOfTheHeadAndShortHairHasNone) {
    for (const Build build : {Build::Boy, Build::Girl})
        for (int style = 0; style < HairStyleCount(build); ++style)
            for (int face = 0; face < FaceCount(build); ++face) {
                SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style << " face " << face);
                const SceneObject& hair = HairOn({.build = build, .face = face, .hair = style, .playable = true});
                const YureManager& manager = *hair.Get<YureManager>();
                // At rest no tip may lie where a collider would push it: hair that stands still stands as it was
                // made.
                for (const Ref<YureBone>& bone : manager.springBones)
                    for (const Ref<YureCollider>& collider : manager.GetColliders())
                        EXPECT_GT(glm::distance(bone->child->Position(), collider->GetTransform().Position()),
                                  bone->radius + collider->radius)
                            << bone->Object().name << " in " << collider->Object().name;
            }
    const auto bones = [](Build build, int style) {
        return HairOn({.build = build, .hair = style, .playable = true}).Get<YureManager>()->springBones.size();
    };
    EXPECT_EQ(bones(Build::Boy, 4), 0u) << "cropped";
    EXPECT_EQ(bones(Build::Girl, 4), 0u) << "a pixie cut";
    EXPECT_EQ(bones(Build::Girl, 1), 10u * 2u) << "a bob, whose ends swing a little, every one of its locks";
    EXPECT_EQ(bones(Build::Girl, 2), 3u + 2u * 2u * 2u) << "the ponytail and two locks each side, over the ear";
    EXPECT_EQ(bones(Build::Girl, 9), 2u * 3u + 2u * 2u) << "twin plaits, and a lock over each ear";
}

TEST_F(HairSway, TheGirlsHairSwingsWhenSheTurnsKeepsOutOfHerHeadAndHangsAsBeforeOnceSheStands) {
    Look look;
    look.body = {.build = Build::Girl, .outfit = "school blazer, girls"};
    look.head = {.build = Build::Girl, .playable = true};
    SceneObject& girl = BuildPerson(look, "PlayerGirl");
    girl.Get<AnimationPlayer>()->SetEnabled(false);  // Still, but for the turn.
    const YureManager& manager = *girl.GetInChildren<YureManager>();
    RunFrames(90);
    const auto local = [&] {
        std::vector<Quat> rotations;
        for (const Ref<YureBone>& bone : manager.springBones) rotations.push_back(bone->GetTransform().LocalRotation());
        return rotations;
    };
    const auto most = [](const std::vector<Quat>& a, const std::vector<Quat>& b) {
        float degrees = 0;
        for (std::size_t i = 0; i < a.size(); ++i) degrees = std::max(degrees, AngleBetween(a[i], b[i]));
        return degrees;
    };
    const std::vector<Quat> hanging = local();

    // A quick turn about, as the stick gives one, each way.
    const Figure figure(Build::Girl, FindOutfit(look.body.outfit), Color::Hex(0xFFE0C8));
    const SkinnedModel& hair =
        *girl.FindChild("root/center/groove/upper body/upper body2/neck/head/face/hair")->Get<SkinnedModel>();
    // Metres inside the cloth that the underside of a lock may touch as it swings past: less than the lock is thick,
    // so that its middle stays out.
    constexpr float kLeeway = 0.01f;
    float swing = 0, deepest = 0;
    int inside = 0;
    for (const float turn : {30.0f, -30.0f}) {
        for (int frame = 0; frame < 40; ++frame) {
            if (frame < 6) girl.transform.Turn({0, turn, 0});
            RunFrames(1);
            swing = std::max(swing, most(local(), hanging));
            for (const Ref<YureBone>& bone : manager.springBones)
                for (const Ref<YureCollider>& collider : manager.GetColliders())
                    deepest = std::max(deepest, collider->radius - glm::distance(bone->currTipPos,
                                                                                 collider->GetTransform().Position()));
            const Mat4 toBody = glm::inverse(girl.transform.LocalToWorld());
            for (const Vec3& at : Posed(hair, *hair.GetMesh())) {
                const Vec3 inBody = ApplyToPoint(toBody, at);
                if (inBody.y > figure.joints.shoulder + figure.shape.upperArm / 2) continue;
                // Her arms are held out level, as the rig stands at rest, clear of where the hair swings.
                const std::string in = InsideTheTrunk(figure, inBody, kLeeway, false);
                if (!in.empty() && inside++ < 3)
                    ADD_FAILURE() << "turning " << turn << ", frame " << frame << ": hair inside " << in << " at "
                                  << testing::PrintToString(inBody);
            }
        }
        RunFrames(150);
    }
    EXPECT_GT(swing, 10) << "degrees out of the way it hung";
    // A push takes a tip part of the way out: at most it presses in by a centimetre before it is out again.
    EXPECT_LE(deepest, 0.01f) << "metres: no tip through the head, neck, shoulders or back";
    EXPECT_EQ(inside, 0) << "hair swung into the shoulders or the back";
    RunFrames(150);
    EXPECT_LT(most(local(), hanging), 0.5f) << "degrees: it hangs as it did";
}

TEST_F(HairSway, HairCutToTheShouldersEndsInPointsOnThemAndNotInThem) {
    // Standing still on a girl in her blazer, no lock beside the neck goes into the tops of the shoulders, which rise
    // toward it: buried there, the points of the locks that end on them were cut off square.
    for (const int style : {1, 11, 12}) {
        SCOPED_TRACE(testing::Message() << "girl hair " << style);
        Look look;
        look.body = {.build = Build::Girl, .outfit = "school blazer, girls"};
        look.head = {.build = Build::Girl, .hair = style};
        SceneObject& girl = BuildPerson(look, "Girl");
        girl.Get<AnimationPlayer>()->SetEnabled(false);
        RunFrames(1);
        const Figure figure(Build::Girl, FindOutfit(look.body.outfit), Color::Hex(0xFFE0C8));
        const SceneObject& hair = *girl.FindChild("root/center/groove/upper body/upper body2/neck/head/face/hair");
        const Mat4 toBody = glm::inverse(girl.transform.LocalToWorld()) * hair.transform.LocalToWorld();
        int inside = 0;
        for (const Vertex& vertex : hair.Get<Model>()->GetMesh()->vertices) {
            const Vec3 at = ApplyToPoint(toBody, vertex.position);
            // Beside the neck and before the shoulder blades, where what falls there ends.
            if (at.y > figure.joints.shoulder + figure.shape.upperArm || at.z < 0) continue;
            const std::string in = InsideTheTrunk(figure, at, 0.002f, false);
            if (!in.empty() && inside++ < 3)
                ADD_FAILURE() << "hair inside " << in << " at " << testing::PrintToString(at);
        }
        EXPECT_EQ(inside, 0);
    }
}

}  // namespace
}  // namespace kiramo::People
