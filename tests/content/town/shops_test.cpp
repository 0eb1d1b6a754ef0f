#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/town/town.h"
#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/render/emitter.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using ShopsInTown = LoadedTown;

TEST_F(ShopsInTown, EveryPlaceKeepsInsideItsLot) {
    const struct {
        const char* object;
        const char* lot;
    } kPlaces[] = {{"Convenience store", "Convenience store"},
                   {"Convenience store furniture", "Convenience store"},
                   {"Convenience store front", "Convenience store"},
                   {"Sushi shop", "Sushi shop"},
                   {"Mesh_SusiyaNaka", "Sushi shop"},
                   {"Mesh_SusiSet", "Sushi shop"},
                   {"Cafe", "Cafe"},
                   {"Cafe furniture", "Cafe"},
                   {"Cake shop", "Cake shop"},
                   {"Cake shop furniture", "Cake shop"},
                   {"Police box", "Police box"},
                   {"Police box furniture", "Police box"},
                   {"Hospital", "Hospital"},
                   {"Hospital furniture", "Hospital"},
                   {"Office", "Office"},
                   {"Repair shop", "Repair shop"},
                   {"Ironworks", "Ironworks"}};
    for (const auto& [object, lotName] : kPlaces) ExpectInsideLot(object, lotName);
}

/// A room box of the game: the player standing anywhere in it must be inside the room, under its ceiling.
struct RoomBox {
    const char* what;
    Box box;             ///< Its y runs from the floor to the highest the player's feet may be.
    float ceilingBelow;  ///< The ceiling must lie below this.
};

const RoomBox kRoomBoxes[] = {
    {"convenience store's lit floor", {{-19.91f, 0, -30.9f}, {-12.4f, 3.23f, -15.42f}}, 3.6f},
    {"sushi shop's dining room", {{93.57f, 0, -30.54f}, {104.27f, 3.35f, -21.15f}}, 3.35f},
    {"sushi shop's bar", {{104.125f, 0, -27.175f}, {107.19f, 3.35f, -21.295f}}, 3.35f},
    {"cafe", {{113.16f, 0, -101.14f}, {124.45f, 3.369f, -86.9f}}, 3.6f},
    {"cake shop", {{182, 0, -58.51f}, {189.5f, 3.48f, -52.45f}}, 3.6f},
};

TEST_F(ShopsInTown, EachLitBoxLiesWithinOneRoomUnderItsCeiling) {
    constexpr float kHead = 2.2f;  ///< Above the furniture and below the ceilings.
    for (const RoomBox& room : kRoomBoxes) {
        SCOPED_TRACE(room.what);
        const Box& b = room.box;
        const Vec3 corners[] = {
            {b.min.x, kHead, b.min.z}, {b.max.x, kHead, b.min.z}, {b.max.x, kHead, b.max.z}, {b.min.x, kHead, b.max.z}};
        for (const Vec3& corner : corners) {
            EXPECT_THAT(Physics::InSphere(corner, 0.02f), testing::IsEmpty()) << "a wall stands in the corner";
            // Floor or furniture beneath, never a hole or a floor sunk below the box.
            const std::optional<CastHit> floor = Physics::CastRay({corner, -kUp}, kHead + 1);
            ASSERT_TRUE(floor);
            EXPECT_GE(floor->point.y, b.min.y);
            const std::optional<CastHit> ceiling = Physics::CastRay({corner, kUp}, 10);
            ASSERT_TRUE(ceiling) << "open to the sky";
            EXPECT_LT(ceiling->point.y, room.ceilingBelow);
            EXPECT_GT(ceiling->point.y, b.min.y + 2.6f);
        }
        // No wall across the room between its corners.
        EXPECT_FALSE(Physics::CastLine(corners[0], corners[2]));
        EXPECT_FALSE(Physics::CastLine(corners[1], corners[3]));
    }
    // The sushi shop's two boxes are one room, open to each other over the bar.
    EXPECT_FALSE(Physics::CastLine({100, kHead, -24}, {106.5f, kHead, -24}));
}

/// Spots that the game's people and events stand, sit and arrive at.
const char* const kStandingSpots[] = {
    "Convenience store/Door",
    "Convenience store/Door inside",
    "Convenience store/Clerk",
    "Convenience store/Customer",
    "Sushi shop/Door",
    "Sushi shop/Door inside",
    "Sushi shop/Clerk",
    "Cafe/Door",
    "Cafe/Door inside",
    "Cafe/Clerk",
    "Cake shop/Door",
    "Cake shop/Door inside",
    "Cake shop/Clerk",
    "Police box/Door",
    "Police box/Runaway Kouban",
    "Police box/Report",
    "Police box/Spawn car 1",
    "Police box/Spawn car 2",
    "Police box/Spawn policeman",
    "Police box/Spawn policewoman",
    "Hospital/Door",
    "Hospital/Reception",
    "Office/N_BiruBigGenkan",
};

TEST_F(ShopsInTown, EveryoneCanWalkFromTheDoorsToWhereTheyStandAndSit) {
    std::vector<std::string> names(std::begin(kStandingSpots), std::end(kStandingSpots));
    for (const char* prefix : {"Sushi shop/Seat ", "Cafe/Table seat ", "Cafe/Counter seat ", "Hospital/Bench ",
                               "Convenience store/Shelf ", "Cake shop/Seat "}) {
        const std::vector<std::string> more = AllSpots().Names(prefix);
        EXPECT_FALSE(more.empty()) << prefix;
        names.insert(names.end(), more.begin(), more.end());
    }
    const Vec3 gate = TownPlan::WarpPointNamed("SchlGate").spot.position;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(AllSpots().Has(name));
        ExpectOnSolidGroundAndReachedFrom(AllSpots().At(name).position, gate, 1.2f);
    }
    // The ambulance's bay is on solid ground too; the ways go round the ambulance that stands on it.
    ExpectOnSolidGround(AllSpots().At("Hospital/Ambulance").position);
}

TEST_F(ShopsInTown, TheMothsFlyAndSettleOnTheStoresWallsInsideItsBox) {
    int walls = 0;
    for (const std::string& name : AllSpots().Names("Convenience store/Moth")) {
        SCOPED_TRACE(name);
        const Spot spot = AllSpots().At(name);
        const Vec2 at{spot.position.x, spot.position.z};
        EXPECT_TRUE(at.x > TownPlan::kConvenienceStore.min.x && at.x < TownPlan::kConvenienceStore.max.x &&
                    at.y > TownPlan::kConvenienceStore.min.y && at.y < TownPlan::kConvenienceStore.max.y);
        if (name.find("Moth wall") == std::string::npos) continue;
        ++walls;
        // Facing out from a wall that is right behind it.
        const std::optional<CastHit> wall =
            Physics::CastRay({spot.position + spot.Forward() * 0.3f, -spot.Forward()}, 0.6f);
        ASSERT_TRUE(wall);
        EXPECT_GT(glm::dot(wall->normal, spot.Forward()), 0.9f);
    }
    EXPECT_EQ(walls, 9) << "three walls, three points each";
}

TEST_F(ShopsInTown, SteamRisesOverTheOdenFromAnObjectOfItsOwn) {
    const Ref<SceneObject> steam = FindByName("ConvenienceOdenYuge", Search::IncludeInactive);
    ASSERT_TRUE(steam);
    EXPECT_TRUE(steam->Get<Emitter>());
    const Vec3 at = steam->transform.Position(), oden = AllSpots().At("Convenience store/Oden").position;
    EXPECT_LT(glm::distance(Vec2{at.x, at.z}, Vec2{oden.x, oden.z}), 0.6f);
    EXPECT_GT(at.y, oden.y);
    // Shown and hidden by itself: not merged into the shop's scenery.
    EXPECT_FALSE(steam->GetInParents<StaticGroup>());
}

TEST_F(ShopsInTown, NothingStandsUpThroughTheOdenPotAndEachClerkHasATillBeforeThem) {
    // Over the broth, where the steam rises from, the air is clear: no till stands up out of the pot.
    const Ref<SceneObject> steam = FindByName("ConvenienceOdenYuge", Search::IncludeInactive);
    ASSERT_TRUE(steam);
    EXPECT_THAT(Physics::InBox(steam->transform.Position() + Vec3{0, 0.1f, 0}, {0.3f, 0.2f, 0.26f}),
                testing::IsEmpty());
    // Looking down at the counter from over each clerk's shoulder, a till is what is met first.
    for (const char* clerk : {"Convenience store/Clerk", "Convenience store/Clerk 2"}) {
        SCOPED_TRACE(clerk);
        const Spot& at = AllSpots().At(clerk);
        const std::optional<CastHit> hit =
            Physics::CastRay({at.position + at.Forward() * 0.7f + Vec3{0, 1.6f, 0}, {0, -1, 0}}, 2);
        ASSERT_TRUE(hit);
        EXPECT_GT(hit->point.y, steam->transform.Position().y + 0.1f) << "the till, standing on the counter";
    }
}

TEST_F(ShopsInTown, WarpPointsStandBeforeTheDoorsTheyAreNamedFor) {
    const struct {
        const char* warp;
        const char* door;
    } kCases[] = {{"ConvenienceStore", "Convenience store/Door"},
                  {"Sushi", "Sushi shop/Door"},
                  {"Cafe1", "Cafe/Door"},
                  {"CakeShop", "Cake shop/Door"},
                  {"Koban", "Police box/Door"},
                  {"Hospital", "Hospital/Door"},
                  {"BreltoCorporation", "Office/N_BiruBigGenkan"},
                  {"CarRepairShop", "Repair shop/Garage"},
                  {"Tekkoujo", "Ironworks/Stockyard"}};
    for (const auto& [warp, door] : kCases) {
        SCOPED_TRACE(warp);
        const Spot point = TownPlan::WarpPointNamed(warp).spot;
        const Vec3 toDoor = AllSpots().At(door).position - point.position;
        EXPECT_LT(glm::length(toDoor), 20);
        EXPECT_GT(glm::dot(glm::normalize(Vec3{toDoor.x, 0, toDoor.z}), point.Forward()), 0.7f) << "facing away";
        // On the ground, neither sunk into the paving nor above it.
        const std::optional<CastHit> ground = Physics::CastRay({point.position + kUp * 0.5f, -kUp}, 1);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, point.position.y, 0.02f);
        // Standing room, and a clear view of the door.
        EXPECT_THAT(Physics::InSphere(point.position + kUp * 0.9f, 0.3f), testing::IsEmpty());
        EXPECT_FALSE(Physics::CastLine(point.position + kUp * 1.5f, AllSpots().At(door).position + kUp * 1.5f));
        EXPECT_EQ(Navigation::FindPath(point.position, AllSpots().At(door).position).status, PathStatus::Complete);
    }
}

}  // namespace
}  // namespace kiramo
