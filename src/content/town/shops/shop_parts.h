#pragma once

#include <array>
#include <string>

#include "content/kits/building/room.h"

namespace kiramo {
class SceneObject;
}

/// Pieces that the shops and the civic buildings share: a storey under a flat roof, the paved ground before a door,
/// painted bays for cars, and the small solid things that furnish a room of one place only.
namespace kiramo::TownParts::ShopParts {

/// A surface under a roof, in the light, warm shade of rooms.
Building::Surface Indoor(const Color& color, Building::Pattern pattern = Building::Pattern::None, float tile = 0);
/// A surface out under the sky.
Building::Surface Outdoor(const Color& color, Building::Pattern pattern = Building::Pattern::None, float tile = 0);

/// What a one-storey shop is made of.
struct StoreyLook {
    Building::Surface floor{Palette::kTile, Building::Pattern::Tiles, 0.6f, true};
    Building::Surface inside{Palette::kPlaster, Building::Pattern::None, 0, true};
    Building::Surface outside{Palette::kPlaster};
    Building::Surface roof{Palette::kConcrete, Building::Pattern::Paving};
    Color trim = Palette::kTrim;
    Building::RoofKind roofKind = Building::RoofKind::Flat;
    float roofPitch = 22;
};

/// A room of one storey with its floor at `floor` and a roof over it, flat unless the look says otherwise. `walls` runs
/// along the middle of the walls; add its doors and windows before the site is finished.
Building::Room& AddStorey(Building::Site& site, const Rect& walls, float floor, float height, const StoreyLook& look);
/// The outer faces of the walls of a room whose walls' middle lines run round `walls`.
Rect OuterFaces(const Rect& walls, float thickness = 0.2f);

/// A tall block that no one enters, glazed in a ribbon of glass along every floor and ribbed with mullions that run
/// from the plinth to the roof: an office or a hospital seen from the street, for a few thousand triangles.
struct RibbonBlock {
    Rect area;  ///< Its outer faces.
    int floors = 6;
    float storey = 3.5f;
    float plinth = 0.3f;
    float sill = 0.9f;         ///< Of each ribbon above its floor.
    float glassHeight = 1.6f;  ///< Of each ribbon; the ground floor's runs from its floor up as far.
    float mullionSpacing = 1.8f;
    Building::Surface walls{Palette::kConcrete};
    Color mullions = Palette::kMetal;
    Color bands = Palette::kTrim;  ///< Along each floor and round the top.
};
/// Builds it with a flat roof. Returns its roof's height.
float AddRibbonBlock(Building::Site& site, const RibbonBlock& block);

/// One outer face of a block standing on `area`: where it starts at the ground, the way along it as one faces it
/// from outside, the way it faces, and its length.
struct BlockSide {
    Vec3 start, along, out;
    float length;
};
/// The four faces of a block on `area`: north, south, east and west.
std::array<BlockSide, 4> SidesOf(const Rect& area);

/// Paving or asphalt over `area`, its top `top` over the ground (which it sinks into).
void AddApron(Building::Site& site, const Rect& area, float top, const Building::Surface& surface);
/// White lines for `count` bays side by side along x from `from` (the corner of the first bay), each `width`
/// wide and `depth` deep toward +z (or -z when `depth` is negative), painted on ground at `top`.
void AddParkingBays(Building::Site& site, const Vec2& from, int count, float width, float depth, float top);

/// Furniture is seen only through doors and windows from close by: beyond this it is not drawn, so that a street of
/// shops costs no more than their walls.
inline constexpr float kFurnitureDrawDistance = 30;
/// Gives every model at or below `furniture` that draw distance.
void DrawNearOnly(SceneObject& furniture, float metres = kFurnitureDrawDistance);

/// Adds `spot` as "`name` 01", "`name` 02" and so on, the number one past the last of that name.
void AddNumbered(Spots& spots, const std::string& name, const Spot& spot);

/// A solid box with different faces for its top and its sides: a platform, a counter, a cushion.
void AddBox(Building::Site& site, const Box& box, const Building::Surface& top, const Building::Surface& sides);
/// A tall sign by the road: a post and a lit box at its top with the name on both faces. `yaw` is the way its
/// front faces.
void AddPoleSign(Building::Site& site, const Vec3& foot, float yaw, float height, const std::string& text,
                 const Building::BoardColors& colors);

}  // namespace kiramo::TownParts::ShopParts
