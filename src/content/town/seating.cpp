#include "content/town/seating.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "characters/controller/seats.h"
#include "content/kits/spots.h"
#include "content/props/prop.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// What a seat's or bed's collider covers round its spot: a chair's seat, a mattress.
/// It reaches down to the floor, for the player's search for a seat runs just above the feet.
constexpr Vec3 kSeatBox{0.45f, Props::kSeatHeight, 0.45f};
/// Two seat spots nearer than this (squared metres) are one place.
constexpr float kSameSpot = 0.01f * 0.01f;
constexpr Vec3 kBedBox{0.9f, 0.2f, 1.9f};
constexpr float kHalfTurn = 180;

enum class Kind { None, Seat, Bed };

/// By the last part of a spot's name.
Kind KindOf(std::string_view name) {
    const std::string_view last = name.substr(name.rfind('/') + 1);
    if (last.starts_with("Bed")) return Kind::Bed;
    for (const std::string_view seat :
         {"Seat", "Chairperson", "Sofa", "Boss seat", "Officer seat", "Visitor seat", "Table seat", "Counter seat"})
        if (last.starts_with(seat)) return Kind::Seat;
    // The nurse's and the teachers' desks are chairs at a desk.
    if (last == "Desk" && name.starts_with("School/")) return Kind::Seat;
    return Kind::None;
}

void AddSeat(SceneObject& parent, const std::string& name, const Spot& spot) {
    SceneObject& seat = parent.AddChild(name, spot.position, FromEuler(0, spot.yaw, 0));
    seat.SetLayer(GameLayers::kSit);
    seat.Add<Collider>(BoxShape{kSeatBox}, Vec3{0, -kSeatBox.y / 2, 0});
    // The sitter's origin is on the floor under the seat.
    SceneObject& point = seat.AddChild("SitPosition", {0, -Props::kSeatHeight, 0});
    SitObject& sit = seat.Add<SitObject>();
    sit.SitPosition = point.transform;
    // A pupil's seat in the school: sitting in a lesson there may earn its trophy; so may a seat at the bear show.
    const std::string_view last = std::string_view(name).substr(name.rfind('/') + 1);
    sit.TrophySitCheck =
        (name.starts_with("School/") && last.starts_with("Seat")) || name.starts_with("Fairground/Bear show/Seat");
}

void AddBed(SceneObject& parent, const std::string& name, const Spot& spot) {
    SceneObject& bed = parent.AddChild(name, spot.position, FromEuler(0, spot.yaw, 0));
    bed.SetLayer(GameLayers::kSleep);
    bed.Add<Collider>(BoxShape{kBedBox}, Vec3{0, -kBedBox.y / 2, 0});
    // A bed's spot faces its headboard; a sleeper lies back from the way it faces, so it faces the foot of the bed.
    SceneObject& point = bed.AddChild("SleepPosition", {}, FromEuler(0, kHalfTurn, 0));
    bed.Add<SleepObject>().SleepPosition = point.transform;
}
}  // namespace

void BuildSeats(SceneObject& parent, const Spots& spots) {
    // Seats and beds are found by casts, and meet nothing.
    for (int layer = 0; layer < 32; ++layer) {
        Physics::IgnoreLayers(GameLayers::kSit, layer);
        Physics::IgnoreLayers(GameLayers::kSleep, layer);
    }
    SceneObject& seats = parent.AddChild("Seats");
    // A spot that a place also knows by a short name ("Sofa" for the living room's first seat) is one seat: two
    // would take two sitters into the one place.
    std::vector<Vec3> seated;
    const auto taken = [&](const Vec3& at) {
        return std::ranges::any_of(seated, [&](const Vec3& other) { return LengthSquared(other - at) < kSameSpot; });
    };
    for (const std::string& name : spots.Names()) {
        switch (KindOf(name)) {
            case Kind::Seat:
                if (taken(spots.At(name).position)) break;
                seated.push_back(spots.At(name).position);
                AddSeat(seats, name, spots.At(name));
                break;
            case Kind::Bed: AddBed(seats, name, spots.At(name)); break;
            case Kind::None: break;
        }
    }
}

std::map<std::string, Ref<SceneObject>, std::less<>> SeatsByName(const SceneObject& town) {
    std::map<std::string, Ref<SceneObject>, std::less<>> seats;
    if (const Ref<SceneObject> holder = town.FindChild("Seats"))
        for (const Ref<SceneObject>& seat : holder->Children()) seats.emplace(seat->name, seat);
    return seats;
}

}  // namespace kiramo::TownParts
