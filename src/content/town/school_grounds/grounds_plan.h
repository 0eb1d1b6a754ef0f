#pragma once

#include "content/kits/building/site.h"
#include "content/kits/spots.h"
#include "content/town/town_plan.h"

namespace kiramo {
class SceneObject;
}

/// Where the school's grounds lie, in town metres, and the pieces that their builders share. The main building and
/// its car ramp belong to the school's own builder; these keep clear of them.
namespace kiramo::GroundsPlan {

/// The boundary runs just inside the lot.
inline constexpr Rect kFenceLine{{16.9f, 15.0f}, {230.9f, 332.6f}};
/// The main gate on the main road, opposite the warp point outside it.
inline constexpr float kGateX = 80, kGateWidth = 8;
/// The way in for the teachers' cars, east of the main gate.
inline constexpr float kCarGateX = 122, kCarGateWidth = 6.5f;
/// The gap in the east fence through which cars come off the avenue to the foot of the ramp up to the school's roof.
inline constexpr float kRampDriveSouth = 103.8f, kRampDriveNorth = 111.7f;
inline constexpr float kRampFootX = 229.5f;

/// The top of paving, paths and courts: a little above the grass, so that the two never share a plane.
inline constexpr float kPaving = 0.03f;
inline constexpr float kLines = 0.04f;       ///< Painted lines on paving and courts.
inline constexpr float kGrassLines = 0.02f;  ///< Painted lines on the grass of a pitch.

/// The building's south face and the paving of its porch, which the forecourt meets.
inline constexpr float kBuildingSouth = 85.6f;
inline constexpr float kBuildingNorth = 103.3f;

// The gym.
inline constexpr Rect kGymWalls{{30.0f, 142.0f}, {57.6f, 189.6f}};  ///< The middle lines of its walls.
inline constexpr float kGymFloor = 0.02f, kGymHeight = 8.0f;
inline constexpr float kGymDoorX = 43.8f, kGymDoorWidth = 3.2f;

// The pool: a basin in a raised deck, its water level with the deck.
inline constexpr Rect kPoolDeck{{62, 114}, {98, 150}};
inline constexpr Rect kPoolBasin{{67.5f, 122.5f}, {92.5f, 135.5f}};
inline constexpr float kPoolLevel = TownPlan::kPoolLevel;
inline constexpr float kPoolFloor = kPoolLevel - 1.2f;
inline constexpr int kLanes = 6;
inline constexpr float kPoolStairX = 80;

// The pitches.
inline constexpr Vec2 kHomePlate{152, 129};  ///< The field opens north-east from it.
inline constexpr Vec2 kTrackCentre{122.5f, 269};
inline constexpr float kTrackStraight = 84.39f, kTrackInner = 36.5f, kLaneWidth = 1.22f;
inline constexpr int kTrackLanes = 6;

// The rest.
inline constexpr Rect kTennis{{64, 176}, {134, 203}};
inline constexpr Rect kClubHouse{{107, 128}, {133, 140}};
inline constexpr Rect kPaddock{{160, 26}, {222, 92}};

Building::Surface Outdoor(const Color& color, Building::Pattern pattern = Building::Pattern::None, float tile = 0);
Building::Surface Indoor(const Color& color, Building::Pattern pattern = Building::Pattern::None, float tile = 0);

/// A flat strip of `width` from `a` to `b` ((x, z) pairs) at height `y`, facing up: a painted line, a path.
void Strip(Building::Site& site, const Vec2& a, const Vec2& b, float width, float y, const Building::Surface& surface);
/// The outline of a rectangle in lines of `width`, inside it.
void LineRect(Building::Site& site, const Rect& area, float width, float y, const Building::Surface& surface);
/// A flat ring from radius `inner` to `outer` round `centre`, from `from` to `to` degrees (0 along +x, 90 along +z).
void Arc(Building::Site& site, const Vec2& centre, float inner, float outer, float from, float to, float y,
         const Building::Surface& surface, int pieces);
/// Paving over `area`, its top at `top`, sinking into the ground, with a collider.
void Pave(Building::Site& site, const Rect& area, float top, const Building::Surface& surface);

/// A lamp on a post beside a path, its lantern lit after dark and lighting the ground round its foot: a model of its
/// own, merged by cell and drawn from near by.
void YardLamp(SceneObject& parent, const Vec3& foot, float height = 4.2f);

/// Gives every model at or below `object` a draw distance, so that small things cost nothing from afar.
void DrawNear(SceneObject& object, float metres);

/// Adds `spot` as "`name` 01", "`name` 02" and so on.
void AddNumbered(Spots& spots, const std::string& name, const Spot& spot);

}  // namespace kiramo::GroundsPlan

namespace kiramo::GroundsParts {
/// Each builds one part of the grounds into the town and hands back its spots, named within the grounds.
Spots BuildBoundary(SceneObject& scenery);
Spots BuildFrontYard(SceneObject& scenery);
Spots BuildGym(SceneObject& scenery, SceneObject& root);
Spots BuildPool(SceneObject& scenery, SceneObject& root);
Spots BuildBaseballField(SceneObject& scenery);
Spots BuildSportsGround(SceneObject& scenery);
Spots BuildClubsAndTennis(SceneObject& scenery);
Spots BuildPaddock(SceneObject& scenery);

/// The two leaves of the main gate, each an object of its own under `parent` that slides along its local x,
/// "GateLeafWest" and "GateLeafEast", standing across the way, closed. They have no collider, so that the
/// way through stays open whatever they do.
struct GateLeaves {
    SceneObject& west;
    SceneObject& east;
};
GateLeaves BuildGateLeaves(SceneObject& parent);
/// How far a leaf of the main gate slides from closed to open, behind the fence.
inline constexpr float kGateLeafTravel = GroundsPlan::kGateWidth / 2 + 0.05f;
}  // namespace kiramo::GroundsParts
