/*
 * Tests the handing out of dishes, cutlery, books and other small things, and how they are fitted
 * to a seat or a hand. A request names an anchor, a kind, whether to parent the thing and the sex
 * of the body; the manager takes a copy from a pool and picks the offset by the anchor's name and
 * the body it belongs to. The same copy may return later under another anchor, so its pose and
 * collider have to be set anew for each use. The tests check numeric fittings, the resulting model
 * bounds, steam effects, reuse and recognition by name.
 */
#include "characters/desk_objects/desk_obj_manager.h"

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/effects/particle_manager.h"
#include "content/props/desk_objects.h"
#include "content/props/effects.h"
#include "conversation/item_sub.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/pool.h"
#include "support/fixtures.h"
#include "world/props/effect_props.h"

namespace kiramo {
namespace {

using Type = DeskObjManager::Type;

/// The manager with the town's templates, and anchors to put things on.
class DeskObjects : public EngineTest {
protected:
    DeskObjects() {
        SceneObject& holder = SceneObject::Create("DeskObjManager");
        manager = holder.Add<DeskObjManager>();
        Props::AddDeskObjectTemplates(holder, *manager);
    }

    /// A hand or shoulder bone named `anchor` on a body named `body`, or a seat when `body` is empty.
    Transform& Anchor(const std::string& anchor, const std::string& body = {}) {
        // The seat is turned by 30 degrees and set away from the origin, so a local offset
        // mistaken for a world one gives a visibly different result.
        if (body.empty()) return SceneObject::Create(anchor, {3, 0.44f, 2}, FromEuler(0, 30, 0)).transform;
        // The hand lies two levels below the object that carries the name and the status, so the
        // manager has to look upwards from the anchor to learn whose hand it is.
        SceneObject& person = SceneObject::Create(body, {-2, 0, 1});
        person.Add<CharacterStatus>();
        return person.AddChild("arm", {0.3f, 1.2f, 0}).AddChild(anchor, {0.2f, 0, 0}).transform;
    }

    Ref<DeskObjManager> manager;
};

// Brings angles above 180 into the negative range, so 350 reads as -10 while 180 stays as it is.
// It serves the failure message only, where it makes the result easy to compare with the table.
Vec3 Signed(const Vec3& euler) {
    const auto s = [](float a) { return a > 180 ? a - 360 : a; };
    return {s(euler.x), s(euler.y), s(euler.z)};
}

TEST_F(DeskObjects, EachKindHangsAtItsFittingForItsAnchor) {
    // Rotations are in degrees and offsets are local to the anchor. Some positions are written as
    // sums, such as 0.8808 - 0.15, which gives 0.7308. Rows with the same kind but another anchor
    // or body name show that the fitting depends on those names too.
    const struct {
        Type type;
        const char* anchor;
        const char* body;
        int sex;
        Vec3 position, rotation;
    } cases[] = {
        {Type::Note, "officechairblue 2", "", 0, {0.108f, 0.398f, 0.735f}, {0, 0, 0}},
        {Type::Note, "Group 2906", "", 0, {0.108f, 0.398f, 0.735f}, {0, 0, 0}},
        {Type::Note, "School/Classroom 1-1/Seat 01", "", 0, {-0.2122f, 0.7428f, 0.0831f}, {0, -90, 0}},
        {Type::Book, "Seat 03", "", 1, {-0.384f, 0.397f, 0.375f}, {0, 90, 0}},
        {Type::ColaGlass, "counterchair 1", "", 0, {0.8808f - 0.15f, 1.065f, -0.259f + 0.665f}, {0, 90, 0}},
        {Type::ShortCake, "counterchair 1", "", 0, {0.68f, 1.065f, 0.48f}, {0, 90, 0}},
        {Type::Curry, "kissatenisu 4", "", 0, {0.35f, 0.385f, 0.75f}, {0, -90, 0}},
        {Type::CoffeeCup, "kissatenisu 4", "", 0, {0.885f - 0.715f, 0.385f, -0.278f + 1.0f}, {0, 0, 0}},
        {Type::Pizza, "Table 2", "", 0, {0.791f, 0.41f, -0.12f}, {0, 90, 0}},
        {Type::Enpitu, "wrist_R", "Girl_07", 1, {0.0869f, 0.0171f, 0.0653f}, {-142.43f, 0, 0}},
        {Type::Knife, "wrist_R altrig", "MobBoy", 0, {-0.0992f, 0.2677f, 0.0485f}, {-9.86f, -191.997f, 252.56f}},
        {Type::Knife, "RightHand", "MobGirl", 1, {0.2476f, 0.0095f, 0.0933f}, {-62.463f, 183.36f, -32.873f}},
        {Type::CoffeeCup, "wrist_R", "OkuneChild", 0, {0.1011f, -0.1435f, -0.0586f}, {-39.204f, 98.266f, 91.295f}},
        {Type::TeaCup, "wrist_R", "nekoS", 0, {0.156f, -0.277f, -0.117f}, {-52.388f, 97.782f, 91.644f}},
        // A dumbbell anchor on neither side gets no offset.
        {Type::Danberu, "wrist", "Boy", 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(DeskObjTypeName(c.type)) + " on " + c.anchor);
        Transform& anchor = Anchor(c.anchor, c.body);
        const Ref<SceneObject> thing = manager->GetObj(anchor, c.type, true, c.sex);
        ASSERT_TRUE(thing);
        // The thing has to hang on the anchor directly, since the local pose read below is
        // compared as relative to it.
        EXPECT_EQ(thing->Parent().Get(), &anchor.Object());
        EXPECT_TRUE(thing->IsActive());
        // At a cafe's table or bar the fitting is where the dish itself lies, as it is drawn, wherever its model puts
        // the object's origin; elsewhere it is the object's own place.
        const std::string_view anchorName(c.anchor);
        const bool cafe = anchorName.find("kissatenisu") != std::string_view::npos ||
                          anchorName.find("counterchair") != std::string_view::npos;
        // The model's own bake is applied first and the object's local pose after it, which gives
        // the drawn dish's pose relative to the anchor. Elsewhere the identity matrix leaves the
        // object's pose alone.
        const Mat4 placed = Compose(thing->transform.LocalPosition(), thing->transform.LocalRotation()) *
                            (cafe ? DeskObjManager::ModelBake(c.type) : Mat4{1});
        // The fourth column of the matrix holds the translation; the upper three by three part,
        // read next, holds the rotation.
        const Vec3 at{placed[3]};
        const Quat turned = glm::normalize(glm::quat_cast(glm::mat3(placed)));
        EXPECT_THAT(at, IsNear(c.position));
        const Quat expected = FromEuler(c.rotation);
        // A quaternion and its negative stand for the same rotation, so the sign of the dot
        // product is dropped and only its closeness to 1 counts.
        EXPECT_NEAR(std::abs(glm::dot(turned, expected)), 1, 1e-4f)
            << "turned " << testing::PrintToString(Signed(ToEuler(turned)));
        // On a seat it can be bumped into; in a hand it touches nothing.
        const bool hand = std::string_view(c.anchor).find("wrist") != std::string_view::npos ||
                          std::string_view(c.anchor).find("Hand") != std::string_view::npos;
        EXPECT_EQ(thing->Get<Collider>()->IsEnabled(), !hand);
    }
}

TEST_F(DeskObjects, AModelLiesOnTheDeskOrInTheFistAtItsFitting) {
    // A seat's anchor is on its cushion, facing the desk: the notebook lies flat on the desk's top before it.
    Transform& seat = Anchor("Seat 05");
    const Ref<SceneObject> note = manager->GetObj(seat, Type::Note, true, 0);
    const Box onDesk = note->Get<Model>()->Bounds();
    // The anchor is 0.44 high, so the underside of the notebook is expected at about 0.702. A
    // height below 0.02 shows that it lies flat and does not stand on edge.
    EXPECT_NEAR(onDesk.min.y, seat.Position().y + 0.262f, 0.005f);
    EXPECT_LT(onDesk.Size().y, 0.02f);
    // Taken back into the seat's own space because the seat is turned; there z points ahead,
    // towards the desk.
    const Vec3 ahead = seat.PointToLocal(onDesk.Center());
    EXPECT_GT(ahead.z, 0.2f);
    EXPECT_LT(ahead.z, 0.6f);

    // A pencil lies across the palm, a few centimetres from the wrist, for a boy and a girl alike.
    for (const int sex : {0, 1}) {
        Transform& hand = Anchor("wrist_R", sex ? "Girl" : "Boy");
        const Ref<SceneObject> pencil = manager->GetObj(hand, Type::Enpitu, true, sex);
        const Vec3 grip = hand.PointToLocal(pencil->Get<Model>()->Bounds().Center());
        EXPECT_NEAR(grip.x, 0.07f, 0.04f) << sex;  // One model for both: each hand is a little off.
        // The limit on the whole distance also catches a pencil that fits along x but floats off
        // to another side.
        EXPECT_LT(glm::length(grip), 0.12f) << sex;
    }
}

TEST_F(DeskObjects, ACupInAHandLosesItsSaucerAndKeepsItOnATable) {
    const Ref<SceneObject> held = manager->GetObj(Anchor("wrist_R", "Boy"), Type::CafelatteCup, true, 0);
    const Ref<ItemSub> heldItem = held->Get<ItemSub>();
    ASSERT_TRUE(heldItem && heldItem->CoverObj);
    // The saucer is a part of the cup's model that is only hidden, so the same kind can show it
    // again at a table.
    EXPECT_FALSE(heldItem->CoverObj->IsActive());

    const Ref<SceneObject> served = manager->GetObj(Anchor("Table 1"), Type::CafelatteCup, true, 0);
    EXPECT_TRUE(served->Get<ItemSub>()->CoverObj->IsActive());
}

TEST_F(DeskObjects, WithoutParentingAThingStaysWhereThePoolPutIt) {
    Transform& hand = Anchor("wrist_L", "Boy");
    // The false asks for no parenting. The anchor still decides where the thing starts and, being
    // a hand, that its collider is off.
    const Ref<SceneObject> bun = manager->GetObj(hand, Type::YakisobaPan, false, 0);
    ASSERT_TRUE(bun);
    EXPECT_FALSE(bun->Parent());
    EXPECT_THAT(bun->transform.Position(), IsNear(hand.Position()));
    EXPECT_FALSE(bun->Get<Collider>()->IsEnabled());
}

TEST_F(DeskObjects, AHotDishSteamsFromItsMarkerAndAColdOneDoesNot) {
    SceneObject& holder = SceneObject::Create("ParticleManager");
    ParticleManager& effects = holder.Add<ParticleManager>();
    // The steam comes from a template too, so the effects need theirs before the first hot dish is
    // asked for.
    Props::AddEffectTemplates(holder, effects);
    const Ref<SceneObject> curry = manager->GetObj(Anchor("Table 1"), Type::Curry, true, 0);
    ASSERT_TRUE(curry);
    const Ref<YugePos> marker = curry->GetInChildren<YugePos>();
    ASSERT_TRUE(marker);
    ASSERT_EQ(effects.Pool_Yuge.size(), 1u);
    // The steam must hang on the marker inside the dish, so that it goes where the dish goes.
    EXPECT_EQ(effects.Pool_Yuge[0]->Parent(), marker->Object());
    manager->GetObj(Anchor("Table 2"), Type::Note, true, 0);
    // The curry is still out with its steam, so the count stays at one and does not drop to zero.
    EXPECT_EQ(effects.Pool_Yuge.size(), 1u) << "a note gives off no steam";
}

TEST_F(DeskObjects, KindsWithoutAModelGiveNothing) {
    for (const Type type : {Type::CoffeeDesk, Type::GreenteaDesk, Type::None})
        EXPECT_FALSE(manager->GetObj(Anchor("Seat 01"), type, true, 0)) << DeskObjTypeName(type);
}

// Fork and ForkLeft draw on the same copies, which is why a returned right-hand fork can come back
// as a left-hand one.
TEST_F(DeskObjects, AReturnedThingIsHandedOutAgainAndRefittedForItsNewAnchor) {
    const Ref<SceneObject> first = manager->GetObj(Anchor("wrist_R", "Boy"), Type::Fork, true, 0);
    Pool::Return(*first);
    RunFrames(1);
    const Ref<SceneObject> again = manager->GetObj(Anchor("wrist_L", "Boy"), Type::ForkLeft, true, 0);
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_TRUE(again->IsActive());
    EXPECT_LT(again->transform.LocalPosition().x, 0);  // Into the left fist now.
    // The first copy is in use again, so asking for another fork must give a different object.
    const Ref<SceneObject> another = manager->GetObj(Anchor("wrist_R", "Boy"), Type::Fork, true, 0);
    EXPECT_NE(another.Get(), first.Get());
}

TEST_F(DeskObjects, AThingIsToldByItsName) {
    // Goes from a kind to a real copy and back, so the names the pool gives its copies are tested
    // along with the lookup.
    const auto copy = [&](Type type) {
        return DeskObjManager::GetObjType(*manager->GetObj(Anchor("Seat"), type, true, 0));
    };
    EXPECT_EQ(copy(Type::Pizza), Type::Pizza);
    EXPECT_EQ(copy(Type::Hasi), Type::Hasi);
    // The coffee cups are not taken for the can, nor the can for a cup.
    EXPECT_EQ(copy(Type::CoffeeCup), Type::CoffeeCup);
    EXPECT_EQ(copy(Type::CaptinoCup), Type::CaptinoCup);
    EXPECT_EQ(copy(Type::Coffee), Type::Coffee);
    // The name cannot tell the two hands apart because both kinds share copies, so a left-hand
    // fork is reported as Fork.
    EXPECT_EQ(copy(Type::ForkLeft), Type::Fork);
    EXPECT_EQ(copy(Type::Hamburg), Type::Hamburg);
    EXPECT_EQ(DeskObjManager::GetObjType("HideDanberu"), Type::Danberu);
    // A name that matches no kind falls back to Book, not to None, so callers cannot use the
    // result to detect an unknown object.
    EXPECT_EQ(DeskObjManager::GetObjType("Stone"), Type::Book);
}

TEST_F(DeskObjects, TheSpareDumbbellIsShownHiddenAndMoved) {
    SceneObject& spare = SceneObject::Create("HideDanberu");
    manager->HideDanberu = spare;
    // Only this place is set. The kick-boxing one stays empty, which makes the second warp below a
    // test of a missing target.
    manager->DanberuPosBoku = SceneObject::Create("Boku", {4, 0.04f, 5}, FromEuler(0, 90, 0)).transform;
    manager->WarpDanbelBoku();
    EXPECT_THAT(spare.transform.Position(), IsNear({4, 0.04f, 5}));
    manager->WarpDanbelKickBoxing();  // No such place: it stays.
    EXPECT_THAT(spare.transform.Position(), IsNear({4, 0.04f, 5}));
    manager->ShowDanbel(false);
    EXPECT_FALSE(spare.IsActive());
    manager->ShowDanbel(true);
    EXPECT_TRUE(spare.IsActive());
}

}  // namespace
}  // namespace kiramo
