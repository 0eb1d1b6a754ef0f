#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/health.h"
#include "platform/render/camera.h"
#include "platform/render/sun.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "support/town_people.h"
#include "support/town_steps.h"
#include "world/shows/teddy_show.h"

// The fairground hall's bear show as a player finds it: walked into from the paving before its doors, watched from a
// seat, the later bears knocked down for the trophy, walked out of, and seen again.
namespace kiramo {
namespace {

/// The aisle that runs from that door to the stage.
constexpr float kAisleZ = -63;
/// A view within 45 degrees of the way she faces looks along with her.
constexpr float kAlongHer = 0.7f;
/// How long each push of the stick lasts while walking somewhere.
constexpr float kStep = 0.2f;

/// From paw tip to paw tip with the arms held straight out: the shoulders' breadth, both arms, and a paw beyond each
/// wrist.
float ArmSpan(const SceneObject& bear) {
    constexpr float kPaw = 0.1f;
    const Skeleton& bones = *bear.GetInChildren<Skeleton>();
    const auto at = [&](Bone bone) { return bones.Find(bone)->Position(); };
    float span = glm::distance(at(Bone::LeftUpperArm), at(Bone::RightUpperArm)) + 2 * kPaw;
    for (const auto& [upper, lower, hand] : {std::tuple{Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand},
                                             std::tuple{Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand}})
        span += glm::distance(at(upper), at(lower)) + glm::distance(at(lower), at(hand));
    return span;
}

bool Earned(Trophy::ID trophy) {
    return TrophyManager::Instance()->MissionCheck(trophy);
}

class BearShowPlay : public testing::Test {
protected:
    BearShowPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {}
    void SetUp() override {
        play.NewGame();
        play.Wait(2);
    }
    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    Event_TeddyShowBegin& Show() const { return *Event_TeddyShowBegin::Instance; }
    void Shot(const std::string& name) { ShotIfAsked(play, name); }
    void WalkInAndSit() { TownSteps::SitInTheBearTheatre(play); }
    /// Pushes the stick toward `target` as the camera sees it, a fifth of a second at a time, until she is there or
    /// `seconds` have gone.
    void WalkToward(const Vec3& target, float seconds) {
        for (float gone = 0; gone < seconds; gone += kStep) {
            const Vec3 here = Player().transform.Position();
            const Vec2 way{target.x - here.x, target.z - here.z};
            if (glm::length(way) < 0.4f) break;
            const Transform& eye = Camera::Main()->GetTransform();
            const Vec2 ahead = glm::normalize(Vec2{eye.Forward().x, eye.Forward().z});
            const Vec2 right{ahead.y, -ahead.x};
            const Vec2 along = glm::normalize(way);
            play.Stick({glm::dot(along, right), glm::dot(along, ahead)}, kStep);
        }
        play.Stick({0, 0}, 0.05f);
    }
    /// Out before the curtains, whose folds reach the north aisle's line, off the stage to that aisle, down it and
    /// out by the north door, then down the spine.
    void WalkOut() {
        WalkToward({-100.4f, 1.1f, kAisleZ - 1}, 4);
        WalkToward({-102.3f, 0.2f, kAisleZ}, 4);
        WalkToward({-119.5f, 0.2f, kAisleZ}, 8);
        Shot("bear-show-5-walking-out");
        WalkToward({-124, 0.2f, -95}, 10);
    }
    void KnockDown(const std::vector<Ref<SceneObject>>& bears) { TownSteps::KnockDownInTurn(play, bears); }
    Playthrough play;
};

TEST_F(BearShowPlay, WalkingInDimsTheHallAndThePairsWalkOnUnderTheSpotlightAndDanceForAPlayerInHerSeat) {
    const Color morning = FindFirst<Sun>()->color;
    WalkInAndSit();
    ASSERT_TRUE(Show().isShowBegin) << "the show starts as she comes among the seats";
    EXPECT_TRUE(SystemManager::Instance->isCharacterSitting);
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_Teddy)) << "a seat of the bear theatre";
    const Ref<Sit> sit = Player().Get<Sit>();
    ASSERT_TRUE(sit->m_SitObject);
    const float hipsOverSeat = Player().GetInChildren<Skeleton>()->Find(Bone::Hips)->Position().y -
                               sit->m_SitObject->GetTransform().Position().y;
    // The hips rest a little over the seat, as a cushion's depth below them.
    EXPECT_GT(hipsOverSeat, 0.045f) << "on the seat, not down in it";
    EXPECT_LT(hipsOverSeat, 0.1f) << "on the seat, not over it";
    play.Wait(1.5f);
    // The view has come round from behind her to look the way she does, at the stage.
    const Camera& eye = *Camera::Main();
    const Vec3 looks = eye.GetTransform().Forward(), faces = Player().transform.Forward();
    EXPECT_GT(glm::dot(glm::normalize(Vec2{looks.x, looks.z}), glm::normalize(Vec2{faces.x, faces.z})), kAlongHer);
    EXPECT_TRUE(InView(eye, FindFirst<TownSpots>()->spots.At("Fairground/Bear show/Stage").position));
    EXPECT_TRUE(InView(eye, HeadOf(Player())));
    EXPECT_GT(glm::distance(eye.GetTransform().Position(), HeadOf(Player())), 1) << "well off her head";
    Shot("bear-show-1-first-pair");
    EXPECT_GE(Show().TeddyBs.size(), 1u);
    EXPECT_TRUE(SystemManager::Instance->SpotLightShow->IsActive());
    EXPECT_LT(FindFirst<Sun>()->color.r, morning.r * 0.5f) << "the house is dark";
    play.Wait(6);
    ASSERT_TRUE(Show().TeddyShowed);
    Shot("bear-show-2-all-pairs-from-seat");
    // Each has walked from its wing to a mark of its own, and faces the house. Seen from the seats, each mark has a
    // lane across the stage wider than a bear's arms outstretched, so that no bear's paws reach across another.
    const float span = ArmSpan(*Show().TeddyBs.front());
    EXPECT_GT(span, 0.9f) << "a bear's arms, wrist to wrist, and its paws";
    std::vector<Vec3> marks;
    for (const Ref<SceneObject>& wing : {Show().TeddyB, Show().TeddyP})
        for (const Vec3& mark : wing->Get<TeddyWalkOn>()->marks) {
            for (const Vec3& other : marks) EXPECT_GE(std::abs(mark.z - other.z), span) << "lanes of the marks";
            marks.push_back(mark);
        }
    std::vector<Vec3> places;
    for (const auto* wing : {&Show().TeddyBs, &Show().TeddyPs})
        for (const Ref<SceneObject>& bear : *wing) {
            const Vec3 at = bear->transform.Position();
            const auto nearest = std::ranges::min(marks, {}, [&](const Vec3& mark) { return glm::distance(at, mark); });
            EXPECT_LT(glm::distance(at, nearest), 0.25f) << bear->name << " stands on a mark";
            for (const Vec3& other : places) EXPECT_GT(glm::distance(at, other), span * 0.8f) << bear->name;
            places.push_back(at);
            EXPECT_LT(bear->transform.Forward().x, -0.9f) << bear->name << " faces the seats";
            const Ref<GenericAnimation> dance = TestTeddyDanceGenericStart::DanceOf(*bear);
            EXPECT_TRUE(dance && dance->IsActive()) << bear->name << " dances on its mark";
        }
    EXPECT_EQ(places.size(), 8u);
}

TEST_F(BearShowPlay, KnockingTheSixLaterBearsDownEarnsTheTrophyAndWalkingOutBringsTheLightBackForAnotherShow) {
    WalkInAndSit();
    play.Wait(7);
    ASSERT_TRUE(Show().TeddyShowed);
    // Up from the seat, and onto the front of the stage among them.
    play.Stick({0, -1}, 0.5f);
    play.Wait(0.5f);
    play.Place({-99.6f, 1.1f, -67}, 90);
    std::vector<Ref<SceneObject>> later;
    for (const auto* wing : {&Show().TeddyBs, &Show().TeddyPs})
        later.insert(later.end(), wing->begin() + 1, wing->end());
    KnockDown(later);
    Shot("bear-show-3-knocked-down");
    EXPECT_TRUE(Earned(Trophy::ID::Event_TeddyShowClear));
    for (const Ref<SceneObject>& bear : later) EXPECT_FALSE(bear->Get<Health>()->CurrentHealth() > 0) << bear->name;

    WalkOut();
    play.Wait(2);
    const SystemManager& hub = *SystemManager::Instance;
    EXPECT_FALSE(Show().isShowBegin) << "cleared once she is off";
    EXPECT_TRUE(Show().TeddyBs.empty());
    EXPECT_FALSE(hub.LightChanged);
    EXPECT_FALSE(hub.SpotLightShow->IsActive());
    EXPECT_EQ(hub.Sound_BGM_MainID, SystemManager::BGM_MainID::Yuenchi);
    Shot("bear-show-4-outside-again");

    WalkInAndSit();
    play.Wait(8);
    EXPECT_TRUE(Show().TeddyShowed) << "on again for the next visit";
}

TEST_F(BearShowPlay, ASkipASwitchAndAWarpDuringTheShowLeaveNoFaultAndTheLightComesBack) {
    play.SetClock(20, 30);
    play.Wait(1);
    const SystemManager& hub = *SystemManager::Instance;
    const auto lightOfTheTime = [&] {
        return glm::distance(
                   glm::vec3(FindFirst<Sun>()->color.r, FindFirst<Sun>()->color.g, FindFirst<Sun>()->color.b),
                   glm::vec3(hub.GetLightTimeColor().r, hub.GetLightTimeColor().g, hub.GetLightTimeColor().b)) < 0.05f;
    };
    WalkInAndSit();
    play.Wait(8);
    ASSERT_TRUE(Show().TeddyShowed);
    // A skip, then the boy, far from here: the show is over for him, and the town has its own light.
    PressEachInTheGameMenu(play, {"SkipTime", "Chara0"});
    ASSERT_EQ(SystemManager::Instance->m_CharaNum, 0) << "the boy is played";
    EXPECT_FALSE(Show().TeddyShowed);
    EXPECT_FALSE(hub.SpotLightShow->IsActive());
    EXPECT_FALSE(hub.LightChanged);
    EXPECT_TRUE(lightOfTheTime());
    PressEachInTheGameMenu(play, {"Chara1"});
    play.Stick({0, -1}, 0.5f);
    play.Wait(1);
    WalkInAndSit();
    play.Wait(8);
    ASSERT_TRUE(Show().TeddyShowed);
    PressEachInTheGameMenu(play, {"WarpSchlGround"});
    EXPECT_FALSE(Show().TeddyShowed);
    EXPECT_FALSE(hub.SpotLightShow->IsActive());
    EXPECT_FALSE(hub.LightChanged);
    EXPECT_TRUE(lightOfTheTime()) << "the town's own light, not the show's";
    Shot("bear-show-6-after-warp");
}

}  // namespace
}  // namespace kiramo
