#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/kits/roads/street_furniture.h"
#include "content/kits/spots.h"

namespace kiramo {
class SceneObject;
}

/// The town's streets: roads laid as centre lines, the junctions where they meet, and what stands along them.
///
///     Roads::RoadMap map;
///     map.AddJunction("Station Cross", {{0, 0, 0}}, Roads::kCrossroads, Roads::Profile::Street(), {.lights = true});
///     map.AddRoad("Station Street", map.Mouth("Station Cross", Roads::Arm::North), Roads::Profile::Street())
///         .Straight(120).Bend(20, 90).Straight(300).Lamps(30);
///     map.AddCrossing("School crossing", "Station Street", 60);
///     SceneObject& streets = map.Build(town);
///     places.Merge(map.GetSpots(), "Roads/");
///
/// Everything stands on the level of its road: the asphalt's top is at the height of the spot that a road starts
/// from, a pavement's top `kKerbHeight` above it, and each is a slab `kSlabDepth` deep. Lay the ground beside a road
/// lower than its pavements and never in the asphalt's plane where the road runs, or the two flicker. Roads and
/// junctions lie flat: a town on hills puts each level's streets at their own height and joins them with slopes of
/// its own.
///
/// Traffic keeps to the left, as in the country the town stands in: a road's lanes toward its end ("Forward") run
/// on the left of its centre line, seen the way it was laid, and those back to its start ("Back") on the right.
namespace kiramo::Roads {

inline constexpr float kKerbHeight = 0.15f;  ///< A step that a student takes in stride and a car bumps over.
inline constexpr float kSlabDepth = 0.3f;
inline constexpr float kRouteSpacing = 10;  ///< Metres between the spots of a lane, about.
/// The inner kerb of a bend must keep at least this radius: tighter, and no car could follow its lane.
inline constexpr float kLeastKerbRadius = 1.5f;
/// The stretch of each arm that carries its zebra and stop line.
inline constexpr float kFullApron = 6;

enum class Side { Left, Right };  ///< Seen facing the way the road was laid.

/// The cross-section of a road.
struct Profile {
    float laneWidth = 3.25f;
    int lanesEachWay = 1;
    float leftPavement = 2.75f;  ///< Metres; 0 for none, where the asphalt ends at its slab's edge.
    float rightPavement = 2.75f;
    /// Of the centre line. A bend tighter than this is refused: a main road is taken at town speed.
    float leastRadius = 0;

    /// Two lanes and a pavement on each side.
    static Profile Street() { return {}; }
    /// Four lanes, wide pavements, and bends of 12 m or more.
    static Profile Main() { return {.lanesEachWay = 2, .leftPavement = 3, .rightPavement = 3, .leastRadius = 12}; }

    float CarriageWidth() const { return 2 * static_cast<float>(lanesEachWay) * laneWidth; }
    float Pavement(Side side) const { return side == Side::Left ? leftPavement : rightPavement; }
};

/// The arms of a junction, round from its own north. A road that meets an arm starts or ends at its mouth.
enum class Arm { North, East, South, West };
struct Arms {
    bool north = true, east = true, south = true, west = true;

    bool Has(Arm arm) const;
    int Count() const;
};
inline constexpr Arms kCrossroads{};
inline constexpr Arms kTeeNorth{.north = true, .east = true, .south = false, .west = true};  ///< South closed.

struct JunctionOptions {
    /// Of the east and west arms, where the road across is not the one running north and south: a street meeting a
    /// main road. The north and south arms take the junction's own profile.
    std::optional<Profile> eastWest;
    bool crossings = true;  ///< A zebra across each arm, just outside the stop line.
    bool lights = false;    ///< A traffic-light post at each arm, its head over the lanes coming in.
    /// Metres of each arm that belong to the junction, from the square to the mouth. Shorter than kFullApron, for
    /// junctions close together, the arms have no stop line and no zebra (the roads beyond may carry their own).
    float apron = kFullApron;
    float cornerRadius = 2.5f;  ///< Of the rounded kerb at each corner; at most the narrower pavement's width.
};

/// One way along a road, kerb-side lane first, as numbered spots a car drives through.
struct Lane {
    std::string name;  ///< "Station Street/Forward 1": the spots are this and "/000", "/001", ...
    int spotCount = 0;
    std::string fromJunction;  ///< Empty where the lane comes from an open end.
    std::string intoJunction;  ///< Empty where the lane runs out at an open end.
};

/// A traffic light's head and the line that it holds traffic behind.
struct SignalHead {
    std::string name;  ///< "Station Cross/Light North"; its stop line is the spot "Station Cross/Stop North".
    Spot head;         ///< Facing the traffic that it stops.
    Spot stopLine;     ///< On the middle of the lanes that come in, facing the way they run.
    std::string junction;
    Arm arm = Arm::North;
    float incomingWidth = 0;  ///< Metres across the lanes that come in.
};

/// The object name of the light post at a junction's arm. Its lamps are children, off at first: "Lamp green",
/// "Lamp orange", "Lamp red" for the traffic, "Walk red" and "Walk green" for the people crossing.
std::string TrafficLightName(std::string_view junction, Arm arm);

class RoadMap;

/// A road as it is laid, piece by piece from its start, like a pen: straights and bends, each carrying on from
/// where and in which direction the last one left off.
class Road {
public:
    /// Throws std::invalid_argument unless `metres` is more than 0.
    Road& Straight(float metres);
    /// Turns by `degrees` (to the right when positive) round a centre line of this radius. Throws
    /// std::invalid_argument if the radius is under the profile's least, or so tight that the inner kerb's radius would
    /// fall under kLeastKerbRadius, or if the turn is 0 or more than 180 degrees.
    Road& Bend(float radius, float degrees);
    /// Ends the road at a junction's arm. Throws std::invalid_argument unless it arrives at the mouth (to within 5 cm)
    /// heading into it, with the junction's width of carriageway, or if that arm already has a road at that end.
    Road& EndAt(std::string_view junction, Arm arm);
    /// Street lamps on one side, at about this spacing, beginning half a spacing in.
    Road& Lamps(float spacing, Side side = Side::Left);
    /// A rail along the outer edge of one side, for a road by the water. Throws std::invalid_argument if that side
    /// has a pavement narrower than a metre and a rail would leave no room to walk.
    Road& GuardRail(Side side);
    /// A manhole in the middle of a lane every so often, and a drain at the kerb.
    Road& Drains(float spacing = 25);

    const std::string& Name() const { return name_; }
    const Profile& GetProfile() const { return profile_; }
    float Length() const;
    /// A point `metresAlong` the centre line and `metresRight` of it, facing the way the road was laid.
    Spot At(float metresAlong, float metresRight = 0) const;
    /// Where the road has got to: its end, facing on.
    Spot End() const { return At(Length()); }
    /// On a side's pavement half a metre in from the kerb, facing the road: for signs and poles.
    Spot Roadside(float metresAlong, Side side) const;

private:
    friend class RoadMap;
    struct Piece {
        Spot start;
        float length = 0;
        float radius = 0;   ///< 0 for a straight.
        float degrees = 0;  ///< Positive to the right.
        float from = 0;     ///< Metres along the road at which it begins.
    };

    Road(RoadMap& map, std::string name, const Spot& start, const Profile& profile)
        : map_(&map), name_(std::move(name)), start_(start), profile_(profile) {}
    const Piece& PieceAt(float metresAlong) const;

    RoadMap* map_;
    std::string name_;
    Spot start_;
    Profile profile_;
    std::vector<Piece> pieces_;
    std::string fromJunction_, intoJunction_;
    float lampSpacing_ = 0;
    Side lampSide_ = Side::Left;
    std::vector<Side> rails_;
    float drainSpacing_ = 0;
};

/// A town's roads and junctions, added in any order and then built at once. Its roads know their map, so it stays
/// where it was made.
class RoadMap {
public:
    RoadMap() = default;
    RoadMap(const RoadMap&) = delete;
    RoadMap& operator=(const RoadMap&) = delete;

    /// A junction of three or four arms, square to `centre`'s yaw, with `profile`'s carriageway and pavements on
    /// its north and south arms, and on the east and west ones unless the options give those their own. Throws
    /// std::invalid_argument for a taken name, fewer than three arms, a corner wider than a pavement, or lights on
    /// arms too short for a stop line.
    void AddJunction(std::string name, const Spot& centre, const Arms& arms, const Profile& profile,
                     const JunctionOptions& options = {});
    /// The end of a junction's arm, facing out of it: where a road that leaves by that arm starts. Throws
    /// std::out_of_range for a junction or arm that is not there.
    Spot Mouth(std::string_view junction, Arm arm) const;
    /// On the pavement by the kerb of an arm's lanes coming in, just out from its stop line, facing that traffic:
    /// where a stop sign stands at a junction without lights.
    Spot ArmSide(std::string_view junction, Arm arm) const;

    /// Throws std::invalid_argument for a taken name. The reference lasts as long as the map.
    Road& AddRoad(std::string name, const Spot& start, const Profile& profile);
    /// The same, leaving a junction by one of its arms with the junction's profile.
    Road& AddRoad(std::string name, std::string_view junction, Arm arm);
    /// Throws std::out_of_range naming the road.
    const Road& RoadNamed(std::string_view name) const;

    /// A zebra across a road, away from its junctions. Throws std::invalid_argument if it does not lie wholly on a
    /// straight of the road.
    void AddCrossing(std::string name, std::string_view road, float metresAlong);
    /// Painted bays along the kerb of one side, each 6 m long, from `metresAlong` on. Throws std::invalid_argument
    /// if they would run off the road's straights.
    void AddParkingBays(std::string name, std::string_view road, float metresAlong, Side side, int count);
    void AddSign(std::string name, Sign sign, const Spot& spot);
    void AddBusStop(std::string name, std::string_view road, float metresAlong, Side side);

    /// Builds everything under one object below `parent`, which carries a StaticGroup. Colliders match what is drawn:
    /// boxes for straights and junctions, meshes for bends and rounded corners; poles and posts are thin boxes.
    SceneObject& Build(SceneObject& parent) const;

    /// Named as "<road>/Forward 1/000" (lanes), "<crossing>/A" and "/B" (the kerbs at its ends, facing across),
    /// "<junction>/Crossing <arm>/A", "<junction>/Light <arm>", "<junction>/Stop <arm>", "<road>/Lamp 01",
    /// "<bays>/01" (in the middle of each bay, facing along the kerb), "<bus stop>/Wait" and "<bus stop>/Bus".
    Spots GetSpots() const;
    std::vector<Lane> Lanes() const;
    /// Metres of each arm of the junction that belong to it, from the square to the mouth.
    float Apron(std::string_view junction) const;
    bool HasLights(std::string_view junction) const;
    std::vector<SignalHead> SignalHeads() const;

private:
    friend class Road;
    struct Junction {
        std::string name;
        Spot centre;
        Arms arms;
        Profile profile;
        JunctionOptions options;
        std::array<bool, 4> taken{};               ///< Whether a road meets each arm.
        const Profile& ArmProfile(Arm arm) const;  ///< Of the road that leaves by that arm.
        /// From the centre to where the arm leaves the square in its middle: half the road across, and its pavement.
        float Core(Arm arm) const;
        Spot ArmStart(Arm arm) const;  ///< Where the arm leaves the square, facing out.
    };
    struct Marked {
        std::string name;
        std::string road;
        float along = 0;
        Side side = Side::Left;
        int count = 0;
    };
    struct Placed {
        std::string name;
        Sign sign;
        Spot spot;
    };

    const Junction& JunctionNamed(std::string_view name) const;
    Junction& JunctionNamed(std::string_view name);
    void BuildRoad(const Road& road, SceneObject& root) const;
    void BuildJunction(const Junction& junction, SceneObject& root) const;

    std::deque<Road> roads_;
    std::vector<Junction> junctions_;
    std::vector<Marked> crossings_, bays_, busStops_;
    std::vector<Placed> signs_;
};

}  // namespace kiramo::Roads
