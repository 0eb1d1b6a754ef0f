// Where the made pair change into the clothes that the gym, the pool and the ballet class ask for, and back.
#include <string>
#include <vector>

#include "charamake/change_cloth_trigger.h"
#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using Building::Surface;

/// What a spot dresses each of the pair in: the boy's body, then the girl's.
struct Costume {
    const char* name;
    const char* boy;
    const char* girl;
};
constexpr Costume kGymKit{"Gym kit", "CharaPlayerBoy/Jaji_otoko(Player", "CharaPlayerGirl/MobGirlGymCloth(Player"};
constexpr Costume kBallet{"Ballet", "CharaPlayerBoy/MobMan_Hakutyou2(Player",
                          "CharaPlayerGirl/MobGirl_Hakutyou(Player"};
constexpr Costume kSwimsuit{"Swimsuit", "CharaPlayerBoy/swim_otoko(Player", "CharaPlayerGirl/Girl_SwimSchool(Player"};
/// A restore spot builds the made body again from its name; until then its entries name no body there is.
constexpr Costume kOwnClothes{"Own clothes", "CharaPlayerBoy/Own clothes", "CharaPlayerGirl/Own clothes"};

/// Room enough to step into, from the floor to over a head.
constexpr Vec3 kSpotSize{1.3f, 2.2f, 1.3f};
/// Inside a hut at the pool, from the outside of its door.
constexpr float kIntoHut = 2.0f;
constexpr Vec3 kHutSpotSize{2.4f, 2.2f, 2.2f};

SceneObject& AddSpot(SceneObject& parent, const std::string& name, const Vec3& centre, const Vec3& size,
                     const Costume& costume, bool restore) {
    SceneObject& spot = parent.AddChild(name, centre);
    spot.SetLayer(GameLayers::kAreas);
    spot.Add<Collider>(BoxShape{size}).SetTrigger(true);
    ChangeClothTrigger& trigger = spot.Add<ChangeClothTrigger>();
    trigger.Restore = restore;
    trigger.ObjFileName = {costume.boy, costume.girl};
    return spot;
}

/// A spot that puts the costume on and one in the same place that gives the made body back: stepping out of either
/// switches it off and the other on, so that one steps in to change and in again to change back.
void AddPair(SceneObject& parent, const std::string& name, const Vec3& centre, const Vec3& size,
             const Costume& costume) {
    SceneObject& on = AddSpot(parent, name, centre, size, costume, false);
    SceneObject& back = AddSpot(parent, name + " back", centre, size, kOwnClothes, true);
    on.Get<ChangeClothTrigger>()->NextTrigger = {back};
    back.Get<ChangeClothTrigger>()->NextTrigger = {on};
    back.SetActive(false);
}

/// A curtained booth against a wall, open toward `yaw`, with its name over the opening. It is cloth on a light frame,
/// which no one bumps into.
void AddBooth(Building::Site& site, const Vec3& floor, float yaw, const std::string& caption, const Color& colour) {
    constexpr float kWidth = 1.3f, kDepth = 1.3f, kHeight = 2.05f, kPole = 0.03f, kCloth = 0.015f;
    const Surface frame{Palette::kMetal};
    const Surface cloth{colour};
    const Surface drawn{colour.Shaded(0.85f)};
    const float halfW = kWidth / 2;
    // The frame: four poles and the rails across their tops.
    for (const float x : {-halfW, halfW})
        for (const float z : {0.0f, -kDepth})
            site.Faces({{x - kPole, 0, z - kPole}, {x + kPole, kHeight, z + kPole}},
                       {frame, frame, frame, frame, frame, frame}, floor, yaw);
    site.Faces({{-halfW, kHeight - kPole, -kPole}, {halfW, kHeight, kPole}}, {frame, frame, frame, frame, frame, frame},
               floor, yaw);
    site.Faces({{-halfW, kHeight - kPole, -kDepth - kPole}, {halfW, kHeight, -kDepth + kPole}},
               {frame, frame, frame, frame, frame, frame}, floor, yaw);
    // Cloth round the back and sides, from a hand above the floor to the rail.
    site.Faces({{-halfW, 0.12f, -kDepth - kCloth}, {halfW, kHeight - 0.05f, -kDepth + kCloth}},
               {cloth, cloth, cloth, cloth, cloth, cloth}, floor, yaw);
    for (const float x : {-halfW, halfW})
        site.Faces({{x - kCloth, 0.12f, -kDepth}, {x + kCloth, kHeight - 0.05f, 0}},
                   {cloth, cloth, cloth, cloth, cloth, cloth}, floor, yaw);
    // The front curtain, drawn back to one side.
    site.Faces({{-halfW, 0.12f, -0.05f}, {-halfW + 0.3f, kHeight - 0.05f, 0.02f}},
               {drawn, drawn, drawn, drawn, drawn, drawn}, floor, yaw);
    // A mat on the floor, and the name over the opening.
    const Surface mat{Color::Hex(0xE8DCC4)};
    site.Faces({{-halfW + 0.08f, 0, -kDepth + 0.08f}, {halfW - 0.08f, 0.015f, -0.08f}}, {mat, mat, mat, mat, mat, mat},
               floor, yaw);
    site.NameBoard(floor + FromEuler(0, yaw, 0) * Vec3{0, kHeight + 0.22f, 0.02f}, yaw, {1.2f, 0.34f}, caption,
                   {.background = kWhite, .text = Palette::kNavy, .frame = colour});
}
}  // namespace

void BuildChangingSpots(SceneObject& town, const Spots& spots) {
    using namespace GroundsPlan;
    SceneObject& root = town.AddChild("ChangingSpots");

    // Two booths in the gym's south-west corner, opening into the hall, west of its door.
    Building::Site site;
    constexpr float kBoothZ = kGymWalls.min.y + 1.45f;
    const struct {
        float x;
        const Costume& costume;
        Color colour;
    } kBooths[] = {{kGymWalls.min.x + 1.5f, kGymKit, Color::Hex(0x6FA8DC)},
                   {kGymWalls.min.x + 3.3f, kBallet, Color::Hex(0xF2A9BE)}};
    for (const auto& booth : kBooths) {
        const Vec3 floor{booth.x, kGymFloor, kBoothZ};
        AddBooth(site, floor, 0, booth.costume.name, booth.colour);
        AddPair(root, std::string("Changing booth ") + booth.costume.name, floor + Vec3{0, kSpotSize.y / 2, -0.6f},
                kSpotSize, booth.costume);
    }
    site.Finish(root, "Changing booths");

    // At the pool, each changing hut is one.
    for (const char* hut : {"Boys", "Girls"}) {
        const Spot door = spots.At(std::string("School grounds/Pool/Changing hut ") + hut);
        const Vec3 inside{door.position.x, kPoolLevel + kHutSpotSize.y / 2, door.position.z + kIntoHut};
        AddPair(root, std::string("Changing hut ") + hut, inside, kHutSpotSize, kSwimsuit);
    }
}

}  // namespace kiramo::TownParts
