#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/town/town_checks.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/render/lamp.h"

namespace kiramo {
namespace {

class FairPlaces : public LoadedTown {
protected:
    Spot At(const std::string& name) const { return AllSpots().At(name); }
};

/// The bear show's house: every seat is inside the box where the game counts a seat as watching the show, faces
/// the stage, and sees over the rows before it and through the proscenium to the middle of the stage.
TEST_F(FairPlaces, EverySeatOfTheBearShowSeesTheStage) {
    const Rect kShowSeats{{-120, -88}, {-87, -46}};
    const std::vector<std::string> seats = AllSpots().Names("Fairground/Bear show/Seat ");
    ASSERT_GE(seats.size(), 60u);
    const Vec3 stage = At("Fairground/Bear show/Stage").position;
    constexpr float kEyes = 0.75f, kPerformer = 1.2f;  // Over a seat, over the stage.
    float nearest = 0, highest = 0;
    for (const std::string& name : seats) {
        SCOPED_TRACE(name);
        const Spot seat = At(name);
        EXPECT_GT(seat.position.x, kShowSeats.min.x);
        EXPECT_LT(seat.position.x, kShowSeats.max.x);
        EXPECT_GT(seat.position.z, kShowSeats.min.y);
        EXPECT_LT(seat.position.z, kShowSeats.max.y);
        EXPECT_GT(seat.Forward().x, 0.99f) << "faces away from the stage";
        EXPECT_LT(seat.position.x, stage.x);
        const std::optional<CastHit> blocked = Physics::CastLine(seat.position + kUp * kEyes, stage + kUp * kPerformer);
        EXPECT_FALSE(blocked) << "the view is blocked by " << blocked->collider->Object().name << " at "
                              << blocked->point.x << ", " << blocked->point.y << ", " << blocked->point.z;
        if (seat.position.x < nearest) {
            nearest = seat.position.x;
            highest = seat.position.y;
        }
    }
    // The back row sits well above the front one.
    EXPECT_GT(highest, At(seats.front()).position.y + 0.5f);
}

/// After dark no stretch of the fair's walks is left in the dark between its rides: along the middle of each, a lamp
/// that lights the ground stands within a few metres.
TEST_F(FairPlaces, EveryWalkOfTheFairHasALampNearAfterDark) {
    std::vector<Vec3> lamps;
    for (const Ref<Lamp>& lamp : FindAll<Lamp>(Search::IncludeInactive))
        if (lamp->afterDark && lamp->range > 3) lamps.push_back(lamp->GetTransform().Position());
    constexpr float kFarthest = 8;  // Metres, as seen from above.
    const struct {
        const char* name;
        Vec2 from, to;
    } kWalks[] = {
        {"the main walk", {-68, -30}, {-260, -30}},
        {"the spine", {-128, -36}, {-128, -164}},
        {"the cross walk", {-102, -170}, {-238, -170}},
        {"the path to the swans", {-202, -36}, {-202, -84}},
    };
    for (const auto& walk : kWalks) {
        const int steps = static_cast<int>(glm::distance(walk.from, walk.to) / 2);
        for (int i = 0; i <= steps; ++i) {
            const Vec2 at = glm::mix(walk.from, walk.to, static_cast<float>(i) / static_cast<float>(steps));
            float nearest = 1e9f;
            for (const Vec3& lamp : lamps) nearest = std::min(nearest, glm::distance(at, Vec2{lamp.x, lamp.z}));
            EXPECT_LE(nearest, kFarthest) << walk.name << " is dark at " << at.x << ", " << at.y;
        }
    }
}

/// The hideout's upstairs: no two pieces of furniture stand in one another (a chair tucked under its desk aside),
/// and each piece stands on the floor of the storey it is on.
TEST_F(FairPlaces, TheHideoutsFurnitureStandsApartOnItsFloors) {
    const Ref<SceneObject> furniture = FindByName("YakuzaBiruKagu", Search::IncludeInactive);
    ASSERT_TRUE(furniture);
    struct Piece {
        std::string name;
        Box box;
    };
    std::vector<Piece> pieces;
    for (const Ref<SceneObject>& piece : furniture->Children()) {
        Box box;
        for (const Ref<Collider>& collider : piece->GetAllInChildren<Collider>(Search::IncludeInactive))
            box.Add(collider->Bounds());
        if (!box.IsEmpty()) pieces.push_back({piece->name, box});
    }
    ASSERT_GE(pieces.size(), 15u);
    constexpr float kTouch = 0.05f;
    const auto tucked = [](const std::string& a, const std::string& b) {
        return a.find("chair") != std::string::npos && b.find("desk") != std::string::npos;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Box& a = pieces[i].box;
        const bool onAFloor = std::abs(a.min.y - 0.15f) < 0.1f || std::abs(a.min.y - 4.23f) < 0.1f;
        EXPECT_TRUE(onAFloor) << pieces[i].name << " stands at " << a.min.y;
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const Box& b = pieces[j].box;
            const Vec3 low = glm::max(a.min, b.min), high = glm::min(a.max, b.max);
            const bool overlap = high.x - low.x > kTouch && high.y - low.y > kTouch && high.z - low.z > kTouch;
            if (overlap && !tucked(pieces[i].name, pieces[j].name) && !tucked(pieces[j].name, pieces[i].name))
                ADD_FAILURE() << pieces[i].name << " stands in " << pieces[j].name << " near " << low.x << ", "
                              << low.z;
        }
    }
}

}  // namespace
}  // namespace kiramo
