#include "content/town/leisure/fairground_rides.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "characters/controller/seats.h"
#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/people/person.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/leisure/thrill_rides.h"
#include "content/town/roster.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "platform/math/random.h"
#include "platform/motion/path_follower.h"
#include "platform/motion/spline_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/touch_trigger.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"
#include "world/fairground/cup_platforms.h"
#include "world/fairground/ride_controls.h"
#include "world/fairground/turning_parts.h"

namespace kiramo::Leisure {

namespace {
using namespace Parts;
using Building::Pattern;
using Building::Site;
using TownParts::ShopParts::Outdoor;

const Color kWhite = Palette::kTrim;
const Color kPink = Color::Hex(0xF4A6C0), kDeepPink = Color::Hex(0xD2487A), kMint = Color::Hex(0x9ED9C3);
const Color kSky = Color::Hex(0x9ED2E6), kLemon = Color::Hex(0xF5D77A), kLilac = Color::Hex(0xC9B4E8);
const Color kGold = Color::Hex(0xE0B450), kSteel = Color::Hex(0xE9EEF3);

/// A part that moves: its mesh drawn with the props' shared material, its body kinematic, so that it carries what
/// rests on it and the walk mesh leaves it out.
SceneObject& MovingPart(SceneObject& parent, const std::string& name, const Vec3& at, const MeshBuilder& mesh,
                        const Quat& rotation = {}) {
    SceneObject& part = parent.AddChild(name, at, rotation);
    part.Add<Model>(mesh.Build(), Props::PropMaterial(Props::Setting::Outdoors));
    part.Add<PhysicsBody>().SetKinematic(true);
    return part;
}

/// A seat of several places that one gets into with "Action" from beside it and is put in at once. Its box covers
/// `box` about the seat's object and reaches down to the floor, where the player's search for a seat runs.
struct Place {
    Vec3 at;  ///< Where the sitter's feet are, in the seat's space.
    float yaw;
};
SitObject& AddRideSeat(SceneObject& parent, const std::string& name, const Vec3& at, const Vec3& box,
                       const std::vector<Place>& places) {
    SceneObject& seat = parent.AddChild(name, at);
    seat.SetLayer(GameLayers::kSit);
    seat.Add<Collider>(BoxShape{box}, Vec3{0, box.y / 2, 0});
    SitObject& sit = seat.Add<SitObject>();
    for (std::size_t i = 0; i < places.size(); ++i) {
        SceneObject& point =
            seat.AddChild(fmt::format("SitPoint {}", i + 1), places[i].at, FromEuler(0, places[i].yaw, 0));
        sit.SitPoints.push_back(point.transform);
    }
    sit.SitPosition = sit.SitPoints.front();
    sit.MoveInstant = true;
    sit.TrophySitCheck = true;
    return sit;
}

/// A member of the fairground's staff by a turning ride, in the group that the hub shows only while the camera is in
/// the fairground: a body that stands at ease, with no brain, as nobody talks to them.
void AddStaff(SceneObject& group, const std::string& name, const Vec3& at, float yaw, bool woman, std::uint64_t seed) {
    RandomSource random(seed);
    const People::Build build = woman ? People::Build::Woman : People::Build::Man;
    SceneObject& body =
        People::BuildPerson(People::VariedLook(build, woman ? "shop apron, woman" : "shop apron, man", random), name);
    body.SetLayerWithChildren(GameLayers::kPlayer);
    // A body as the town's own, which stands at ease where it is put; no one to talk to, so no brain.
    TownParts::FurnishTownsBody(body, TownParts::kGrownUpWalk);
    body.SetParent(group);
    body.transform.SetPose(at, FromEuler(0, yaw, 0));
}

/// The box the player walks into to be asked for a ride's speed, with a painted ring on the ground to show where.
YuenchiSwitchSpeedTrigger& AddSpeedSwitch(SceneObject& parent, const std::string& name, const Vec3& at) {
    SceneObject& zone = parent.AddChild(name, at);
    zone.Add<Collider>(BoxShape{{1.1f, 2, 1.1f}}, Vec3{0, 1, 0}).SetTrigger(true);
    MeshBuilder ring = Solids::Cylinder(0.55f, 0.02f, 16).Paint(kLemon);
    ring.Append(Solids::Cylinder(0.42f, 0.025f, 16).Paint(kDeepPink));
    // A post with a big round button on top, before the ring.
    ring.Append(Solids::Cylinder(0.08f, 0.95f, 8).Paint(kSteel).Move({0, 0, 0.62f}));
    ring.Append(Solids::Cuboid({0.4f, 0.3f, 0.2f}).Paint(kWhite).Move({0, 1.05f, 0.62f}));
    ring.Append(Solids::Cylinder(0.1f, 0.08f, 10).Turn({-90, 0, 0}).Paint(Palette::kRed).Move({0, 1.05f, 0.5f}));
    zone.Add<Model>(ring.Build(), Props::PropMaterial(Props::Setting::Outdoors));
    return zone.Add<YuenchiSwitchSpeedTrigger>();
}

// The coffee cups.

constexpr Vec3 kCupsMiddle{-111, 0.04f, -153};
constexpr float kPlatformRadius = 6.6f, kPlatformHigh = 0.16f;
/// How high over a level's floor its volume reaches, and the volume over the pad: below the capsule of a body on the
/// platform, which stands its step height clear of the feet.
constexpr float kLevelHeight = 1.2f, kResetHeight = 0.4f;
constexpr int kCups = 5;
constexpr float kCupRing = 4.1f, kCupRadius = 1.2f, kCupFloor = 0.14f, kCupWall = 0.85f;
/// A slow turn for the platform, a livelier one for each cup, the other way.
constexpr float kPlatformSpeed = 0.12f, kCupSpeed = 0.45f;
/// The switch's top speed: a brisk whirl, never a blur.
constexpr float kPlatformFastest = 0.6f;
const Color kCupColors[kCups] = {kPink, kSky, kLemon, kMint, kLilac};

MeshBuilder CupPlatformMesh() {
    MeshBuilder mesh = Solids::Cylinder(kPlatformRadius, kPlatformHigh, 40).Paint([](const Vec3& p) {
        // Pie slices in two creams, so that one sees it turn.
        const float angle = std::atan2(p.z, p.x);
        const int slice = static_cast<int>(std::floor(angle / glm::two_pi<float>() * 16 + 16));
        return glm::length(Vec2{p.x, p.z}) > kPlatformRadius - 0.35f ? kDeepPink
               : slice % 2 == 0                                      ? Color::Hex(0xFFF4E0)
                                                                     : Color::Hex(0xF9D9E4);
    });
    // The teapot in the middle, its lid and knob, with a spout and a handle.
    MeshBuilder pot = Solids::Lathe({{0, 0},
                                     {1.1f, 0},
                                     {1.45f, 0.6f},
                                     {1.5f, 1.2f},
                                     {1.2f, 1.9f},
                                     {0.6f, 2.15f},
                                     {0.55f, 2.3f},
                                     {0.15f, 2.5f},
                                     {0.2f, 2.7f},
                                     {0, 2.75f}},
                                    18)
                          .Paint([](const Vec3& p) { return p.y > 1.95f ? kDeepPink : Color::Hex(0xFFF4E0); });
    pot.Append(Props::Rod({1.3f, 0.9f, 0}, {2.0f, 1.7f, 0}, 0.16f, 8).Paint(Color::Hex(0xFFF4E0)));
    pot.Append(Props::Rod({-1.35f, 1.5f, 0}, {-1.75f, 1.2f, 0}, 0.1f, 6).Paint(kDeepPink));
    pot.Append(Props::Rod({-1.75f, 1.2f, 0}, {-1.45f, 0.6f, 0}, 0.1f, 6).Paint(kDeepPink));
    mesh.Append(pot.Move({0, kPlatformHigh, 0}));
    return mesh;
}

MeshBuilder CupMesh(const Color& color) {
    // The saucer, the cup's outer wall with white polka dots, its rim and the bench round its inside.
    MeshBuilder mesh = Solids::Cylinder(kCupRadius + 0.25f, 0.1f, 20).Paint(kWhite);
    mesh.Append(Solids::Lathe({{0, 0.1f},
                               {kCupRadius * 0.8f, 0.1f},
                               {kCupRadius, 0.35f},
                               {kCupRadius + 0.05f, kCupWall},
                               {kCupRadius - 0.08f, kCupWall + 0.05f},
                               {kCupRadius - 0.12f, 0.3f},
                               {0, kCupFloor + 0.01f}},
                              20)
                    .Paint([&color](const Vec3& p) {
                        const float angle = std::atan2(p.z, p.x) * 4;
                        const bool dot = std::abs(std::sin(angle)) > 0.9f && p.y > 0.4f && p.y < 0.7f &&
                                         glm::length(Vec2{p.x, p.z}) > kCupRadius - 0.02f;
                        return p.y > kCupWall - 0.02f ? kWhite : dot ? kWhite : color;
                    }));
    mesh.Append(Props::Rod({kCupRadius, 0.7f, 0}, {kCupRadius + 0.35f, 0.55f, 0}, 0.07f, 6).Paint(color));
    mesh.Append(Props::Rod({kCupRadius + 0.35f, 0.55f, 0}, {kCupRadius, 0.3f, 0}, 0.07f, 6).Paint(color));
    mesh.Append(
        Solids::Lathe({{0.5f, kCupFloor}, {0.5f, kCupFloor + 0.44f}, {kCupRadius - 0.1f, kCupFloor + 0.44f}}, 18)
            .Paint(color.Shaded(0.85f)));
    // The wheel in the middle that the riders hold.
    mesh.Append(Solids::Cylinder(0.07f, 0.75f, 6).Paint(kSteel).Move({0, kCupFloor, 0}));
    mesh.Append(Solids::Cylinder(0.32f, 0.06f, 12).Paint(kDeepPink).Move({0, kCupFloor + 0.75f, 0}));
    return mesh;
}

void AddCup(SceneObject& platform, int index) {
    const float angle = glm::two_pi<float>() * static_cast<float>(index) / kCups;
    const Vec3 at{std::cos(angle) * kCupRing, kPlatformHigh, std::sin(angle) * kCupRing};
    SceneObject& cup = MovingPart(platform, fmt::format("Cup {}", index + 1), at, CupMesh(kCupColors[index]));
    AnimeRotate& spin = cup.Add<AnimeRotate>();
    spin.speed = kCupSpeed;
    spin.plus = index % 2 == 0;
    // The cup's floor, a level above the platform's, and its wall, which one climbs into only by sitting.
    // The floor inside the wall only: the saucer's rim is too low to stand on.
    cup.AddChild("Cup floor").Add<Collider>(Solids::Cylinder(kCupRadius, kCupFloor, 16).Build());
    SceneObject& inside = cup.AddChild("In the cup", {0, kCupFloor + kLevelHeight / 2, 0});
    inside.Add<Collider>(CapsuleShape{kCupRadius, 2 * kCupRadius + kLevelHeight}).SetTrigger(true);
    inside.Add<CupDodaiColls>().Stage = 2;
    cup.AddChild("Cup wall").Add<Collider>(Solids::Cylinder(kCupRadius + 0.05f, kCupWall, 16).Build());
    // Three places on the bench round the wheel, facing it.
    std::vector<Place> places;
    for (int p = 0; p < 3; ++p) {
        const float a = glm::two_pi<float>() * static_cast<float>(p) / 3;
        const Vec3 spot{std::sin(a) * 0.72f, kCupFloor, std::cos(a) * 0.72f};
        places.push_back({spot, glm::degrees(a) + 180});
    }
    AddRideSeat(cup, fmt::format("CupColl Seat {}", index + 1), {}, {2 * kCupRadius, kCupWall + 0.2f, 2 * kCupRadius},
                places);
}

void AddCoffeeCups(Town& town, Spots& spots) {
    SceneObject& ride = town.root.AddChild("Coffee cups", kCupsMiddle);
    SceneObject& platform = MovingPart(ride, "Cup platform", {}, CupPlatformMesh());
    platform.Add<AnimeRotate>().speed = kPlatformSpeed;
    platform.AddChild("Platform floor").Add<Collider>(Solids::Cylinder(kPlatformRadius, kPlatformHigh, 24).Build());
    SceneObject& over = platform.AddChild("On the platform", {0, kPlatformHigh + kLevelHeight / 2, 0});
    over.Add<Collider>(CapsuleShape{kPlatformRadius, 2 * kPlatformRadius + kLevelHeight}).SetTrigger(true);
    over.Add<CupDodaiColls>().Stage = 1;
    platform.AddChild("Teapot", {0, kPlatformHigh + 1.2f, 0}).Add<Collider>(CapsuleShape{1.5f, 2.6f});
    for (int i = 0; i < kCups; ++i) AddCup(platform, i);
    // Just over the pad round the platform, under the capsule of one who stands on the platform: stepping down onto
    // the pad leaves the ride.
    SceneObject& ground = ride.AddChild("Cup ground", {0, kResetHeight / 2 - kCupsMiddle.y + kPathRise, 0});
    ground.Add<Collider>(BoxShape{{17.6f, kResetHeight, 15.6f}}).SetTrigger(true);
    ground.Add<CupDodaiColReset>();
    // The triggers that count the riders take no notice of the ride's own floors and walls, which turn through them
    // in every step.
    std::vector<Ref<Collider>> counts, solids;
    for (const Ref<Collider>& collider : ride.GetAllInChildren<Collider>(Search::IncludeInactive)) {
        const SceneObject& object = collider->Object();
        if (!collider->IsTrigger())
            solids.push_back(collider);
        else if (object.Get<CupDodaiColls>() || object.Get<CupDodaiColReset>())
            counts.push_back(collider);
    }
    for (const Ref<Collider>& count : counts)
        for (const Ref<Collider>& solid : solids) count->Ignore(*solid);

    // The ride's base that the hub shows while the camera is in the fairground: a low fence round it with a gap on
    // the south side, the operator's booth and the sign.
    SceneObject& base = town.root.AddChild("Mesh_CoffeeCupDodai");
    base.Add<StaticGroup>();
    Site site;
    constexpr float kFence = 7.8f;
    const Vec3 m = kCupsMiddle;
    for (int post = 0; post < 28; ++post) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(post) / 28;
        const float a1 = glm::two_pi<float>() * static_cast<float>(post + 1) / 28;
        // The way in faces south, toward the cross path.
        if (std::abs(std::sin(a0) + 1) < 0.05f || std::abs(std::sin(a1) + 1) < 0.05f) continue;
        const Vec3 from = m + Vec3{std::cos(a0) * kFence, 0, std::sin(a0) * kFence};
        const Vec3 to = m + Vec3{std::cos(a1) * kFence, 0, std::sin(a1) * kFence};
        site.Pillar(from, 1.0f, 0.12f, Outdoor(kWhite), true);
        MeshBuilder rail = Props::Rod(from + kUp * 0.95f, to + kUp * 0.95f, 0.05f, 5).Paint(kDeepPink);
        rail.Append(Props::Rod(from + kUp * 0.5f, to + kUp * 0.5f, 0.04f, 5).Paint(kWhite));
        site.Mesh(rail, Props::PropMaterial(Props::Setting::Outdoors));
        site.Solid({Vec3{std::min(from.x, to.x), 0, std::min(from.z, to.z)} - Vec3{0.05f, 0, 0.05f},
                    Vec3{std::max(from.x, to.x), 1.0f, std::max(from.z, to.z)} + Vec3{0.05f, 0, 0.05f}});
    }
    const Box booth{{-104.4f, 0.03f, -160.6f}, {-102.4f, 2.4f, -158.6f}};
    site.Block(booth, Outdoor(kSky, Pattern::Siding), 0.04f);
    site.Block({{booth.min.x - 0.15f, 2.4f, booth.min.z - 0.15f}, {booth.max.x + 0.15f, 2.6f, booth.max.z + 0.15f}},
               Outdoor(kDeepPink));
    site.NameBoard({-111, 3.4f, -161.3f}, 180, {5.2f, 0.9f}, "COFFEE CUPS",
                   {.background = Color::Hex(0xFFF1F6), .text = kDeepPink, .frame = kGold, .lit = true});
    for (const float x : {-114.0f, -108.0f}) site.Pillar({x, 0.03f, -161.3f}, 3.0f, 0.16f, Outdoor(kWhite), true);
    site.Finish(base, "Coffee cups base");

    AddStaff(FairgroundStaffGroup(town), "Staff Coffee cups", {-105.2f, 0.04f, -159.6f}, 200, true, 7101);
    YuenchiSwitchSpeedTrigger& speed = AddSpeedSwitch(ride, "Coffee cups speed switch", {4.4f, 0, -8.3f});
    speed.m_AnimeRotate = platform.Get<AnimeRotate>();
    // Steps of the platform's own speed.
    speed.Value = kPlatformSpeed;
    speed.Max = kPlatformFastest;
    // The cups' own turning is left as it is, so that the platform's speed shows.
    spots.Add("Coffee cups", {{-111, kPathRise, -163}, 0});
    spots.Add("Coffee cups/Speed switch", {m + Vec3{4.4f, 0, -8.3f}, 0});
}

// The big wheel.

constexpr Vec3 kWheelHub{-142.5f, 16.5f, -118.5f};
constexpr float kWheelRadius = 13.5f, kRimApart = 1.6f, kHangBelow = 2.55f;
constexpr int kGondolas = 12, kSpokes = 24;
constexpr float kWheelSpeed = 0.025f;
/// Out of a gondola's door, to its east, over the deck when it is at the bottom.
constexpr float kCabinDoor = 1.45f;
/// The boarding platform on the east side of the wheel's foot, its deck a step up from the pad.
constexpr float kDeckTop = 0.45f;
const Color kGondolaColors[] = {kPink, kSky, kLemon, kMint, kLilac, Color::Hex(0xF7B98A)};

MeshBuilder WheelMesh() {
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kRimApart;
        for (int i = 0; i < 36; ++i) {
            const float a0 = glm::two_pi<float>() * static_cast<float>(i) / 36;
            const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / 36;
            const Vec3 p0{x, std::cos(a0) * kWheelRadius, std::sin(a0) * kWheelRadius};
            const Vec3 p1{x, std::cos(a1) * kWheelRadius, std::sin(a1) * kWheelRadius};
            mesh.Append(Props::Rod(p0, p1, 0.14f, 5).Paint(kWhite));
            const Vec3 q0 = p0 * Vec3{1, 0.8f, 0.8f}, q1 = p1 * Vec3{1, 0.8f, 0.8f};
            mesh.Append(Props::Rod(q0, q1, 0.08f, 4).Paint(kPink));
        }
        for (int s = 0; s < kSpokes; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kSpokes;
            mesh.Append(
                Props::Rod({x * 0.6f, 0, 0}, {x, std::cos(a) * kWheelRadius, std::sin(a) * kWheelRadius}, 0.06f, 4)
                    .Paint(kSteel));
        }
    }
    // The crossbars that hang the gondolas, and the hub.
    for (int g = 0; g < kGondolas; ++g) {
        const float a = glm::two_pi<float>() * static_cast<float>(g) / kGondolas;
        const Vec3 p{0, std::cos(a) * kWheelRadius, std::sin(a) * kWheelRadius};
        mesh.Append(Props::Rod(p - Vec3{kRimApart, 0, 0}, p + Vec3{kRimApart, 0, 0}, 0.07f, 5).Paint(kSteel));
    }
    mesh.Append(Solids::Cylinder(1.1f, 2 * kRimApart + 0.4f, 16)
                    .Move({0, -kRimApart - 0.2f, 0})
                    .Turn({0, 0, 90})
                    .Paint(kDeepPink));
    mesh.Append(Solids::Sphere(0.7f, 10, 6).Scale({1.6f, 1, 1}).Paint(kGold));
    return mesh;
}

/// The bulbs round both rims, which glow at night, and a few lamps that light the pad and the wheel's foot.
void AddWheelLights(SceneObject& wheel) {
    SceneObject& lights = wheel.AddChild("YuenchiKanranLight");
    MeshBuilder bulbs;
    const Color colors[] = {Color::Hex(0xFF9AC8), Color::Hex(0xFFE07A), Color::Hex(0x8AE0FF), Color::Hex(0xB7FF9A)};
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < 48; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 48;
            bulbs.Append(
                Solids::Sphere(0.2f, 5, 3)
                    .Paint(colors[i % 4])
                    .Move({side * (kRimApart + 0.18f), std::cos(a) * kWheelRadius, std::sin(a) * kWheelRadius}));
        }
    for (int s = 0; s < kSpokes; s += 2) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / kSpokes;
        for (float r = 3; r < kWheelRadius - 1; r += 2.5f)
            bulbs.Append(Solids::Sphere(0.13f, 4, 3)
                             .Paint(colors[s / 2 % 4])
                             .Move({kRimApart + 0.1f, std::cos(a) * r, std::sin(a) * r}));
    }
    lights.Add<Model>(bulbs.Build(), Props::BulbMaterial());
    const struct {
        Vec3 at;
        Color color;
    } kLamps[] = {{{3, 0, 0}, Color::Hex(0xFF9AC8)},
                  {{3, -kWheelRadius, 0}, Color::Hex(0xFFE07A)},
                  {{-3, -kWheelRadius, 0}, Color::Hex(0x8AE0FF)}};
    int n = 1;
    for (const auto& lamp : kLamps) {
        Lamp& light = lights.AddChild(fmt::format("Light {:02}", n++), lamp.at).Add<Lamp>();
        light.color = lamp.color;
        light.range = 16;
        light.intensity = 0.9f;
        light.haloRadius = 0.6f;
    }
    // Switched on by the hub at dusk.
    lights.SetActive(false);
}

MeshBuilder CabinMesh(const Color& color) {
    // A rounded cabin hanging from its bar: the roof with a knob, windows all round, the floor and two benches.
    constexpr float kW = 2.0f, kD = 1.7f, kH = 1.9f;
    MeshBuilder mesh = Props::Rod({0, kHangBelow, 0}, {0, kH, 0}, 0.06f, 5).Paint(kSteel);
    mesh.Append(Solids::BevelledCuboid({kW, 0.12f, kD}, 0.04f).Paint(color.Shaded(0.85f)).Move({0, 0.06f, 0}));
    mesh.Append(Solids::BevelledCuboid({kW + 0.1f, 0.22f, kD + 0.1f}, 0.08f).Paint(color).Move({0, kH, 0}));
    mesh.Append(Solids::Sphere(0.18f, 8, 4).Paint(kGold).Move({0, kH + 0.15f, 0}));
    // Corner posts, a waist panel and an open window above it with a bar across, on all four sides, so that the
    // riders are seen.
    for (const float sx : {-1.0f, 1.0f})
        for (const float sz : {-1.0f, 1.0f})
            mesh.Append(Solids::Cuboid({0.08f, kH, 0.08f}).Paint(color).Move({sx * kW / 2, kH / 2, sz * kD / 2}));
    for (const float sz : {-1.0f, 1.0f}) {
        mesh.Append(Solids::Cuboid({kW, 0.6f, 0.04f}).Paint(color).Move({0, 0.38f, sz * kD / 2}));
        mesh.Append(Solids::Cuboid({kW - 0.1f, 0.05f, 0.05f}).Paint(kWhite).Move({0, 1.3f, sz * kD / 2}));
    }
    for (const float sx : {-1.0f, 1.0f}) {
        mesh.Append(Solids::Cuboid({0.04f, 0.6f, kD}).Paint(color).Move({sx * kW / 2, 0.38f, 0}));
        mesh.Append(Solids::Cuboid({0.05f, 0.05f, kD - 0.1f}).Paint(kWhite).Move({sx * kW / 2, 1.3f, 0}));
    }
    for (const float sz : {-1.0f, 1.0f})
        mesh.Append(Solids::Cuboid({kW - 0.2f, 0.44f, 0.4f}).Paint(kWhite).Move({0, 0.22f + 0.06f, sz * 0.6f}));
    return mesh;
}

void AddGondola(SceneObject& wheel, int index) {
    const float a = glm::two_pi<float>() * static_cast<float>(index) / kGondolas;
    const Vec3 pivot{0, std::cos(a) * kWheelRadius, std::sin(a) * kWheelRadius};
    // The pivot keeps the world's upright (a turning part in world space that does not turn); the cabin under it is
    // turned back by that part's roll, so that it hangs level.
    SceneObject& hanger =
        wheel.AddChild(fmt::format("Gondola {:02}", index + 1), pivot, FromEuler(0, 0, TurningPart::kWorldRoll));
    AnimeRotate& upright = hanger.Add<AnimeRotate>();
    upright.Local = false;
    upright.speed = 0;
    upright.KaitenJiku = 0;
    hanger.Add<KanranSyaGondoraRigidPivot>();
    SceneObject& cabin = hanger.AddChild("Cabin", {}, FromEuler(0, 0, -TurningPart::kWorldRoll));
    cabin.transform.SetLocalPosition(cabin.transform.LocalRotation() * Vec3{0, -kHangBelow, 0});
    cabin.Add<Model>(CabinMesh(kGondolaColors[index % std::size(kGondolaColors)]).Build(),
                     Props::PropMaterial(Props::Setting::Outdoors));
    // Two benches facing each other along the wheel's plane, two places on each.
    std::vector<Place> places;
    for (const float sz : {-1.0f, 1.0f})
        for (const float sx : {-0.45f, 0.45f}) places.push_back({{sx, 0.12f, sz * 0.6f}, sz > 0 ? 180.0f : 0.0f});
    SitObject& seat =
        AddRideSeat(cabin, fmt::format("Kanransya Seat {:02}", index + 1), {}, {2.3f, 1.9f, 1.7f}, places);
    // One gets out by the door onto the deck, and so only while the gondola stands at the deck.
    seat.StandPosition = cabin.AddChild("Door", {kCabinDoor, 0.05f, 0}).transform;
}

void AddBigWheel(Town& town, Spots& spots) {
    SceneObject& ride = town.root.AddChild("Big wheel", {kWheelHub.x, 0, kWheelHub.z});
    SceneObject& wheel = MovingPart(ride, "Kanransya", {0, kWheelHub.y, 0}, WheelMesh());
    AnimeRotate& turn = wheel.Add<AnimeRotate>();
    turn.KaitenJiku = 0;
    turn.speed = kWheelSpeed;
    for (int g = 0; g < kGondolas; ++g) AddGondola(wheel, g);
    AddWheelLights(wheel);

    // The A-frames that hold the axle, with a foot plate each, and the boarding deck with its steps and rail.
    Site site;
    const Vec3 hub{kWheelHub.x, kWheelHub.y, kWheelHub.z};
    MeshBuilder frame;
    for (const float sx : {-1.0f, 1.0f})
        for (const float sz : {-1.0f, 1.0f}) {
            const Vec3 foot{hub.x + sx * 3.6f, 0, hub.z + sz * 8.5f};
            const Vec3 top{hub.x + sx * (kRimApart + 0.5f), hub.y, hub.z};
            frame.Append(Props::Rod(foot, top, 0.28f, 8).Paint(kWhite));
            frame.Append(
                Props::Rod(glm::mix(foot, top, 0.35f), glm::mix(foot, top, 0.35f) + Vec3{0, 0, -sz * 5.5f}, 0.1f, 5)
                    .Paint(kPink));
            site.Block({foot - Vec3{0.7f, 0, 0.7f}, foot + Vec3{0.7f, 0.25f, 0.7f}}, Outdoor(Palette::kConcrete));
            site.Solid({foot - Vec3{0.35f, 0, 0.35f}, foot + Vec3{0.35f, 3, 0.35f}});
        }
    frame.Append(Props::Rod({hub.x - 2.6f, hub.y, hub.z}, {hub.x + 2.6f, hub.y, hub.z}, 0.35f, 10).Paint(kSteel));
    site.Mesh(frame, Props::PropMaterial(Props::Setting::Outdoors));
    const Rect deck{{-141.4f, hub.z - 4.5f}, {-137.4f, hub.z + 4.5f}};
    site.Slab(deck, kDeckTop, 0.42f, Outdoor(Palette::kWoodLight, Pattern::Planks), Outdoor(Palette::kWoodDark));
    site.Steps({deck.max.x, kDeckTop, hub.z}, 90, 3, 3, Outdoor(Palette::kWoodLight), (kDeckTop - kPathRise) / 3);
    // Rails along the deck's ends, so that no one walks off under the wheel.
    for (const float z : {deck.min.y, deck.max.y}) {
        site.Mesh(
            Props::Rod({deck.min.x, kDeckTop + 0.95f, z}, {deck.max.x, kDeckTop + 0.95f, z}, 0.05f, 5).Paint(kDeepPink),
            Props::PropMaterial(Props::Setting::Outdoors));
        site.Solid({{deck.min.x, kDeckTop, z - 0.05f}, {deck.max.x, kDeckTop + 1, z + 0.05f}});
    }
    site.NameBoard({-137.0f, 3.2f, hub.z}, 90, {6, 1.0f}, "BIG WHEEL",
                   {.background = Color::Hex(0xFFF1F6), .text = kDeepPink, .frame = kGold, .lit = true});
    for (const float z : {hub.z - 3.2f, hub.z + 3.2f})
        site.Pillar({-137.0f, 0.03f, z}, 2.7f, 0.16f, Outdoor(kWhite), true);
    site.Finish(town.scenery, "Big wheel frame");

    AddStaff(FairgroundStaffGroup(town), "Staff Big wheel", {-138.4f, kDeckTop, hub.z - 3.4f}, 270, false, 7102);
    YuenchiSwitchSpeedTrigger& speed = AddSpeedSwitch(ride, "Big wheel speed switch", {6.7f, 0.03f, -7.0f});
    speed.m_AnimeRotate = turn;
    // The wheel is big: its steps are small, and it goes no faster than a turn in a few seconds.
    speed.Value = 0.05f;
    speed.Max = 0.5f;
    spots.Add("Big wheel", {{-134.5f, kPathRise, hub.z}, -90});
    spots.Add("Big wheel/Deck", {{-139.2f, kDeckTop, hub.z}, -90});
    spots.Add("Big wheel/Speed switch", {{hub.x + 6.7f, kPathRise, hub.z - 7.0f}, 0});
}

// The swan boats.

constexpr int kSwans = 5;
constexpr float kSwanWater = 0.42f, kSwanSpeed = 0.8f, kSwanStepOff = -2.0f;
/// Metres within which a swan is drawn in full.
constexpr float kSwanDetailFor = 25;
/// Round the pond, close by the end of the landing stage first.
constexpr Vec2 kSwanRoute[] = {{-202, -91.4f}, {-188, -93.5f},  {-184.5f, -110}, {-190, -133},
                               {-210, -134},   {-220.5f, -116}, {-216, -95.5f}};

/// How finely a swan is made: near by, where it is seen from its own seats and from the landing stage, every curve
/// is smooth; across the pond a few rings do.
struct SwanDetail {
    int stations;   ///< Rings along the hull.
    int steps;      ///< Points round each half of the hull's ring.
    int sides;      ///< Round the neck, the wings and the tail.
    int along;      ///< Rings along each of them.
    int headSides;  ///< Round the head; it has a little over half as many rows.
};
constexpr SwanDetail kNearSwan{16, 6, 12, 14, 14}, kFarSwan{8, 3, 6, 6, 8};

/// The hull's cross-section at `s` from the stern (0) to the bow (1), in `steps` round each side: a round-bellied bowl,
/// its sides curling in a little at the top as a bird's body does, open over the seat, and back along its inside a
/// wall's thickness in.
std::vector<Vec3> SwanHullRing(float s, int steps) {
    constexpr float kLength = 2.9f, kStern = -1.45f, kWall = 0.06f, kMiddle = 0.35f, kTuck = 0.56f;
    const float z = kStern + kLength * s;
    const float full = std::sqrt(std::max(std::sin(3.1416f * s), 0.0f));
    const float half = 0.88f * full, high = 0.7f * std::sqrt(full);
    // From the left gunwale (-1) under the keel (0) to the right one (1).
    const auto at = [&](float u, float width, float height) {
        const float angle = glm::mix(-3.1416f / 2, kTuck, std::abs(u));
        return Vec3{(u < 0 ? -1.0f : 1.0f) * width * std::cos(angle), kMiddle + height * std::sin(angle), z};
    };
    std::vector<Vec3> ring;
    const float n = static_cast<float>(steps);
    for (int i = -steps; i <= steps; ++i) ring.push_back(at(static_cast<float>(i) / n, half, high));
    for (int i = steps; i >= -steps; --i)
        ring.push_back(at(static_cast<float>(i) / n, std::max(half - kWall, 0.0f), std::max(high - kWall, 0.0f)));
    return ring;
}

/// `count` points along a smooth curve through `points`, from the first to the last.
std::vector<Vec3> SmoothCurve(const std::vector<Vec3>& points, int count) {
    const int spans = static_cast<int>(points.size()) - 1;
    const auto point = [&](int k) { return points[static_cast<std::size_t>(std::clamp(k, 0, spans))]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1) * static_cast<float>(spans);
        const int k = std::min(static_cast<int>(t), spans - 1);
        const float f = t - static_cast<float>(k);
        const Vec3 p0 = point(k - 1), p1 = point(k), p2 = point(k + 1), p3 = point(k + 2);
        curve.push_back(0.5f * (2.0f * p1 + (p2 - p0) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f * f +
                                (3.0f * p1 - p0 - 3.0f * p2 + p3) * f * f * f));
    }
    return curve;
}

/// A round form along `spine`: at each share `t` of the way its cross-section is an ellipse `radii(t)` wide (along x)
/// and deep, square to the way the spine runs, shaded smooth all round. An open end whose depth shrinks to nothing
/// closes up.
MeshBuilder Sweep(const std::vector<Vec3>& spine, const std::function<Vec2(float)>& radii, int sides,
                  Solids::Ends ends) {
    std::vector<std::vector<Vec3>> rings;
    const std::size_t n = spine.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 ahead = glm::normalize(spine[std::min(i + 1, n - 1)] - spine[i == 0 ? 0 : i - 1]);
        const Vec3 across = glm::normalize(kRight - ahead * glm::dot(ahead, kRight)), deep = glm::cross(ahead, across);
        const Vec2 r = radii(static_cast<float>(i) / static_cast<float>(n - 1));
        std::vector<Vec3> ring;
        for (int side = 0; side < sides; ++side) {
            const float angle = 6.2832f * static_cast<float>(side) / static_cast<float>(sides);
            ring.push_back(spine[i] + across * (r.x * std::cos(angle)) + deep * (r.y * std::sin(angle)));
        }
        rings.push_back(std::move(ring));
    }
    return Solids::Loft(rings, ends, 180);
}

/// Rises from 0 at both ends to 1, fullest at `peak` of the way along.
float Swell(float t, float peak) {
    const float u = t < peak ? t / peak * 0.5f : 0.5f + (t - peak) / (1 - peak) * 0.5f;
    return std::sqrt(std::max(std::sin(3.1416f * u), 0.0f));
}

/// A folded wing along the right side, lying close against the body from the shoulder back, and rising a little
/// over the stern to a soft point. It is thin and rounded over its top; its lower edge, where the long feathers end,
/// falls in shallow scallops that grow toward the tip.
MeshBuilder SwanWing(const Color& feather, const SwanDetail& detail) {
    constexpr float kScallops = 5;
    const std::vector<Vec3> spine = SmoothCurve({{0.84f, 0.64f, 0.66f},
                                                 {0.9f, 0.7f, 0.15f},
                                                 {0.92f, 0.77f, -0.4f},
                                                 {0.88f, 0.86f, -0.92f},
                                                 {0.81f, 0.95f, -1.3f},
                                                 {0.74f, 1.0f, -1.52f}},
                                                detail.along * 2);
    const std::size_t n = spine.size();
    std::vector<std::vector<Vec3>> rings;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vec3 ahead = glm::normalize(spine[std::min(i + 1, n - 1)] - spine[i == 0 ? 0 : i - 1]);
        const Vec3 out = glm::normalize(kRight - ahead * glm::dot(ahead, kRight)), up = glm::cross(out, ahead);
        // Thickest and deepest a third of the way back, where the wing folds over the body.
        const float thick = 0.075f * Swell(t, 0.3f) + 0.006f, over = 0.17f * Swell(t, 0.25f) + 0.006f;
        // Each scallop a rounded feather's end; toward the shoulder the edge runs smooth.
        const float feathers = glm::smoothstep(0.2f, 0.45f, t);
        const float scallop = std::sqrt(std::max(std::sin(3.1416f * glm::fract(t * kScallops)), 0.0f));
        const float under = (0.27f * Swell(t, 0.4f) + 0.006f) * (1 - feathers * 0.2f * (1 - scallop));
        std::vector<Vec3> ring;
        for (int side = 0; side < detail.sides; ++side) {
            const float angle = 6.2832f * static_cast<float>(side) / static_cast<float>(detail.sides);
            const float sine = std::sin(angle);
            // Flatter on the inside, against the body, than on the outside.
            const float across = std::cos(angle) * (std::cos(angle) < 0 ? thick * 0.5f : thick);
            ring.push_back(spine[i] + out * across + up * (sine * (sine > 0 ? over : under)));
        }
        rings.push_back(std::move(ring));
    }
    return Solids::Loft(rings, Solids::Ends::Open, 180).Paint(feather);
}

/// A swan boat, `detail` as fine as it is seen.
MeshBuilder SwanMesh(const SwanDetail& detail) {
    const Color kBeak = Color::Hex(0xF29A3A), kEye = Color::Hex(0x2A2A2A), kFeather = Color::Hex(0xFDF8F0);
    // The body, open on top where its riders sit, white outside and in. Its rings crowd toward the breast and the
    // stern, where it rounds off most.
    std::vector<std::vector<Vec3>> hull;
    for (int i = 0; i <= detail.stations; ++i) {
        const float s = 0.5f - 0.5f * std::cos(3.1416f * static_cast<float>(i) / static_cast<float>(detail.stations));
        hull.push_back(SwanHullRing(s, detail.steps));
    }
    MeshBuilder mesh = Solids::Loft(hull, Solids::Ends::Open, 55).Paint([&](const Vec3& at) {
        return at.y < 0.04f ? Color::Hex(0xDCE8F0) : kWhite;
    });
    // Its raised tail, swept up over the stern.
    const std::vector<Vec3> tail = {{0, 0.6f, -1.15f}, {0, 0.76f, -1.42f}, {0, 0.98f, -1.58f}, {0, 1.12f, -1.62f}};
    mesh.Append(Sweep(
                    SmoothCurve(tail, detail.along * 2 / 3),
                    [](float t) {
                        return Vec2{0.34f * Swell(t, 0.3f) + 0.005f, 0.1f * Swell(t, 0.3f)};
                    },
                    detail.sides, Solids::Ends::Open)
                    .Paint(kFeather));
    // The neck rises from deep in the breast, leans forward and curls back under the head, thinning as it goes.
    const std::vector<Vec3> neck = {{0, 0.45f, 0.95f}, {0, 0.72f, 1.28f}, {0, 1.02f, 1.44f}, {0, 1.32f, 1.42f},
                                    {0, 1.6f, 1.26f},  {0, 1.82f, 1.18f}, {0, 2.0f, 1.24f},  {0, 2.08f, 1.36f}};
    mesh.Append(Sweep(
                    SmoothCurve(neck, detail.along + 4),
                    [](float t) {
                        const float r = glm::mix(0.28f, 0.105f, glm::smoothstep(0.0f, 0.55f, t)) +
                                        0.02f * glm::smoothstep(0.8f, 1.0f, t);
                        return Vec2{r};
                    },
                    detail.sides, Solids::Ends::Capped)
                    .Paint(kWhite));
    const Vec3 head{0, 2.1f, 1.42f};
    mesh.Append(Solids::Sphere(0.17f, detail.headSides, detail.headSides * 3 / 5 + 1)
                    .Scale({0.85f, 0.9f, 1.25f})
                    .Paint(kWhite)
                    .Move(head));
    // The beak, broad and flat, tapering to its tip and bending a little down, with a black knob at its root.
    const std::vector<Vec2> beak = {{0, 0},         {0.075f, 0.01f}, {0.07f, 0.09f},
                                    {0.05f, 0.18f}, {0.022f, 0.25f}, {0, 0.27f}};
    mesh.Append(Solids::Lathe(beak, detail.sides - 2)
                    .Scale({1, 1, 0.6f})
                    .Turn({100, 0, 0})
                    .Paint(kBeak)
                    .Move(head + Vec3{0, -0.03f, 0.16f}));
    mesh.Append(Solids::Sphere(0.055f, 7, 4).Scale({1, 0.8f, 0.8f}).Paint(kEye).Move(head + Vec3{0, 0.0f, 0.19f}));
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(Solids::Sphere(0.032f, 7, 4).Paint(kEye).Move(head + Vec3{side * 0.12f, 0.04f, 0.07f}));
        // The wings lie along the sides, folded, their tips swept up past the seat's back.
        MeshBuilder wing = SwanWing(kFeather, detail);
        if (side < 0) wing.Scale({-1, 1, 1});
        mesh.Append(wing);
    }
    // Inside: the floor, and a cushioned bench across with its back.
    mesh.Append(Solids::Cuboid({1.15f, 0.06f, 1.9f}).Paint(Color::Hex(0xE9DCC8)).Move({0, 0.2f, 0.05f}));
    mesh.Append(Solids::BevelledCuboid({1.2f, 0.42f, 0.45f}, 0.05f).Paint(kPink).Move({0, 0.44f, -0.45f}));
    mesh.Append(Solids::BevelledCuboid({1.2f, 0.36f, 0.12f}, 0.04f).Paint(kPink).Move({0, 0.8f, -0.72f}));
    return mesh;
}

void AddSwanBoats(Town& town) {
    SceneObject& pond = town.root.AddChild("Swan boats");
    SwanManager& swans = pond.Add<SwanManager>();
    const MeshPtr swanMesh = SwanMesh(kNearSwan).Build(), farSwan = SwanMesh(kFarSwan).Build();
    constexpr int kStarts[kSwans] = {0, 1, 3, 4, 6};
    for (int s = 0; s < kSwans; ++s) {
        // Each swan runs the same round, from a waypoint of its own, so that they keep apart.
        SceneObject& route = pond.AddChild(fmt::format("Swan route {}", s + 1));
        std::vector<SplinePath::Waypoint> points;
        for (std::size_t k = 0; k < std::size(kSwanRoute); ++k) {
            const Vec2 p = kSwanRoute[(k + static_cast<std::size_t>(kStarts[s])) % std::size(kSwanRoute)];
            points.push_back({.position = {p.x, kSwanWater, p.y}});
        }
        SplinePath& path = route.Add<SplinePath>(std::move(points), SplinePath::Ends::Joined);
        const Vec2 first = kSwanRoute[kStarts[s]];
        SceneObject& swan = pond.AddChild(fmt::format("SwanBoat {}", s + 1), {first.x, kSwanWater, first.y});
        swan.Add<Model>(swanMesh, Props::PropMaterial(Props::Setting::Outdoors)).SetFarLevel(farSwan, kSwanDetailFor);
        PathFollower& follow = swan.Add<PathFollower>();
        follow.path = path;
        follow.speed = kSwanSpeed;
        follow.loop = PathFollower::Loop::Repeat;
        follow.startsOnFirstFrame = true;
        SitObject& seat = AddRideSeat(swan, fmt::format("SwanBoat Seat {}", s + 1), {0, 0.1f, 0}, {1.9f, 1.0f, 2.8f},
                                      {{{-0.3f, 0.11f, -0.45f}, 0}, {{0.3f, 0.11f, -0.45f}, 0}});
        // Out over the left side, onto the landing stage as the swan goes by it, or onto the pond's kerb.
        seat.StandPosition = swan.AddChild("Step off", {kSwanStepOff, 0.15f, 0}).transform;
        swans.SwanS.push_back(swan);
        swan.SetActive(false);
    }
    // The swans come out as the player makes for the west side of the grounds, where the pond is, and are put away
    // once the player goes out by the gate.
    SceneObject& show = pond.AddChild("Swans out", {-205, 10, -120});
    show.SetLayer(GameLayers::kAreas);
    show.Add<Collider>(BoxShape{{130, 20, 225}}).SetTrigger(true);
    show.Add<TouchTrigger>().entered.Bind(swans, &SwanManager::SwanShow);
    SceneObject& hide = pond.AddChild("Swans in", {-57.5f, 3, -30});
    hide.SetLayer(GameLayers::kAreas);
    hide.Add<Collider>(BoxShape{{5, 6, 14}}).SetTrigger(true);
    hide.Add<TouchTrigger>().entered.Bind(swans, &SwanManager::SwanHide);
    AddStaff(FairgroundStaffGroup(town), "Staff Swan boats", {-197.0f, 0.03f, -84.5f}, 200, true, 7103);
}

// The spinning stage on the main walk, and the fairground's music.

void AddSpinningStage(Town& town, Spots& spots) {
    constexpr Vec3 kAt{-97.5f, 0.045f, -30};
    SceneObject& stage = town.root.AddChild("RollingStage", kAt);
    MeshBuilder disc = Solids::Cylinder(1.35f, 0.02f, 28).Paint([](const Vec3& p) {
        const float angle = std::atan2(p.z, p.x) + glm::length(Vec2{p.x, p.z}) * 1.6f;
        return std::sin(angle * 3) > 0 ? kLemon : kDeepPink;
    });
    disc.Append(Solids::Cylinder(1.45f, 0.012f, 28).Paint(kWhite).Move({0, -0.005f, 0}));
    stage.Add<Model>(disc.Build(), Props::PropMaterial(Props::Setting::Outdoors));
    stage.Add<Collider>(CapsuleShape{1.1f, 3.2f}, Vec3{0, 1.0f, 0}).SetTrigger(true);
    stage.SetLayer(GameLayers::kAreas);
    stage.Add<RollingEnterTrigger>();
    spots.Add("Spinning stage", {kAt, 0});
}

void AddMusicZone(Town& town) {
    SceneObject& zone = town.root.AddChild("BGM_Trigger_Yuenchi", {-168.5f, 20, -120.75f});
    zone.SetLayer(GameLayers::kAreas);
    zone.Add<Collider>(BoxShape{{214, 40, 227.5f}}).SetTrigger(true);
    zone.Add<BGM_Trigger_Yuenchi>();
}

void AddWaysToTheRides(Town& town) {
    Site site;
    const Building::Surface path = Outdoor(Color::Hex(0xF0DDC0), Pattern::Paving, 1.5f);
    // From the cross path up to the cups' gap, and from the spine over to the wheel's steps.
    AddPath(site, {{-114, -166}, {-108, -161}}, 0, path);
    AddPath(site, {{-137, -121.5f}, {-132, -115.5f}}, 0, path);
    site.Finish(town.scenery, "Ways to the rides");
}
}  // namespace

void BuildFairgroundRides(Town& town) {
    Spots spots;
    AddCoffeeCups(town, spots);
    AddBigWheel(town, spots);
    AddSwanBoats(town);
    AddSpinningStage(town, spots);
    AddMusicZone(town);
    AddWaysToTheRides(town);
    town.spots.Merge(spots, "Fairground/");
}

}  // namespace kiramo::Leisure
