#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/controller/seats.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/leisure/thrill_rides.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/animation_set.h"
#include "platform/physics/collider.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/car_attack.h"
#include "world/fairground/free_fall.h"
#include "world/fairground/ride_talk.h"

namespace kiramo::Leisure {

namespace {
using namespace Parts;
using namespace Building;
using Building::Surface;
using TownParts::ShopParts::Outdoor;

// The tower stands in the middle of its pad in the south of the grounds, its platform square about it.
constexpr float kTowerX = -174, kTowerZ = -185;
constexpr float kDeck = 0.6f, kDeckHalf = 4.4f;
constexpr float kTowerHeight = 44, kColumnRadius = 1.0f;
constexpr float kSeatRadius = 2.3f, kCollarRadius = 1.25f;
constexpr int kSeats = 8;
/// From a rider, in her own axes.
constexpr Vec3 kViewFromBehind{0, 1.9f, -0.95f};
/// How high the cage is hauled before it drops.
constexpr float kRise = 36;
constexpr float kCycleSeconds = 42;
constexpr float kClose = 14, kUpFrom = 15, kUpTo = 27, kDropAt = 31, kDown = 33.6f, kLanded = 35.5f, kOpen = 36.5f;

const Color kTowerBlue = Color::Hex(0x7FB8D6), kCagePink = Color::Hex(0xE8566C), kSeatNavy = Color::Hex(0x3E4A78);

/// The ride, once round and over again: boarding with the gates open, the gates shut and the riders held, the haul
/// up, a breath at the top, the drop and the brakes, and the gates open again.
std::shared_ptr<AnimationSet> RideMotions() {
    auto ride = std::make_shared<Clip>(kCycleSeconds, Clip::Ending::Loop);
    // Waiting, the cage settles a little on its brakes: it counts as moving from the first, so that the cue where it
    // comes home knows it is there before anyone boards.
    ride->Move("FreeFall cage", {{0, {}},
                                 {1, {0, -0.03f, 0}},
                                 {2, {}},
                                 {kUpFrom, {}},
                                 {kUpTo, {0, kRise, 0}, Between::Held},
                                 {kDropAt, {0, kRise, 0}, Between::Linear},
                                 {kDropAt + 1.4f, {0, kRise * 0.45f, 0}, Between::Linear},
                                 {kDown, {0, 3, 0}, Between::Eased},
                                 {kLanded, {}},
                                 {kCycleSeconds, {}}});
    // The cue of the drop's scream stands aside but for the moment the cage starts to fall.
    const Vec3 aside{20, 0, 0};
    ride->Move("FreeFall drop cue", {{0, aside, Between::Held},
                                     {kDropAt - 0.2f, {}, Between::Held},
                                     {kDown, aside, Between::Held},
                                     {kCycleSeconds, aside}});
    // So does the cue of coming home, which stands in place only while the cage comes down into it.
    ride->Move("FreeFall talk 11", {{0, aside, Between::Held},
                                    {kDropAt + 1.6f, {}, Between::Held},
                                    {kOpen + 0.5f, aside, Between::Held},
                                    {kCycleSeconds, aside}});
    ride->AddEvent(kClose, "NoribaClose", 1).AddEvent(kClose, "RideHold", 1);
    ride->AddEvent(kDropAt, "AttackSwitch", 1).AddEvent(kLanded, "AttackSwitch", 0);
    ride->AddEvent(kOpen, "NoribaClose", 0).AddEvent(kOpen, "RideHold", 0);
    auto set = std::make_shared<AnimationSet>();
    set->AddState(AnimationLayer::Base, "Ride", ride);
    return set;
}

/// The platform's gate across the top of its steps: open, or swung shut while the bool "ON" holds.
std::shared_ptr<AnimationSet> GateMotions() {
    auto open = std::make_shared<Clip>(0.8f);
    open->Rotate("Gate", {{0, {0, -90, 0}}, {0.8f, {}}});
    auto shut = std::make_shared<Clip>(0.8f);
    shut->Rotate("Gate", {{0, {}}, {0.8f, {0, -90, 0}}});
    auto set = std::make_shared<AnimationSet>();
    set->AddParameter("ON");
    set->AddState(AnimationLayer::Base, "Open", open);
    set->AddState(AnimationLayer::Base, "Closed", shut);
    set->AddTransition(AnimationLayer::Base, {.from = "Open", .to = "Closed", .when = AnimationSet::Condition{"ON"}});
    set->AddTransition(AnimationLayer::Base,
                       {.from = "Closed", .to = "Open", .when = AnimationSet::Condition{"ON", {}, 0}});
    return set;
}

/// The column with its crown and lamps up its face, which glow at night.
void AddColumn(SceneObject& tower) {
    Site site;
    site.Pillar({0, 0, 0}, kTowerHeight, 2 * kColumnRadius, Outdoor(kTowerBlue), true);
    site.Block({{-1.6f, kTowerHeight, -1.6f}, {1.6f, kTowerHeight + 1.2f, 1.6f}}, Outdoor(kCagePink), 0.1f);
    site.Block({{-1.1f, kTowerHeight + 1.2f, -1.1f}, {1.1f, kTowerHeight + 2.4f, 1.1f}}, Outdoor(kWhite), 0.1f);
    // Domes on the column's face, open at the back, where the column hides it.
    MeshBuilder bulbs;
    std::vector<Vec2> dome;
    for (int step = 0; step <= 3; ++step) {
        const float t = Radians(30.0f * static_cast<float>(step));
        dome.push_back({0.2f * std::cos(t), 0.2f * std::sin(t)});
    }
    for (float y = 2; y < kTowerHeight; y += 1.5f)
        for (int side = 0; side < 4; ++side) {
            const float yaw = 45.0f + 90.0f * static_cast<float>(side), angle = Radians(yaw);
            bulbs.Append(Solids::Lathe(dome, 6)
                             .Paint(side % 2 == 0 ? Color::Hex(0xFFE7A8) : Color::Hex(0xFFB3C8))
                             .Apply(Compose({std::sin(angle) * kColumnRadius, y, std::cos(angle) * kColumnRadius},
                                            FromEuler(0, yaw, 0) * FromEuler(90, 0, 0))));
        }
    bulbs.Append(Solids::Sphere(0.35f, 8, 5).Paint(Color::Hex(0xFFE7A8)).Move({0, kTowerHeight + 2.7f, 0}));
    site.Mesh(bulbs, Props::BulbMaterial());
    SceneObject& column = site.Finish(tower, "Mesh_FreeFallCage");
    if (const Ref<Model> model = column.Get<Model>()) model->SetDrawDistance(kGroveDrawDistance * 1.5f);
    for (float y = 5; y < kTowerHeight; y += 5)
        for (const float side : {-1.0f, 1.0f}) {
            Lamp& light = column.AddChild("Light", {side * kColumnRadius, y, 0}).Add<Lamp>();
            light.range = 3;
            light.haloRadius = 0.8f;
            light.color = side > 0 ? Color::Hex(0xFFE7A8) : Color::Hex(0xFFB3C8);
            light.afterDark = true;
        }
    Lamp& crown = column.AddChild("Light", {0, kTowerHeight + 2.7f, 0}).Add<Lamp>();
    crown.range = 6;
    crown.haloRadius = 0.8f;
    crown.color = Color::Hex(0xFFB3C8);
    crown.afterDark = true;
}

/// The square platform round the column, its railing, the steps up from the north and the gate at their top.
void AddPlatform(SceneObject& tower, YuenchiFreeFallNoribaMove& move) {
    Site site;
    const Surface deck = Outdoor(Color::Hex(0xD7DCE2), Pattern::Paving, 1), rail = Outdoor(Color::Hex(0x7FB8A4));
    site.Slab({{-kDeckHalf, -kDeckHalf}, {kDeckHalf, kDeckHalf}}, kDeck, kDeck, deck, Outdoor(Palette::kConcrete));
    site.Steps({0, kDeck, kDeckHalf}, 0, 2.4f, 3, Outdoor(Palette::kConcrete), kDeck / 3);
    constexpr float kRail = 1.0f, kThick = 0.08f, kGap = 1.3f;
    const float e = kDeckHalf;
    for (const Box& side :
         {Box{{-e, kDeck, -e}, {e, kDeck + kRail, -e + kThick}}, Box{{-e, kDeck, -e}, {-e + kThick, kDeck + kRail, e}},
          Box{{e - kThick, kDeck, -e}, {e, kDeck + kRail, e}}, Box{{-e, kDeck, e - kThick}, {-kGap, kDeck + kRail, e}},
          Box{{kGap, kDeck, e - kThick}, {e, kDeck + kRail, e}}})
        site.Block(side, rail);
    site.NameBoard({0, kDeck + 2.2f, e + 0.05f}, 0, {3.6f, 0.7f}, "FREE FALL",
                   {.background = kWhite, .text = kCagePink, .frame = Palette::kYellow, .lit = true});
    for (const float x : {-kGap - 0.1f, kGap + 0.1f}) site.Pillar({x, kDeck, e - 0.05f}, 2.6f, 0.16f, Outdoor(kWhite));
    SceneObject& made = site.Finish(tower, "Mesh_FreeFallNoriba");
    if (const Ref<Model> model = made.Get<Model>()) model->SetDrawDistance(kOutdoorDrawDistance);

    // The gate, on a hinge at the west side of the gap, swings across it while the ride runs.
    SceneObject& noriba = tower.AddChild("Noriba");
    noriba.Add<AnimationPlayer>(GateMotions());
    SceneObject& gate = noriba.AddChild("Gate", {-kGap, kDeck, e - 0.04f}, FromEuler(0, -90, 0));
    gate.Add<Model>(Solids::Cuboid({0.06f, 0.9f, 2 * kGap}).Move({0, 0.45f, kGap}).Paint(kCagePink).Build(),
                    Props::PropMaterial(Props::Setting::Outdoors));
    SceneObject& bar = gate.AddChild("Collider", {0, 0.45f, kGap});
    bar.Add<Collider>(BoxShape{{0.08f, 0.9f, 2 * kGap}});
    move.NoribaA = noriba.Get<AnimationPlayer>();
    // Where the cage comes down: whoever stands there when it falls is knocked over.
    SceneObject& landing = noriba.AddChild("Landing hit", {0, kDeck + 0.5f, 0});
    landing.Add<Collider>(BoxShape{{2 * (kSeatRadius + 0.6f), 1, 2 * (kSeatRadius + 0.6f)}}).SetEnabled(false);
    CarAttack& hit = landing.Add<CarAttack>();
    hit.m_AttackLayer = LayerSet{GameLayers::kPlayer};
}

/// The cage: a ring of seats about the column, facing out, with shoulder bars; it rides up and down the column.
std::vector<Ref<SitObject>> AddCage(SceneObject& tower) {
    SceneObject& cage = tower.AddChild("FreeFall cage");
    cage.Add<YuenchiFreeFallCage>();
    MeshBuilder frame = Solids::Lathe({{kColumnRadius + 0.05f, kDeck - 0.1f},
                                       {kSeatRadius + 0.45f, kDeck - 0.1f},
                                       {kSeatRadius + 0.45f, kDeck + 0.05f},
                                       {kColumnRadius + 0.05f, kDeck + 0.05f}},
                                      24)
                            .Paint(kCagePink);
    // A collar round the column over the riders' heads, narrow enough that their view from behind stands outside it.
    frame.Append(Solids::Lathe({{kColumnRadius + 0.05f, kDeck + 1.55f},
                                {kCollarRadius, kDeck + 1.55f},
                                {kCollarRadius, kDeck + 1.7f},
                                {kColumnRadius + 0.05f, kDeck + 1.7f}},
                               24)
                     .Paint(kCagePink));
    std::vector<Ref<SitObject>> seats;
    for (int i = 0; i < kSeats; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / kSeats;
        const Quat turn = FromEuler(0, yaw, 0);
        const Vec3 at = turn * Vec3{0, 0, kSeatRadius} + Vec3{0, kDeck, 0};
        MeshBuilder seat =
            Solids::BevelledCuboid({0.55f, 0.1f, 0.45f}, 0.03f).Move({0, Props::kSeatHeight - 0.05f, -0.1f});
        // A low back, so that from behind the rider's head shows over it.
        seat.Append(Solids::BevelledCuboid({0.55f, 0.42f, 0.1f}, 0.03f).Move({0, 0.66f, -0.35f}));
        seat.Paint(kSeatNavy);
        for (const float x : {-0.2f, 0.2f})
            seat.Append(Props::Rod({x, 0.9f, -0.3f}, {x, 0.75f, 0.05f}, 0.03f, 5).Paint(Palette::kYellow));
        frame.Append(seat.Apply(Compose(at, turn)));

        SceneObject& place = cage.AddChild(fmt::format("FreeFall seat {}", i + 1), at, turn);
        place.SetLayer(GameLayers::kSit);
        place.Add<Collider>(BoxShape{{0.7f, 1.2f, 0.8f}}, Vec3{0, 0.6f, 0});
        SitObject& sit = place.Add<SitObject>();
        sit.SitPosition = place.AddChild("SitPosition", {0, 0, -0.02f}).transform;
        sit.StandPosition = place.AddChild("StandPosition", {0, 0, 1.0f}).transform;
        sit.FreeFallPose = true;
        CarryRider(sit);
        // A rider's back is to the column: the view from behind her stands close over her shoulders, clear of the
        // column and over its collar, and looks past her head out over the fair and down the drop.
        sit.CameraBehindOffset = kViewFromBehind;
        seats.push_back(sit);
    }
    cage.Add<Model>(frame.Build(), Props::PropMaterial(Props::Setting::Outdoors));
    return seats;
}

void AddFreeFallCue(SceneObject& tower, const char* name, float y, float high, int snum) {
    SceneObject& cue = tower.AddChild(name, {0, y, 0});
    cue.SetLayer(GameLayers::kRideTalk);
    cue.Add<Collider>(BoxShape{{2 * kSeatRadius + 2, high, 2 * kSeatRadius + 2}}).SetTrigger(true);
    YuenchiJetCoasterChatTrigger& talk = cue.Add<YuenchiJetCoasterChatTrigger>();
    talk.Snum = snum;
    talk.mType = YuenchiJetCoasterChatTrigger::Type::FreeFall;
}
}  // namespace

void BuildFreeFall(Town& town) {
    SceneObject& tower = town.root.AddChild("FreeFall", {kTowerX, kPathRise, kTowerZ});
    tower.Add<AnimationPlayer>(RideMotions());
    YuenchiFreeFallNoribaMove& move = tower.Add<YuenchiFreeFallNoribaMove>();
    AddColumn(tower);
    AddPlatform(tower, move);
    tower.Add<RideSeatHold>().seats = AddCage(tower);
    // Up high, the moment of the drop, and home again.
    AddFreeFallCue(tower, "FreeFall talk 0", kDeck + kRise + 0.8f, 2.5f, 0);
    AddFreeFallCue(tower, "FreeFall drop cue", kDeck + kRise + 0.8f, 2.5f, 1);
    AddFreeFallCue(tower, "FreeFall talk 11", kDeck + 0.9f, 1.6f, 11);
    const Vec3 staff = tower.transform.Position() + Vec3{2.4f, 0, kDeckHalf + 1.2f};
    AddFairgroundStaff(FairgroundStaffGroup(town), {staff, 180}, People::Build::Man, "Free fall staff", 9102);
}

}  // namespace kiramo::Leisure
