#include "content/town/homes/furnishing.h"

#include <algorithm>

#include "content/props/home.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Homes {

namespace {
using namespace Building;

constexpr float kBoundaryHeight = 1.0f, kBoundaryWidth = 0.25f, kHedgeWidth = 0.6f;
constexpr float kPavingTop = 0.05f, kPavingThickness = 0.1f;

void Keep(Spots& spots, const std::string& prefix, const Props::Prop& prop) {
    spots.Merge(prop.spots, prefix + "/");
}

}  // namespace

Spot Moved(Spot spot, float forward, float right) {
    const Vec3 ahead = spot.Forward();
    spot.position += ahead * forward + Vec3{ahead.z, 0, -ahead.x} * right;
    return spot;
}

void FurnishLivingRoom(SceneObject& furniture, Spots& spots, const LivingRoom& room) {
    const Props::Prop sofa = Props::AddSofa(furniture, room.sofa, room.sofaSeats, room.sofaColour);
    Keep(spots, "Living room/Sofa", sofa);
    const Props::Prop television = Props::AddTelevision(furniture, room.television);
    Keep(spots, "Living room/Television", television);
    Keep(spots, "Living room/Shelf", Props::AddShelf(furniture, room.shelf));
    spots.Add("Sofa", sofa.spots.At("Seat 1"));
    spots.Add("Television", television.spots.At("Use"));
}

Spot FacingWall(const HomeShell& home, const std::string& room, float across, float in, const std::string& wall) {
    return {home.InRoom(room, across, in).position, home.Facing(wall)};
}

void FurnishDownstairs(const HomeShell& home, SceneObject& furniture, Spots& spots, int diningChairs) {
    // The kitchen along the wall it shares with the bathroom, the fridge beside it, and the table in the middle.
    const HomeShell::Space& kitchen = home.Room("Kitchen");
    const Props::Prop units = Props::AddKitchen(furniture, home.AgainstWall("Kitchen", "right", 1.6f));
    Keep(spots, "Kitchen/Kitchen", units);
    Keep(spots, "Kitchen/Fridge", Props::AddFridge(furniture, home.AgainstWall("Kitchen", "right", 3.4f)));
    const Props::Prop table = Props::AddDiningTable(
        furniture, home.InRoom("Kitchen", kitchen.local.Size().x * 0.42f, kitchen.local.Size().y * 0.55f, 90),
        diningChairs);
    Keep(spots, "Kitchen/Table", table);
    spots.Add("Kitchen", units.spots.At("Use 1"));
    spots.Add("Table", table.spots.At("Seat 1"));

    const HomeShell::Space& bathroom = home.Room("Bathroom");
    const Props::Prop bath =
        Props::AddBath(furniture, home.AgainstWall("Bathroom", "back", bathroom.local.Size().x - 0.75f));
    Keep(spots, "Bathroom/Bath", bath);
}

std::vector<Spot> FurnishBedroom(const HomeShell& home, const std::string& room, SceneObject& furniture, Spots& spots,
                                 int beds, const Color& quilt, std::uint64_t seed, bool child) {
    const HomeShell::Space& space = home.Room(room);
    const float width = space.local.Size().x, depth = space.local.Size().y;
    // Beds with their heads to the back wall, one at each end of it when there are two, clear of its window.
    std::vector<Spot> sleepers;
    for (int bed = 0; bed < beds; ++bed) {
        const float along = bed == 0 ? 0.75f : width - 0.75f;
        const Props::Prop made = Props::AddBed(furniture, home.AgainstWall(room, "back", along), quilt);
        Props::AddWallPicture(furniture, home.AgainstWall(room, "back", along), seed + static_cast<std::uint64_t>(bed));
        Keep(spots, room + "/Bed " + std::to_string(bed + 1), made);
        sleepers.push_back(made.spots.At("Bed"));
    }
    // The desk by the front wall's left end, the wardrobe where the beds leave room, both clear of doors and windows.
    const std::string other = "front";
    Keep(spots, room + "/Desk", Props::AddStudyDesk(furniture, home.AgainstWall(room, other, 1.0f)));
    const Props::Prop wardrobe = beds == 1 ? Props::AddWardrobe(furniture, home.AgainstWall(room, "back", width - 0.8f))
                                           : Props::AddWardrobe(furniture, home.AgainstWall(room, other, width - 1.0f));
    Keep(spots, room + "/Wardrobe", wardrobe);
    // The plant stands off to one side of the window, between the first bed and the middle, where one coming in sees
    // it.
    Props::AddHousePlant(furniture, Moved(home.AgainstWall(room, "back", width / 2 - 1.15f), 0.3f), seed + 7);
    if (!child) return sleepers;
    // Out in the room, ahead and to the right of where one stands on coming in: a rug with a low table and its
    // cushions, clear of the beds' sides; a school bag dropped on the other side, and where children share, a toy box
    // against the back wall beyond the window.
    const Spot middle = home.InRoom(room, width / 2 + 1.0f, std::min(depth / 2 + 2.2f, depth - 2.4f), 90);
    Props::AddRug(furniture, middle, {2.3f, 2.0f}, seed + 2);
    Keep(spots, room + "/Low table", Props::AddLowTable(furniture, middle));
    Props::AddSchoolBag(furniture, home.InRoom(room, width / 2 - 0.9f, depth / 2 + 1.3f, 30), seed);
    if (beds > 1) {
        Props::AddToyBox(furniture, home.AgainstWall(room, "back", width / 2 + 1.2f), seed);
        Props::AddBuildingBlocks(furniture, home.InRoom(room, width / 2 - 1.3f, depth - 3.4f, 20), seed);
    }
    return sleepers;
}

void KeepFurnitureNear(SceneObject& furniture, const Rect& lot) {
    constexpr float kFurnitureDrawDistance = 25, kBeforeTheLot = 5;
    const Box seenFrom{{lot.min.x - kBeforeTheLot, -1, lot.min.y - kBeforeTheLot},
                       {lot.max.x + kBeforeTheLot, 12, lot.max.y + kBeforeTheLot}};
    for (const Ref<SceneObject>& child : furniture.Children())
        if (const Ref<Model> model = child->Get<Model>()) {
            model->SetDrawDistance(kFurnitureDrawDistance);
            model->ShowOnlyFrom(seenFrom);
        }
}

void AddLotBoundary(Site& site, const Rect& lot, bool frontNorth, const std::vector<Vec2>& gaps, bool hedge) {
    const float half = (hedge ? kHedgeWidth : kBoundaryWidth) / 2;
    const Rect inner{lot.min + Vec2{half + 0.05f}, lot.max - Vec2{half + 0.05f}};
    const Surface surface =
        hedge ? Surface{Palette::kHedge, Pattern::Leaves} : Surface{Palette::kCream, Pattern::Brick, 0.8f};
    const auto run = [&](Vec2 a, Vec2 b) {
        const Vec2 low = glm::min(a, b) - Vec2{half}, high = glm::max(a, b) + Vec2{half};
        if (glm::length(high - low) < 2 * half + 0.2f) return;
        site.Block({{low.x, 0, low.y}, {high.x, kBoundaryHeight, high.y}}, surface);
    };
    const float front = frontNorth ? inner.max.y : inner.min.y, back = frontNorth ? inner.min.y : inner.max.y;
    // The sides and the back, their corners taken by the sides.
    run({inner.min.x, inner.min.y}, {inner.min.x, inner.max.y});
    run({inner.max.x, inner.min.y}, {inner.max.x, inner.max.y});
    run({inner.min.x + 2 * half, back}, {inner.max.x - 2 * half, back});
    // The front, broken at each gap.
    std::vector<Vec2> sorted = gaps;
    std::sort(sorted.begin(), sorted.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
    float from = inner.min.x + 2 * half;
    for (const Vec2& gap : sorted) {
        run({from, front}, {gap.x - half, front});
        from = gap.y + half;
    }
    run({from, front}, {inner.max.x - 2 * half, front});
}

void AddPaving(Site& site, const Vec2& from, const Vec2& to, float width, const Color& color) {
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    const bool alongX = high.x - low.x > high.y - low.y;
    const Vec2 grow = alongX ? Vec2{0, width / 2} : Vec2{width / 2, 0};
    site.Slab({low - grow, high + grow}, kPavingTop, kPavingThickness, {color, Pattern::Paving, 0.5f},
              {Palette::kConcrete});
}

}  // namespace kiramo::Homes
