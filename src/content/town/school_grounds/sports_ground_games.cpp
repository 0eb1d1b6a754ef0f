#include "content/town/school_grounds/sports_ground_games.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/people/person.h"
#include "content/people/speech.h"
#include "content/props/weapons.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "platform/audio/sound.h"
#include "platform/character/weapons/explosion.h"
#include "platform/character/weapons/projectile.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "vehicles/segway/segway_controller.h"
#include "vehicles/segway/segway_sentaku_start.h"
#include "vehicles/segway/segway_start_trigger.h"
#include "world/minigames/bomb_enter_trigger.h"
#include "world/minigames/oodama_manager.h"
#include "world/minigames/syogaibutu_manager.h"
#include "world/minigames/syogaibutu_referee.h"

namespace kiramo::TownParts {

namespace {
using namespace GroundsPlan;

// The course runs counter-clockwise along the running track, on the middle of its six lanes: east from the segway
// along the south straight, round the east bend and west along the north straight.
constexpr float kLaneMiddle = kTrackInner + kLaneWidth * kTrackLanes / 2;
constexpr float kTrackHalfWidth = kLaneWidth * kTrackLanes / 2;
constexpr float kSegwayX = 104;
const float kEastBendX = kTrackCentre.x + kTrackStraight / 2;
const float kSouthLength = kEastBendX - kSegwayX;
const float kBendLength = std::numbers::pi_v<float> * kLaneMiddle;

/// The arches in course order; the last is the finish.
constexpr std::array<float, 6> kArches{15, 45, 103, 145, 212, 242};
/// The barriers after the start bar: where along the course, and on which half of the lanes (-1 inner, 1 outer).
struct Barrier {
    float s;
    float side;
};
constexpr Barrier kBarriers[] = {{27, -1}, {40, 1},   {70, -1}, {88, 1},  {118, -1},
                                 {134, 1}, {195, -1}, {207, 1}, {228, -1}};
/// The mines: along the course and out from its middle. One lies in each barrier's gap, leaving room to pass on the
/// far side of it, and a few where a rider cuts across.
constexpr std::array<Vec2, 13> kMines{{{20, 0},
                                       {27, 1.3f},
                                       {40, -1.3f},
                                       {57, -1.5f},
                                       {70, 1.3f},
                                       {88, -1.3f},
                                       {103, -2.5f},
                                       {118, 1.3f},
                                       {134, -1.3f},
                                       {165, -2},
                                       {195, 1.3f},
                                       {207, -1.3f},
                                       {228, 1.3f}}};
/// The mortars stand beside the track from here, this far apart, in turn inside and outside it: outside on the kerb,
/// inside well back on the grass, clear of the running line that PE lessons take round the bends.
constexpr float kFirstMortar = 20, kMortarSpacing = 11, kMortarOut = kTrackHalfWidth + 0.55f,
                kMortarIn = kTrackHalfWidth + 1.95f;
constexpr int kMortars = 21;
constexpr float kMortarHeight = 1.1f;

constexpr float kArchHalfWidth = kTrackHalfWidth + 0.65f, kArchHeight = 3.1f;
/// A barrier reaches from its kerb to a little past the middle of the lanes.
constexpr float kBarrierWidth = kTrackHalfWidth + 0.5f, kBarrierHeight = 0.75f;

// The course's people: the student of class 2-2 who watch from the grass south of the track, the player behind the
// segway, and the coach beside the start.
const Spot kPlayerAtSegway{{kSegwayX - 1.4f, kPaving, kTrackCentre.y - kLaneMiddle}, 90};
constexpr int kWatchers = 15;
constexpr const char *kCoachSpot = "School grounds/Ground/Coach", *kCoachHome = "Homes/Apart 4/Door";
constexpr const char* kCoachName = "Coach Sakura";
constexpr const char* kCoachGreeting = "Want to try the segway course? Talk to me!";

const Color kArchColor = Color::Hex(0x5EC8D8), kFinishColor = Color::Hex(0xF2A541), kStripeRed = Palette::kRed,
            kMineBody = Color::Hex(0x4A4E5C), kMortarBody = Color::Hex(0x5E7A5A);

MaterialPtr Painted(std::string_view name) {
    return Materials::Named(name, {.color = kWhite});
}

SceneObject& Placed(SceneObject& parent, const std::string& name, const Spot& at) {
    return parent.AddChild(name, at.position, FromEuler(0, at.yaw, 0));
}

/// A red-and-white striped board across the way, `width` wide, on two posts: solid.
MeshBuilder StripedBoard(float width, float height) {
    MeshBuilder board;
    constexpr int kStripes = 6;
    const float stripe = width / kStripes;
    for (int i = 0; i < kStripes; ++i)
        board.Append(Solids::BevelledCuboid({stripe, 0.28f, 0.08f}, 0.01f)
                         .Move({-width / 2 + stripe * (static_cast<float>(i) + 0.5f), height - 0.14f, 0})
                         .Paint(i % 2 == 0 ? kStripeRed : kWhite));
    for (const float side : {-1.0f, 1.0f})
        board.Append(Solids::Cylinder(0.05f, height, 10).Move({side * (width / 2 - 0.1f), 0, 0}).Paint(kWhite));
    for (const float side : {-1.0f, 1.0f})
        board.Append(Solids::BevelledCuboid({0.3f, 0.06f, 0.36f}, 0.02f)
                         .Move({side * (width / 2 - 0.1f), 0.03f, 0})
                         .Paint(kMineBody));
    return board;
}

SceneObject& AddBarrier(SceneObject& parent, const std::string& name, const Spot& at, float width) {
    SceneObject& barrier = Placed(parent, name, at);
    barrier.Add<Model>(StripedBoard(width, kBarrierHeight).Build(), Painted("Course/Barrier"));
    barrier.Add<Collider>(BoxShape{{width, kBarrierHeight, 0.25f}}, Vec3{0, kBarrierHeight / 2, 0});
    return barrier;
}

/// An arch over the track with its number (or "GOAL") on the banner; whatever rides through it passes it.
SceneObject& AddArch(SceneObject& parent, int index, const Spot& at, bool finish) {
    SceneObject& arch = Placed(parent, fmt::format("CheckPoint {}", index + 1), at);
    const Color color = finish ? kFinishColor : kArchColor;
    MeshBuilder frame;
    for (const float side : {-1.0f, 1.0f})
        frame.Append(Solids::Cylinder(0.12f, kArchHeight, 12).Move({side * kArchHalfWidth, 0, 0}).Paint(color));
    frame.Append(Solids::BevelledCuboid({2 * kArchHalfWidth + 0.3f, 0.22f, 0.22f}, 0.04f)
                     .Move({0, kArchHeight, 0})
                     .Paint(color));
    arch.Add<Model>(frame.Build(), Painted("Course/Arch"));
    Building::Site banner;
    const std::string text = finish ? std::string("GOAL") : std::to_string(index + 1);
    for (const float face : {0.0f, 180.0f})
        banner.NameBoard({0, kArchHeight - 0.55f, face == 0 ? -0.13f : 0.13f}, face + 180, {2.4f, 0.7f}, text,
                         {.background = kWhite, .text = Palette::kNavy, .frame = color});
    banner.Finish(arch, "Banner");
    // Across the lanes, up to a rider's head, between the posts.
    arch.Add<Collider>(BoxShape{{2 * kArchHalfWidth - 0.4f, 2.6f, 0.8f}}, Vec3{0, 1.3f, 0}).SetTrigger(true);
    arch.Add<SyogaibutuCheckPoint>();
    return arch;
}

// The grenades and blasts, cartoon puffs.

constexpr std::string_view kGrenadePath = "Town/Course grenade", kGrenadeBlastPath = "Town/Course grenade blast",
                           kMineBlastPath = "Town/Course mine blast", kMinePath = "Town/Course mine";

void MakePuff(SceneObject& blast, float size, float damage, float force) {
    Props::MakeBlast(blast, 0.6f);
    blast.transform.SetLocalScale(Vec3{size});
    Explosion& explosion = *blast.Get<Explosion>();
    explosion.radius = 2.6f * size;
    explosion.damage = damage;
    explosion.force = force;
}

Ref<SceneObject> TemplateOf(std::string_view path, std::function<void(SceneObject&)> build) {
    if (!Templates::Find(path)) Templates::Register(std::string(path), std::move(build));
    return Templates::Find(path);
}

/// A grenade's blast jolts whoever it catches; a mine's knocks a rider flat for a moment.
Ref<SceneObject> GrenadeBlast() {
    return TemplateOf(kGrenadeBlastPath, [](SceneObject& blast) { MakePuff(blast, 1.0f, 4, 3); });
}
Ref<SceneObject> MineBlast() {
    return TemplateOf(kMineBlastPath, [](SceneObject& blast) { MakePuff(blast, 1.0f, 8, 9); });
}

Ref<SceneObject> Grenade() {
    return TemplateOf(kGrenadePath, [](SceneObject& grenade) {
        MeshBuilder mesh = Solids::Sphere(0.13f, 12, 8).Paint(Color::Hex(0x3E5C3A));
        mesh.Append(Solids::Cylinder(0.135f, 0.04f, 12).Move({0, -0.02f, 0}).Paint(Palette::kYellow));
        mesh.Append(Solids::Cylinder(0.035f, 0.08f, 8).Move({0, 0.1f, 0}).Paint(kMineBody));
        grenade.Add<Model>(mesh.Build(), Painted("Course/Grenade"));
        grenade.Add<Collider>(SphereShape{0.13f});
        PhysicsBody& body = grenade.Add<PhysicsBody>();
        body.mass = 0.2f;
        body.drag = 0.2f;
        Projectile& fuse = grenade.Add<Projectile>();
        fuse.fuseSeconds = 1.4f;
        fuse.explosionTemplate = GrenadeBlast();
    });
}

MeshBuilder MineMesh() {
    MeshBuilder mesh = Solids::Cylinder(0.24f, 0.06f, 16).Paint(kMineBody);
    mesh.Append(Solids::Cylinder(0.2f, 0.02f, 16).Move({0, 0.06f, 0}).Paint(Palette::kYellow));
    mesh.Append(Solids::Sphere(0.1f, 12, 6).Scale({1, 0.7f, 1}).Move({0, 0.08f, 0}).Paint(kStripeRed));
    return mesh;
}

/// A mine, as it waits hidden to be laid again where one went off.
Ref<SceneObject> MineTemplate() {
    return TemplateOf(kMinePath, [](SceneObject& mine) {
        mine.Add<Model>(MineMesh().Build(), Painted("Course/Mine"));
        mine.Add<Collider>(BoxShape{{0.5f, 0.18f, 0.5f}}, Vec3{0, 0.09f, 0});
        BombEnterTrigger& bomb = mine.Add<BombEnterTrigger>();
        // Only a segway sets one off: people on foot, the students running their laps among them, step over it.
        bomb.m_AttackLayer = {GameLayers::kVehicle};
        bomb.m_Explosion = MineBlast();
        bomb.m_DamageAmount = 5;
        bomb.m_ImpactForce = 4;
        bomb.m_DefaultImpactSound = Sounds::Find("Sound_SE/HouseBreak");
    });
}

/// A squat mortar on the kerb, its mouth where the grenades pop out.
SceneObject& AddMortar(SceneObject& parent, int index, const Spot& at) {
    SceneObject& mortar = Placed(parent, fmt::format("Mortar {:02}", index + 1), at);
    MeshBuilder mesh = Solids::BevelledCuboid({0.5f, 0.2f, 0.5f}, 0.04f).Move({0, 0.1f, 0}).Paint(kMineBody);
    mesh.Append(Solids::Cylinder(0.16f, kMortarHeight - 0.2f, 12).Move({0, 0.2f, 0}).Paint(kMortarBody));
    mesh.Append(Solids::Cylinder(0.19f, 0.08f, 12).Move({0, kMortarHeight - 0.08f, 0}).Paint(Palette::kYellow));
    mortar.Add<Model>(mesh.Build(), Painted("Course/Mortar"));
    mortar.Add<Collider>(BoxShape{{0.5f, kMortarHeight, 0.5f}}, Vec3{0, kMortarHeight / 2, 0});
    return mortar.AddChild("BombPoint", {0, kMortarHeight + 0.2f, 0});
}

/// A sign board on two posts, facing `at`'s way.
void AddSign(SceneObject& parent, const std::string& name, const Spot& at, const std::string& text) {
    Building::Site site;
    for (const float side : {-1.0f, 1.0f}) site.Pillar({side * 1.1f, 0, 0}, 1.4f, 0.08f, {Palette::kMetal});
    site.NameBoard({0, 1.55f, 0.05f}, 0, {2.6f, 0.55f}, text,
                   {.background = Palette::kNavy, .text = kWhite, .frame = kWhite});
    site.Finish(Placed(parent, name, at), "Board");
}

SceneObject& BuildCoach(SystemManager& hub, const Spots& spots, const DaySets& days) {
    RandomSource looks(77);
    SceneObject& body =
        People::BuildPerson(People::VariedLook(People::Build::Woman, "casual trousers, woman", looks), kCoachName);
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    FurnishTownsBody(body, kGrownUpWalk);
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Name = kCoachName;
    status.Sex = 1;
    status.Age = 26;
    status.isPersonality = CharacterStatus::Personality::Akarui;
    const Spot stand = spots.At(kCoachSpot);
    AddOwnDay(body, status, HomePointName("CoachHomePoint", kCoachHome), spots.At(kCoachHome));
    ChatEvent& speech = People::AddSpeech(body, {.greeting = kCoachGreeting});
    speech.TalkOther = "TalkSegwayCourse";
    // Her question's answer comes through her speech settings to the course's start.
    SegwaySentakuStart& course = body.Add<SegwaySentakuStart>();
    EventSentaku& answered = body.Add<EventSentaku>();
    answered.event.Bind(course, &SegwaySentakuStart::EventSentakuSet);
    speech.m_EventSentaku = answered;
    AddVisibilitySwitch(body);
    body.transform.SetPose(stand.position, FromEuler(0, stand.yaw, 0));
    if (hub.Chara_MobAll) body.SetParent(hub.Chara_MobAll);
    InstallPostSet(body, days, "Course coach");
    return body;
}

void BuildCourse(SystemManager& hub, SceneObject& segway, const Spots& spots, const DaySets& days) {
    SceneObject& root = SceneObject::Create("SyogaibutuManager");
    SyogaibutuManager& course = root.Add<SyogaibutuManager>();
    SyogaibutuReferee& referee = root.Add<SyogaibutuReferee>();
    // What stands for good (the mortars, the sign) is merged as scenery; what the course switches is drawn alone.
    root.Add<StaticGroup>();

    // The start bar across the lanes behind the start pad, closing the start off from the west until a run starts,
    // and the barriers on alternate halves of the lanes.
    course.Baria.push_back(AddBarrier(root, "Baria Start", SegwayCourseSpot(-5.5f), 2 * kTrackHalfWidth));
    for (int i = 0; i < std::ssize(kBarriers); ++i) {
        const Barrier& b = kBarriers[i];
        course.Baria.push_back(AddBarrier(root, fmt::format("Baria {:02}", i + 1),
                                          SegwayCourseSpot(b.s, b.side * (kTrackHalfWidth - kBarrierWidth / 2)),
                                          kBarrierWidth));
    }
    const Ref<SceneObject> mine = MineTemplate();
    for (int i = 0; i < std::ssize(kMines); ++i) {
        const Spot at = SegwayCourseSpot(kMines[i].x, kMines[i].y);
        SceneObject& laid = Clone(*mine, at.position, FromEuler(0, at.yaw, 0), root);
        laid.name = fmt::format("Jirai {:02}", i + 1);
        laid.SetActive(true);
        course.Jirai.push_back(laid);
        referee.JiraiSpots.push_back(Placed(root, fmt::format("Jirai spot {:02}", i + 1), at).transform);
    }
    referee.JiraiTemplate = mine;
    for (int i = 0; i < std::ssize(kArches); ++i)
        course.CheckPoint.push_back(AddArch(root, i, SegwayCourseSpot(kArches[i]), i + 1 == std::ssize(kArches)));
    for (int i = 0; i < kMortars; ++i) {
        const float out = i % 2 == 0 ? -kMortarIn : kMortarOut;
        const float s = kFirstMortar + kMortarSpacing * static_cast<float>(i);
        course.BombPoint.push_back(AddMortar(root, i, SegwayCourseSpot(s, out)).transform);
    }
    course.Bomb = Grenade();

    // The start pad behind the segway, across the lanes, and where everyone stands.
    SceneObject& start = Placed(root, "SegwayStartTrigger", SegwayCourseSpot(-2.6f));
    start.Add<Collider>(BoxShape{{2 * kTrackHalfWidth, 2.4f, 2.2f}}, Vec3{0, 1.2f, 0}).SetTrigger(true);
    start.Add<SegwayStartTrigger>();
    course.StartTrigger = start;
    course.StartPoint.push_back(Placed(root, "StartPoint 00", kPlayerAtSegway));
    for (int i = 1; i <= kWatchers; ++i)
        course.StartPoint.push_back(
            Placed(root, fmt::format("StartPoint {:02}", i), {{83.0f + static_cast<float>(i), 0, 222.6f}, 0}));
    AddSign(root, "Course sign", {{98.5f, 0, 224.4f}, 0}, "SEGWAY COURSE");

    course.Segway = segway;
    course.Segways.push_back(segway);
    referee.Segway = segway;
    referee.SegwayHome =
        Placed(root, "Segway home", {segway.transform.Position(), segway.transform.Euler().y}).transform;
    course.ResetObj();
    BuildCoach(hub, spots, days);
}

// The ball game.

constexpr float kBallRadius = 0.75f;
constexpr float kGoalLine = 50;  ///< Half the pitch's length.
const Spot kKickOff{{kTrackCentre.x, kGrassLines, kTrackCentre.y - 26}, 0};

/// Where everyone stands: the player west of the ball facing east, and the students in two sides of the pitch.
const std::array<Spot, 16> kPitchPlaces{{
    {{kTrackCentre.x - 6.5f, 0, kTrackCentre.y}, 90},
    {{110, 0, 262}, 90},
    {{110, 0, 276}, 90},
    {{103, 0, 258}, 90},
    {{103, 0, 269}, 90},
    {{103, 0, 280}, 90},
    {{95, 0, 264}, 90},
    {{95, 0, 274}, 90},
    {{76, 0, 269}, 90},
    {{132, 0, 262}, -90},
    {{132, 0, 276}, -90},
    {{139, 0, 258}, -90},
    {{139, 0, 269}, -90},
    {{139, 0, 280}, -90},
    {{147, 0, 265}, -90},
    {{147, 0, 273}, -90},
}};

MeshBuilder BigBall() {
    // Panels of red and white round it, as a sports-day ball.
    return Solids::Sphere(kBallRadius, 20, 12).Paint([](const Vec3& p) {
        const float around = std::atan2(p.z, p.x);
        return static_cast<int>(std::floor((around + std::numbers::pi_v<float>) / (std::numbers::pi_v<float> / 3))) %
                           2 ==
                       0
                   ? kStripeRed
                   : kWhite;
    });
}

void BuildBallGame() {
    SceneObject& root = SceneObject::Create("OodamaManager");
    OodamaManager& game = root.Add<OodamaManager>();
    OodamaReferee& referee = root.Add<OodamaReferee>();
    root.Add<StaticGroup>();

    const Vec3 centre{kTrackCentre.x, kBallRadius + 0.02f, kTrackCentre.y};
    SceneObject& ball = SceneObject::Create("Oodama", centre);
    ball.Add<Model>(BigBall().Build(), Painted("Oodama"));
    PhysicsBody& body = ball.Add<PhysicsBody>();
    body.mass = 3;
    body.drag = 0.35f;
    // Its collider on a part of its own, marked friendly, so that a goal knows it; what thinks about characters asks
    // the body, which is not.
    SceneObject& shell = ball.AddChild("Oodama shell");
    shell.tag = "Character 1";
    shell.Add<Collider>(SphereShape{kBallRadius});
    ball.Add<OodamaBall>();
    game.Ball = ball;
    referee.BallHome = Placed(root, "Oodama home", {centre, 0}).transform;

    // The east goal scores for side A, the west for side B; each trigger fills its net behind the line.
    for (const auto& [side, x, name] : {std::tuple{SoccerGoalTrigger::GoalAB::A, 1.0f, "Soccer goal A"},
                                        std::tuple{SoccerGoalTrigger::GoalAB::B, -1.0f, "Soccer goal B"}}) {
        SceneObject& goal = Placed(root, name, {{kTrackCentre.x + x * (kGoalLine + 1.2f), 0, kTrackCentre.y}, 0});
        goal.Add<Collider>(BoxShape{{1.4f, 2.3f, 7.0f}}, Vec3{0, 1.15f, 0}).SetTrigger(true);
        goal.Add<SoccerGoalTrigger>().goal = side;
        referee.Goals.push_back(goal);
    }

    SceneObject& pad = Placed(root, "OodamaStartTrigger", kKickOff);
    MeshBuilder ring = Solids::Cylinder(1.3f, 0.02f, 24).Paint(Palette::kYellow);
    ring.Append(Solids::Cylinder(1.05f, 0.025f, 24).Paint(kWhite));
    pad.Add<Model>(ring.Build(), Painted("Oodama/Kick-off pad"));
    pad.Add<Collider>(BoxShape{{2.4f, 2, 2.4f}}, Vec3{0, 1, 0}).SetTrigger(true);
    pad.Add<OodamaStartTrigger>();
    game.StartTrigger = pad;
    AddSign(root, "Oodama sign", {{kKickOff.position.x, 0, kKickOff.position.z - 2.2f}, 0}, "BIG BALL KICK-OFF");
    for (int i = 0; i < std::ssize(kPitchPlaces); ++i)
        game.StartPoint.push_back(Placed(root, fmt::format("StartPoint {:02}", i), kPitchPlaces[i]));
}
}  // namespace

Spot SegwayCourseSpot(float along, float out) {
    float s = along;
    if (s < kSouthLength) return {{kSegwayX + s, kPaving, kTrackCentre.y - kLaneMiddle - out}, 90};
    s -= kSouthLength;
    if (s < kBendLength) {
        const float angle = -90 + Degrees(s / kLaneMiddle);
        const float r = kLaneMiddle + out;
        return {{kEastBendX + r * std::cos(Radians(angle)), kPaving, kTrackCentre.y + r * std::sin(Radians(angle))},
                -angle};
    }
    s -= kBendLength;
    return {{kEastBendX - s, kPaving, kTrackCentre.y + kLaneMiddle + out}, -90};
}

void BuildSportsGroundGames(SystemManager& hub, SceneObject& segway, const Spots& spots, const DaySets& days) {
    BuildCourse(hub, segway, spots, days);
    BuildBallGame();
}

}  // namespace kiramo::TownParts
