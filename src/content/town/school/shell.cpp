#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/render/lamp.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;
using Building::Opening;
using Building::Pattern;
using Building::Surface;

constexpr float kProud = 0.04f;  ///< Of the bands between floors, beyond the walls' faces.
constexpr float kGroundSlab = 0.33f;
constexpr float kWindowHeight = 1.6f, kSill = 0.85f;
constexpr float kWindowEvery = 3.6f;  ///< Metres of facade for each window.
/// Lamps shine through walls, so they reach little further than their own room.
constexpr float kRoomLightReach = 6, kCorridorLightReach = 5;
constexpr float kInsideReach = 40;    ///< How far off the insides of the rooms are drawn.
constexpr float kHallOpening = 2.6f;  ///< The height of the way from a hall into the corridor.
/// How far a wall between rooms reaches into the outer walls at its ends.
constexpr float kPartitionTuck = 0.05f;

const Surface kExterior{Palette::kSchoolWall};
/// The block over the main doors, with the middle stairs, stands out from the wings in a warmer colour.
const Surface kCentreBlock{Palette::kCream};
const Surface kBand{Color::Hex(0xD7E6EE)};
const Surface kPlinth{Palette::kConcrete};
const Surface kPlaster{Palette::kPlaster, Pattern::None, 0, true};
/// A little greyer than white, so that the lit panels stand out of it rather than blaze in a white field.
const Surface kCeiling{Color::Hex(0xE4E1D8), Pattern::None, 0, true};
const Surface kCorridorFloor{Palette::kLinoleum, Pattern::Lino, 0, true};
/// Each floor's corridor and stair halls in a lino of its own colour, as its signs are: green, blue, then peach.
Surface CorridorFloor(int floor) {
    static constexpr std::array<Color, 3> kColours{Palette::kLinoleum, Color::Hex(0xC3D3E6), Color::Hex(0xEBD3BE)};
    return {kColours[floor], Pattern::Lino, 0, true};
}
const Surface kRoofDeck{Color::Hex(0xB9C4B4), Pattern::Paving, 1.0f, false};

/// Only the staff room, the entrance hall, the stair halls and the ground floor's corridor keep their lights on in the
/// evening. The windows of the other rooms take the glass that a window has seen from within, which shows the night's
/// dark blue instead of a lit window: a material that every part of the building draws already, so it costs nothing.
bool LitAtNight(const RoomSpec& room) {
    return room.name == "Staff room" || room.use == Use::Entrance || room.use == Use::Stairs;
}

/// Turns the lamps that `object` holds down into wide cones: a lamp casts no shadow, and one that shone every way would
/// light a pool on the floor of the room above it, or on the roof's deck, and glare on the ceiling round its panel.
/// Given the height of their storey's floor, they light nothing in the storey below.
void AimLampsDown(SceneObject& object, std::optional<float> floor = {}) {
    for (const Ref<SceneObject>& child : object.Children())
        if (const Ref<Lamp> lamp = child->Get<Lamp>()) {
            child->transform.SetLocalEuler({90, 0, 0});
            lamp->coneAngle = 170;
            if (floor) lamp->floorBelow = child->transform.LocalPosition().y - *floor;
        }
}

/// Gives the windows of everything under `object` the glass of an empty room.
void LeaveUnlit(SceneObject& object) {
    const MaterialPtr lit = Building::OutsideGlass(), unlit = Building::InsideGlass();
    for (const Ref<Model>& model : object.GetAllInChildren<Model>(Search::IncludeInactive)) {
        const int sections = model->GetMesh() ? model->GetMesh()->SectionCount() : 1;
        for (int section = 0; section < sections; ++section)
            if (model->GetMaterial(section) == lit) model->SetMaterial(unlit, section);
    }
}

Surface WallsOf(Use use) {
    if (use == Use::Toilet) return {Palette::kTile, Pattern::Tiles, 0.3f, true};
    return kPlaster;
}

Surface FloorOf(Use use, int floor) {
    switch (use) {
        case Use::Classroom:
        case Use::Special:
        case Use::Office: return {Palette::kWoodFloor, Pattern::WoodFloor, 0, true};
        case Use::Toilet: return {Color::Hex(0xB8CBD6), Pattern::Tiles, 0.4f, true};
        case Use::Nurse: return {Color::Hex(0xD6E6E0), Pattern::Lino, 0, true};
        case Use::Entrance: return {Color::Hex(0xC9C3B8), Pattern::Tiles, 0.5f, true};
        case Use::Stairs: return CorridorFloor(floor);
        case Use::Store: return kCorridorFloor;
    }
    return kCorridorFloor;
}

/// Windows spread along a stretch of facade from x `a` to `b`, kept clear of the ways through at `doors` (x of
/// middle, width). Positions are in x.
std::vector<float> WindowsAlong(float a, float b, const std::vector<std::pair<float, float>>& doors, float width) {
    const float length = b - a;
    const int count = std::max(1, static_cast<int>(std::floor(length / kWindowEvery)));
    std::vector<float> windows;
    for (int i = 0; i < count; ++i) {
        const float x = a + length * (i + 0.5f) / count;
        bool clear = x - width / 2 > a + 0.3f && x + width / 2 < b - 0.3f;
        for (const auto& [middle, doorWidth] : doors)
            if (std::abs(x - middle) < (width + doorWidth) / 2 + 0.35f) clear = false;
        if (clear) windows.push_back(x);
    }
    return windows;
}

/// A wall along x at `z`, its openings given by their x; `inwardNorth` says which side is inside.
void WallAlongX(Building::Site& site, float west, float east, float z, float bottom, float top, float thickness,
                bool insideNorth, std::vector<Opening> openings, const Surface& inside, const Surface& outside) {
    // Walls run with their inside on the right: westward for one whose inside is north.
    const Vec2 from = insideNorth ? Vec2{east, z} : Vec2{west, z};
    const Vec2 to = insideNorth ? Vec2{west, z} : Vec2{east, z};
    for (Opening& opening : openings) opening.along = std::abs(opening.along - from.x);
    site.Wall(Local(from), Local(to), bottom, top - bottom, thickness, openings, inside, outside);
}

/// A wall along z at `x`, with its inside east or west.
void WallAlongZ(Building::Site& site, float south, float north, float x, float bottom, float top, float thickness,
                bool insideEast, std::vector<Opening> openings, const Surface& inside, const Surface& outside) {
    const Vec2 from = insideEast ? Vec2{x, south} : Vec2{x, north};
    const Vec2 to = insideEast ? Vec2{x, north} : Vec2{x, south};
    for (Opening& opening : openings) opening.along = std::abs(opening.along - from.y);
    site.Wall(Local(from), Local(to), bottom, top - bottom, thickness, openings, inside, outside);
}

/// Long bands of glass between the ways through on a stretch of facade from x `a` to `b`, as (middle, width): the
/// windows of a school run from one end of a room to the other, divided by mullions.
std::vector<std::pair<float, float>> RibbonsAlong(float a, float b, const std::vector<std::pair<float, float>>& ways) {
    constexpr float kPier = 0.6f, kBesideDoor = 0.5f;
    std::vector<std::pair<float, float>> ribbons;
    float from = a + kPier;
    const auto add = [&](float to) {
        if (to - from >= 1.2f) ribbons.emplace_back((from + to) / 2, to - from);
    };
    for (const auto& [middle, width] : ways) {
        add(middle - width / 2 - kBesideDoor);
        from = middle + width / 2 + kBesideDoor;
    }
    add(b - kPier);
    return ribbons;
}

/// The mullions that split a band of glass into panes about kPane wide, standing through the glass on the wall along x
/// at `z`, whose outer face is toward `outward` (+1 north, -1 south). The window's own mullion takes the middle.
void Mullions(Building::Site& site, float middle, float width, float z, float outward, float bottom) {
    constexpr float kPane = 1.8f, kHalf = 0.03f;
    int panes = std::max(2, static_cast<int>(std::round(width / kPane)));
    if (panes % 2 != 0) ++panes;
    const Surface frame{Palette::kWindowFrame};
    const std::array<Surface, 6> faces{frame, frame, frame, frame, frame, frame};
    const float z0 = z, z1 = z + outward * (kWall / 2 + 0.02f);
    for (int i = 1; i < panes; ++i) {
        if (2 * i == panes) continue;
        const float x = middle - width / 2 + width * static_cast<float>(i) / static_cast<float>(panes);
        site.Faces({Local(Vec3{x - kHalf, bottom + kSill, std::min(z0, z1)}),
                    Local(Vec3{x + kHalf, bottom + kSill + kWindowHeight + 0.12f, std::max(z0, z1)})},
                   faces);
    }
}

Opening WindowAt(float x, float width, float height = kWindowHeight, float sill = kSill) {
    return {.kind = Opening::Kind::Window, .along = x, .width = width, .height = height, .sill = sill};
}

const RoomSpec* RoomAt(int floor, float x) {
    for (const RoomSpec& room : kRooms)
        if (room.floor == floor && room.west <= x && x < room.east) return &room;
    return nullptr;
}

std::optional<Rect> StairsIn(const RoomSpec& room) {
    for (const StairSpec& stairs : kStairs)
        if (room.west < stairs.footX && stairs.footX < room.east) return StairFootprint(stairs);
    return std::nullopt;
}

const Surface& OutsideAt(float west) {
    return west == kSlices[3] ? kCentreBlock : kExterior;
}

/// What the plate over a room's door says.
std::string_view PlateText(const RoomSpec& room) {
    const std::string_view name = room.name;
    if (room.use == Use::Classroom) return name.substr(name.find(' ') + 1);
    if (const size_t slash = name.find('/'); slash != std::string_view::npos) return name.substr(slash + 1);
    if (room.use == Use::Store) return "Store room";
    if (room.use == Use::Toilet) return "Toilets";
    if (name == "Nurse") return "Nurse's room";
    if (name == "Computer") return "Computer room";
    return name;
}

/// A thin box of trim standing `kProud` out of the building's faces, between two heights, over x from `west` to
/// `east` along the south and north faces, and across the ends where the building ends.
void Bands(Building::Site& site, float west, float east, bool first, bool last, float bottom, float top,
           const Surface& surface) {
    const std::array<Surface, 6> faces{surface, surface, surface, surface, surface, surface};
    const float x0 = first ? kOuterWest - kProud : west, x1 = last ? kOuterEast + kProud : east;
    site.Faces({Local(Vec3{x0, bottom, kOuterSouth - kProud}), Local(Vec3{x1, top, kOuterSouth})}, faces);
    site.Faces({Local(Vec3{x0, bottom, kOuterNorth}), Local(Vec3{x1, top, kOuterNorth + kProud})}, faces);
    if (first)
        site.Faces({Local(Vec3{kOuterWest - kProud, bottom, kOuterSouth}), Local(Vec3{kOuterWest, top, kOuterNorth})},
                   faces);
    if (last)
        site.Faces({Local(Vec3{kOuterEast, bottom, kOuterSouth}), Local(Vec3{kOuterEast + kProud, top, kOuterNorth})},
                   faces);
}

class SliceBuilder {
public:
    SliceBuilder(int index) : west_(kSlices[index]), east_(kSlices[index + 1]) {
        first_ = index == 0;
        last_ = index + 2 == static_cast<int>(kSlices.size());
    }

    /// Each storey of the slice is a piece of its own, the roof with the top one, so that a room's lamps light
    /// only the storey that they hang in and the storeys out of sight are culled.
    Spots Build(SceneObject& school, int index) {
        for (int floor = 0; floor < 3; ++floor) {
            for (const RoomSpec& room : kRooms)
                if (room.floor == floor && room.west >= west_ && room.east <= east_) Room(room);
            Corridor(floor);
            Slabs(floor);
            if (floor == 2) Roof();
            FinishStorey(school, index, floor);
        }
        return std::move(spots_);
    }

private:
    void FinishStorey(SceneObject& school, int index, int floor) {
        site_.Finish(school, fmt::format("School slice {}", index + 1));
        LeaveUnlit(unlit_.Finish(school, fmt::format("School slice {} unlit", index + 1)));
        // Indoors is seen only from near by: the glass does not show it from afar.
        SceneObject& inside = inner_.Finish(school, fmt::format("School slice {} inside", index + 1));
        // The halls' lamps shine on down their stairwells; the rooms' and the corridor's stop at their floor.
        AimLampsDown(inside, kFloors[floor]);
        if (const Ref<Model> model = inside.Get<Model>()) {
            model->SetDrawDistance(kInsideReach);
            model->ShowOnlyFrom(InsideSeenFrom());
        }
        SceneObject& halls = halls_.Finish(school, fmt::format("School slice {} halls", index + 1));
        AimLampsDown(halls);
        if (const Ref<Model> model = halls.Get<Model>()) model->SetDrawDistance(kInsideReach);
    }

    /// The site for a room's floor, walls and lights: the halls' are seen through the main doors and down the
    /// stairs from the roof, the other rooms' and the corridor's only from within the building.
    Building::Site& InnerOf(const RoomSpec* room) {
        return room && (room->use == Use::Stairs || room->use == Use::Entrance) ? halls_ : inner_;
    }

    /// The site for a stretch of facade, by whether the rooms behind it are lit after dark.
    Building::Site& Facade(bool lit) { return lit ? site_ : unlit_; }
    float OuterWest() const { return first_ ? kOuterWest : west_; }
    float OuterEast() const { return last_ ? kOuterEast : east_; }

    void Room(const RoomSpec& room) {
        const float bottom = kFloors[room.floor], top = kCeilings[room.floor];
        const Surface inside = WallsOf(room.use);
        const float roomSouth = kSouth + kWall / 2, roomNorth = kRoomsNorth - kWall / 2;
        const float xw = room.west == kWest ? kOuterWest : room.west;
        const float xe = room.east == kEast ? kOuterEast : room.east;

        // The wall to the west: the building's end, or two leaves back to back so that both rooms keep skirting.
        if (room.west == kWest) {
            std::vector<Opening> windows;
            if (room.use != Use::Toilet)
                for (const float z : {90.8f, 94.9f}) windows.push_back(WindowAt(z, 1.4f));
            WallAlongZ(Facade(LitAtNight(room)), roomSouth, roomNorth, kWest, bottom, top, kWall, true, windows, inside,
                       kExterior);
        } else {
            const RoomSpec* neighbour = RoomAt(room.floor, room.west - 0.01f);
            const Surface theirs = neighbour ? WallsOf(neighbour->use) : kPlaster;
            // Both leaves reach a little into the walls at their ends, so that no seam shows in the corners.
            const float south = roomSouth - kPartitionTuck, north = roomNorth + kPartitionTuck;
            WallAlongZ(InnerOf(&room), south, north, room.west + kWall / 4, bottom, top, kWall / 2, true, {}, inside,
                       inside);
            WallAlongZ(InnerOf(neighbour), south, north, room.west - kWall / 4, bottom, top, kWall / 2, false, {},
                       theirs, theirs);
        }
        if (room.east == kEast)
            WallAlongZ(Facade(LitAtNight(room)), roomSouth, roomNorth, kEast, bottom, top, kWall, false,
                       {WindowAt(92.9f, 1.4f)}, inside, kExterior);

        // The facade, with the main doors in the entrance hall.
        std::vector<std::pair<float, float>> ways;
        if (room.use == Use::Entrance) ways.emplace_back(kMainDoorX, kMainDoorWidth);
        std::vector<Opening> facade;
        for (const auto& [x, width] : ways)
            facade.push_back({.kind = Opening::Kind::Doorway, .along = x, .width = width, .height = 2.4f});
        const bool small = room.use == Use::Toilet;
        if (small) {
            for (const float x : WindowsAlong(room.west, room.east, ways, 1.0f))
                facade.push_back(WindowAt(x, 1.0f, 0.7f, 1.6f));
        } else {
            for (const auto& [x, width] : RibbonsAlong(room.west, room.east, ways)) {
                facade.push_back(WindowAt(x, width));
                Mullions(site_, x, width, kSouth, -1, bottom);
            }
        }
        WallAlongX(Facade(LitAtNight(room)), xw, xe, kSouth, bottom, top, kWall, true, facade, inside,
                   OutsideAt(room.west));

        // Toward the corridor: doors, or a wide way through from a hall.
        std::vector<Opening> toCorridor;
        const std::vector<std::pair<float, float>> doors = DoorsOf(room);
        for (const auto& [x, width] : doors)
            toCorridor.push_back(
                {.kind = Opening::Kind::Doorway, .along = x, .width = width, .height = kRoomDoorHeight});
        if (room.use == Use::Entrance || room.use == Use::Stairs) {
            const float margin = room.use == Use::Entrance ? 0.8f : 0.5f;
            toCorridor.push_back({.kind = Opening::Kind::Gap,
                                  .along = (room.west + room.east) / 2,
                                  .width = room.east - room.west - 2 * margin,
                                  .height = kHallOpening});
        }
        WallAlongX(InnerOf(&room), xw, xe, kRoomsNorth, bottom, top, kWall, false, toCorridor, kPlaster, inside);

        // Lights along the room's middle, one for each 7 m or so.
        const int lights = std::max(1, static_cast<int>(std::round((room.east - room.west) / 7)));
        for (int i = 0; i < lights; ++i) {
            const float x = room.west + (room.east - room.west) * (i + 0.5f) / lights;
            InnerOf(&room).CeilingLight(Local(Vec3{x, top, (roomSouth + roomNorth) / 2}), kRoomLightReach);
        }

        if (room.use == Use::Stairs) return;
        // A plate over the first door, standing out from the wall so that it is read from along the corridor.
        if (!doors.empty()) {
            const Vec3 plate = Local(Vec3{doors[0].first, bottom + 2.45f, kRoomsNorth + kWall / 2 + 0.46f});
            for (const float yaw : {90.0f, -90.0f})
                InnerOf(&room).NameBoard(plate, yaw, {0.9f, 0.3f}, std::string(PlateText(room)),
                                         {.background = kWhite, .text = Palette::kNavy, .frame = Palette::kWoodDark});
        }
        Spots spots;
        spots.Add("Centre", {Local(Vec3{(room.west + room.east) / 2, bottom, (roomSouth + roomNorth) / 2}), 0});
        for (size_t i = 0; i < doors.size(); ++i) {
            const float x = doors[i].first;
            const Spot outside{Local(Vec3{x, bottom, kRoomsNorth + 0.7f}), 180};
            spots.Add(fmt::format("Door {}/Outside", i + 1), outside);
            spots.Add(fmt::format("Door {}/Inside", i + 1), {Local(Vec3{x, bottom, kRoomsNorth - 0.7f}), 180});
            if (i == 0) spots.Add("Door", outside);
        }
        if (room.use == Use::Entrance) {
            spots.Add("Main doors/Outside", {Local(Vec3{kMainDoorX, kFloors[0], kOuterSouth - 1.2f}), 0});
            spots.Add("Main doors/Inside", {Local(Vec3{kMainDoorX, kFloors[0], roomSouth + 0.8f}), 0});
        }
        spots_.Merge(spots, fmt::format("{}/", room.name));
    }

    void Corridor(int floor) {
        const float bottom = kFloors[floor], top = kCeilings[floor];
        const float south = kRoomsNorth + kWall / 2, north = kNorth - kWall / 2;
        std::vector<Opening> windows;
        // A back door from the middle of the ground floor's corridor, out toward the gym and the pool.
        std::vector<std::pair<float, float>> ways;
        if (floor == 0 && west_ < kBackDoorX && kBackDoorX < east_) {
            ways.emplace_back(kBackDoorX, kBackDoorWidth);
            windows.push_back(
                {.kind = Opening::Kind::Doorway, .along = kBackDoorX, .width = kBackDoorWidth, .height = 2.4f});
            spots_.Add("Back door/Outside", {Local(Vec3{kBackDoorX, bottom, kOuterNorth + 1.0f}), 180});
            spots_.Add("Back door/Inside", {Local(Vec3{kBackDoorX, bottom, north - 0.8f}), 180});
        }
        for (const auto& [x, width] : RibbonsAlong(west_, east_, ways)) {
            windows.push_back(WindowAt(x, width));
            Mullions(site_, x, width, kNorth, 1, bottom);
        }
        Building::Site& facade = Facade(floor == 0);
        WallAlongX(facade, OuterWest(), OuterEast(), kNorth, bottom, top, kWall, false, windows, kPlaster,
                   OutsideAt(west_));
        if (first_)
            WallAlongZ(facade, south, north, kWest, bottom, top, kWall, true, {WindowAt((south + north) / 2, 1.4f)},
                       kPlaster, kExterior);
        if (last_)
            WallAlongZ(facade, south, north, kEast, bottom, top, kWall, false, {WindowAt((south + north) / 2, 1.4f)},
                       kPlaster, kExterior);
        const int lights = std::max(1, static_cast<int>(std::round((east_ - west_) / 8)));
        for (int i = 0; i < lights; ++i) {
            const float x = west_ + (east_ - west_) * (i + 0.5f) / lights;
            inner_.CeilingLight(Local(Vec3{x, top, (south + north) / 2}), kCorridorLightReach);
        }
    }

    /// The floor of a storey, and under it the ceiling of the one below, one piece for each room and one for the
    /// corridor, open over a stairwell.
    void Slabs(int floor) {
        const float top = kFloors[floor];
        const float thickness = floor == 0 ? kGroundSlab : top - kCeilings[floor - 1];
        for (const RoomSpec& room : kRooms) {
            if (room.floor != floor || room.west < west_ || room.east > east_) continue;
            const Rect area{{room.west == kWest ? kOuterWest : room.west, kOuterSouth},
                            {room.east == kEast ? kOuterEast : room.east, kRoomsNorth}};
            std::vector<Rect> holes;
            if (floor > 0)
                if (const std::optional<Rect> stairs = StairsIn(room)) holes.push_back(Local(*stairs));
            InnerOf(&room).Slab(Local(area), top, thickness, FloorOf(room.use, floor), kCeiling, holes);
        }
        inner_.Slab(Local(Rect{{OuterWest(), kRoomsNorth}, {OuterEast(), kOuterNorth}}), top, thickness,
                    CorridorFloor(floor), kCeiling);
        if (floor == 0)
            Bands(site_, west_, east_, first_, last_, -0.05f, 0.4f, kPlinth);
        else
            Bands(site_, west_, east_, first_, last_, kCeilings[floor - 1], top, kBand);
    }

    /// The deck over the top floor, its parapet and railing; the parapet opens on the north toward the car deck.
    void Roof() {
        const float thickness = kRoof - kCeilings[2];
        for (const RoomSpec& room : kRooms) {
            if (room.floor != 2 || room.west < west_ || room.east > east_) continue;
            const Rect area{{room.west == kWest ? kOuterWest : room.west, kOuterSouth},
                            {room.east == kEast ? kOuterEast : room.east, kRoomsNorth}};
            std::vector<Rect> holes;
            if (const std::optional<Rect> stairs = StairsIn(room)) holes.push_back(Local(*stairs));
            site_.Slab(Local(area), kRoof, thickness, kRoofDeck, kCeiling, holes);
        }
        site_.Slab(Local(Rect{{OuterWest(), kRoomsNorth}, {OuterEast(), kOuterNorth}}), kRoof, thickness, kRoofDeck,
                   kCeiling);
        Bands(site_, west_, east_, first_, last_, kCeilings[2], kRoof, kBand);

        // The parapet stands on the deck's edge, inside the bands.
        constexpr float kParapet = 0.6f, kThick = 0.25f, kRailing = 0.55f;
        const Surface parapet{Palette::kSchoolWall};
        const std::array<Surface, 6> faces{parapet, parapet, parapet, parapet, parapet, parapet};
        const float ptop = kRoof + kParapet;
        const auto run = [&](const Box& box) {
            site_.Faces({Local(box.min), Local(box.max)}, faces);
            site_.Solid({Local(box.min), Local(box.max)});
        };
        const auto rail = [&](Vec3 from, Vec3 to) {
            site_.Fence({Local(from), Local(to)}, Building::FenceKind::Railing, kRailing, Palette::kMetal);
            // The fence's own collider reaches its height; keep bodies off the parapet's top as well.
        };
        const float x0 = OuterWest(), x1 = OuterEast();
        run({{x0, kRoof, kOuterSouth}, {x1, ptop, kOuterSouth + kThick}});
        rail({x0, ptop, kOuterSouth + kThick / 2}, {x1, ptop, kOuterSouth + kThick / 2});
        // North: broken where the car deck joins.
        std::vector<std::pair<float, float>> north{{x0, x1}};
        if (x0 < kRoofGapEast && x1 > kRoofGapWest) {
            north.clear();
            if (x0 < kRoofGapWest) north.emplace_back(x0, kRoofGapWest);
            if (x1 > kRoofGapEast) north.emplace_back(kRoofGapEast, x1);
        }
        for (const auto& [a, b] : north) {
            run({{a, kRoof, kOuterNorth - kThick}, {b, ptop, kOuterNorth}});
            rail({a, ptop, kOuterNorth - kThick / 2}, {b, ptop, kOuterNorth - kThick / 2});
        }
        const float inSouth = kOuterSouth + kThick, inNorth = kOuterNorth - kThick;
        if (first_) {
            run({{kOuterWest, kRoof, inSouth}, {kOuterWest + kThick, ptop, inNorth}});
            rail({kOuterWest + kThick / 2, ptop, inSouth}, {kOuterWest + kThick / 2, ptop, inNorth});
        }
        if (last_) {
            run({{kOuterEast - kThick, kRoof, inSouth}, {kOuterEast, ptop, inNorth}});
            rail({kOuterEast - kThick / 2, ptop, inSouth}, {kOuterEast - kThick / 2, ptop, inNorth});
        }
    }

    Building::Site site_;   ///< What is seen from outside: the facades, the bands and the roof.
    Building::Site unlit_;  ///< The facades of the rooms that are dark after dark.
    Building::Site inner_;  ///< The floors, the walls between rooms and the lights.
    Building::Site halls_;  ///< The same of the entrance hall and the stair halls.
    Spots spots_;
    float west_, east_;
    bool first_ = false, last_ = false;
};
}  // namespace

Spots BuildShell(SceneObject& school) {
    Spots spots;
    for (int slice = 0; slice + 1 < static_cast<int>(kSlices.size()); ++slice)
        spots.Merge(SliceBuilder(slice).Build(school, slice));
    return spots;
}

}  // namespace kiramo::SchoolParts

namespace kiramo::SchoolPlan {

std::vector<std::pair<float, float>> DoorsOf(const RoomSpec& room) {
    const float length = room.east - room.west;
    switch (room.use) {
        case Use::Entrance:
        case Use::Stairs: return {};
        case Use::Toilet: return {{(room.west + room.east) / 2, 0.9f}};
        default:
            if (length >= 12)
                return {{room.west + kRoomDoorFromEnd, kRoomDoorWidth}, {room.east - kRoomDoorFromEnd, kRoomDoorWidth}};
            return {{room.west + kRoomDoorFromEnd, kRoomDoorWidth}};
    }
}

Rect StairFootprint(const StairSpec& stairs) {
    // As the stairwell kit lays them out: two flights and the gap between them, and a landing as deep as a flight
    // is wide, beyond twelve treads of 0.28 m.
    constexpr float kGap = 0.2f, kRun = 12 * 0.28f;
    return {{stairs.footX - kFlightWidth * 1.5f - kGap, kStairFootZ - kRun - kFlightWidth},
            {stairs.footX + kFlightWidth / 2, kStairFootZ}};
}

}  // namespace kiramo::SchoolPlan
