#include "content/town/mochi_quest.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/system/per_run.h"
#include "world/minigames/mochi_collection.h"
#include "world/props/chara_move.h"

namespace kiramo::TownParts {

namespace {
PerRun<bool> registered{false};

/// Half its width and its height, in metres.
constexpr float kRadius = 0.2f, kHeight = 0.26f;
/// Light enough that even its gentlest hop lifts it off the ground, and its usual one a good bounce.
constexpr float kMass = 0.4f;
const Color kRice = Color::Hex(0xFFFAF2), kCheek = Color::Hex(0xF7A8B8), kEye = Color::Hex(0x2C2420);
const Color kLeaf = Color::Hex(0x7CC46A);

MeshBuilder MochiMesh() {
    MeshBuilder mesh;
    // A soft dome, rounder at the top than at the foot it sits on.
    mesh.Append(Solids::Lathe({{0, 0},
                               {kRadius * 0.86f, 0.005f},
                               {kRadius, kHeight * 0.3f},
                               {kRadius * 0.9f, kHeight * 0.62f},
                               {kRadius * 0.58f, kHeight * 0.9f},
                               {0, kHeight}},
                              18, 80)
                    .Paint(kRice));
    const float faceZ = kRadius * 0.93f;
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(Solids::Sphere(0.018f, 8, 5)
                        .Scale({1, 1.35f, 0.5f})
                        .Move({side * 0.06f, kHeight * 0.5f, faceZ})
                        .Paint(kEye));
        mesh.Append(Solids::Sphere(0.026f, 8, 5)
                        .Scale({1.3f, 0.7f, 0.35f})
                        .Move({side * 0.11f, kHeight * 0.36f, faceZ - 0.03f})
                        .Paint(kCheek));
    }
    // A little mouth, and a leaf laid over its crown.
    mesh.Append(
        Solids::Sphere(0.01f, 6, 4).Scale({1.6f, 0.8f, 0.5f}).Move({0, kHeight * 0.4f, faceZ + 0.006f}).Paint(kEye));
    mesh.Append(
        Solids::Sphere(0.07f, 10, 4).Scale({1, 0.12f, 0.5f}).Move({0.02f, kHeight + 0.002f, -0.02f}).Paint(kLeaf));
    return mesh;
}

void BuildMochiChan(SceneObject& mochi) {
    mochi.Add<Model>(MochiMesh().Build(), Materials::Named("Mochi-chan", {.shading = Material::Shading::Figure}));
    mochi.Add<Collider>(SphereShape{kRadius}, Vec3{0, kRadius, 0});
    PhysicsBody& body = mochi.Add<PhysicsBody>();
    body.mass = kMass;
    // Upright: it turns only by its mover.
    body.SetFrozen(Freeze::RotationX | Freeze::RotationZ | Freeze::RotationY);
    mochi.Add<BlobShadow>().size = Vec2{kRadius * 2.6f};
    CharaMove& mover = mochi.Add<CharaMove>();
    mover.JellyAnime = true;
    GetTriggerCollection& found = mochi.Add<GetTriggerCollection>();
    // A burst of sparkles where it was: it has no body for the charm's sparkle to rise from.
    found.ptype = ParticleManager::Ptype::Sphere1;
    mochi.SetActive(false);
}

/// A point `ahead` metres before the spot and `aside` to its right, a little above the ground, facing `turn` degrees
/// from it.
Spot Near(const Spots& spots, const char* name, float ahead, float aside, float turn = 0) {
    const Spot spot = spots.At(name);
    const Vec3 forward = spot.Forward(), right{forward.z, 0, -forward.x};
    return {spot.position + forward * ahead + right * aside + Vec3{0, 0.3f, 0}, spot.yaw + turn};
}

/// The fridge by which the fourth one waits: the boy's kitchen's, or else the first kitchen's that the town has.
std::string FridgeSpot(const Spots& spots) {
    for (const char* prefix : {"Boy's home/", "Homes/", ""})
        for (const std::string& name : spots.Names(prefix))
            if (name.ends_with("Kitchen/Fridge/Use")) return name;
    throw std::logic_error("The town has no kitchen fridge for the mochi-chan.");
}

Ref<Transform> AddPoint(SceneObject& parent, const std::string& name, const Spot& at) {
    return parent.AddChild(name, at.position, FromEuler(0, at.yaw, 0)).transform;
}
}  // namespace

void BuildMochiQuest(SceneObject& town, const Spots& spots) {
    if (!*registered) {
        *registered = true;
        Templates::Register(std::string(MochiManager::kMochiPath), BuildMochiChan);
    }
    SceneObject& object = town.AddChild("MochiManager");
    MochiManager& manager = object.Add<MochiManager>();
    const std::string fridge = FridgeSpot(spots);
    // Where they are to be found, in the order they are made: by the park's playground, on the shrine's terrace, inside
    // the fairground's gate, before the boy's fridge (facing along the kitchen's wall, so that it walks off along it),
    // asleep on the school's roof, on the beach, before the chapel, on the pavement before the cafe, spinning on the
    // sports ground, and on the canal's walk, which the last one wanders.
    const Spot kSpawns[] = {
        Near(spots, "Warp/Park1", 4, 2),          Near(spots, "Warp/Jinja", 3, -2),
        Near(spots, "Warp/Yuenchi", 4, 3),        Near(spots, fridge.c_str(), -0.5f, 0, 90),
        Near(spots, "Warp/SchlOkujou", 3, -1.5f), Near(spots, "Beach/Barbecue 1", -3, 3),
        Near(spots, "Warp/Chapel", 3, 2),         Near(spots, "Warp/Cafe1", 3, 2),
        Near(spots, "Warp/SchlGround", 5, 2),     Near(spots, "Warp/Yuhodo", 4, 0),
    };
    SceneObject& spawns = object.AddChild("SpawnPoints");
    for (int i = 0; i < 10; ++i)
        manager.SpawnPoints.push_back(AddPoint(spawns, fmt::format("Spawn point {}", i), kSpawns[i]));
    SceneObject& walk = object.AddChild("MochiWalkPoints");
    for (int i = 1; i <= 3; ++i)
        manager.MochiWalkPoints.push_back(
            AddPoint(walk, fmt::format("Walk point {}", i), Near(spots, "Warp/Yuhodo", 4.0f + 5.0f * i, 0)));
    // Round the hermit where he stands up from his chair, facing him.
    const Spot roku = spots.At("Waterway/Den/Roku");
    SceneObject& clear = object.AddChild("MochiClearPoint");
    constexpr float kRing = 1.3f;
    for (int i = 0; i < 10; ++i) {
        const float yaw = roku.yaw + 36.0f * static_cast<float>(i);
        const Vec3 out{std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))};
        manager.MochiClearPoint.push_back(AddPoint(clear, fmt::format("Clear point {}", i),
                                                   {roku.position + out * kRing + Vec3{0, 0.3f, 0}, yaw + 180}));
    }
    // The player coming into the kitchen sends the one by the fridge off.
    const Spot at = spots.At(fridge);
    SceneObject& trigger = object.AddChild("MochiWalkON", at.position + Vec3{0, 1, 0});
    trigger.SetLayer(GameLayers::kAreas);
    trigger.Add<Collider>(BoxShape{{2.4f, 2, 2.4f}}).SetTrigger(true);
    trigger.Add<MochiWalkON>();
}

}  // namespace kiramo::TownParts
