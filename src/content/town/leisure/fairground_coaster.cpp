#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/people/person.h"
#include "content/people/speech.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "content/town/leisure/leisure.h"
#include "content/town/leisure/leisure_parts.h"
#include "content/town/leisure/thrill_rides.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "npc/character_ai/character_ai.h"
#include "platform/math/random.h"
#include "platform/motion/path_follower.h"
#include "platform/motion/spline_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/fairground/coaster.h"
#include "world/fairground/ride_talk.h"

namespace kiramo::Leisure {

namespace {
using namespace Parts;
using namespace Building;
using Building::Surface;
using TownParts::ShopParts::Outdoor;
using Talk = YuenchiJetCoasterChatTrigger::Type;

// The coaster stands in the north-west of the grounds, between the main walk and the swans' pond, west of the path
// down to the pond. Its station runs north, so that the view from behind a rider looks the way the train goes. The
// cars stand far enough apart that the view from behind a rider, over the car behind hers, stays clear of that car's
// seat back wherever the train bends or twists.
constexpr float kStationX = -214, kFrontCarZ = -54, kCarPitch = 2.6f;
constexpr float kRails = 0.5f, kPlatformTop = 0.8f;
constexpr float kRailHalfGauge = 0.5f;
/// How far below a rider's middle the rails run while the train rolls over: the roll turns about the riders.
constexpr float kHeart = 1.1f;
constexpr int kCars = YuenchiWayPointEvent::kCars;
/// The roll: its riders' line runs east from x `kRollFromX`, falling a little each step of an eighth of a turn.
constexpr int kRollSteps = 10;
constexpr float kRollFromX = -238, kRollStep = 2.0f, kRollHeart = 5.0f, kRollFall = 0.1f;

const Color kTrackRed = Color::Hex(0xE8566C), kSpineWhite = Color::Hex(0xF4F1EA), kSupportBlue = Color::Hex(0x7FB8D6);
const Color kCarColors[] = {Color::Hex(0xF4A6C0), Color::Hex(0xF5D77A), Color::Hex(0x9ED2E6),
                            Color::Hex(0xB9E0A5), Color::Hex(0xF7C6A0), Color::Hex(0xC9B6F0)};

struct Waypoint {
    Vec3 at;
    std::optional<float> roll;  ///< Degrees about the way it goes; else it banks into its turn.
};

/// The track, from the station round and back into it: out north and west, up the lift, round to the south and down
/// the big drop, east along the pond and up the second lift, round to the north and over in the roll, and home.
std::vector<Waypoint> TrackPlan() {
    std::vector<Waypoint> plan = {
        {{kStationX, kRails, kFrontCarZ + 2}},
        {{kStationX - 0.6f, kRails + 0.05f, kFrontCarZ + 5}},
        {{kStationX - 2.8f, kRails + 0.2f, kFrontCarZ + 7.2f}},
        {{kStationX - 6.5f, kRails + 0.5f, kFrontCarZ + 8}},
        // The lift, west along z -46.
        {{-224, 1.6f, -46}},
        {{-235, 9.6f, -46}},
        {{-245, 17.4f, -46}},
        {{-248.6f, 18.4f, -46.3f}},
        // Over the top and round to the south.
        {{-252.2f, 18.3f, -48.4f}},
        {{-254, 17.8f, -52}},
        // The big drop.
        {{-254, 15.2f, -56.5f}},
        {{-254, 7, -63}},
        {{-254, 1.8f, -69}},
        {{-253.4f, 1.6f, -75}},
        {{-250.5f, 2, -79.6f}},
        {{-246, 2.4f, -82}},
        // The second lift, low and gentle, east along the pond: the train bends but a little from car to car.
        {{-242.8f, 2.9f, -82}},
        {{-239.6f, 3.9f, -82}},
    };
    // Over the top and into the roll, east along the pond: a whole turn over 20 m, so that each car is turned but a
    // little further than the one behind it.
    for (int step = 0; step <= kRollSteps; ++step) {
        const float along = static_cast<float>(step);
        plan.push_back({{kRollFromX + kRollStep * along, kRollHeart - kRollFall * along, -82},
                        360.0f * along / static_cast<float>(kRollSteps)});
    }
    // Round to the north, and down the last stretch into the station, level for the whole train before the front
    // car's place.
    for (const Vec3& at : {Vec3{-215.3f, 2.7f, -81.0f}, Vec3{kStationX, 2.4f, -78.6f}, Vec3{kStationX, 1.7f, -75.2f},
                           Vec3{kStationX, 0.9f, -71.6f}, Vec3{kStationX, kRails, -68.6f}, Vec3{kStationX, kRails, -60},
                           Vec3{kStationX, kRails, kFrontCarZ}})
        plan.push_back({at});
    // The plan lists roll waypoints by where the riders are; the rails run below them.
    return plan;
}

/// The way each waypoint's up leans: into its turn by how sharply it turns, or turned by its roll about the way on.
std::vector<SplinePath::Waypoint> Banked(const std::vector<Waypoint>& plan) {
    std::vector<SplinePath::Waypoint> waypoints;
    const int count = static_cast<int>(plan.size());
    for (int i = 0; i < count; ++i) {
        const Vec3 before = plan[std::max(i - 1, 0)].at, here = plan[i].at, after = plan[std::min(i + 1, count - 1)].at;
        const Vec3 heading = glm::normalize(after - before);
        Vec3 up = kUp;
        Vec3 at = here;
        if (plan[i].roll) {
            up = AroundAxis(heading, *plan[i].roll) * kUp;
            at = here - up * kHeart;
        } else if (i > 0 && i + 1 < count) {
            Vec3 turn = glm::normalize(after - here) - glm::normalize(here - before);
            turn.y = 0;
            constexpr float kBankPerTurn = 2.2f, kMostBank = 0.8f;
            Vec3 lean = turn * kBankPerTurn;
            if (glm::length(lean) > kMostBank) lean = glm::normalize(lean) * kMostBank;
            up = glm::normalize(kUp + lean);
        }
        waypoints.push_back({at, up});
    }
    return waypoints;
}

/// A stretch of the track, by distance along its path.
struct Span {
    float from, to;
};

/// A tube along the track at `offset` (right, up) from the rails' middle, sampled every metre, along `span` or the
/// whole track.
MeshBuilder TrackTube(const SplinePath& path, const Vec2& offset, float radius, int sides, const Color& color,
                      std::optional<Span> span = {}) {
    const Span along = span.value_or(Span{0, path.Length()});
    std::vector<std::vector<Vec3>> rings;
    constexpr float kStep = 1.0f;
    for (float d = along.from;; d += kStep) {
        const float at = std::min(d, along.to);
        const SplinePath::Place place = path.At(at);
        const Vec3 right = place.rotation * kRight, up = place.rotation * kUp;
        const Vec3 center = place.position + right * offset.x + up * offset.y;
        rings.push_back(Solids::Ring(center, {radius, radius}, sides, place.rotation * AroundAxis(kRight, 90)));
        if (at >= along.to) break;
    }
    return Solids::Loft(rings, Solids::Ends::Capped).Paint(color);
}

/// Walkways either side of the track up a lift, on outriggers from its ties, with handrails: from the seats they are
/// seen running on beside the car and up ahead of the train.
void AddCatwalks(MeshBuilder& track, const SplinePath& path, const Span& lift) {
    constexpr float kInner = 1.05f, kOuter = 1.6f, kDeck = -0.14f, kHandrail = 0.9f, kStep = 1.3f;
    const Color grating = Color::Hex(0xB9C2CC);
    for (const float side : {-1.0f, 1.0f}) {
        for (float d = lift.from; d < lift.to; d += kStep) {
            const Mat4 at = Compose(path.At(d).position, path.At(d).rotation);
            track.Append(Solids::Cuboid({kOuter - kInner, 0.05f, kStep + 0.02f})
                             .Move({side * (kInner + kOuter) / 2, kDeck, kStep / 2})
                             .Apply(at)
                             .Paint(grating));
            track.Append(Solids::Cuboid({kOuter - kRailHalfGauge, 0.08f, 0.1f})
                             .Move({side * (kRailHalfGauge + kOuter) / 2, kDeck - 0.07f, 0})
                             .Apply(at)
                             .Paint(kSpineWhite));
            track.Append(Props::Rod({side * kOuter, kDeck, 0}, {side * kOuter, kDeck + kHandrail, 0}, 0.03f, 5)
                             .Apply(at)
                             .Paint(kSupportBlue));
        }
        for (const float height : {kHandrail, kHandrail / 2})
            track.Append(TrackTube(path, {side * kOuter, kDeck + height}, 0.03f, 5, kSupportBlue, lift));
    }
}

/// Rails, the beam under them, the ties between, the catwalks up the lifts, and the posts down to the ground where
/// the track runs upright.
void AddTrack(SceneObject& parent, const SplinePath& path, const std::vector<Span>& lifts) {
    Building::Site site;
    MeshBuilder track = TrackTube(path, {-kRailHalfGauge, -0.05f}, 0.06f, 5, kTrackRed);
    track.Append(TrackTube(path, {kRailHalfGauge, -0.05f}, 0.06f, 5, kTrackRed));
    track.Append(TrackTube(path, {0, -0.38f}, 0.17f, 6, kSpineWhite));
    constexpr float kTieStep = 1.3f, kPostStep = 4.5f, kSpineDepth = 0.38f;
    for (float d = 0.4f; d < path.Length(); d += kTieStep) {
        const SplinePath::Place place = path.At(d);
        track.Append(Solids::Cuboid({2 * kRailHalfGauge + 0.1f, 0.08f, 0.14f})
                         .Move({0, -0.14f, 0})
                         .Apply(Compose(place.position, place.rotation))
                         .Paint(kSpineWhite));
        track.Append(Solids::Cuboid({0.08f, 0.22f, 0.1f})
                         .Move({0, -0.26f, 0})
                         .Apply(Compose(place.position, place.rotation))
                         .Paint(kSpineWhite));
    }
    for (const Span& lift : lifts) AddCatwalks(track, path, lift);
    // A post on its footing up to `top`; where it stands on the ground.
    const auto post = [&](const Vec3& top) {
        const Vec3 foot{top.x, 0, top.z};
        track.Append(Props::Rod(foot, top, 0.16f, 6).Paint(kSupportBlue));
        track.Append(Solids::Cylinder(0.35f, 0.2f, 6).Move(foot).Paint(Palette::kConcrete));
        site.Solid(Box::Around(foot + kUp * (top.y / 2), {0.4f, top.y, 0.4f}));
        return foot;
    };
    // In the roll, a post up to the beam wherever the track lies on its side: there the beam is outermost, and the
    // cars turning about their riders pass clear of it.
    constexpr float kSideStep = 0.1f, kSpineRadius = 0.17f;
    for (float d = kSideStep; d < path.Length(); d += kSideStep) {
        const SplinePath::Place place = path.At(d);
        const Vec3 up = place.rotation * kUp;
        if (((path.At(d - kSideStep).rotation * kUp).y > 0) == (up.y > 0)) continue;
        post(place.position - up * kSpineDepth - kUp * kSpineRadius);
    }
    for (float d = 2; d < path.Length(); d += kPostStep) {
        const SplinePath::Place place = path.At(d);
        const Vec3 up = place.rotation * kUp;
        if (up.y < 0.7f) continue;
        const Vec3 under = place.position - up * (kSpineDepth + 0.15f);
        if (under.y < 0.9f) continue;
        // Clear of the station, where the platform stands beside the track.
        if (under.z > kFrontCarZ - 14 && under.z < kFrontCarZ + 1 && std::abs(under.x - kStationX) < 1) continue;
        const Vec3 foot = post(under);
        // A tall post is braced to the beam on both sides.
        if (under.y > 6) {
            const Vec3 right = glm::normalize(Vec3{(place.rotation * kRight).x, 0, (place.rotation * kRight).z});
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 splay = foot + right * (side * under.y * 0.18f);
                track.Append(Props::Rod(splay, under, 0.09f, 5).Paint(kSupportBlue));
            }
        }
    }
    site.Mesh(track, Props::PropMaterial(Props::Setting::Outdoors));
    SceneObject& mesh = site.Finish(parent, "Mesh_JetCoaster");
    if (const Ref<Model> model = mesh.Get<Model>()) model->SetDrawDistance(kGroveDrawDistance);
}

/// One car: a shell with a padded bench for two, a lap bar, and on the front car a nose. Its origin is on the rails'
/// middle, its seat's floor at the platform's height, facing +z.
MeshBuilder CarShell(int car) {
    const Color body = kCarColors[car], trim = body.Shaded(0.75f);
    const float floor = kPlatformTop - kRails;
    MeshBuilder shell = Solids::BevelledCuboid({1.5f, 0.3f, 2.1f}, 0.06f).Paint(trim).Move({0, floor - 0.15f, 0});
    for (const float x : {-0.72f, 0.72f})
        shell.Append(Solids::BevelledCuboid({0.1f, 0.55f, 2.0f}, 0.04f).Paint(body).Move({x, floor + 0.22f, 0}));
    shell.Append(Solids::BevelledCuboid({1.5f, 0.9f, 0.16f}, 0.05f).Paint(body).Move({0, floor + 0.4f, -0.95f}));
    shell.Append(Solids::BevelledCuboid({1.3f, 0.5f, 0.12f}, 0.05f).Paint(body).Move({0, floor + 0.25f, 0.75f}));
    // The bench and its back, padded; the back comes up to the riders' shoulder blades, so that from behind them
    // their shoulders and heads show over it.
    shell.Append(Solids::BevelledCuboid({1.3f, 0.12f, 0.5f}, 0.04f)
                     .Paint(Color::Hex(0x4A4A6A))
                     .Move({0, floor + Props::kSeatHeight - 0.06f, -0.45f}));
    shell.Append(Solids::BevelledCuboid({1.3f, 0.4f, 0.1f}, 0.04f)
                     .Paint(Color::Hex(0x4A4A6A))
                     .Turn({-10, 0, 0})
                     .Move({0, floor + 0.64f, -0.76f}));
    // The lap bar, over the knees.
    shell.Append(
        Props::Rod({-0.6f, floor + 0.62f, -0.05f}, {0.6f, floor + 0.62f, -0.05f}, 0.035f, 6).Paint(Palette::kYellow));
    for (const float x : {-0.6f, 0.6f})
        shell.Append(
            Props::Rod({x, floor + 0.62f, -0.05f}, {x, floor + 0.3f, -0.3f}, 0.03f, 6).Paint(Palette::kYellow));
    // Wheels at the rails.
    for (const float x : {-kRailHalfGauge, kRailHalfGauge})
        for (const float z : {-0.7f, 0.7f})
            shell.Append(Solids::Cylinder(0.12f, 0.08f, 8)
                             .Turn({0, 0, 90})
                             .Move({x + 0.04f, 0.02f, z})
                             .Paint(Color::Hex(0x2A2A33)));
    // The coupling to the car behind, across the gap between them.
    if (car + 1 < kCars)
        shell.Append(
            Props::Rod({0, 0.14f, -0.95f}, {0, 0.14f, 0.95f - kCarPitch}, 0.05f, 6).Paint(Color::Hex(0x2A2A33)));
    if (car == 0) {
        shell.Append(Solids::Sphere(0.75f, 10, 6).Scale({1, 0.55f, 0.9f}).Paint(body).Move({0, floor + 0.05f, 1.15f}));
        for (const float x : {-0.35f, 0.35f})
            shell.Append(Solids::Sphere(0.09f, 8, 5).Paint(kWhite).Move({x, floor + 0.3f, 1.72f}));
    }
    return shell;
}

struct CarAndSeat {
    Ref<SceneObject> car;
    Ref<SitObject> seat;
};

/// A car of the train standing in the station, with its seat for two: found on layer "Sit", named for the trophy,
/// carrying its riders, with the view behind them.
CarAndSeat AddCar(SceneObject& train, int car, const Ref<SplinePath>& path) {
    const Vec3 at{kStationX, kRails, kFrontCarZ - kCarPitch * static_cast<float>(car)};
    SceneObject& body = train.AddChild(fmt::format("JetCoaster car {}", car + 1), at);
    body.Add<Model>(CarShell(car).Build(), Props::PropMaterial(Props::Setting::Outdoors));
    PathFollower& follower = body.Add<PathFollower>();
    follower.path = path;
    follower.orientation = PathFollower::Orientation::OnTrack;
    follower.movesOntoPath = true;
    follower.startsOnFirstFrame = true;
    follower.speed = 3;

    const float floor = kPlatformTop - kRails;
    SceneObject& seatObject = body.AddChild(fmt::format("JetCoaster coaster seat {}", car + 1), {0, floor, -0.3f});
    seatObject.SetLayer(GameLayers::kSit);
    // The whole car, so that walking up to it anywhere finds the seat.
    seatObject.Add<Collider>(BoxShape{{1.4f, 0.9f, 2.0f}}, Vec3{0, 0.45f, 0.3f});
    SitObject& seat = seatObject.Add<SitObject>();
    seat.HowManyChair = 2;
    for (const float x : {-0.33f, 0.33f})
        seat.SitPoints.push_back(seatObject.AddChild(fmt::format("Place {}", x < 0 ? 1 : 2), {x, 0, -0.12f}).transform);
    seat.SitPosition = seat.SitPoints.front();
    // Riders step out onto the platform, on the car's right.
    seat.StandPosition = seatObject.AddChild("StandPosition", {1.45f, 0, 0.3f}).transform;
    // Put in at once: a car may move off under someone still on the way to it.
    CarryRider(seat);
    seat.SitNearDefender = true;
    return {body, seat};
}

/// A cue along the track, wide enough that a seat at full speed is inside it for a physics step.
void AddTalkPoint(SceneObject& parent, const SplinePath& path, float distance, int snum) {
    const SplinePath::Place place = path.At(distance);
    SceneObject& cue = parent.AddChild(fmt::format("JetCoaster talk {}", snum), place.position, place.rotation);
    cue.SetLayer(GameLayers::kRideTalk);
    cue.Add<Collider>(BoxShape{{3, 3, 2.5f}}, Vec3{0, 0.8f, 0}).SetTrigger(true);
    YuenchiJetCoasterChatTrigger& talk = cue.Add<YuenchiJetCoasterChatTrigger>();
    talk.Snum = snum;
    talk.mType = Talk::JetCoaster;
}

/// The station: a raised platform along the east side of the track with steps up from the pond path, a roof on
/// posts, railings, a name board and lamps that glow at night.
Spots AddStation(SceneObject& scenery, SceneObject& lamps) {
    Building::Site site;
    const Surface deck = Outdoor(Palette::kWoodLight, Pattern::Planks, 1.2f), under = Outdoor(Palette::kWoodDark);
    const float south = kFrontCarZ - kCarPitch * (kCars - 1) - 1.6f, north = kFrontCarZ + 1.4f;
    const float inner = kStationX + 0.85f, outer = kStationX + 4.2f;
    site.Slab({{inner, south}, {outer, north}}, kPlatformTop, kPlatformTop, deck, under);
    site.Steps({outer, kPlatformTop, (south + north) / 2}, 90, 3, 4, Outdoor(Palette::kConcrete), kPlatformTop / 4);
    // A paved way from the steps to the pond path.
    AddPath(site, {{outer, (south + north) / 2 - 2}, {-206, (south + north) / 2 + 2}}, 0,
            Outdoor(Color::Hex(0xF0DDC0), Pattern::Paving, 1.5f));
    // The roof over platform and train, on white posts along the platform's outer edge and the track's far side.
    const Surface post = Outdoor(kWhite);
    for (float z = south + 0.4f; z < north; z += 4.5f) {
        site.Pillar({outer - 0.2f, kPlatformTop, z}, 3.2f, 0.2f, post);
        site.Pillar({kStationX - 1.3f, 0, z}, 3.2f + kPlatformTop, 0.2f, post);
    }
    site.Block({{kStationX - 1.6f, kPlatformTop + 3.2f, south}, {outer + 0.3f, kPlatformTop + 3.45f, north}},
               Outdoor(kTrackRed));
    site.Roof({{kStationX - 1.6f, south}, {outer + 0.3f, north}}, kPlatformTop + 3.45f, Building::RoofKind::Gable,
              {.surface = Outdoor(Color::Hex(0xF4A6C0), Pattern::RoofTiles), .pitch = 15});
    // Railings on the platform's ends and outer side, open before the steps.
    const Surface rail = Outdoor(Color::Hex(0x7FB8A4));
    const float mid = (south + north) / 2;
    for (const auto& [from, to] : {std::pair{south, mid - 1.6f}, std::pair{mid + 1.6f, north}})
        site.Block({{outer - 0.08f, kPlatformTop, from}, {outer, kPlatformTop + 1.0f, to}}, rail);
    for (const float z : {south, north - 0.08f})
        site.Block({{inner, kPlatformTop, z}, {outer, kPlatformTop + 1.0f, z + 0.08f}}, rail);
    const BoardColors sign{
        .background = Color::Hex(0xFFF1F6), .text = kTrackRed, .frame = Palette::kYellow, .lit = true};
    site.NameBoard({(inner + outer) / 2, kPlatformTop + 2.65f, north + 0.05f}, 0, {4.4f, 0.9f}, "ROLLER COASTER", sign);
    // The ride's name stands high on the roof's ridge, facing the path, where one sees it from across the lawn.
    const float ridge = (kStationX - 1.6f + outer + 0.3f) / 2;
    const Vec2 board{7.2f, 1.5f};
    const float boardMiddle = kPlatformTop + 5.3f;
    for (const float z : {mid - board.x / 2 + 0.6f, mid + board.x / 2 - 0.6f})
        site.Pillar({ridge - 0.1f, kPlatformTop + 3.6f, z}, boardMiddle - kPlatformTop - 3.6f, 0.12f, Outdoor(kWhite));
    site.NameBoard({ridge, boardMiddle, mid}, 90, board, "KIRAMO COASTER", sign);
    // Round its face, marquee bulbs; a round lamp under the roof by each pair of posts, and bulbs along the roof's
    // edge: all lit after dark.
    MeshBuilder bulbs;
    const auto bulb = [&](const Vec3& at, float radius, int sides) {
        bulbs.Append(Solids::Sphere(radius, sides, sides / 2).Paint(Color::Hex(0xFFE7A8)).Move(at));
    };
    constexpr float kMarquee = 0.36f;
    const float faceX = ridge + 0.1f, top = boardMiddle + board.y / 2 + 0.02f,
                bottom = boardMiddle - board.y / 2 - 0.02f;
    for (float z = mid - board.x / 2; z <= mid + board.x / 2 + 0.01f; z += kMarquee) {
        bulb({faceX, top, z}, 0.06f, 4);
        bulb({faceX, bottom, z}, 0.06f, 4);
    }
    for (float y = bottom + kMarquee; y < top - 0.1f; y += kMarquee) {
        bulb({faceX, y, mid - board.x / 2}, 0.06f, 4);
        bulb({faceX, y, mid + board.x / 2}, 0.06f, 4);
    }
    for (float z = south + 0.8f; z < north; z += 1.5f) bulb({outer + 0.32f, kPlatformTop + 3.3f, z}, 0.08f, 6);
    site.Mesh(bulbs, Props::BulbMaterial());
    SceneObject& station = site.Finish(scenery, "JetCoaster station");
    for (float z = south + 2.5f; z < north; z += 6) {
        Lamp& lamp = station.AddChild("Light", {(inner + outer) / 2, kPlatformTop + 3, z}).Add<Lamp>();
        lamp.range = 7;
        lamp.haloRadius = 0.6f;
        lamp.afterDark = true;
    }
    // And a lamp before each board, shining back onto its face.
    const Vec3 boardLamps[] = {{faceX + 1.2f, boardMiddle - 0.9f, mid},
                               {(inner + outer) / 2, kPlatformTop + 2.0f, north + 1.2f}};
    for (const Vec3& at : boardLamps) {
        Lamp& lamp = station.AddChild("Sign light", at).Add<Lamp>();
        lamp.range = 4.5f;
        lamp.intensity = 1.2f;
        lamp.color = Color::Hex(0xFFF0D8);
        lamp.afterDark = true;
    }
    (void)lamps;
    Spots spots;
    spots.Add("Roller coaster/Platform", {{(inner + outer) / 2 + 0.6f, kPlatformTop, kFrontCarZ - kCarPitch}, -90});
    spots.Add("Roller coaster/Staff", {{outer - 0.8f, kPlatformTop, north - 1.0f}, -90});
    spots.Add("Roller coaster/Steps", {{outer + 1.5f, 0, mid}, -90});
    return spots;
}

/// Lamps along the track that light it up at night: glowing bulbs on the lift hills' beams.
void AddTrackLights(SceneObject& parent, const SplinePath& path) {
    MeshBuilder bulbs;
    for (float d = 12; d < path.Length() - 16; d += 2.5f) {
        const SplinePath::Place place = path.At(d);
        const Vec3 right = place.rotation * kRight, up = place.rotation * kUp;
        for (const float side : {-1.0f, 1.0f})
            bulbs.Append(Solids::Sphere(0.2f, 5, 3)
                             .Paint(d / 2.5f - std::floor(d / 5) * 2 < 1 ? Color::Hex(0xFFE7A8) : Color::Hex(0xFFB3C8))
                             .Move(place.position + right * (side * 0.8f) - up * 0.38f));
    }
    SceneObject& lights = parent.AddChild("JetCoaster lights");
    lights.Add<Model>(bulbs.Build(), Props::BulbMaterial()).SetDrawDistance(kGroveDrawDistance);
    // And lamps whose halos string the track with light after dark.
    int lamp = 0;
    for (float d = 8; d < path.Length() - 14; d += 9, ++lamp) {
        const SplinePath::Place place = path.At(d);
        Lamp& light = lights.AddChild("Light", place.position - place.rotation * kUp * 0.38f).Add<Lamp>();
        light.range = 4;
        light.haloRadius = 0.9f;
        light.color = lamp % 2 == 0 ? Color::Hex(0xFFE7A8) : Color::Hex(0xFFB3C8);
        light.afterDark = true;
    }
}

}  // namespace

SceneObject& AddFairgroundStaff(SceneObject& staff, const Spot& at, People::Build build, std::string_view name,
                                std::uint64_t seed) {
    RandomSource looks(seed);
    const bool woman = build == People::Build::Woman;
    SceneObject& body =
        People::BuildPerson(People::VariedLook(build, woman ? "shop apron, woman" : "shop apron, man", looks),
                            fmt::format("YuenchiStaff {}", name));
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    TownParts::FurnishTownsBody(body, TownParts::kGrownUpWalk);
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Name = std::string(name);
    status.Sex = woman ? 1 : 0;
    status.Age = 24;
    status.Stature = People::StandingHeight(build) * 100;
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isPurposeMode = CharacterAI::PurposeMode::People;
    brain.MoveModeOriginal = CharacterAI::MoveMode::Idle;
    People::AddSpeech(body);
    TownParts::AddVisibilitySwitch(body);
    body.transform.SetPose(at.position, FromEuler(0, at.yaw, 0));
    body.SetParent(staff);
    return body;
}

void CarryRider(SitObject& seat) {
    seat.MoveInstant = true;
    seat.ParentSet = true;
    seat.CameraBehind = true;
    seat.IsKinematicON = true;
    seat.FallON = false;
    seat.TrophySitCheck = true;
}

SceneObject& FairgroundStaffGroup(Town& town) {
    if (const Ref<SceneObject> group = town.root.FindChild("Human_YuenchiStaff")) return *group;
    return town.root.AddChild("Human_YuenchiStaff");
}

void BuildRollerCoaster(Town& town) {
    // The ride's talk cues meet nothing but the seats and bodies that their rule lets them meet.
    for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayers(GameLayers::kRideTalk, layer);

    SceneObject& coaster = town.root.AddChild("JetCoaster");
    SceneObject& pathObject = coaster.AddChild("JetCoaster path");
    SplinePath& path = pathObject.Add<SplinePath>(Banked(TrackPlan()));
    const auto near = [&](const Vec3& spot) {
        float best = 0, bestDistance = 1e9f;
        for (float d = 0; d < path.Length(); d += 0.25f)
            if (const float apart = glm::distance(path.At(d).position, spot); apart < bestDistance) {
                bestDistance = apart;
                best = d;
            }
        return best;
    };
    // The two lifts, where the chain pulls the train up.
    const std::vector<Span> lifts = {{near({-224, 1.6f, -46}), near({-248.6f, 18.4f, -46.3f})},
                                     {near({-246, 2.4f, -82}), near({-239.6f, 3.9f, -82})}};
    AddTrack(coaster, path, lifts);
    // Shown and hidden with the track.
    AddTrackLights(*coaster.FindChild("Mesh_JetCoaster"), path);

    YuenchiWayPointEvent& ride = coaster.Add<YuenchiWayPointEvent>();
    CoasterPace& pace = coaster.Add<CoasterPace>();
    SceneObject& train = coaster.AddChild("JetCoaster train");
    for (int car = 0; car < kCars; ++car) {
        const CarAndSeat made = AddCar(train, car, path);
        ride.JetBoat[car] = made.car;
        ride.JetBoatTransform[car] = made.car->transform;
        ride.RideSeats.push_back(made.seat);
        pace.cars.push_back(made.car->Get<PathFollower>());
    }
    pace.lead = ride.JetBoat[0]->Get<PathFollower>();
    // The front car's arrival ends the run.
    pace.lead->finished.Bind(ride, &YuenchiWayPointEvent::OnJetCoasterStop);
    // Chain and brakes: up the two lifts, and from the last stretch into the station.
    pace.stretches = {{lifts[0].from, lifts[0].to, 3.2f},
                      {lifts[1].from, lifts[1].to, 3.2f},
                      {near({kStationX, 0.9f, -71.6f}), path.Length() + 1, 3}};
    SceneObject& reset = coaster.AddChild("JetCoaster reset position", {kStationX, kRails, kFrontCarZ});
    reset.Add<YuenchiJetCoasterResetPosition>();
    reset.Add<JetCoasterReset>().m_YuenchiWayPointEvent = ride;
    town.root.AddChild("YuenchiManager").Add<YuenchiManager>().m_YuenchiWayPointEvent = ride;

    // Where the riders speak: leaving, up the lift, round the top, down the drop, up again, over, and coming in on the
    // brakes, behind where the last car stops, so that the train at rest is clear of it.
    SceneObject& cues = coaster.AddChild("JetCoaster talk");
    const struct {
        Vec3 at;
        int snum;
    } kCues[] = {
        {{kStationX - 1.2f, kRails, kFrontCarZ + 6}, 0},
        {{-227, 3.6f, -46}, 1},
        {{-252.2f, 18.3f, -48.4f}, 3},
        {{-254, 14, -57.5f}, 4},
        {{-242.8f, 2.9f, -82}, 8},
        // Upside down, half way through the roll, the rails over the riders.
        {{kRollFromX + kRollStep * kRollSteps / 2, kRollHeart - kRollFall * kRollSteps / 2 + kHeart, -82}, 9},
        {{kStationX, 1.7f, -75.2f}, 10},
        {{kStationX, 0.9f, -71.6f}, 11},
    };
    for (const auto& cue : kCues) AddTalkPoint(cues, path, near(cue.at), cue.snum);

    Spots spots = AddStation(town.scenery, town.scenery);
    AddFairgroundStaff(FairgroundStaffGroup(town), spots.At("Roller coaster/Staff"), People::Build::Woman,
                       "Coaster staff", 9101);
    town.spots.Merge(spots, "Fairground/");
}

void BuildThrillRides(Town& town) {
    BuildRollerCoaster(town);
    BuildFreeFall(town);
    BuildBalloon(town);
}

}  // namespace kiramo::Leisure
