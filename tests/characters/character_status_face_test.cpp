/*
 * Checks how a character's record drives the shape weights of the face and pupils, where 100 is
 * fully on and 0 is off. The fixture builds a whole person and lets one frame pass, after which
 * the renderers and shape indices are in place. Tests then set expressions directly or raise the
 * events of the eating clip, let time run, and read the weights back through Face and Eyes. The
 * expressions share one fall back to neutral, so the order and timing of calls matter.
 */
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "content/people/person.h"
#include "platform/math/random.h"
#include "platform/motion/head_aim.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// A girl of the town with her record, whose face is worked through its shapes.
class Faces : public EngineTest {
protected:
    Faces() {
        // A fixed seed gives the same look in each run.
        RandomSource random(7);
        SceneObject& body =
            People::BuildPerson(People::VariedLook(People::Build::Girl, "school blazer, girls", random), "Hana");
        body.Add<HeadAim>();
        // Without gravity the body stays where it is, though some tests run for many seconds with
        // no floor under it.
        body.Add<PhysicsBody>().SetUsesGravity(false);
        status = body.Add<CharacterStatus>();
        status->Sex = 1;
        RunFrames(1);
    }
    // The key is an index into the face's own shapes; the pupils are a separate mesh with their
    // own indices, read by Eyes.
    float Face(int key) const { return status->m_SkinnedMeshRendererFace->ShapeWeight(key); }
    float Eyes(int key) const { return status->m_SkinnedMeshRendererEyes->ShapeWeight(key); }

    Ref<CharacterStatus> status;
};

TEST_F(Faces, TheFaceAndPupilsAreFoundUnderTheHeadWithTheirShapesAndTheLookAtChainIsSet) {
    ASSERT_TRUE(status->m_SkinnedMeshRendererFace);
    ASSERT_TRUE(status->m_SkinnedMeshRendererEyes);
    // An index of 0 or more means that the shape was found; a shape the mesh lacks is marked with
    // -1, as the skirt's is below.
    for (const int key : {status->ShapeKey_EyeSmile, status->ShapeKey_EyeClose, status->ShapeKey_MouthSmile,
                          status->ShapeKey_MouthClose, status->ShapeKey_EyeBrowAnger, status->ShapeKey_EyeSmall})
        EXPECT_GE(key, 0);
    EXPECT_EQ(status->ShapeKey_SkirtL, -1) << "no skirt shapes on our bodies";
    EXPECT_EQ(Face(status->ShapeKey_MouthClose), 100) << "the face at rest keeps its mouth shut";
    EXPECT_EQ(status->lookatIK, status->Object().Get<HeadAim>());
    EXPECT_FLOAT_EQ(status->lookatIK->headWeight, 0.7f);
    status->SetShapeSkirtReset();  // Nothing to do, and no fault.
}

TEST_F(Faces, AnExpressionFallsBackToNeutralAfterItsTimeAndTheEarliestFallBackEndsEveryOne) {
    status->SetShapeSmile(5);
    EXPECT_EQ(Face(status->ShapeKey_EyeSmile), 100);
    EXPECT_EQ(Face(status->ShapeKey_MouthSmile), 100);
    RunSeconds(1);
    status->SetShapeAnger(10);
    EXPECT_EQ(Face(status->ShapeKey_EyeBrowAnger), 100);
    // The smile was due to end at 5 s and the anger, set at 1 s, at 11 s. The clock now stands at
    // 5.2 s, so only the smile's time is up, yet the anger goes with it.
    RunSeconds(4.2f);
    EXPECT_EQ(Face(status->ShapeKey_EyeSmile), 0);
    EXPECT_EQ(Face(status->ShapeKey_EyeBrowAnger), 0) << "five seconds after the first, both are gone";
    EXPECT_EQ(Face(status->ShapeKey_MouthClose), 100);
}

TEST_F(Faces, ASmileWithoutATimeStaysAndSmallEyesWhiteEyesAndClosedEyesComeBackToNeutral) {
    // A time of 0 sets no fall back at all, rather than one that is due at once.
    status->SetShapeSmile(0);
    RunSeconds(30);
    EXPECT_EQ(Face(status->ShapeKey_MouthSmile), 100);

    status->SetShapeEyeSmall(2);
    EXPECT_EQ(Eyes(status->ShapeKey_EyeSmall), 100);
    // The two seconds belong to the small eyes, but their end also clears the smile, which had no
    // time of its own.
    RunSeconds(2.2f);
    EXPECT_EQ(Eyes(status->ShapeKey_EyeSmall), 0);
    EXPECT_EQ(Face(status->ShapeKey_MouthSmile), 0);

    status->SetShapeEyeClose();
    status->SetShapeEyeWhite(false);
    EXPECT_EQ(Face(status->ShapeKey_EyeClose), 100);
    // White eyes are made by switching the pupils' renderer off, so the reset has to switch it on
    // again as well as clear the weights.
    EXPECT_FALSE(status->m_SkinnedMeshRendererEyes->IsEnabled());
    status->SetShapeReset();
    EXPECT_EQ(Face(status->ShapeKey_EyeClose), 0);
    EXPECT_TRUE(status->m_SkinnedMeshRendererEyes->IsEnabled());
}

TEST_F(Faces, TheClipsEventsEndAMealWithASmileOnceAndPutTheFoodAway) {
    SceneObject& body = status->Object();
    SceneObject& rice = body.AddChild("Onigiri");
    // The record has to be told what is in the hand, since the EatEnd event carries no object.
    status->SetDeleteItem(rice);
    Raise(body, Event<>{"OnEatChat"});
    EXPECT_TRUE(status->EatChatEnd);
    EXPECT_EQ(Face(status->ShapeKey_MouthSmile), 100);
    Raise(body, Event<>{"EatEnd"});
    EXPECT_FALSE(rice.IsActiveSelf());
    EXPECT_FALSE(rice.Parent()) << "put away, out of the hand";
    EXPECT_FALSE(status->DeleteItem);
    // The smile raised by the event has a time limit, and 3.2 s is enough for it to pass. The
    // EatChatEnd flag has none and stays set until its own reset event.
    RunSeconds(3.2f);
    EXPECT_EQ(Face(status->ShapeKey_MouthSmile), 0);
    Raise(body, Event<>{"EatDrinkChatFlagReset"});
    EXPECT_FALSE(status->EatChatEnd);
    Raise(body, Event<>{"EatEnd"});  // Nothing in the hand: nothing happens.
}

}  // namespace
}  // namespace kiramo
