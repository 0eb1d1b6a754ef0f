#include <string>

#include <fmt/format.h>

#include "content/town/school/school_plan.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "world/areas/enter_area.h"

namespace kiramo::TownParts {

namespace {
using SchoolPlan::Use;

/// The school rooms whose way in the player's body brings into view, by the names the game knows them by.
struct RoomArea {
    std::string_view room;  ///< As the school's plan names it.
    const char* key;
};
constexpr RoomArea kRoomAreas[] = {
    {"Staff room", "Syokuin1F"},
    {"Head's room", "Koutyou1F"},
    {"Broadcast room", "Housou1F"},
    {"Nurse", "Hoken1F"},
    {"Home economics", "Kateika2F"},
    {"Science", "Rika2F"},
    {"Computer", "PC2F"},
    {"Library", "Tosyo2F"},
    {"Student council", "Seitokai3F"},
    {"Art", "Bijutu3F"},
    {"Music", "Ongaku3F"},
    {"Toilets 1F/Boys", "SchlToire1F"},
    {"Toilets 1F/Girls", "SchlToire1F"},
    {"Toilets 2F", "SchlToire2F"},
    {"Toilets 3F/Boys", "SchlToire3F"},
    {"Toilets 3F/Girls", "SchlToire3F"},
};

/// How far round a home's or a shop's spots its area reaches, so that the camera, a few metres behind the player,
/// is inside before the player is through the door.
constexpr float kHomeMargin = 4, kShopMargin = 3, kStoreAisleMargin = 1, kStoreFrontMargin = 6;
/// From the floor up: a storey and the camera over it.
constexpr float kRoomHeight = 6;

SceneObject& AddBox(SceneObject& parent, const std::string& name, const Box& box) {
    // Named apart from the objects the area shows, which the hub looks up by their names.
    SceneObject& area = parent.AddChild("Area " + name, box.Center());
    area.SetLayer(GameLayers::kAreas);
    area.Add<Collider>(BoxShape{box.Size()}).SetTrigger(true);
    return area;
}

void AddCameraArea(SceneObject& parent, const std::string& areaName, const Box& box) {
    SceneObject& area = AddBox(parent, areaName, box);
    area.Add<EnterArea>().AreaName = areaName;
}

/// All of a place's spots, grown by `margin` across and from a little under the lowest to a storey over the highest.
Box AroundSpots(const Spots& spots, std::string_view prefix, float margin) {
    Box box;
    for (const std::string& name : spots.Names(prefix)) box.Add(spots.At(name).position);
    box.min -= Vec3{margin, 0.5f, margin};
    box.max += Vec3{margin, kRoomHeight, margin};
    return box;
}

Box Over(const Rect& rect, float bottom, float top) {
    return {{rect.min.x, bottom, rect.min.y}, {rect.max.x, top, rect.max.y}};
}

/// Each classroom with the stretch of corridor before it, on its own floor: the camera there shows its desks.
void AddClassroomAreas(SceneObject& areas) {
    using namespace SchoolPlan;
    for (const RoomSpec& room : kRooms) {
        if (room.use != Use::Classroom) continue;
        const std::string name = fmt::format("SchlTukueIsuSet{}_{}", room.floor + 1, room.west < kMainDoorX ? 1 : 2);
        const float bottom = kFloors[static_cast<std::size_t>(room.floor)] - 0.2f;
        const float top = kCeilings[static_cast<std::size_t>(room.floor)];
        AddCameraArea(areas, name, {{room.west, bottom, kOuterSouth - 1}, {room.east, top, kNorth}});
    }
    // The front yard, from which the classrooms' windows are seen: there the far desks stand in for the near ones.
    AddCameraArea(areas, "SchlTukueIsuSetLOD1",
                  {{kOuterWest - 5, 0, TownPlan::kSchoolRoot.z - 45}, {kOuterEast + 5, kRoof + 10, kOuterSouth - 1}});
}

/// The rooms, toilets and the gym whose areas follow the player's body.
void AddRoomAreas(SceneObject& areas, const Spots& spots) {
    using namespace SchoolPlan;
    for (const RoomArea& area : kRoomAreas)
        for (const RoomSpec& room : kRooms) {
            if (room.name != area.room) continue;
            const float bottom = kFloors[static_cast<std::size_t>(room.floor)] - 0.2f;
            const float top = kCeilings[static_cast<std::size_t>(room.floor)];
            SceneObject& box = AddBox(areas, area.key, {{room.west, bottom, kSouth}, {room.east, top, kRoomsNorth}});
            box.Add<EnterAreaSchoolRoom>().RoomName = area.key;
        }
    SceneObject& gym =
        AddBox(areas, "GymNaka", Over(GroundsPlan::kGymWalls, GroundsPlan::kGymFloor - 0.5f, GroundsPlan::kGymHeight));
    gym.Add<EnterAreaSchoolRoom>().RoomName = "GymNaka";
    // Before the gym's doors, and a step inside them.
    const Vec3 door = spots.At("School grounds/Gym/Door").position;
    AddBox(areas, "GymDoor", {door - Vec3{6, 0.5f, 5}, door + Vec3{6, 4, 8}}).Add<EnterAreaGymDoor>();
}
}  // namespace

void BuildAreaTriggers(Town& town) {
    SceneObject& areas = town.root.AddChild("Areas");
    const Spots& spots = town.spots;
    AddClassroomAreas(areas);
    AddRoomAreas(areas, spots);

    AddCameraArea(areas, "HomeMivoKagu", AroundSpots(spots, "Girl's home/", kHomeMargin));
    AddCameraArea(areas, "HomeBokuKagu", AroundSpots(spots, "Boy's home/", kHomeMargin));
    AddCameraArea(areas, "HomeChildrenKagu", AroundSpots(spots, "Children's home/", kHomeMargin));
    AddCameraArea(areas, "SusiyaNaka", AroundSpots(spots, "Sushi shop/", kShopMargin));
    AddCameraArea(areas, "SchlPoolCaustic", AroundSpots(spots, "School grounds/Pool/", kShopMargin));
    // The fairground's rides stand over all of it, and are seen from anywhere inside.
    AddCameraArea(areas, "YuenchiAtt", Over(TownPlan::kFairground, -5, 80));
    AddCameraArea(areas, "YakuzaBiruKagu", {{-44.13f, -1, 163.86f}, {-5.3f, 13.58f, 176.22f}});

    // The store's shelves come into view from its forecourt, its clerk and its steam once one is in the aisles.
    AddBox(areas, "ConvenienceSyohinCollHit1", AroundSpots(spots, "Convenience store/", kStoreFrontMargin))
        .Add<EnterAreaConvenienceHitColliders>()
        .num = 1;
    AddBox(areas, "ConvenienceSyohinCollHit2", AroundSpots(spots, "Convenience store/", kStoreAisleMargin))
        .Add<EnterAreaConvenienceHitColliders>()
        .num = 2;
}

}  // namespace kiramo::TownParts
