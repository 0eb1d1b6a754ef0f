/*
 * Checks the table of ride lines and then the trigger that uses it. The table is asked directly,
 * by ride type and point number, and answers with a line or nothing. The fixture drives a car with
 * a seat through a cue volume, and the trigger there finds the rider through the seat and changes
 * the rider's mood, which is what the tests read. A seat counts as occupied by its own flags, not
 * by having a rider as a child.
 */
#include "world/fairground/ride_talk.h"

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

// What the riders say along a ride, and how it shows on their faces.
namespace kiramo {
namespace {

using Type = YuenchiJetCoasterChatTrigger::Type;

TEST(RideTalkLines, EachRideAndPointHasItsLineForGirlsBoysAndOthers) {
    const struct {
        Type type;
        int snum;
        const char* female;
        const char* male;
        const char* other;
    } cases[] = {
        {Type::JetCoaster, 0, "しゅっぱつー！", "よし、行くぞ！", ""},
        {Type::JetCoaster, 1, "のぼるよー！", "ふはは！", ""},
        {Type::JetCoaster, 3, "くるーくるよー！！", "おぉうー！！", ""},
        {Type::JetCoaster, 4, "ほんぎゃぇぃー！！", "ほんぎゃぇぃー！！", "ほんぎゃぇぃー！！"},
        {Type::JetCoaster, 8, "またのぼるー！？", "またのぼるー！？", "またのぼるー！？"},
        {Type::JetCoaster, 9, "おそらがぎゃくになったよ！あはは！", "うおぉー！", ""},
        {Type::JetCoaster, 10, "ひっひっふー！", "ひっひっふー！", "ひっひっふー！"},
        {Type::JetCoaster, 11, "あー、楽しかった！", "楽しかったな！", ""},
        {Type::Balloon, 0, "たかーい！", "おお、高いなー。", ""},
        {Type::FreeFall, 0, "たかーい！", "おお、高いなー。", ""},
        {Type::FreeFall, 1, "きゃーっ！！", "うおぉーっ！", ""},
        {Type::Balloon, 11, "あー、楽しかった！", "楽しかったな！", ""},
        {Type::FreeFall, 11, "あー、楽しかった！", "楽しかったな！", ""},
    };
    // The trace names the point number, so a failing row can be found, and the ASSERT stops before
    // an absent line is read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snum);
        const auto line = YuenchiJetCoasterChatTrigger::LineAt(c.type, c.snum);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->female, c.female);
        EXPECT_EQ(line->male, c.male);
        EXPECT_EQ(line->other, c.other);
    }
    // CoffeeCup and SwanBoat have no line at the points tried, and the other pairs are points
    // their ride leaves out, such as 2 and 12 on the coaster. The first pair is spelled out so
    // that the bare braces after it take its type.
    for (const auto& [type, snum] : {std::pair{Type::CoffeeCup, 0},
                                     {Type::SwanBoat, 11},
                                     {Type::Balloon, 1},
                                     {Type::JetCoaster, 2},
                                     {Type::JetCoaster, 12},
                                     {Type::FreeFall, 4}})
        EXPECT_FALSE(YuenchiJetCoasterChatTrigger::LineAt(type, snum)) << static_cast<int>(type) << " " << snum;
    EXPECT_TRUE(YuenchiJetCoasterChatTrigger::LineAt(Type::JetCoaster, 4)->femaleScreamVoice);
    EXPECT_TRUE(YuenchiJetCoasterChatTrigger::LineAt(Type::FreeFall, 1)->mouthOpen);
    EXPECT_TRUE(YuenchiJetCoasterChatTrigger::LineAt(Type::Balloon, 0)->lookAtOff);
}

class RideTalkTest : public EngineTest {
protected:
    RideTalkTest() {
        // As in the town, where seats meet nothing: the cue's rule lets its own layer meet them.
        for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayers(GameLayers::kSit, layer);
        // The cue fills z 9 to 11 and the car starts at 0, so nothing touches before the car is
        // driven.
        cue = SceneObject::Create("Cue", {0, 0, 10});
        cue->SetLayer(GameLayers::kRideTalk);
        cue->Add<Collider>(BoxShape{{2, 2, 2}}).SetTrigger(true);
        car = SceneObject::Create("car");
        seat = car->AddChild("coaster seat");
        seat->SetLayer(GameLayers::kSit);
        seat->Add<Collider>(BoxShape{{1, 1, 1}});
        sit = seat->Add<SitObject>();
        // The rider hangs under the seat and moves with it; the trigger meets the seat's collider,
        // as the rider has none.
        rider = seat->AddChild("Rider");
        status = rider->Add<CharacterStatus>();
        rider->Add<ChatEvent>();
        RunFrames(1);
    }
    /// The car runs its seat through the cue.
    void Pass() {
        // Steps of 0.5 are shorter than the cue and the seat, so the car cannot jump over the
        // volume. The seat is inside from about z 8.5 to 11.5 and well clear again at 20.
        for (float z = 0; z <= 20; z += 0.5f) {
            car->transform.SetPosition({0, 0, z});
            RunFrames(1);
        }
    }
    Ref<SceneObject> cue, car, seat, rider;
    Ref<SitObject> sit;
    Ref<CharacterStatus> status;
};

TEST_F(RideTalkTest, AnOccupiedSeatArrivingCheersItsRidersAndAnEmptyOneNobody) {
    YuenchiJetCoasterChatTrigger& talk = cue->Add<YuenchiJetCoasterChatTrigger>();
    // Point 11 is the ride's end, whose line goes with better spirits.
    talk.Snum = 11;
    status->Sex = 1;
    Pass();
    EXPECT_EQ(status->isMood, 0) << "nobody sits there";
    sit->Sitting.assign(1, true);
    // Back to the start, with two frames outside the cue, so the second pass is a new entry.
    car->transform.SetPosition({0, 0, 0});
    RunFrames(2);
    Pass();
    EXPECT_EQ(status->isMood, YuenchiJetCoasterChatTrigger::kMoodUp);
}

TEST_F(RideTalkTest, TheCupsAndTheSwansSayNothing) {
    YuenchiJetCoasterChatTrigger& talk = cue->Add<YuenchiJetCoasterChatTrigger>();
    talk.Snum = 11;
    // Same point and an occupied seat as in the test before; with just the type changed, the
    // unchanged mood can come from nothing else.
    talk.mType = Type::CoffeeCup;
    sit->Sitting.assign(1, true);
    Pass();
    EXPECT_EQ(status->isMood, 0);
}

}  // namespace
}  // namespace kiramo
