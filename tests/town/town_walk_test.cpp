#include "town/town_walk.h"

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "content/town/vehicles/town_cars.h"
#include "core/hub/system_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"

// The town walked as a player walks it: the student is steered by the move stick alone, along the way that the
// walk mesh finds, through doors, up stairs and over kerbs. Where the body cannot follow the mesh, it is stuck.
namespace kiramo {
namespace {

constexpr float kStep = 0.2f;  ///< Seconds between looks at where the student has got to.
constexpr float kStuckSeconds = 0.6f, kSidestepSeconds = 0.3f;

struct TownWalk {
    Playthrough play{{.registerContent = RegisterTownWalk}};
    // These walks try the town's ways: the townspeople and students who walk them too are sent off them, for a
    // crowd on its way to school would block a stick that only goes straight, and so are the gangs, who would come
    // out to fight.
    const bool peopleAway = SendPeopleAway();
    CharacterMover& student = *FindByTag("Player")->Get<CharacterMover>();

    static bool SendPeopleAway() {
        const SystemManager& hub = *SystemManager::Instance;
        for (const Ref<SceneObject>& group :
             {hub.CharacterBoys, hub.CharacterGirls, hub.CharacterTeachers, hub.CharacterClerks, hub.CharacterPolices,
              hub.Chara_MobAll, hub.CharacterEnemy, FindByName("Hideout gang")})
            if (group) group->SetActive(false);
        return true;
    }
    FollowCamera& camera = *FindFirst<FollowCamera>();
    const Spots& spots = FindFirst<TownSpots>()->spots;

    Vec3 Position() const { return student.GetTransform().Position(); }

    /// Pushes the stick along `direction` (x east, y north) as seen on screen, scaled by `strength`. Held up by a
    /// post or a door's frame that the way passes close by, it steps aside, one way then the other, as a player does.
    void Steer(Vec2 direction, float strength, float& still, int& sidesteps, Vec3& last) {
        const float yaw = glm::radians(camera.Yaw());
        const Vec2 forward{std::sin(yaw), std::cos(yaw)}, right{std::cos(yaw), -std::sin(yaw)};
        still = glm::distance(Position(), last) < 0.03f ? still + kStep : 0;
        last = Position();
        if (still >= kStuckSeconds) {
            const float side = sidesteps++ % 2 == 0 ? 1.0f : -1.0f;
            const Vec2 aside = Vec2{direction.y, -direction.x} * side;
            play.Stick(Vec2{glm::dot(aside, right), glm::dot(aside, forward)}, kSidestepSeconds);
            still = 0;
            return;
        }
        play.Stick(Vec2{glm::dot(direction, right), glm::dot(direction, forward)} * strength, kStep);
    }

    /// Pushes the stick toward a point, as one watching the screen would, until the body is within `within`.
    bool StickTo(const Vec3& target, float within, float seconds, bool level) {
        Vec3 last = Position();
        float still = 0;
        int sidesteps = 0;
        for (float t = 0; t < seconds; t += kStep) {
            const Vec3 to = target - Position();
            const Vec2 across{to.x, to.z};
            // On the way, heights are left to the feet: a corner where a stair meets a floor may be given either's.
            if (glm::length(across) < within && (!level || std::abs(to.y) < 0.6f)) return true;
            Steer(glm::normalize(across), glm::length(across) < 2 ? 0.5f : 1, still, sidesteps, last);
        }
        return false;
    }

    /// Keeps to a way as a player keeps to a pavement: heading for a point a little ahead along it, so that a turn
    /// round a gatepost is taken round it and not cut through it. Heights are left to the feet.
    bool Follow(const std::vector<Vec3>& corners) {
        constexpr float kLookAhead = 0.6f;
        const auto flat = [](const Vec3& point) { return Vec2{point.x, point.z}; };
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(flat(corners[i - 1]), flat(corners[i]));
        Vec3 last = Position();
        float still = 0;
        int sidesteps = 0;
        size_t leg = 0;
        for (float t = 0; t < 8 + length; t += kStep) {
            const Vec2 at = flat(Position());
            // Onto the next leg once this one is behind the body.
            float along = 0;
            while (leg + 1 < corners.size()) {
                const Vec2 from = flat(corners[leg]), to = flat(corners[leg + 1]);
                const float span = glm::distance(from, to);
                along = span > 1e-3f ? glm::dot(at - from, (to - from) / span) : 0;
                if (along < span && glm::distance(at, to) > 0.2f) break;
                ++leg;
                along = 0;
            }
            const Vec2 end = flat(corners.back());
            if (leg + 1 >= corners.size() || (leg + 2 == corners.size() && glm::distance(at, end) < 0.35f))
                return glm::distance(at, end) < 0.35f || StickTo(corners.back(), 0.35f, 3, true);
            // The point a look-ahead down the way from where the body is level with it.
            float ahead = std::max(along, 0.0f) + kLookAhead;
            size_t i = leg;
            Vec2 carrot = end;
            for (; i + 1 < corners.size(); ++i) {
                const Vec2 from = flat(corners[i]), to = flat(corners[i + 1]);
                const float span = glm::distance(from, to);
                if (ahead <= span) {
                    carrot = from + (to - from) * (ahead / std::max(span, 1e-3f));
                    break;
                }
                ahead -= span;
            }
            const Vec2 toward = carrot - at;
            if (glm::length(toward) < 1e-3f) continue;
            Steer(glm::normalize(toward), glm::distance(at, end) < 2 ? 0.5f : 1, still, sidesteps, last);
        }
        return false;
    }

    /// Follows the walk mesh's way from where the body is to `spot`. Empty when it got there; otherwise where it
    /// was stuck.
    std::string WalkTo(const std::string& spot) { return WalkTo(spots.At(spot).position); }
    std::string WalkTo(const Vec3& goal) {
        const WalkPath path = Navigation::FindPath(Position(), goal);
        if (path.status != PathStatus::Complete) return "no way there on the walk mesh";
        if (!Follow(path.corners))
            return fmt::format("stuck at ({:.1f}, {:.1f}, {:.1f}) on the way to ({:.1f}, {:.1f}, {:.1f})", Position().x,
                               Position().y, Position().z, goal.x, goal.y, goal.z);
        return glm::distance(Position(), goal) < 1.5f ? "" : "it ended short of the spot";
    }

    void StartAt(const std::string& spot) {
        const Spot& start = spots.At(spot);
        play.Place(start.position + Vec3{0, 0.05f, 0}, start.yaw);
        play.Wait(0.3f);
    }
};

/// The school's centre stairs from the foot of the first flight to the roof, landing by landing: each floor's second
/// flight comes up beside its first, where the roof's flight tops out, and the next floor's first flight starts over
/// the foot of the last.
std::vector<Vec3> UpToTheRoof(const Spots& spots) {
    const auto at = [&](const std::string& name) { return spots.At("School/Stairs Centre/" + name).position; };
    std::vector<Vec3> way;
    const char* floors[] = {"1F", "2F", "3F"};
    for (int floor = 0; floor < 3; ++floor) {
        if (floor > 0) way.push_back(at(fmt::format("Foot {}", floors[floor])));
        const Vec3 landing = at(fmt::format("Landing {}", floors[floor]));
        way.push_back(landing);
        way.push_back({at("Top").x, landing.y, landing.z});  // Across the landing to the foot of the flight back.
        const float next = floor < 2 ? at(fmt::format("Foot {}", floors[floor + 1])).y : TownPlan::kRoofHeight;
        way.push_back({at("Top").x, next, at("Top").z});
    }
    way.push_back(at("Roof door/Inside"));
    way.push_back(at("Roof door/Outside"));
    way.push_back(spots.At("School/Roof").position);
    return way;
}

TEST(TownWalk, FromHomeThroughTheGateAndUpToTheSchoolRoof) {
    // Down each home's stairs by their top and foot, as a player lines up with a stair before taking it, then
    // across the town to the gate and up through the school.
    const std::vector<std::string> ways[] = {
        {"Boy's home/Bed", "Boy's home/Stairs/Top", "Boy's home/Stairs/Foot", "Boy's home/Door"},
        {"Girl's home/Bed", "Girl's home/Stairs/Top", "Girl's home/Stairs/Foot", "Girl's home/Door"},
        {"Children's home/Bedroom 1/Centre", "Children's home/Corridor/Centre", "Children's home/Landing/Centre",
         "Children's home/Stairs/Top", "Children's home/Stairs/Foot", "Children's home/Hall/Centre",
         "Children's home/Door"},
    };
    for (const std::vector<std::string>& home : ways) {
        SCOPED_TRACE(home.front());
        TownWalk walk;
        walk.StartAt(home.front());
        for (auto spot = home.begin() + 1; spot != home.end(); ++spot) EXPECT_EQ(walk.WalkTo(*spot), "") << *spot;
        EXPECT_EQ(walk.WalkTo("School grounds/Gate"), "");
        EXPECT_EQ(walk.WalkTo("School/Entrance"), "");
        EXPECT_EQ(walk.WalkTo("School/Stairs Centre/Foot 1F"), "");
        // A stair is taken straight, flight by flight.
        for (const Vec3& point : UpToTheRoof(walk.spots))
            EXPECT_TRUE(walk.StickTo(point, 0.5f, 15, true))
                << testing::PrintToString(point) << " from " << testing::PrintToString(walk.Position());
        EXPECT_GT(walk.Position().y, TownPlan::kRoofHeight - 0.2f);
    }
}

TEST(TownWalk, OutOfTheChildrensHomeFromAnUpstairsRoom) {
    TownWalk walk;
    walk.StartAt("Children's home/Bedroom 1/Centre");
    for (const char* spot :
         {"Children's home/Corridor/Centre", "Children's home/Landing/Centre", "Children's home/Stairs/Top",
          "Children's home/Stairs/Foot", "Children's home/Hall/Centre", "Children's home/Door"})
        EXPECT_EQ(walk.WalkTo(spot), "") << spot;
}

TEST(TownWalk, IntoEveryInteriorFromItsDoor) {
    const std::vector<std::string> ways[] = {
        {"Convenience store/Door", "Convenience store/Customer"},
        {"Sushi shop/Door", "Sushi shop/Seat 01"},
        {"Cafe/Door", "Cafe/Counter seat 01"},
        {"Cake shop/Door", "Cake shop/Customer"},
        {"Police box/Door", "Police box/Visitor seat"},
        {"Hospital/Door", "Hospital/Reception"},
        {"Boy's home/Door", "Boy's home/Stairs/Foot"},
        {"Girl's home/Door", "Girl's home/Stairs/Foot"},
        {"Children's home/Door", "Children's home/Stairs/Foot"},
        {"School grounds/Gym/Door", "School grounds/Gym/Stage"},
        {"Chapel/Door", "Chapel/Altar"},
        {"Harbour/Weapon shop/Door", "Harbour/Weapon shop/Customer"},
        {"Fairground/Bear show/Begin point L", "Fairground/Bear show/Seat 01"},
        {"School/Classroom 2-1/Door 1/Outside", "School/Classroom 2-1/Seat 08"},
        {"School/Library/Door 1/Outside", "School/Library/Seat 01"},
        {"Office/Door", "Office/Reception"},
        {"Repair shop/Garage", "Repair shop/Repair bay"},
        {"School grounds/Pool/Deck", "School grounds/Pool/Changing hut Boys seat 01"},
        {"School grounds/Pool/Deck", "School grounds/Pool/Changing hut Girls seat 01"},
    };
    TownWalk walk;
    for (const std::vector<std::string>& way : ways) {
        SCOPED_TRACE(way.back());
        walk.StartAt(way.front());
        for (auto spot = way.begin() + 1; spot != way.end(); ++spot)
            EXPECT_EQ(walk.WalkTo(*spot), "") << "to " << *spot;
    }
    // Every room of the school, in at its first door and on to its middle.
    int rooms = 0;
    for (const std::string& door : walk.spots.Names("School/")) {
        if (!door.ends_with("/Door 1/Outside")) continue;
        const std::string room = door.substr(0, door.size() - std::string_view{"/Door 1/Outside"}.size());
        SCOPED_TRACE(room);
        ++rooms;
        walk.StartAt(door);
        // The store room is sealed but for the night school, when its bronze statue comes alive.
        if (room == "School/Store room") {
            EXPECT_NE(walk.WalkTo(room + "/Centre"), "");
            continue;
        }
        EXPECT_EQ(walk.WalkTo(room + "/Centre"), "");
    }
    EXPECT_GE(rooms, 20);
    // Up the hideout's stair to the boss's office, flight by flight.
    walk.StartAt("Hideout/Door");
    EXPECT_EQ(walk.WalkTo("Hideout/Stair/Foot"), "");
    const Vec3 landing = walk.spots.At("Hideout/Stair/Landing").position,
               top = walk.spots.At("Hideout/Stair/Top").position;
    for (const Vec3& point : {landing, Vec3{landing.x, landing.y, top.z}, top})
        EXPECT_TRUE(walk.StickTo(point, 0.4f, 10, true)) << testing::PrintToString(walk.Position());
    EXPECT_EQ(walk.WalkTo("Hideout/Office"), "");
}

TEST(TownWalk, TheWaysGoRoundEachParkedCar) {
    TownWalk walk;
    for (const TownParts::CarFootprint& car : TownParts::ParkedCarFootprints()) {
        // From one side of the car to the other, 3 m out.
        const Vec3 across = car.rotation * Vec3{car.size.x / 2 + 3, 0, 0};
        const Vec3 ground{car.center.x, 0, car.center.z};
        const WalkPath path = Navigation::FindPath(ground - across, ground + across);
        SCOPED_TRACE(fmt::format("the car at ({:.1f}, {:.1f})", car.center.x, car.center.z));
        if (path.status != PathStatus::Complete) continue;  // A wall or a kerb beside it.
        const Quat toCar = glm::inverse(car.rotation);
        for (std::size_t i = 1; i < path.corners.size(); ++i)
            for (float t = 0; t <= 1; t += 0.02f) {
                const Vec3 point = Lerp(path.corners[i - 1], path.corners[i], t), local = toCar * (point - car.center);
                EXPECT_FALSE(std::abs(local.x) < car.size.x / 2 && std::abs(local.z) < car.size.z / 2)
                    << fmt::format("through it at ({:.1f}, {:.1f})", point.x, point.z);
            }
    }
}

}  // namespace
}  // namespace kiramo
