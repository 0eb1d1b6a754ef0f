#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/kits/building/site.h"
#include "content/town/shops/shop_parts.h"

namespace kiramo {
class SceneObject;
}

/// What the open places share: paths, lamp posts, benches in a row, low woods, and the height of the beach's sand.
namespace kiramo::Leisure::Parts {

/// How high a path's top lies over the ground it is laid on: a little, so that the two never share a plane.
inline constexpr float kPathRise = 0.03f;
/// Trees and furniture out of doors are left out beyond this; the haze hides them there anyway.
inline constexpr float kOutdoorDrawDistance = 70;
/// Small things, seen only from near by.
inline constexpr float kSmallDrawDistance = 45;
inline constexpr float kLampDrawDistance = 75;
/// Woods are seen from further, to the end of the haze.
inline constexpr float kGroveDrawDistance = 125;

/// A paved or gravel path over `area`, its top kPathRise above `ground`.
void AddPath(Building::Site& site, const Rect& area, float ground, const Building::Surface& surface);
/// A park lamp under `parent`: a dark post with a glowing globe at its top that lights its foot after dark, and its
/// collider. Lamps are many and alike, so each is a small model of its own, drawn from near by and merged by cell.
void AddLampPost(SceneObject& parent, const Vec3& foot, float height = 3.6f);
/// A clump of low trees under `parent`: a few round crowns on short trunks, cheap in triangles, with a collider round
/// each trunk. It is a model of its own, so that it is culled by its cell and left out in the haze.
void AddGrove(SceneObject& parent, const Vec2& middle, float ground, float radius, std::uint64_t seed);
/// A clipped hedge along a straight line from `from` to `to` on the ground (x, z), as one leafy block: cheap
/// enough to run round a park.
void AddHedge(Building::Site& site, const Vec2& from, const Vec2& to, float ground, float height = 0.9f);
/// A pond raised in a kerb of stone `kerb` wide round `area`, its top at `kerbTop`, with a floor just over the path
/// and the water's face at `water`.
void AddRaisedPond(Building::Site& site, const Rect& area, float kerb, float kerbTop, float water,
                   const Building::Surface& stone, const Color& waterColor);
/// The beach's sand at `z`: it slopes from the grass down into the sea.
float SandHeight(float z);
/// Gives every model at or below `object` that draw distance.
void DrawWithin(SceneObject& object, float metres);

}  // namespace kiramo::Leisure::Parts
