#pragma once

#include <string>
#include <vector>

#include "content/kits/building/house.h"
#include "content/kits/spots.h"
#include "platform/math/shapes.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::Homes {

/// A home that one goes into: two storeys of rooms inside a house's walls, built on a site. Seen from its front
/// door, the hall with the stairs lies on the right of the front, the living room on the left, the kitchen behind the
/// living room and the bathroom behind the hall; upstairs a landing runs from front to back over the hall, and the
/// bedrooms lie beside it, off a corridor along the front when there are more than two.
///
/// Its rooms are worked out in the home's own terms, `across` from the left inner face of the front wall and `in`
/// from that face toward the back, and set down in the world by the side that the front faces.
struct HomePlan {
    /// What shelters the front door.
    enum class Porch {
        Gabled,  ///< A little pitched roof on two posts, over the steps.
        Flat,    ///< A slab out from the wall over the door.
    };

    Rect area;               ///< (x, z) of the outer walls.
    bool frontNorth = true;  ///< Else the front looks south.
    int bedrooms = 2;
    std::vector<std::string> bedroomNames;  ///< One for each bedroom, left to right.
    Building::HouseStyle style;
    Porch porch = Porch::Flat;
    /// The rooms' ceilings: a warm off-white unless the household has boards of wood.
    Building::Surface ceiling{Color::Hex(0xDCD1BE), Building::Pattern::None, 0, true};
};

/// What a home's builder needs to furnish it: where each room is, in the world.
class HomeShell {
public:
    static constexpr float kWall = 0.3f, kPartition = 0.12f;
    static constexpr float kGroundFloor = 0.35f;  ///< The top of the ground floor; two steps up from the garden.
    static constexpr float kStorey = 2.8f;        ///< From floor to floor.
    static constexpr float kSlab = 0.2f;
    static constexpr float kUpperFloor = kGroundFloor + kStorey;
    static constexpr float kCeiling = kStorey - kSlab;  ///< Of a room, above its floor.

    /// A room's floor in the world, its wall sides named as one faces the front door from the street.
    struct Space {
        std::string name;
        Rect area;   ///< (x, z) between its walls' faces.
        Rect local;  ///< The same in the home's terms: across and in.
        float floor = 0;
        Vec3 Centre() const { return {area.Center().x, floor, area.Center().y}; }
    };

    /// Builds the walls, floors, stairs, lights and roof on `site`. Spots: "Door" outside at the foot of the front
    /// steps facing the door, "Hall", "Stairs/Foot", "Stairs/Top", "Bathroom door", and "<room>/Centre".
    HomeShell(Building::Site& site, const HomePlan& plan);

    const Space& Room(const std::string& name) const;
    const std::vector<Space>& Rooms() const { return rooms_; }
    /// Hangs the warm lamps of the rooms' lights under the home's finished scenery, so that they light it by night
    /// and fill its shade by day.
    void AddLamps(SceneObject& scenery) const;
    /// The yaw of one who faces a room's wall: "back" is the wall toward the home's back, "front" toward the street,
    /// "left" and "right" as one faces the front door from the street.
    float Facing(const std::string& wall) const;
    /// A spot on a room's floor at the foot of one of its walls, `along` metres from the wall's left end as one faces
    /// it, and facing into the room: where a prop with its back to that wall stands.
    Spot AgainstWall(const std::string& room, const std::string& wall, float along) const;
    /// A spot in a room, `across` and `in` metres from its left front corner as the home's terms run, facing
    /// `yaw` more than the way into the home.
    Spot InRoom(const std::string& room, float across, float in, float yaw = 0) const;

    Spots spots;

private:
    Vec2 World(float across, float in) const;
    Vec3 World(float across, float in, float height) const;
    /// The yaw of a way given in the home's terms.
    float Yaw(float across, float in) const;
    Rect WorldRect(float across0, float in0, float across1, float in1) const;
    void AddSpace(const std::string& name, float across0, float in0, float across1, float in1, float floor);
    void BuildOuterWalls(Building::Site& site, float bottom, bool ground);
    void BuildGroundFloor(Building::Site& site);
    void BuildUpperFloor(Building::Site& site);
    void Partition(Building::Site& site, Vec2 from, Vec2 to, float floor, const std::vector<float>& doors);
    /// The porch over the front door, with a light in it, and the door's leaf standing open into the hall.
    void BuildFrontDoor(Building::Site& site);
    /// A round light on the ceiling at `position`: a milky shade in a wooden ring, and a lamp below it.
    void CeilingLamp(Building::Site& site, const Vec3& position, float range);

    HomePlan plan_;
    float width_ = 0, depth_ = 0;  ///< Inside the outer walls.
    float hallLine_ = 0;           ///< Across, the middle of the partition between the rooms on the left and the hall.
    float backLine_ = 0;           ///< In, the middle of the partition between the front rooms and the back ones.
    std::vector<Space> rooms_;
    std::vector<std::pair<Vec3, float>> lamps_;  ///< Where each room's lamp hangs, and how far it reaches.
};

}  // namespace kiramo::Homes
