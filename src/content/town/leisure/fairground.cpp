#include <vector>

#include <fmt/format.h>

#include "content/kits/building/house.h"
#include "content/kits/building/room.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/prop_maker.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
#include "content/town/leisure/fairground_lights.h"
#include "content/town/leisure/fairground_rides.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/leisure/thrill_rides.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/physics/collider.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
using namespace Building;
using namespace Parts;
using Building::Surface;
using TownParts::ShopParts::AddBox;
using TownParts::ShopParts::DrawNearOnly;
using TownParts::ShopParts::Indoor;
using TownParts::ShopParts::Outdoor;
using TownParts::ShopParts::OuterFaces;

constexpr Rect kGrounds{{-275.5f, -234.5f}, {-61.5f, -7}};
/// The way in from the park lane, and the main path west from it to the spine that runs south.
constexpr float kEntranceZ = -30, kMainHalf = 4;
constexpr float kSpineX = -128, kSpineHalf = 4, kSpineSouth = -166;
constexpr float kCrossZ = -170;
/// The hall of the bear show, its doors toward the spine: a foyer inside them, tiers of seats, and the stage.
constexpr Rect kShowHall{{-118, -78}, {-92, -56}};
constexpr float kShowFloor = 0.15f, kShowHeight = 6.5f;
constexpr float kStageFront = -101, kStageRise = 0.9f;
constexpr float kFoyerEdge = -114.5f, kFirstRow = -103.2f, kRowDepth = 1.15f, kTierRise = 0.15f;
constexpr int kRows = 7;
const Color kTheatreGold = Color::Hex(0xE0B450);
/// The swan-boat pond, raised in a stone kerb.
constexpr Rect kPond{{-226, -140}, {-180, -86}};
constexpr float kPondKerb = 0.55f, kPondWater = 0.42f;
/// Level pads where the rides will stand.
constexpr Rect kWheelPad{{-148, -152}, {-137, -85}};
constexpr Rect kCupsPad{{-120, -161}, {-102, -145}};
constexpr Rect kFreeFallPad{{-240, -191}, {-108, -179}};

const Color kPathColor = Color::Hex(0xF0DDC0), kPadColor = Color::Hex(0xD7DCE2), kFence = Color::Hex(0x7FB8A4);

void AddPaths(Site& site) {
    const Surface path = Outdoor(kPathColor, Pattern::Paving, 1.5f), pad = Outdoor(kPadColor, Pattern::Paving, 2);
    AddPath(site, {{kSpineX - kSpineHalf, kEntranceZ - kMainHalf}, {kGrounds.max.x + 0.5f, kEntranceZ + kMainHalf}}, 0,
            path);
    AddPath(site, {{kSpineX - kSpineHalf, kSpineSouth}, {kSpineX + kSpineHalf, kEntranceZ - kMainHalf}}, 0, path);
    AddPath(site, {{-240, kCrossZ - 4}, {-100, kSpineSouth}}, 0, path);
    AddPath(site, {{-100, kEntranceZ + kMainHalf}, {-66, -16}}, 0, path);  // The plaza inside the gate.
    AddPath(site, {{-100, -44}, {-66, kEntranceZ - kMainHalf}}, 0, path);
    AddPath(site, {{kSpineX + kSpineHalf, -75}, {kShowHall.min.x - 0.1f, -59}}, 0, path);  // Before the hall's doors.
    for (const Rect& area : {kWheelPad, kCupsPad, kFreeFallPad}) AddPath(site, area, 0, pad);
    // The coaster's loop in the north-west, and the swans' pond, reached along the main path's west end.
    AddPath(site, {{-262, kEntranceZ - kMainHalf}, {kSpineX - kSpineHalf, kEntranceZ + kMainHalf}}, 0, path);
    AddPath(site, {{-206, kPond.max.y}, {-198, kEntranceZ - kMainHalf}}, 0, path);
}

/// The name arch stands a way inside the fence, so that from the lane one sees it whole over the ticket booths. It is
/// no higher than a walker needs: from the usual view behind a player walking up from the fence, the fair's name
/// across its beam stays under the row of round buttons along the top of the screen until the booths.
constexpr float kArchX = -84, kArchHalf = kMainHalf + 0.9f, kArchHeight = 3.0f;
constexpr float kArchBeam = 1.4f, kArchNameHigh = 1.05f;
constexpr float kBoothWest = -74, kBoothEast = -71;
const Color kPink = Color::Hex(0xF4A6C0), kDeepPink = Color::Hex(0xD2487A), kCream = Color::Hex(0xFFF4E0);
const Color kBunting[] = {Palette::kRed, Palette::kYellow, Palette::kBlue, Color::Hex(0x8FD19E),
                          kPink,         Palette::kOrange};

/// A ticket booth beside the walk: a window with a shelf toward the walk under a striped awning, and its sign on the
/// face toward the gate, so that one reads it coming in. `north` is whether it stands north of the walk.
void AddTicketBooth(Site& site, bool north) {
    const float inner = north ? kEntranceZ + kMainHalf + 1.5f : kEntranceZ - kMainHalf - 1.5f;
    const float outer = north ? inner + 3 : inner - 3;
    const float toWalk = north ? -1.0f : 1.0f;
    const Box body{{kBoothWest, kPathRise, std::min(inner, outer)}, {kBoothEast, 2.6f, std::max(inner, outer)}};
    site.Block(body, Outdoor(kCream, Pattern::Siding, 1.2f));
    site.Block({{kBoothWest - 0.15f, 2.6f, body.min.z - 0.15f}, {kBoothEast + 0.15f, 2.85f, body.max.z + 0.15f}},
               Outdoor(kDeepPink));
    site.Roof({{kBoothWest - 0.15f, body.min.z - 0.15f}, {kBoothEast + 0.15f, body.max.z + 0.15f}}, 2.85f,
              RoofKind::Hip, {.surface = Outdoor(Color::Hex(0xE8566C), Pattern::RoofTiles), .pitch = 30});
    // The ticket window: dark glass in a white frame, and a shelf under it.
    const float face = inner + toWalk * 0.02f;
    const float mid = (kBoothWest + kBoothEast) / 2;
    site.Block({{mid - 0.85f, 0.95f, std::min(face, inner)}, {mid + 0.85f, 2.0f, std::max(face, inner)}},
               Outdoor(kWhite));
    const float glass = inner + toWalk * 0.04f;
    // Its glass, lit from within after dark.
    site.Mesh(Props::Block({{mid - 0.72f, 1.05f, std::min(glass, face)}, {mid + 0.72f, 1.9f, std::max(glass, face)}})
                  .Paint(Color::Hex(0x5C7FA6)),
              Props::GlowMaterial(Props::Setting::Outdoors));
    const float shelf = inner + toWalk * 0.35f;
    site.Block({{mid - 0.8f, 0.92f, std::min(shelf, face)}, {mid + 0.8f, 1.0f, std::max(shelf, face)}},
               Outdoor(Palette::kWoodLight));
    site.Awning({mid, 2.45f, inner}, north ? 180 : 0, 2.6f, 0.9f, kDeepPink, kWhite);
    // The staff's door at the back, painted.
    const float back = outer - toWalk * 0.03f;
    site.Block({{mid - 0.45f, kPathRise, std::min(back, outer)}, {mid + 0.45f, 2.05f, std::max(back, outer)}},
               Outdoor(Color::Hex(0x7FB8A4)));
    site.NameBoard({kBoothEast, 2.05f, (inner + outer) / 2}, 90, {2.6f, 0.55f}, "TICKETS",
                   {.background = kWhite, .text = kDeepPink, .frame = kDeepPink, .lit = true});
}

void AddFenceAndGate(Site& site) {
    const float w = kGrounds.min.x, e = kGrounds.max.x, s = kGrounds.min.y, n = kGrounds.max.y;
    const float gate = kMainHalf + 0.5f;
    // A painted board fence all round, capped in white.
    const Surface boards = Outdoor(kFence, Pattern::Planks, 1.5f), white = Outdoor(kWhite);
    constexpr float kHigh = 1.8f, kThick = 0.2f;
    const Box sides[] = {
        {{e - kThick, 0, kEntranceZ + gate}, {e, kHigh, n}},   {{e - kThick, 0, s}, {e, kHigh, kEntranceZ - gate}},
        {{w, 0, n - kThick}, {e - kThick, kHigh, n}},          {{w, 0, s}, {e - kThick, kHigh, s + kThick}},
        {{w, 0, s + kThick}, {w + kThick, kHigh, n - kThick}},
    };
    for (const Box& side : sides) {
        site.Block(side, boards);
        site.Block(
            {{side.min.x - 0.03f, kHigh, side.min.z - 0.03f}, {side.max.x + 0.03f, kHigh + 0.1f, side.max.z + 0.03f}},
            white);
    }
    // Where the fence opens, low posts with caps on. Each post stands a little proud of the fence's outer face and
    // of its end, so that the fence's boards and cap end inside it rather than in the post's own faces.
    constexpr float kPost = 0.5f, kProud = 0.06f;
    for (const float side : {-1.0f, 1.0f}) {
        const float end = kEntranceZ + side * gate;  // Where the fence's boards stop.
        const float inner = end - side * kProud, outer = end + side * kPost;
        const float z0 = std::min(inner, outer), z1 = std::max(inner, outer);
        site.Block({{e - kPost, 0, z0}, {e + kProud, 2.2f, z1}}, Outdoor(kPink), 0.04f);
        site.Block({{e - kPost - 0.05f, 2.2f, z0 - 0.05f}, {e + kProud + 0.05f, 2.3f, z1 + 0.05f}}, white);
    }
    // The arch over the walk, upright pink pillars striped in white, and the fair's name across its top.
    const Surface pink = Outdoor(kPink), deep = Outdoor(kDeepPink);
    for (const float z : {kEntranceZ - kArchHalf - 0.8f, kEntranceZ + kArchHalf}) {
        site.Block({{kArchX - 0.4f, kPathRise, z}, {kArchX + 0.4f, kArchHeight, z + 0.8f}}, pink, 0.05f);
        site.Block({{kArchX - 0.55f, kPathRise, z - 0.15f}, {kArchX + 0.55f, 0.6f, z + 0.95f}}, white, 0.04f);
        for (const float share : {0.36f, 0.6f, 0.84f}) {
            const float y = kArchHeight * share;
            site.Block({{kArchX - 0.45f, y, z - 0.05f}, {kArchX + 0.45f, y + 0.25f, z + 0.85f}}, white);
        }
    }
    site.Block({{kArchX - 0.5f, kArchHeight, kEntranceZ - kArchHalf - 1.2f},
                {kArchX + 0.5f, kArchHeight + kArchBeam, kEntranceZ + kArchHalf + 1.2f}},
               deep, 0.06f);
    site.NameBoard({kArchX + 0.5f, kArchHeight + kArchBeam / 2, kEntranceZ}, 90, {9.6f, kArchNameHigh}, "KIRAMO LAND",
                   {.background = Color::Hex(0xFFF1F6), .text = kDeepPink, .frame = Palette::kYellow, .lit = true});
    site.NameBoard({kArchX - 0.5f, kArchHeight + kArchBeam / 2, kEntranceZ}, -90, {8, 0.95f}, "SEE YOU AGAIN!",
                   {.background = Color::Hex(0xFFF1F6), .text = kDeepPink, .frame = Palette::kYellow, .lit = true});
    AddTicketBooth(site, false);
    AddTicketBooth(site, true);
}

/// A market stall at the walk's edge: a counter and a back board under a striped awning, its name over the awning.
void AddStall(Site& site, SceneObject& props, FairLights& lights, float x, bool north, const char* name,
              const Color& stripe) {
    constexpr float kWide = 3.2f, kDeep = 1.6f, kBackHigh = 3.6f;
    const float front = north ? kEntranceZ + kMainHalf + 0.9f : kEntranceZ - kMainHalf - 0.9f;
    const float toBack = north ? 1.0f : -1.0f;
    const float back = front + toBack * kDeep;
    const auto span = [](float a, float b) { return std::pair{std::min(a, b), std::max(a, b)}; };
    const auto [boardLow, boardHigh] = span(back, back + toBack * 0.15f);
    site.Block({{x - kWide / 2, 0, boardLow}, {x + kWide / 2, kBackHigh, boardHigh}}, Outdoor(kWhite, Pattern::Planks));
    const auto [counterLow, counterHigh] = span(front, front + toBack * 0.6f);
    site.Block({{x - kWide / 2 + 0.1f, 0, counterLow}, {x + kWide / 2 - 0.1f, 0.95f, counterHigh}},
               Outdoor(stripe, Pattern::Planks));
    site.Block({{x - kWide / 2, 0.95f, counterLow - 0.05f}, {x + kWide / 2, 1.02f, counterHigh + 0.05f}},
               Outdoor(Palette::kWoodLight));
    for (const float side : {-1.0f, 1.0f})
        site.Pillar({x + side * (kWide / 2 - 0.08f), 0, front + toBack * 0.08f}, 2.3f, 0.1f, Outdoor(kWhite));
    site.Awning({x, 2.55f, back}, north ? 180 : 0, kWide, kDeep + 0.2f, stripe, kWhite);
    site.NameBoard({x, kBackHigh - 0.4f, back}, north ? 180 : 0, {2.6f, 0.5f}, name,
                   {.background = kWhite, .text = stripe.Shaded(0.7f), .frame = stripe, .lit = true});
    // A lamp under the awning over the counter, and bulbs along the hem of the awning's front.
    lights.Light(props, {x, 2.3f, front + toBack * 0.4f}, 4.5f, 3.2f);
    const float hem = front - toBack * 0.26f;
    lights.String({{x - kWide / 2, 1.9f, hem}, {x + kWide / 2, 1.9f, hem}});
}

/// Strings of pennants zigzagging across the walk from lamp to lamp, and flags on tall poles.
MeshBuilder Bunting(const std::vector<Vec3>& posts) {
    MeshBuilder mesh;
    constexpr float kPennant = 0.45f, kDrop = 0.4f, kSag = 0.5f;
    int colour = 0;
    for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
        const Vec3 from = posts[i], to = posts[i + 1];
        const int count = std::max(2, static_cast<int>(glm::length(to - from) / (kPennant * 1.3f)));
        for (int k = 0; k < count; ++k) {
            const auto at = [&](float t) {
                Vec3 p = glm::mix(from, to, t);
                p.y -= kSag * 4 * t * (1 - t);
                return p;
            };
            const float t0 = (static_cast<float>(k) + 0.15f) / static_cast<float>(count);
            const float t1 = (static_cast<float>(k) + 0.85f) / static_cast<float>(count);
            const Vec3 a = at(t0), b = at(t1), tip = (a + b) / 2.0f - kUp * kDrop;
            const Color c = kBunting[colour++ % std::size(kBunting)];
            mesh.Append(MeshBuilder().AddFace({a, b, tip}).Paint(c));
            mesh.Append(MeshBuilder().AddFace({b, a, tip}).Paint(c));
        }
        mesh.Append(Props::Rod(from, to, 0.01f, 3).Paint(kWhite));
    }
    return mesh;
}

/// Where the walk's strings of bulbs hang, lit after dark: the bulbs themselves, and every few of them a soft glow in
/// the air, so that the walk and the arch shine from afar without lighting the whole fair.
struct Festoons {
    MeshBuilder bulbs;
    std::vector<Vec3> glows;

    void Add(const Vec3& at, bool withGlow) {
        bulbs.Append(Solids::Sphere(kBulb, 5, 3).Paint(kBulbColor).Move(at));
        if (withGlow) glows.push_back(at);
    }

    static constexpr float kBulb = 0.06f;
    static inline const Color kBulbColor = Color::Hex(0xFFF4D6);
};

/// Bulbs along the bunting's strings, one in each gap between two pennants, hanging just under the string.
void StringBulbs(Festoons& festoons, const std::vector<Vec3>& posts) {
    constexpr float kPennant = 0.45f, kSag = 0.5f, kHang = 0.06f;
    int n = 0;
    for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
        const Vec3 from = posts[i], to = posts[i + 1];
        const int count = std::max(2, static_cast<int>(glm::length(to - from) / (kPennant * 1.3f)));
        for (int k = 1; k < count; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(count);
            Vec3 p = glm::mix(from, to, t);
            p.y -= kSag * 4 * t * (1 - t) + kHang;
            festoons.Add(p, n++ % 2 == 0);
        }
    }
}

/// Marquee bulbs round the arch: along the lower and upper edges of its beam on both faces, and up the pillars' faces
/// toward the walk.
void ArchBulbs(Festoons& festoons) {
    constexpr float kApart = 0.45f;
    const float zFrom = kEntranceZ - kArchHalf - 1.1f, zTo = kEntranceZ + kArchHalf + 1.1f;
    int n = 0;
    for (const float x : {kArchX - 0.53f, kArchX + 0.53f})
        for (const float y : {kArchHeight + 0.08f, kArchHeight + kArchBeam - 0.08f})
            for (float z = zFrom; z <= zTo + 0.01f; z += kApart) festoons.Add({x, y, z}, n++ % 2 == 0);
    for (const float z : {kEntranceZ - kArchHalf - 0.4f, kEntranceZ + kArchHalf + 0.4f})
        for (const float x : {kArchX - 0.43f, kArchX + 0.43f})
            for (float y = 0.9f; y < kArchHeight; y += kApart) festoons.Add({x, y, z}, false);
}

/// The bulbs as one mesh that glows once it is dark, and their glows as lamps lit after dark.
void Light(const Festoons& festoons, SceneObject& props) {
    SceneObject& object = props.AddChild("Festoon lights");
    object.Add<Model>(MeshBuilder(festoons.bulbs).Build(), Props::BulbMaterial());
    int n = 0;
    for (const Vec3& at : festoons.glows) {
        Lamp& lamp = object.AddChild(fmt::format("Glow {:03}", ++n), at).Add<Lamp>();
        lamp.color = Color::Hex(0xFFD98A);
        lamp.intensity = 1;
        lamp.range = 2.5f;
        lamp.haloRadius = 0.55f;
        lamp.afterDark = true;
    }
}

void AddFlagPole(SceneObject& props, const Vec3& foot, const Color& colour) {
    constexpr float kHigh = 5.5f;
    MeshBuilder pole = Props::Rod(foot, foot + kUp * kHigh, 0.05f, 6).Paint(kWhite);
    pole.Append(Solids::Sphere(0.09f, 6, 4).Paint(Palette::kYellow).Move(foot + kUp * (kHigh + 0.05f)));
    pole.Append(Solids::Cuboid({0.02f, 0.7f, 1.1f}).Paint(colour).Move(foot + Vec3{0, kHigh - 0.45f, 0.6f}));
    SceneObject& flag = props.AddChild("Flag");
    flag.Add<Model>(pole.Build(), Props::PropMaterial(Props::Setting::Outdoors));
    SceneObject& body = flag.AddChild("Collider", foot + kUp * (kHigh / 2));
    body.Add<Collider>(BoxShape{{0.12f, kHigh, 0.12f}});
}

void AddPlanter(Site& site, SceneObject& props, const Vec2& at, std::uint64_t seed) {
    site.Block({{at.x - 0.9f, 0, at.y - 0.9f}, {at.x + 0.9f, 0.55f, at.y + 0.9f}}, Outdoor(kPink), 0.05f);
    site.Block({{at.x - 0.75f, 0.55f, at.y - 0.75f}, {at.x + 0.75f, 0.62f, at.y + 0.75f}}, Outdoor(Palette::kSoil));
    Props::AddBush(props, {{at.x, 0.62f, at.y}, 0}, seed);
}

/// The main walk from the gate: stalls along both sides, bunting overhead, flags, planters and benches.
void DressTheWalk(Site& site, SceneObject& props, FairLights& lights) {
    const struct {
        float x;
        bool north;
        const char* name;
        Color stripe;
    } kStalls[] = {
        {-92, false, "CANDY FLOSS", Color::Hex(0xE86FA0)},
        {-104, true, "HOT DOGS", Palette::kRed},
        {-114, false, "HOOPLA", Palette::kBlue},
        {-118, true, "SOUVENIRS", Color::Hex(0x3FAF7A)},
    };
    for (const auto& stall : kStalls) AddStall(site, props, lights, stall.x, stall.north, stall.name, stall.stripe);
    // Bunting from post to post, zigzagging over the walk, and from the arch to the first pair.
    std::vector<Vec3> posts;
    for (float x = -88; x > -128; x -= 6) {
        const bool north = static_cast<int>(std::round((-88 - x) / 6)) % 2 == 1;
        posts.push_back({x, 4.2f, north ? kEntranceZ + kMainHalf - 0.3f : kEntranceZ - kMainHalf + 0.3f});
    }
    SceneObject& bunting = props.AddChild("Bunting");
    bunting.Add<Model>(Bunting(posts).Build(), Props::PropMaterial(Props::Setting::Outdoors));
    Festoons festoons;
    StringBulbs(festoons, posts);
    ArchBulbs(festoons);
    // Seen from across the fair, not only from the walk.
    Light(festoons, *props.Parent());
    for (const Vec3& post : posts)
        AddFlagPole(props, {post.x, kPathRise, post.z}, kBunting[static_cast<int>(-post.x) % std::size(kBunting)]);
    std::uint64_t seed = 1301;
    for (const float z : {kEntranceZ - kArchHalf - 2.6f, kEntranceZ + kArchHalf + 1.8f})
        AddPlanter(site, props, {kArchX, z + 0.4f}, seed++);
    for (const Vec2& at : {Vec2{-97, -36.2f}, Vec2{-109, -23.8f}, Vec2{-86, -23.8f}, Vec2{-123, -36.2f}})
        AddPlanter(site, props, at, seed++);
    for (const Spot& bench : {Spot{{-100, kPathRise, -35.6f}, 0}, Spot{{-111, kPathRise, -24.4f}, 180},
                              Spot{{-88, kPathRise, -24.4f}, 180}, Spot{{-119, kPathRise, -35.6f}, 0}})
        Props::AddParkBench(props, bench);
}

Spots AddKiosks(SceneObject& scenery, FairLights& lights) {
    Spots spots;
    const struct {
        Rect area;
        Wall front;
        const char* name;
        Color color;
    } kKiosks[] = {
        {{{-92, -20}, {-86, -15}}, Wall::South, "CREPES", Color::Hex(0xF7C6D0)},
        {{{-110, -20}, {-104, -15}}, Wall::South, "POPCORN", Color::Hex(0xF5D77A)},
        {{{-144, -60}, {-139, -54}}, Wall::East, "DRINKS", Color::Hex(0x9ED2E6)},
        {{{-160, -120}, {-155, -114}}, Wall::East, "BALLOONS", Color::Hex(0xB9E0A5)},
        {{{-98, -180}, {-92, -175}}, Wall::North, "ICE CREAM", Color::Hex(0xF2A7A7)},
    };
    int number = 1;
    for (const auto& kiosk : kKiosks) {
        HouseStyle style;
        style.walls = Outdoor(kiosk.color, Pattern::Siding);
        style.roof = {.surface = Outdoor(kWhite, Pattern::RoofTiles), .pitch = 20};
        Site site;
        const Spots made = AddBuilding(site,
                                       {.area = kiosk.area,
                                        .floors = 1,
                                        .floorHeight = 2.8f,
                                        .front = kiosk.front,
                                        .windowsFront = 1,
                                        .windowsSide = 1,
                                        .windowsBack = 0,
                                        .name = kiosk.name,
                                        .board = {.background = kWhite,
                                                  .text = kiosk.color.Shaded(0.55f),
                                                  .frame = kiosk.color.Shaded(0.8f),
                                                  .lit = true}},
                                       style);
        SceneObject& built = site.Finish(scenery, fmt::format("Kiosk {}", number));
        // A lamp over its door, lighting the ground before it.
        const Spot& door = made.At("Door");
        lights.Light(built, door.position + door.Forward() * 0.4f + kUp * 2.6f, 5, 3.5f);
        spots.Add(fmt::format("Kiosk {}", number++), made.At("Door"));
    }
    // Before the popcorn kiosk, a counter where its snacks are sold, its keeper between it and the kiosk.
    const Props::Prop stall = Props::AddShopCounter(scenery, {{-107, 0, -22}, 180});
    spots.Add("Stall clerk", stall.spots.At("Clerk"));
    spots.Add("Stall customer", stall.spots.At("Customer"));
    return spots;
}

Spots AddShowHall(Site& site, SceneObject& furniture) {
    const Rect& h = kShowHall;
    Room& hall = site.AddRoom({.area = h,
                               .floor = kShowFloor,
                               .height = kShowHeight,
                               .floorSurface = Indoor(Color::Hex(0x8E3442)),
                               .wallSurface = Indoor(Color::Hex(0x6E3A52)),
                               .ceilingSurface = Indoor(Color::Hex(0x2F2F4F)),
                               .outside = Outdoor(Color::Hex(0xF6D2A8), Pattern::Siding, 1.4f),
                               .light = false,
                               .trim = {.baseBand = true, .skirtingColor = kTheatreGold}});
    const float across = h.max.y - h.min.y, middle = (h.min.y + h.max.y) / 2;
    hall.AddDoor(Wall::West, across / 2 - 4, 1.6f, 2.4f);
    hall.AddDoor(Wall::West, across / 2 + 4, 1.6f, 2.4f);
    // High windows over the foyer only, clear of the posters: the house is dark for the show.
    for (const Wall side : {Wall::North, Wall::South})
        hall.AddOpening(side,
                        {.kind = Opening::Kind::Window, .along = 1.1f, .width = 0.9f, .height = 1.0f, .sill = 3.6f});
    const Rect outer = OuterFaces(h);
    site.Roof(outer, kShowFloor + kShowHeight + 0.2f, RoofKind::Gable,
              {.surface = Outdoor(Color::Hex(0xC9564F), Pattern::RoofTiles),
               .gables = Outdoor(Color::Hex(0xF6D2A8)),
               .pitch = 22});
    // The front stands out from the hall: a deep wall over its middle, its doorways set back in it, rising past the
    // eaves in two steps under a gold cornice, and a canopy over both doors on a column at either end.
    const Surface front = Outdoor(Color::Hex(0xF2C48E)), trim = Outdoor(kTheatreGold);
    constexpr float kFrontDeep = 0.5f, kFrontHalf = 7, kFrontHigh = 7.4f, kStepHalf = 3.2f, kStepHigh = 0.9f;
    const float face = outer.min.x - kFrontDeep;
    std::vector<Opening> ways;
    for (const float door : {kFrontHalf - 4, kFrontHalf + 4})
        ways.push_back({.kind = Opening::Kind::Gap, .along = door, .width = 1.9f, .height = 2.75f, .sill = 0});
    site.Wall({face + kFrontDeep / 2, middle - kFrontHalf}, {face + kFrontDeep / 2, middle + kFrontHalf}, 0, kFrontHigh,
              kFrontDeep, ways, front, front, {.skirting = false});
    site.Block({{face, kFrontHigh, middle - kStepHalf}, {outer.min.x, kFrontHigh + kStepHigh, middle + kStepHalf}},
               front);
    for (const auto& [half, top] : {std::pair{kFrontHalf, kFrontHigh}, std::pair{kStepHalf, kFrontHigh + kStepHigh}})
        site.Block(
            {{face - 0.12f, top - 0.01f, middle - half - 0.12f}, {outer.min.x, top + 0.16f, middle + half + 0.12f}},
            trim);
    constexpr float kCanopyUnder = 3.6f, kCanopyDeep = 1.9f, kCanopyHalf = 6.4f;
    site.Block(
        {{face - kCanopyDeep, kCanopyUnder, middle - kCanopyHalf}, {face, kCanopyUnder + 0.22f, middle + kCanopyHalf}},
        Outdoor(Color::Hex(0x8C2A35)), 0.03f);
    site.Block({{face - kCanopyDeep - 0.04f, kCanopyUnder - 0.06f, middle - kCanopyHalf - 0.04f},
                {face - kCanopyDeep + 0.12f, kCanopyUnder + 0.28f, middle + kCanopyHalf + 0.04f}},
               trim);
    for (const float side : {-1.0f, 1.0f})
        site.Pillar({face - kCanopyDeep + 0.25f, 0, middle + side * (kCanopyHalf - 0.3f)}, kCanopyUnder, 0.22f, trim,
                    true);
    // The name between the doors, just over their tops: high on the wall it would sit behind the round buttons along
    // the top of the screen as the player crosses the forecourt from the spine.
    constexpr float kNameHigh = 0.85f, kNameMiddle = kShowFloor + 2.85f;
    site.NameBoard(
        {face, kNameMiddle, middle}, -90, {5.6f, kNameHigh}, "BEAR THEATRE",
        {.background = Color::Hex(0x7A4A2E), .text = Color::Hex(0xFFE7A8), .frame = kTheatreGold, .lit = true});
    const float inN = h.max.y - 0.1f, inS = h.min.y + 0.1f, inE = h.max.x - 0.1f;
    const float stageTop = kShowFloor + kStageRise;
    // The stage across the east end, the proscenium a little back from its edge, and its curtains.
    AddBox(site, {{kStageFront, kShowFloor, inS}, {inE, stageTop, inN}}, Indoor(Palette::kWoodLight, Pattern::Planks),
           Indoor(Color::Hex(0x4A2A30)));
    const Surface frame = Indoor(Color::Hex(0x8C2A35)), gold = Indoor(kTheatreGold);
    const float arch = kStageFront + 1.2f, archHalf = 6.5f, archHigh = stageTop + 4.2f;
    const float ceiling = kShowFloor + kShowHeight - 0.01f;
    site.Block({{arch, stageTop, inS}, {arch + 0.6f, ceiling, middle - archHalf}}, frame);
    site.Block({{arch, stageTop, middle + archHalf}, {arch + 0.6f, ceiling, inN}}, frame);
    site.Block({{arch, archHigh, middle - archHalf}, {arch + 0.6f, ceiling, middle + archHalf}}, frame);
    // A gold moulding round the opening.
    for (const float side : {-1.0f, 1.0f}) {
        const float z = middle + side * archHalf;
        site.Block(
            {{arch - 0.08f, stageTop, std::min(z, z - side * 0.25f)}, {arch, archHigh, std::max(z, z - side * 0.25f)}},
            gold);
    }
    site.Block(
        {{arch - 0.08f, archHigh - 0.25f, middle - archHalf + 0.25f}, {arch, archHigh, middle + archHalf - 0.25f}},
        gold);
    // The main curtain, drawn to the sides in folds, its pelmet along the top, and a backcloth.
    const Color reds[] = {Color::Hex(0xC8323F), Color::Hex(0xA82633)};
    int fold = 0;
    for (const float side : {-1.0f, 1.0f})
        for (float along = 0; along < 1.1f; along += 0.36f) {
            const float z = middle + side * (archHalf - 0.25f - along);
            const float x = arch + 0.65f + (fold % 2) * 0.08f;
            site.Block(
                {{x, stageTop, std::min(z, z - side * 0.38f)}, {x + 0.12f, archHigh, std::max(z, z - side * 0.38f)}},
                Indoor(reds[fold++ % 2]));
        }
    for (float z = middle - archHalf; z < middle + archHalf - 0.1f; z += 0.5f) {
        const float x = arch + 0.65f + (fold % 2) * 0.08f;
        site.Block({{x, archHigh - 0.9f, z}, {x + 0.12f, archHigh + 0.01f, z + 0.52f}}, Indoor(reds[fold++ % 2]));
    }
    site.Block({{inE - 0.25f, stageTop, inS + 0.2f}, {inE - 0.05f, ceiling, inN - 0.2f}}, Indoor(Color::Hex(0x2E4C7A)));
    site.Stair({kStageFront - 5 * 0.3f, kShowFloor, inS + 1.2f}, 90, 1.2f, 5, kStageRise / 5, 0.3f,
               Indoor(Palette::kWoodDark));
    site.Stair({kStageFront - 5 * 0.3f, kShowFloor, inN - 1.2f}, 90, 1.2f, 5, kStageRise / 5, 0.3f,
               Indoor(Palette::kWoodDark));
    // Footlights along the stage's edge, that glow once the house goes dark.
    MeshBuilder footlights;
    for (float z = middle - archHalf + 0.6f; z < middle + archHalf; z += 0.9f)
        footlights.Append(Solids::Sphere(0.09f, 6, 3)
                              .Scale({1, 0.7f, 1.4f})
                              .Paint(Color::Hex(0xFFE7A8))
                              .Move({kStageFront + 0.2f, stageTop + 0.05f, z}));
    site.Mesh(footlights, Props::GlowMaterial(Props::Setting::Indoors));
    // The seats rise in tiers toward the back, a step each row, with the foyer behind them level with the doors.
    const Surface carpet = Indoor(Color::Hex(0x9C3A48)), riser = Indoor(Palette::kWoodDark);
    for (int row = 0; row < kRows; ++row) {
        const float east = kFirstRow - kRowDepth * static_cast<float>(row) + kRowDepth / 2;
        const float top = kShowFloor + kTierRise * static_cast<float>(row + 1);
        AddBox(site, {{kFoyerEdge, kShowFloor, inS}, {east, top, inN}}, carpet, riser);
    }
    // From the foyer up onto the back row, a step a tier, before each door.
    constexpr float kTread = 0.3f;
    for (const float z : {middle - 4, middle + 4})
        site.Stair({kFoyerEdge - kTread * kRows, kShowFloor, z}, 90, 1.6f, kRows, kTierRise, kTread, riser);
    // Posters of the bears along the walls, a word each, big enough to read from the stage, a banner over the doors
    // across the house, and the bears' painted cut-outs by the stage.
    const struct {
        const char* text;
        Color background;
    } kPosters[] = {
        {"TEDDY!", Color::Hex(0xF5D77A)}, {"HELLO!", Color::Hex(0x9ED2E6)}, {"DANCE!", Color::Hex(0xF7C6D0)}};
    for (int i = 0; i < 3; ++i) {
        // Far enough from the stage that the frame round it does not hide them.
        const float x = -114.4f + 3.4f * static_cast<float>(i);
        const BoardColors colours{
            .background = kPosters[i].background, .text = Color::Hex(0x6A3A20), .frame = kTheatreGold};
        site.NameBoard({x, kShowFloor + 3.3f, inS}, 0, {3.2f, 1.6f}, kPosters[i].text, colours);
        site.NameBoard({x, kShowFloor + 3.3f, inN}, 180, {3.2f, 1.6f}, kPosters[2 - i].text, colours);
    }
    site.NameBoard({h.min.x + 0.1f, kShowFloor + 3.6f, middle}, 90, {6.4f, 1.8f}, "TEDDY SHOW",
                   {.background = Color::Hex(0xF5D77A), .text = Color::Hex(0x8C2A35), .frame = kTheatreGold});
    // Before the stage either side, turned a little toward the middle of the house, clear of the stage's stairs.
    Props::AddBearCutOut(furniture, {{kStageFront - 0.5f, kShowFloor, middle - 7.2f}, -75});
    Props::AddBearCutOut(furniture, {{kStageFront - 0.5f, kShowFloor, middle + 7.2f}, -105});
    for (float z = inS + 3; z < inN - 2; z += 5.5f) {
        site.CeilingLight({kFoyerEdge + 5, kShowFloor + kShowHeight, z}, 8);
        site.CeilingLight({arch - 2.5f, kShowFloor + kShowHeight, z}, 8);
    }
    site.CeilingLight({inE - 3, kShowFloor + kShowHeight, middle}, 9);
    Spots spots;
    // The bears come on from the wings, just inside the curtains either side of the stage: the audience's left
    // (north) and right (south).
    spots.Add("Bear show/Begin point L", {{arch + 3.2f, stageTop, middle + archHalf - 3}, -90});
    spots.Add("Bear show/Begin point R", {{arch + 3.2f, stageTop, middle - archHalf + 3}, -90});
    spots.Add("Bear show/Stage", {{arch + 3, stageTop, middle}, -90});
    spots.Add("Bear show/Name board", {{face, kNameMiddle + kNameHigh / 2, middle}, -90});
    // Rows of seats facing the stage in three blocks, with an aisle either side of the middle block.
    int seat = 1;
    for (int row = 0; row < kRows; ++row) {
        const float x = kFirstRow - kRowDepth * static_cast<float>(row);
        const float y = kShowFloor + kTierRise * static_cast<float>(row + 1);
        for (const auto& [z, seats] :
             {std::pair{middle - 5.9f, 5}, std::pair{middle, 8}, std::pair{middle + 5.9f, 5}}) {
            const Props::Prop block = Props::AddTheatreSeats(furniture, {{x, y, z}, 90}, seats, row);
            for (int place = 1; place <= seats; ++place)
                spots.Add(fmt::format("Bear show/Seat {:02}", seat++), block.spots.At(fmt::format("Seat {}", place)));
        }
    }
    return spots;
}

void AddPond(Site& site) {
    const Surface stone = Outdoor(Color::Hex(0xCFC8BB), Pattern::Paving, 0.8f);
    const Rect p = kPond;
    constexpr float kKerb = 0.6f;
    AddRaisedPond(site, p, kKerb, kPondKerb, kPondWater, stone, Color::Hex(0x62BFE3));
    // The landing stage where the swans will be boarded.
    site.Slab({{-204.5f, p.max.y - 4}, {-199.5f, p.max.y - kKerb}}, kPondKerb, 0.2f,
              Outdoor(Palette::kWoodLight, Pattern::Planks), Outdoor(Palette::kWoodDark));
    site.Steps({-202, kPondKerb, p.max.y}, 0, 3, 3, stone, (kPondKerb - kPathRise) / 3);
}

const std::vector<Vec2> kGroves = {{-268, -228}, {-268, -150}, {-268, -100}, {-250, -215}, {-160, -228}, {-70, -228},
                                   {-70, -120},  {-70, -90},   {-80, -60},   {-240, -16},  {-150, -16},  {-100, -120}};

void AddGreenery(SceneObject& props) {
    std::uint64_t seed = 1201;
    for (const Vec2& at : kGroves) AddGrove(props, at, 0, 5, seed++);
    for (float x = -124; x < -80; x += 14) Props::AddParkBench(props, {{x, 0, -44.8f}, 0});
    for (float z = -40; z > -160; z -= 30) Props::AddParkBench(props, {{kSpineX - kSpineHalf - 0.8f, 0, z}, 90});
}

/// Lamp posts along every walk, each with its pool of light, and strings of bulbs from post to post.
void LightTheWalks(SceneObject& lamps, FairLights& lights) {
    const float walkNorth = kEntranceZ + kMainHalf - 0.4f, walkSouth = kEntranceZ - kMainHalf + 0.4f;
    // By the gate, and along the walk, where the bunting is strung from the flag poles between them.
    for (const float z : {kEntranceZ - kMainHalf - 1.2f, kEntranceZ + kMainHalf + 1.2f})
        lights.Post(lamps, {-66, kPathRise, z});
    for (float x = -87; x > -126; x -= 12) {
        lights.Post(lamps, {x, kPathRise, walkSouth});
        lights.Post(lamps, {x - 6, kPathRise, walkNorth});
    }
    // Between the ticket booths and the arch, and on the plaza inside the gate, north and south of the walk.
    lights.Post(lamps, {-78, kPathRise, walkNorth});
    lights.Post(lamps, {-80, kPathRise, -17.5f});
    lights.Post(lamps, {-89, kPathRise, -43.4f});
    // Lamps on alternate sides of a walk, the bulbs strung across it from each to the next.
    constexpr float kStringHeight = 3.3f;
    const auto walk = [&](const std::vector<Vec2>& feet) {
        std::vector<Vec3> string;
        for (const Vec2& foot : feet) {
            lights.Post(lamps, {foot.x, kPathRise, foot.y});
            string.push_back({foot.x, kStringHeight, foot.y});
        }
        lights.String(string);
    };
    // West from the spine to the coaster and the pond.
    std::vector<Vec2> west;
    for (int i = 0; i < 9; ++i) west.push_back({-140.0f - 14.0f * i, i % 2 == 0 ? walkSouth : walkNorth});
    west.push_back({-261, walkNorth});  // At its end by the fence.
    walk(west);
    // Down the spine, the lamps on its east side and more between them on its west, clear of the benches.
    std::vector<Vec2> spine{{kSpineX - kSpineHalf + 0.4f, -44}};
    for (float z = -50; z > kSpineSouth; z -= 10) {
        const bool east = static_cast<int>(std::round((-50 - z) / 10)) % 2 == 0;
        spine.push_back({east ? kSpineX + kSpineHalf - 0.5f : kSpineX - kSpineHalf + 0.4f, z - (east ? 0 : 2)});
    }
    walk(spine);
    // Along the cross walk by the cups and the free fall.
    std::vector<Vec2> cross;
    for (int i = 0; i < 10; ++i) cross.push_back({-108.0f - 14.0f * i, i % 2 == 0 ? kCrossZ + 3.6f : kCrossZ - 3.6f});
    walk(cross);
    // Down the path to the swans' landing stage, and beside the balloon's.
    walk({{-198.4f, -45}, {-198.4f, -60}, {-198.4f, -75}});
    lights.Post(lamps, {-170.0f, kPathRise, -46});
    // Round the big wheel's pad, and at the corners of the swans' pond.
    for (const Vec2& foot :
         {Vec2{kWheelPad.min.x + 0.5f, kWheelPad.min.y + 0.5f}, Vec2{kWheelPad.max.x - 0.5f, kWheelPad.min.y + 0.5f},
          Vec2{kWheelPad.min.x + 0.5f, kWheelPad.max.y - 0.5f}, Vec2{kWheelPad.max.x - 0.5f, kWheelPad.max.y - 0.5f},
          Vec2{kWheelPad.min.x + 0.5f, -118.5f}})
        lights.Post(lamps, {foot.x, kPathRise, foot.y});
    for (const float x : {kPond.min.x - 1.2f, kPond.max.x + 1.2f})
        for (const float z : {kPond.min.y - 1.2f, kPond.max.y + 1.2f}) lights.Post(lamps, {x, 0, z});
    // Short lamps at the end of the swans' landing stage.
    for (const float x : {-204.2f, -199.8f}) lights.Post(lamps, {x, kPondKerb, kPond.max.y - 3.7f}, 2.4f);
}

/// A lamp in the grass under each clump of trees, lighting the leaves over it and the grass round it.
void LightTheGroves(SceneObject& lamps, FairLights& lights, const std::vector<Vec2>& groves) {
    MeshBuilder housings, lenses;
    for (const Vec2& at : groves) {
        const Vec3 foot{at.x + 1.5f, 0, at.y + 1.5f};
        housings.Append(Solids::Cylinder(0.16f, 0.22f, 8).Paint(Color::Hex(0x4A5560)).Move(foot));
        lenses.Append(Solids::Cylinder(0.12f, 0.03f, 8).Paint(Color::Hex(0xFFF4D6)).Move(foot + kUp * 0.22f));
        lights.Light(lamps, foot + kUp * 0.35f, 7, 5.5f);
    }
    SceneObject& object = lamps.AddChild("Grove lamps");
    object.Add<Model>(housings.Build(), Props::PropMaterial(Props::Setting::Outdoors))
        .SetDrawDistance(kLampDrawDistance);
    object.AddChild("Lenses").Add<Model>(lenses.Build(), Props::BulbMaterial()).SetDrawDistance(kLampDrawDistance);
}
}  // namespace

void BuildFairground(Town& town) {
    Site site;
    AddPaths(site);
    AddFenceAndGate(site);
    FairLights lights;
    Spots spots = AddKiosks(town.scenery, lights);
    // Switched on and off as one by the game.
    SceneObject& furniture = town.root.AddChild("YuenchiShowNaka");
    furniture.Add<StaticGroup>();
    Site hall;
    spots.Merge(AddShowHall(hall, furniture));
    hall.Finish(town.scenery, "Bear theatre");
    DrawNearOnly(furniture);
    Site pond;
    AddPond(pond);
    pond.Finish(town.scenery, "Swan pond");
    SceneObject& props = town.scenery.AddChild("Fairground furniture");
    AddGreenery(props);
    DressTheWalk(site, props, lights);
    DrawWithin(props, kSmallDrawDistance);
    LightTheWalks(town.scenery, lights);
    LightTheGroves(town.scenery, lights, kGroves);
    lights.Finish(town.scenery.AddChild("Fairground lights"));
    spots.Add("Gate", {{kGrounds.max.x - 2, kPathRise, kEntranceZ}, -90});
    spots.Add("Name board", {{kArchX + 0.5f, kArchHeight + (kArchBeam + kArchNameHigh) / 2, kEntranceZ}, 90});
    spots.Add("Swan pond", {{-202, kPondKerb, kPond.max.y - 2.2f}, 180});
    spots.Add("Free fall", {{-174, kPathRise, kFreeFallPad.max.y - 0.3f}, 180});  // At the foot of the tower's steps.
    spots.Add("Roller coaster", {{-210, 0, -40}, 90});
    site.Finish(town.scenery, "Fairground");
    town.spots.Merge(spots, "Fairground/");
    BuildThrillRides(town);
    BuildFairgroundRides(town);
}

}  // namespace kiramo::Leisure
