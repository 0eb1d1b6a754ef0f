#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/motion/path_follower.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/placement.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "support/town_steps.h"
#include "world/fairground/balloon.h"
#include "world/fairground/coaster.h"

// The fairground's high rides as a player meets them: walked up to, boarded with Action, ridden with the riders'
// talk, and left with the stick once they have stopped.
namespace kiramo {
namespace {

using testing::IsSupersetOf;

/// The triangles of a model's mesh, in its own space, sorted into a grid of metre cubes, to find how near a point
/// comes to the model's surface.
class NearSurface {
public:
    explicit NearSurface(Model& model) : object_(model.Object().transform) {
        const Mesh& mesh = *model.GetMesh();
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Triangle triangle{mesh.vertices[mesh.indices[t]].position,
                                    mesh.vertices[mesh.indices[t + 1]].position,
                                    mesh.vertices[mesh.indices[t + 2]].position};
            const int index = static_cast<int>(triangles_.size());
            triangles_.push_back(triangle);
            const Vec3 low = glm::min(glm::min(triangle[0], triangle[1]), triangle[2]);
            const Vec3 high = glm::max(glm::max(triangle[0], triangle[1]), triangle[2]);
            ForCells(low, high, [&](const Cell& cell) { cells_[cell].push_back(index); });
        }
    }

    /// How far `point` (in the world) is from the nearest triangle, up to `within`; `within` when none is nearer.
    float Distance(const Vec3& point, float within) const {
        const Vec3 local = object_->PointToLocal(point);
        float nearest = within;
        ForCells(local - Vec3{within}, local + Vec3{within}, [&](const Cell& cell) {
            const auto found = cells_.find(cell);
            if (found == cells_.end()) return;
            for (const int index : found->second)
                nearest = std::min(nearest, glm::distance(local, Closest(local, triangles_[index])));
        });
        return nearest;
    }

private:
    using Triangle = std::array<Vec3, 3>;
    using Cell = std::tuple<int, int, int>;

    template <typename Visit>
    static void ForCells(const Vec3& low, const Vec3& high, Visit visit) {
        const auto cell = [](float at) { return static_cast<int>(std::floor(at)); };
        for (int x = cell(low.x); x <= cell(high.x); ++x)
            for (int y = cell(low.y); y <= cell(high.y); ++y)
                for (int z = cell(low.z); z <= cell(high.z); ++z) visit(Cell{x, y, z});
    }
    /// The point of the triangle nearest to `p`, by the region of the triangle's plane that `p` lies over.
    static Vec3 Closest(const Vec3& p, const Triangle& triangle) {
        const auto& [a, b, c] = triangle;
        const Vec3 ab = b - a, ac = c - a, ap = p - a;
        const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
        if (d1 <= 0 && d2 <= 0) return a;
        const Vec3 bp = p - b;
        const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
        if (d3 >= 0 && d4 <= d3) return b;
        const float vc = d1 * d4 - d3 * d2;
        if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
        const Vec3 cp = p - c;
        const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
        if (d6 >= 0 && d5 <= d6) return c;
        const float vb = d5 * d2 - d1 * d6;
        if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
        const float va = d3 * d6 - d5 * d4;
        if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
        const float denominator = 1 / (va + vb + vc);
        return a + ab * (vb * denominator) + ac * (vc * denominator);
    }

    Ref<Transform> object_;
    std::vector<Triangle> triangles_;
    std::map<Cell, std::vector<int>> cells_;
};

class ThrillRidesPlay : public testing::Test {
protected:
    ThrillRidesPlay() { play.NewGame(); }

    static SceneObject& Player() { return *SystemManager::Instance->m_Character; }
    static bool Seated(const SceneObject& body) {
        const Ref<Sit> sit = body.Get<Sit>();
        return sit && sit->IsActive() && sit->isSat;
    }
    static bool Earned(Trophy::ID trophy) { return TrophyManager::Instance()->MissionCheck(trophy); }
    bool Board(float seconds) { return TownSteps::Board(play, seconds); }
    /// What was said on screen over `seconds`, looked at four times a second.
    std::set<std::string> Heard(float seconds) {
        std::set<std::string> texts;
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            play.Wait(0.25f);
            for (const std::string& text : play.Texts()) texts.insert(text);
        }
        return texts;
    }
    /// What a ride of `seconds` gave: the lines said, and the highest the player was carried. A picture `shotAt`
    /// seconds in, if asked for.
    struct RideLog {
        std::set<std::string> said;
        float highest = 0;
    };
    RideLog Ride(float seconds, float shotAt, const std::string& shot, const std::function<void()>& eachSecond = {}) {
        RideLog log;
        for (float waited = 0; waited < seconds; waited += 1) {
            for (const std::string& text : Heard(1)) log.said.insert(text);
            if (eachSecond) eachSecond();
            log.highest = std::max(log.highest, Player().transform.Position().y);
            if (waited == shotAt) ShotIfAsked(play, shot);
        }
        return log;
    }
    /// Pulls the stick back now and then until the player stands, for at most `seconds`.
    bool StandUp(float seconds) {
        for (float waited = 0; waited < seconds && Seated(Player()); waited += 1) {
            play.Stick({0, -1}, 0.3f);
            play.Wait(0.7f);
        }
        return !Seated(Player());
    }
    void WalkToTheCoaster() { TownSteps::WalkToTheCoaster(play); }
    /// A classmate who likes the player, standing beside her and following.
    SceneObject& Follower() {
        SceneObject& girl = *StudentManager::Instance->StudentOfID(17);
        const Vec3 beside = Player().transform.Position() + Vec3{0.8f, 0, 0.8f};
        girl.transform.SetPosition(beside);
        if (const Ref<CharacterMover> mover = girl.Get<CharacterMover>()) mover->SetPosition(beside);
        girl.Get<CharacterStatus>()->AddLike(SystemManager::Instance->m_CharacterStatus->ID, 80);
        play.Wait(CharacterStatus::kMoodCheckSeconds + 1);
        return girl;
    }
    static Ref<YuenchiWayPointEvent> Coaster() { return FindFirst<YuenchiWayPointEvent>(); }
    /// The view from behind her in her car: she and the friend beside are in it, and on a straight stretch the car
    /// behind is under it rather than across its foreground.
    static void ExpectTheViewFromBehind(const SceneObject& friendOf, bool straight) {
        const Ref<Camera> eye = Camera::Main();
        ASSERT_TRUE(eye);
        ASSERT_EQ(&eye->Object(), SystemManager::Instance->m_CameraBehind.Get());
        EXPECT_TRUE(InView(*eye, HeadOf(Player()))) << "her head";
        EXPECT_TRUE(InView(*eye, HeadOf(friendOf))) << "her friend's head";
        if (!straight) return;
        const auto& cars = Coaster()->JetBoat;
        const auto hers = std::ranges::find(cars, Player().Parent()->Parent());
        ASSERT_NE(hers, std::end(cars)) << "in a car of the train";
        if (hers + 1 == std::end(cars) || !*(hers + 1)) return;
        // The front of the car behind: over its nose, a metre ahead of its middle.
        const Transform& behind = (*(hers + 1))->transform;
        EXPECT_FALSE(InView(*eye, behind.Position() + behind.Up() * 0.8f + behind.Forward() * 1.0f))
            << "the car behind out of the view";
    }
    /// On a moving ride: saves, plays the other character and then this one again, and warps to the fairground's
    /// gate, checking that the rider rides on while left and is let go by the warp.
    void SaveSwitchBackAndWarp() {
        SceneObject& rider = Player();
        const Ref<SceneObject> ride = rider.Parent();
        ASSERT_TRUE(ride) << "carried by the ride";
        // The view she rides with, and where it stands from her: the view from behind stays put over her.
        const Ref<Camera> view = Camera::Main();
        const Vec3 lens = rider.transform.PointToLocal(view->GetTransform().Position());
        play.Tap("Save");
        play.Wait(1);
        EXPECT_EQ(rider.Parent(), ride) << "saving leaves her riding";
        const int other = 1 - SystemManager::Instance->m_CharaNum;
        play.Tap("Setting");
        play.Tap("Chara" + std::to_string(other));
        play.TapIfShown("Back");
        play.Wait(3);
        EXPECT_NE(&Player(), &rider);
        EXPECT_EQ(rider.Parent(), ride) << "the one left rides on";
        play.Tap("Setting");
        play.Tap("Chara" + std::to_string(1 - other));
        play.TapIfShown("Back");
        play.Wait(2);
        ASSERT_EQ(&Player(), &rider);
        EXPECT_EQ(rider.Parent(), ride) << "and is taken over again, riding";
        EXPECT_EQ(Camera::Main().Get(), view.Get()) << "with the view she had";
        if (&view->Object() == SystemManager::Instance->m_CameraBehind.Get()) {
            EXPECT_LT(glm::distance(rider.transform.PointToLocal(Camera::Main()->GetTransform().Position()), lens),
                      0.05f)
                << "from where it stood behind her";
        }
        play.Tap("Setting");
        play.Tap("WarpYuenchi");
        play.Wait(2);
        EXPECT_FALSE(Player().Get<Sit>()->IsActive());
        EXPECT_EQ(Camera::Main().Get(), SystemManager::Instance->m_Camera.Get()) << "the view follows her again";
        EXPECT_EQ(Player().Parent().Get(), nullptr) << "nobody is left hanging under a ride";
        EXPECT_LT(Player().transform.Position().y, 1) << "on the ground by the gate";
        const Vec3 at = Player().transform.Position();
        play.Stick({0, 1}, 1.5f);
        EXPECT_GT(glm::distance(Player().transform.Position(), at), 2) << "and walks";
        EXPECT_NE(play.State().find("\"faults\":0"), std::string::npos);
    }

    Playthrough play{{.draw = std::getenv("KIRAMO_SHOTS") != nullptr}};
};

TEST_F(ThrillRidesPlay, TheCoasterIsBoardedRiddenWithAFriendAndLeftAtTheStation) {
    WalkToTheCoaster();
    EXPECT_NEAR(Player().transform.Position().y, 0.8f, 0.05f) << "up on the platform";
    SceneObject& friendOf = Follower();
    ASSERT_EQ(friendOf.Get<CharacterAI>()->DefendCharacter.Get(), &Player());
    ASSERT_TRUE(Board(45)) << "the train comes in and the player takes a seat";
    ShotIfAsked(play, "coaster_1_seated");
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_JetCoaster));
    const Ref<SitObject> seat = Player().Get<Sit>()->m_SitObject;
    ASSERT_TRUE(seat);
    EXPECT_EQ(Player().Parent().Get(), &seat->Object()) << "carried by the car";
    play.Wait(1);
    const Ref<Sit> herSit = friendOf.Get<Sit>();
    EXPECT_TRUE(herSit->IsActive() && herSit->m_SitObject == seat) << "the friend takes the place beside";
    ExpectTheViewFromBehind(friendOf, true);

    // Off it goes, up the lift; pulling back does not get anyone off on the way.
    std::set<std::string> said;
    for (float waited = 0; waited < 20 && Player().transform.Position().y < 3; waited += 1)
        for (const std::string& text : Heard(1)) said.insert(text);
    ASSERT_TRUE(Coaster()->IsRunning());
    play.Stick({0, -1}, 0.5f);
    ShotIfAsked(play, "coaster_2_lift");
    EXPECT_TRUE(Seated(Player()));
    ExpectTheViewFromBehind(friendOf, true);
    EXPECT_GT(Player().transform.Position().y, 3) << "on the way up";
    // Round the track and home: "Ah, that was fun!" comes with the arrival.
    // All the way round, down the drop and over in the roll, the view stays on the two of them. Over crests and
    // in the roll, where the train bends and twists car by car, the one behind may show at the view's edge.
    std::set<std::string> all = said;
    for (float waited = 0; waited < 45 && !all.contains("Ah, that was fun!"); waited += 1) {
        for (const std::string& text : Heard(1)) all.insert(text);
        const Vec3 at = Player().transform.Position();
        SCOPED_TRACE(fmt::format("{:.0f} s round, at ({:.1f}, {:.1f}, {:.1f})", waited, at.x, at.y, at.z));
        ExpectTheViewFromBehind(friendOf, false);
        if (static_cast<int>(waited) % 4 == 0) ShotIfAsked(play, fmt::format("coaster_round_{:02.0f}", waited));
    }
    EXPECT_THAT(all, IsSupersetOf({"Here we go!", "Going up!", "Here it comes!!", "Waaaaah!!", "Up again?!",
                                   "The sky's upside down! Ha ha!", "Breathe in, breathe out!", "Ah, that was fun!"}));
    play.Wait(2);
    EXPECT_TRUE(Seated(friendOf)) << "she rides all the way";

    // Back in the station, the player gets off onto the platform and walks away.
    ASSERT_TRUE(StandUp(5));
    EXPECT_EQ(Camera::Main().Get(), SystemManager::Instance->m_Camera.Get()) << "the view follows her again";
    ShotIfAsked(play, "coaster_3_off");
    EXPECT_EQ(Player().Parent().Get(), nullptr);
    EXPECT_NEAR(Player().transform.Position().y, 0.8f, 0.1f) << "on the platform";
    const Vec3 off = Player().transform.Position();
    play.Stick({1, 0}, 2.5f);
    EXPECT_GT(glm::distance(Player().transform.Position(), off), 2) << "and walks";
    for (float waited = 0; waited < 8 && friendOf.Get<Sit>()->IsActive(); waited += 0.5f) play.Wait(0.5f);
    EXPECT_FALSE(friendOf.Get<Sit>()->IsActive()) << "the friend gets off too, before the train leaves";
    EXPECT_LT(friendOf.transform.Position().y, 1.2f) << "at the station";
}

TEST_F(ThrillRidesPlay, TheViewFromBehindKeepsClearOfTheTrackTheCarsAndTheBulbsAllTheWayRound) {
    WalkToTheCoaster();
    ASSERT_TRUE(Board(45));
    const Ref<Camera> eye = Camera::Main();
    ASSERT_EQ(&eye->Object(), SystemManager::Instance->m_CameraBehind.Get());
    const Ref<SceneObject> coaster = FindByName("JetCoaster");
    std::vector<std::pair<std::string, NearSurface>> solids;
    for (const char* name : {"Mesh_JetCoaster", "JetCoaster lights"})
        solids.emplace_back(name, NearSurface(*coaster->FindDescendant(name)->Get<Model>()));
    const auto& cars = Coaster()->JetBoat;
    for (const Ref<SceneObject>& car : cars) solids.emplace_back(car->name, NearSurface(*car->Get<Model>()));
    // Her view as it stands over her car, and the same over either place of every car.
    const Ref<SceneObject> hers = Player().Parent()->Parent();
    const Vec3 spot = hers->transform.PointToLocal(eye->GetTransform().Position());
    constexpr float kClear = 0.3f;
    float nearest = kClear * 10;
    std::string where;
    bool left = false, tilted = false, inverted = false;
    for (float waited = 0; waited < 90 && !(left && Coaster()->JetBoatPositionResetMove); waited += 1 / 30.0f) {
        play.Wait(1 / 30.0f);
        left = left || Player().transform.Position().y > 3;
        // A picture as the roll begins to turn her over, and one upside down.
        const float upright = hers->transform.Up().y;
        if (!tilted && upright < 0.5f) {
            tilted = true;
            ShotIfAsked(play, "coaster_roll_1_over");
        } else if (!inverted && upright < -0.9f) {
            inverted = true;
            ShotIfAsked(play, "coaster_roll_2_upside_down");
        }
        for (const Ref<SceneObject>& car : cars)
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 lens = car->transform.PointToWorld({spot.x * side, spot.y, spot.z});
                for (const auto& [name, solid] : solids)
                    if (const float apart = solid.Distance(lens, nearest); apart < nearest) {
                        nearest = apart;
                        where = fmt::format("{} from {}, over {} at ({:.1f}, {:.1f}, {:.1f}), {:.1f} s in", apart, name,
                                            car->name, lens.x, lens.y, lens.z, waited);
                    }
            }
    }
    EXPECT_TRUE(left) << "the train went round";
    EXPECT_TRUE(Coaster()->JetBoatPositionResetMove) << "and came home";
    EXPECT_GT(nearest, kClear) << where;
}

TEST_F(ThrillRidesPlay, SavingSwitchingAndWarpingOnTheMovingCoasterLeaveNoRiderBehind) {
    WalkToTheCoaster();
    ASSERT_TRUE(Board(45));
    play.Wait(14);
    ASSERT_GT(Player().transform.Position().y, 3) << "up the lift";
    SaveSwitchBackAndWarp();
    play.Wait(40);
    EXPECT_TRUE(Coaster()->IsRunning() || Coaster()->JetBoatPositionResetMove) << "the ride goes on";
}

TEST_F(ThrillRidesPlay, SavingSwitchingAndWarpingOnTheFreeFallAndTheBalloonLeaveNoRiderBehind) {
    play.Place({-174, 0, -168}, 180);
    play.Wait(1);
    play.Stick({0, 1}, 3.3f);
    play.Wait(0.5f);
    ASSERT_TRUE(Board(8));
    play.Wait(20);
    ASSERT_GT(Player().transform.Position().y, 10) << "up the tower";
    SaveSwitchBackAndWarp();

    play.Place({-172, 0, -32}, 180);
    play.Wait(1);
    play.Stick({0, 1}, 7.6f);
    play.Wait(12);
    const Ref<YuenchiKikyuMove> balloon = FindFirst<YuenchiKikyuMove>();
    ASSERT_GT(Player().transform.Position().y, 5) << "in the air";
    SaveSwitchBackAndWarp();
    play.Wait(60);
    EXPECT_FALSE(balloon->IsEnabled()) << "it comes down and waits for the next riders";
    EXPECT_NEAR(balloon->GetTransform().Position().y, 0.45f, 0.3f);
}

TEST_F(ThrillRidesPlay, TheFreeFallHaulsItsRidersUpDropsThemAndLetsThemOffBelow) {
    play.Place({-174, 0, -168}, 180);
    play.Wait(1);
    SceneObject& friendOf = Follower();
    play.Stick({0, 1}, 3.3f);
    play.Wait(0.5f);
    ASSERT_TRUE(Board(8));
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_FreeFall));
    ShotIfAsked(play, "free_fall_1_seated");
    std::set<std::string> said = Heard(4);
    EXPECT_TRUE(Seated(friendOf)) << "the friend takes a seat of the cage too";
    // Her view from behind stands clear of the column at her back, a little over her head, and takes in her head
    // and the way out over the fair.
    const Vec3 column = FindByName("FreeFall")->transform.Position();
    const auto viewFromBehind = [&] {
        const Ref<Camera> eye = Camera::Main();
        ASSERT_EQ(&eye->Object(), SystemManager::Instance->m_CameraBehind.Get());
        const Vec3 lens = eye->GetTransform().Position(), head = HeadOf(Player());
        const Vec2 out{lens.x - column.x, lens.z - column.z};
        SCOPED_TRACE(fmt::format("the lens at ({:.2f}, {:.2f}, {:.2f})", lens.x, lens.y, lens.z));
        EXPECT_GT(glm::length(out), 1.0f + 0.3f) << "outside the column";
        EXPECT_GT(lens.y, head.y + 0.2f) << "over her head";
        EXPECT_TRUE(InView(*eye, head)) << "her head";
        const Vec3 forward = eye->GetTransform().Forward();
        EXPECT_GT(glm::dot(Vec2{forward.x, forward.z}, glm::normalize(out)), 0.5f) << "looking out";
    };
    viewFromBehind();
    const RideLog ride = Ride(26, 12, "free_fall_2_at_the_top", viewFromBehind);
    said.insert(ride.said.begin(), ride.said.end());
    EXPECT_GT(ride.highest, 30) << "hauled up the tower";
    EXPECT_THAT(said, IsSupersetOf({"So high!", "Eeeek!!", "Ah, that was fun!"}));
    ASSERT_TRUE(StandUp(12));
    EXPECT_EQ(Camera::Main().Get(), SystemManager::Instance->m_Camera.Get()) << "the view follows her again";
    EXPECT_NEAR(Player().transform.Position().y, 0.63f, 0.1f) << "on the platform";
    const Vec3 off = Player().transform.Position();
    play.Stick({0, -1}, 3);
    ShotIfAsked(play, "free_fall_3_off");
    EXPECT_GT(glm::distance(Player().transform.Position(), off), 2) << "and walks away";
    for (float waited = 0; waited < 8 && friendOf.Get<Sit>()->IsActive(); waited += 0.5f) play.Wait(0.5f);
    EXPECT_FALSE(friendOf.Get<Sit>()->IsActive()) << "the friend gets off as well";
    EXPECT_LT(friendOf.transform.Position().y, 1.2f) << "down below";
}

TEST_F(ThrillRidesPlay, TheBalloonFliesWhoeverStepsInRoundAndHomeAgain) {
    play.Place({-172, 0, -32}, 180);
    play.Wait(1);
    SceneObject& friendOf = Follower();
    // Up the steps, a pause on the deck for her friend to catch up, and into the basket, right to its back.
    play.Stick({0, 1}, 6);
    play.Wait(1);
    play.Stick({0, 1}, 1.6f);
    play.Wait(3);
    const Ref<YuenchiKikyuMove> balloon = FindFirst<YuenchiKikyuMove>();
    EXPECT_TRUE(balloon->IsEnabled()) << "it is off";
    EXPECT_EQ(Player().Parent().Get(), &balloon->Object());
    EXPECT_EQ(friendOf.Parent().Get(), &balloon->Object())
        << "the friend steps in after her, not into " << (friendOf.Parent() ? friendOf.Parent()->name : "-") << " at "
        << friendOf.transform.Position().x << "," << friendOf.transform.Position().y << ","
        << friendOf.transform.Position().z;
    play.Stick({0, -1}, 1.5f);
    EXPECT_EQ(Player().Parent().Get(), &balloon->Object()) << "the gate is shut in the air";
    const RideLog ride = Ride(60, 20, "balloon_1_aloft");
    EXPECT_GT(ride.highest, 15) << "up over the grounds";
    EXPECT_THAT(ride.said, IsSupersetOf({"So high!", "Ah, that was fun!"}));
    EXPECT_FALSE(balloon->IsEnabled()) << "down again, waiting";
    EXPECT_NEAR(balloon->GetTransform().Position().y, 0.45f, 0.3f);
    const Vec3 landed = Player().transform.Position();
    play.Stick({0, -1}, 4);
    play.Wait(1);
    ShotIfAsked(play, "balloon_2_off");
    EXPECT_EQ(Player().Parent().Get(), nullptr) << "out of the basket";
    EXPECT_GT(glm::distance(Player().transform.Position(), landed), 2) << "and away";
    play.Wait(4);
    EXPECT_EQ(friendOf.Parent().Get(), nullptr) << "the friend follows her out";
}

TEST_F(ThrillRidesPlay, TheTrophyToastStandsClearOfTheNotesAlongTheTop) {
    SystemManager& hub = *SystemManager::Instance;
    play.Place({-174, 0, -168}, 180);
    play.Wait(1);
    play.Stick({0, 1}, 3.3f);
    play.Wait(0.5f);
    hub.MessageAdd("Meet Aoi by the big wheel after school.");
    hub.MessageTimePlus(30);
    hub.ShowEventNotice("The fair is open");
    ASSERT_TRUE(Board(8));
    play.Wait(0.5f);
    const Ref<SceneObject> toast = FindByName("Toast");
    ASSERT_TRUE(toast && toast->IsActive()) << "the ride's trophy is told";
    const Rect at = PlacementOf(*toast).Bounds();
    for (const Ref<SceneObject>& other : {hub.m_Message, hub.m_CanvasEventNotice}) {
        ASSERT_TRUE(other->IsActive()) << other->name << " shows";
        EXPECT_TRUE(at.Intersection(PlacementOf(*other).Bounds()).IsEmpty()) << "the toast lies on " << other->name;
    }
    ShotIfAsked(play, "toast_under_the_notes");
}

}  // namespace
}  // namespace kiramo
