#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/kits/building/site.h"
#include "content/kits/mesh_builder.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop.h"
#include "content/town/days/sensing_rings.h"
#include "content/town/events/events.h"
#include "content/town/events/gangsters.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/shops/shop_parts.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/touch_trigger.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/events/building_break.h"
#include "world/props/contact_props.h"

namespace kiramo::TownParts {

namespace {
constexpr float kGround = Leisure::Parts::kPathRise;

/// The peach gang: members in pink jackets with rocket launchers, and their boss in plum.
const Gangster kPeachMember{"Yakuza_Momo", "桃組員", "gang jacket, peach", "RocketLauncher", 6, 60};
const Gangster kPeachBoss{"KumityoMomo_Boss", "桃組長", "gang boss suit, peach", "RocketLauncher", 12, 150};

/// What a breakable piece of the building site looks like.
enum class Look { Cabin, Hoarding, Scaffold };

struct SpawnPoint {
    Vec3 at;
    int kind;
    bool sniper;
};

/// The building site on the north side of the lane to the second gang: the site office, a hoarding and a wall going
/// up in its scaffold, each standing where a car driven off the lane meets it. Knocked down, it lets out the work
/// crew and the peach gang, who are in it together; the scaffolded wall, nearest the gang's tower, calls the gang.
const struct Piece {
    const char* name;
    Look look;
    Vec3 middle;  ///< Of its foot.
    Vec3 size;
    bool momogumi;
    std::vector<SpawnPoint> spawns;
} kPieces[] = {
    {"Site office",
     Look::Cabin,
     {-60, kGround, 76.4f},
     {5, 2.7f, 2.6f},
     false,
     {{{-64, kGround, 76}, 0, false}, {{-56, kGround, 76}, 0, false}, {{-60, kGround, 78.9f}, 1, false}}},
    {"Site hoarding",
     Look::Hoarding,
     {-74, kGround, 75},
     {7, 2.2f, 0.16f},
     false,
     {{{-78.5f, kGround, 76.5f}, 1, false}, {{-69.5f, kGround, 76.5f}, 0, false}}},
    {"Site wall",
     Look::Scaffold,
     {-90, kGround, 76.2f},
     {5, 3.2f, 0.5f},
     true,
     {{{-94, kGround, 77.5f}, 1, true}, {{-86, kGround, 77.5f}, 1, false}, {{-90, kGround, 78.9f}, 0, false}}},
};

const Color kCabinWall = Color::Hex(0xEAF2F6), kCabinTrim = Color::Hex(0x4A8FE0), kGlass = Color::Hex(0x9ED2E6);
const Color kHoardingBoard = Color::Hex(0xFFE58A), kHoardingStripe = Color::Hex(0x3FAF7A);
/// The tower's south face, over the square, and how far back from it the boss stands: far enough that a blow does
/// not send it over.
constexpr float kTowerFront = 96, kBossBack = 2.5f;
/// The most chunks that one piece falls into.
constexpr int kMostDebris = 28;

const Color kBrick = Color::Hex(0xD98A6A), kScaffold = Color::Hex(0xC9CED6), kPlank = Palette::kWoodLight;

MeshBuilder PieceMesh(Look look, const Vec3& size) {
    MeshBuilder mesh;
    switch (look) {
        case Look::Cabin: {
            mesh.Append(Solids::BevelledCuboid(size, 0.04f).Paint(kCabinWall).Move({0, size.y / 2, 0}));
            mesh.Append(Solids::Cuboid({size.x + 0.2f, 0.12f, size.z + 0.2f}).Paint(kCabinTrim).Move({0, size.y, 0}));
            mesh.Append(Solids::Cuboid({size.x + 0.02f, 0.16f, size.z + 0.02f}).Paint(kCabinTrim).Move({0, 0.08f, 0}));
            for (const float x : {-1.4f, 0.2f, 1.6f})
                mesh.Append(Solids::Cuboid({0.9f, 0.7f, 0.04f}).Paint(kGlass).Move({x, 1.6f, -size.z / 2 - 0.01f}));
            mesh.Append(
                Solids::Cuboid({0.8f, 1.9f, 0.04f}).Paint(kCabinTrim).Move({-0.7f, 0.95f, -size.z / 2 - 0.01f}));
            break;
        }
        case Look::Hoarding: {
            mesh.Append(
                Solids::Cuboid({size.x, size.y - 0.2f, size.z}).Paint(kHoardingBoard).Move({0, size.y / 2 + 0.1f, 0}));
            for (float x = -size.x / 2 + 0.5f; x < size.x / 2; x += 1.5f)
                mesh.Append(
                    Solids::Cuboid({0.6f, 0.12f, size.z + 0.02f}).Paint(kHoardingStripe).Move({x, size.y * 0.55f, 0}));
            for (const float x : {-size.x / 2 + 0.1f, 0.0f, size.x / 2 - 0.1f})
                mesh.Append(
                    Solids::Cuboid({0.1f, size.y, 0.1f}).Paint(Palette::kWoodDark).Move({x, size.y / 2, size.z}));
            break;
        }
        case Look::Scaffold: {
            // The wall's lower courses laid, with the scaffold before it: poles, ledgers and a walkway of planks.
            mesh.Append(Solids::Cuboid({size.x, size.y * 0.7f, size.z}).Paint(kBrick).Move({0, size.y * 0.35f, 0}));
            for (const float x : {-size.x / 2, -size.x / 6, size.x / 6, size.x / 2})
                mesh.Append(Solids::Cylinder(0.04f, size.y, 6).Paint(kScaffold).Move({x, 0, -size.z / 2 - 0.5f}));
            for (const float y : {1.2f, 2.4f})
                mesh.Append(
                    Solids::Cuboid({size.x + 0.2f, 0.06f, 0.06f}).Paint(kScaffold).Move({0, y, -size.z / 2 - 0.5f}));
            mesh.Append(Solids::Cuboid({size.x, 0.05f, 0.6f}).Paint(kPlank).Move({0, 1.25f, -size.z / 2 - 0.3f}));
            break;
        }
    }
    return mesh;
}

/// The loose pieces that the piece falls into: chunks of its colours, each a body of its own, strewn tumbling through
/// its outline and a little beyond it, from the ground up to its top, so that they come down in a heap when they are
/// let into play.
void AddDebris(SceneObject& debris, const Piece& piece, RandomSource& random) {
    const Color first = piece.look == Look::Cabin ? kCabinWall : piece.look == Look::Hoarding ? kHoardingBoard : kBrick;
    const Color second = piece.look == Look::Cabin      ? kCabinTrim
                         : piece.look == Look::Hoarding ? kHoardingStripe
                                                        : kScaffold;
    constexpr float kSpread = 1.2f;
    const int count = std::clamp(static_cast<int>(piece.size.x * piece.size.y * 1.6f), 12, kMostDebris);
    for (int n = 0; n < count; ++n) {
        const Vec3 size{random.Float(0.25f, 0.7f), random.Float(0.15f, 0.45f), random.Float(0.25f, 0.6f)};
        const Vec3 at{random.Float(-piece.size.x / 2, piece.size.x / 2), random.Float(size.y, piece.size.y),
                      random.Float(-piece.size.z / 2 - kSpread, piece.size.z / 2 + kSpread)};
        SceneObject& chunk =
            debris.AddChild(fmt::format("Debris {}", n), piece.middle + at,
                            FromEuler(random.Float(-45, 45), random.Float(0, 360), random.Float(-45, 45)));
        chunk.Add<Model>(Solids::BevelledCuboid(size, 0.02f).Paint(n % 3 == 2 ? second : first).Build(),
                         Props::PropMaterial(Props::Setting::Outdoors));
        chunk.Add<Collider>(BoxShape{size});
        chunk.Add<PhysicsBody>().mass = 8;
        // It clatters as it lands, and is tidied away a while after.
        chunk.Add<ColliderSound>();
    }
}

SceneObject& Point(SceneObject& parent, const std::string& name, const Vec3& at) {
    return parent.AddChild(name, at);
}
}  // namespace

void BuildBuildingSiteScenery(Town& town) {
    // The site's pad of gravel between the lane and the pieces, which the walk mesh keeps.
    Building::Site site;
    Leisure::Parts::AddPath(site, {{-96, 73.2f}, {-54, 79.5f}}, 0,
                            ShopParts::Outdoor(Color::Hex(0xC8BCA8), Building::Pattern::Paving, 2));
    site.NameBoard({-81.5f, 2.6f, 79.4f}, 180, {4.2f, 0.8f}, "KIRAMO BUILDERS",
                   {.background = Color::Hex(0xFFE58A), .text = Color::Hex(0x2E3A66), .frame = Color::Hex(0x3FAF7A)});
    for (const float x : {-83.4f, -79.6f})
        site.Pillar({x, 0, 79.45f}, 2.6f, 0.1f, ShopParts::Outdoor(Palette::kWoodDark));
    site.Finish(town.scenery, "Building site");
}

void BuildBuildingRaid(SystemManager& hub, SceneObject& town, const Spots& spots) {
    SceneObject& enemies = hub.CharacterEnemy ? *hub.CharacterEnemy : SceneObject::Create("CharacterEnemy");
    SceneObject& object = town.AddChild("BuildingBreakManager");
    BuildingBreakManager& raid = object.Add<BuildingBreakManager>();
    raid.SagyoinFilePath = std::string(kWorkCrewPath);

    // The peach gang's templates wait in its parent, among the town's enemies, where the copies go too.
    SceneObject& gang = enemies.AddChild("Momogumi");
    RandomSource looks(7370);
    const Spot towerTop = spots.At("Second gang/Tower top");
    raid.CharaObj = {Ref<SceneObject>{}, MakeGangster(kPeachMember, gang, {{-168, kGround, 80}, 180}, looks),
                     MakeGangster(kPeachBoss, gang, {towerTop.position, 180}, looks)};
    // Out in the streets, the gang's men come at whoever walks up to them, struck or not.
    for (const Ref<SceneObject>& man : raid.CharaObj)
        if (man) AddSensingRings(*man);

    SceneObject& points = object.AddChild("Gang points");
    std::vector<Vec3> onGround = {{-168, kGround, 80}, {-158, kGround, 72}};
    for (const char* roof : {"Second gang/Block 4 roof", "Second gang/Block 1 roof"})
        if (spots.Has(roof)) onGround.push_back(spots.At(roof).position);
    for (const Vec3& at : onGround)
        raid.MomogumiPoints.emplace_back(
            Point(points, fmt::format("Gang {}", raid.MomogumiPoints.size() + 1), at).transform);
    // The boss stands by the tower roof's south edge, over the square, where one sees it from below.
    raid.KumityouMomoPoints =
        Point(points, "Boss", {towerTop.position.x, towerTop.position.y, kTowerFront + kBossBack}).transform;
    const Spot door = spots.At("Second gang/Tower door");
    for (const Vec3& at : {Vec3{-150, kGround, 66}, Vec3{-186, kGround, 70}, door.position - door.Forward() * 2.0f})
        raid.MomogumiAddPoints.emplace_back(
            Point(points, fmt::format("Reinforcements {}", raid.MomogumiAddPoints.size() + 1), at).transform);

    // Walking up to the gang's door calls them out as well.
    SceneObject& knock = object.AddChild("Tower door", door.position - door.Forward() * 0.5f + Vec3{0, 1.2f, 0});
    knock.Add<Collider>(BoxShape{{4, 2.4f, 2}}).SetTrigger(true);
    knock.SetLayer(GameLayers::kAreas);
    Event_MomogumiAtackStart& starter = knock.Add<Event_MomogumiAtackStart>();
    knock.Add<TouchTrigger>().entered.Bind(starter, &Event_MomogumiAtackStart::AttackStart, 0);

    RandomSource tumble(9911);
    SceneObject& site = town.AddChild("Building break");
    for (const Piece& piece : kPieces) {
        SceneObject& root = site.AddChild(piece.name);
        SceneObject& intact = root.AddChild("Intact", piece.middle);
        intact.Add<Model>(PieceMesh(piece.look, piece.size).Build(), Props::PropMaterial(Props::Setting::Outdoors));
        intact.Add<Collider>(BoxShape{piece.size}, Vec3{0, piece.size.y / 2, 0});
        HouseBreak& breaks = intact.Add<HouseBreak>();
        SceneObject& debris = root.AddChild("Debris");
        AddDebris(debris, piece, tumble);
        debris.SetActive(false);
        breaks.ObjRigidbody = debris;
        breaks.MomogumiShow = piece.momogumi;
        SceneObject& spawns = root.AddChild("Spawn points");
        for (const SpawnPoint& spawn : piece.spawns) {
            breaks.EnemyPoint.emplace_back(
                Point(spawns, fmt::format("Spawn {}", breaks.EnemyPoint.size() + 1), spawn.at).transform);
            breaks.isSniper.push_back(spawn.sniper);
            breaks.CharaNum.push_back(spawn.kind);
        }
    }
}

}  // namespace kiramo::TownParts
