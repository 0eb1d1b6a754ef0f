#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/town_steps.h"

// The four joke seats of the gang's office, as a player takes them: walked up to, sat on with "Action", each in its
// own pose where the prop wants the body, earning its trophy with its toast, and left by the stick, standing clear
// of the prop. With KIRAMO_SHOTS set to a folder, the boy, the girl, the child and the cat are pictured on each
// from three sides, to look at.
namespace kiramo {
namespace {

using testing::Contains;

struct JokeSeatCase {
    const char* seat;
    Trophy::ID trophy;
    const char* toast;
    Vec3 approach;  ///< Where the player sets off from, in the seat's space, facing it.
    Bone bone;      ///< A bone whose place shows that the body is where the prop wants it...
    Vec3 boneAt;    ///< ...near here, in the seat's space, for the boy or the girl...
    float within;   ///< ...by this many metres.
};

void PrintTo(const JokeSeatCase& joke, std::ostream* out) {
    *out << joke.seat;
}

const JokeSeatCase kCases[] = {
    // Astride the saddle (0.6 m up), the hips just over it.
    {"GoumonSankakuMokuba",
     Trophy::ID::GoumonSankakuMokuba,
     "Trophy [ Rode the Rocking Horse ] Complete!",
     {1.4f, 0, 0},
     Bone::Hips,
     {0, 0.68f, -0.02f},
     0.06f},
    // Sunk low into the beanbag.
    {"GoumonKousoku",
     Trophy::ID::GoumonKousoku,
     "Trophy [ Swallowed by the Beanbag ] Complete!",
     {0, 0, 1.5f},
     Bone::Hips,
     {0, 0.23f, 0.05f},
     0.06f},
    // Behind the board, the head in the big hole (1.42 m up, 0.18 m to one side), just behind its face.
    {"GoumonHarituke",
     Trophy::ID::GoumonHarituke,
     "Trophy [ Posed at the Photo Board ] Complete!",
     {0, 0, 1.4f},
     Bone::Head,
     {-0.18f, 1.42f, -0.07f},
     0.09f},
    // On the chair's seat (0.44 m up), the hips over it.
    {"GoumonDenkiIsu",
     Trophy::ID::GoumonDenkiIsu,
     "Trophy [ Tried the Massage Chair ] Complete!",
     {0, 0, 1.5f},
     Bone::Hips,
     {0, 0.5f, -0.13f},
     0.06f},
};

class JokeSeatsPlay : public testing::TestWithParam<JokeSeatCase> {
protected:
    JokeSeatsPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {
        play.NewGame();
        // Up the stair into the office: the seats are there only once the player is in the building.
        play.Place({-27, 4.23f, 168.5f}, 90);
        play.Wait(0.5f);
    }

    SceneObject& Player() { return *SystemManager::Instance->m_Character; }
    Ref<SitObject> Seat(std::string_view name) {
        for (const Ref<SitObject>& seat : FindAll<SitObject>())
            if (seat->Object().name == name) return seat;
        return {};
    }
    Vec3 InSeat(const Transform& seat, const Vec3& world) { return seat.PointToLocal(world); }
    float LowestAnkle(const Skeleton& skeleton) {
        return std::min(skeleton.Find(Bone::LeftFoot)->Position().y, skeleton.Find(Bone::RightFoot)->Position().y);
    }

    bool SitOn(const Transform& seat, const JokeSeatCase& joke) {
        return TownSteps::SitOnFrom(play, *seat.Object().Get<SitObject>(),
                                    seat.Position() + seat.Rotation() * joke.approach);
    }

    Playthrough play;
};

TEST_P(JokeSeatsPlay, TakenByActionItHoldsThePlayerWhereThePropWantsEarnsItsTrophyAndLetsHerOffClearOfIt) {
    const JokeSeatCase& joke = GetParam();
    const Ref<SitObject> seat = Seat(joke.seat);
    ASSERT_TRUE(seat) << joke.seat;
    const Transform& at = seat->Object().transform;
    ASSERT_FALSE(TrophyManager::Instance()->MissionCheck(joke.trophy));

    ASSERT_TRUE(SitOn(at, joke)) << "seated";
    EXPECT_THAT(play.Texts(), Contains(joke.toast));
    EXPECT_TRUE(TrophyManager::Instance()->MissionCheck(joke.trophy));
    EXPECT_THAT(play.State(), testing::HasSubstr(std::string("\"") + std::string(Trophy::NameOf(joke.trophy)) + "\""));
    const Sit& sit = *Player().Get<Sit>();

    // Over a whole loop of its pose, the body stays where the prop wants it, the feet never under the floor.
    const Skeleton& skeleton = *Player().GetInChildren<Skeleton>();
    const float floor = at.Position().y;
    // The rocking horse rocks under its rider, and the rider with it.
    const Ref<SceneObject> rocker = seat->Object().FindChild("Rocker");
    EXPECT_EQ(rocker != nullptr, std::string_view(joke.seat) == "GoumonSankakuMokuba");
    const auto pitch = [&] {
        const Vec3 ahead = rocker->transform.LocalRotation() * kForward;
        return Degrees(std::atan2(-ahead.y, ahead.z));
    };
    float farthest = 0, lowestAnkle = 1e9f, leastPitch = 0, mostPitch = 0;
    for (int sample = 0; sample < 40; ++sample) {
        play.Wait(0.1f);
        farthest = std::max(farthest, glm::distance(InSeat(at, skeleton.Find(joke.bone)->Position()), joke.boneAt));
        lowestAnkle = std::min(lowestAnkle, LowestAnkle(skeleton));
        if (rocker) {
            leastPitch = std::min(leastPitch, pitch());
            mostPitch = std::max(mostPitch, pitch());
        }
    }
    EXPECT_LT(farthest, joke.within) << "where the prop wants the body";
    EXPECT_GT(lowestAnkle, floor + 0.03f) << "the feet stay on or over the floor";
    EXPECT_TRUE(sit.isSat);
    if (rocker) {
        EXPECT_GT(mostPitch - leastPitch, 5) << "it rocks to and fro";
    }

    // A tap aside on the stick gets her up, beside the prop rather than in it, and on her feet.
    play.Stick({1, 0}, 0.15f);
    play.Wait(1);
    EXPECT_FALSE(sit.IsActive());
    const Vec3 stands = Player().transform.Position();
    EXPECT_NEAR(stands.y, floor, 0.05f) << "on the floor";
    EXPECT_NEAR(Player().transform.Up().y, 1, 1e-3f);
    if (rocker) {
        EXPECT_NEAR(pitch(), 0, 0.01f) << "and stands still once she is off";
    }
    const float clearance = Player().Get<CharacterMover>()->radius * Player().Get<CharacterMover>()->Size();
    for (const Ref<Collider>& solid : seat->Object().GetAllInChildren<Collider>()) {
        if (solid->Object().Layer() == GameLayers::kSit) continue;
        for (const float up : {0.2f, 0.8f, 1.4f}) {
            const Vec3 point = stands + kUp * up, nearest = solid->NearestPoint(point);
            EXPECT_GT(glm::length(Vec2{point.x - nearest.x, point.z - nearest.z}), clearance - 0.02f)
                << "clear of the prop, " << up << " m up";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, JokeSeatsPlay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<JokeSeatCase>& info) { return std::string(info.param.seat); });

TEST(JokeSeatsPictures, EveryPlayableBodyOnEverySeat) {
    const char* folder = std::getenv("KIRAMO_SHOTS");
    if (!folder) GTEST_SKIP() << "pictures only with KIRAMO_SHOTS";
    Playthrough play({.draw = true});
    play.NewGame();
    const char* bodies[] = {"boy", "girl", "child", "cat"};
    const int entries[] = {0, 1, 2, 4};
    for (int body = 0; body < 4; ++body) {
        SystemManager::Instance->CharaChange(entries[body]);
        play.Wait(1);
        for (const JokeSeatCase& joke : kCases) {
            Ref<SitObject> seat;
            for (const Ref<SitObject>& found : FindAll<SitObject>(Search::IncludeInactive))
                if (found->Object().name == joke.seat) seat = found;
            ASSERT_TRUE(seat);
            play.Place({-27, 4.23f, 168.5f}, 90);
            play.Wait(0.5f);
            const Transform& at = seat->Object().transform;
            const Vec3 from = at.Position() + at.Rotation() * joke.approach;
            play.Place(from, YawOf(at.Position() - from));
            play.Wait(0.5f);
            play.Tap("Action");
            play.Wait(3.5f);
            // From where she came, then round her one way and the other; then the camera back behind.
            const std::string name = std::string(folder) + "/" + bodies[body] + "-" + joke.seat;
            play.Look({0, -60});
            play.Wait(0.3f);
            play.Shot(name + "-approach.png");
            for (const char* view : {"-a.png", "-b.png", "-c.png"}) {
                play.Look({160, 0});
                play.Wait(0.3f);
                play.Shot(name + view);
            }
            play.Look({-480, 0});
            for (const char* view : {"-d.png", "-e.png"}) {
                play.Look({-160, 0});
                play.Wait(0.3f);
                play.Shot(name + view);
            }
            play.Look({320, 0});
            const Ref<Sit> sit = SystemManager::Instance->m_Character->Get<Sit>();
            // Pushing forward keeps one seated: the way that gets her up depends on where the camera ended.
            for (const Vec2& away : {Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}})
                if (sit->IsActive()) {
                    play.Stick(away, 0.2f);
                    play.Wait(0.5f);
                }
            ASSERT_FALSE(sit->IsActive()) << "up again";
            play.Look({-480, 60});
            play.Wait(0.5f);
        }
    }
}

}  // namespace
}  // namespace kiramo
