#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/props/trees.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "platform/scene/scene_object.h"

namespace kiramo::GroundsParts {

namespace {
/// Where the belt of trees behind the sports ground stands, and how far apart.
constexpr float kBeltZ = 327, kBeltSpacing = 11;
using namespace Building;
using namespace GroundsPlan;

constexpr int kBendPieces = 24;
constexpr int kRoutePoints = 20;
constexpr float kRunningLine = 0.3f;  ///< Out from the inner kerb, where a lap measures 400 m.
const Color kTrackRed = Color::Hex(0xC9735E);
const Surface kTrack = Outdoor(kTrackRed);
const Surface kWhiteLine = Outdoor(Palette::kMarking);

constexpr float kOuter = kTrackInner + kLaneWidth * kTrackLanes;
const Vec2 kWestBend = kTrackCentre - Vec2{kTrackStraight / 2, 0};
const Vec2 kEastBend = kTrackCentre + Vec2{kTrackStraight / 2, 0};

/// The pitch, 100 by 64 m, across the middle of the track.
constexpr float kPitchLength = 100, kPitchWidth = 64;

/// A straight's red surface and its lane lines, from x `west` to `east` on the side `side` (-1 south, 1 north).
void Straight(Site& site, float west, float east, float side) {
    const float inner = kTrackCentre.y + side * kTrackInner, outer = kTrackCentre.y + side * kOuter;
    const Rect area{{west, std::min(inner, outer)}, {east, std::max(inner, outer)}};
    Pave(site, area, kPaving, kTrack);
    for (int line = 0; line <= kTrackLanes; ++line) {
        const float z = inner + side * (kLaneWidth * static_cast<float>(line) + (line == 0 ? 0.03f : 0) -
                                        (line == kTrackLanes ? 0.03f : 0));
        Strip(site, {west, z}, {east, z}, 0.05f, kLines, kWhiteLine);
    }
}

/// A bend's red surface in pieces, each with a collider, and its lane lines.
void Bend(Site& site, const Vec2& centre, float from, float to) {
    for (int i = 0; i < kBendPieces; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / kBendPieces;
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / kBendPieces;
        Arc(site, centre, kTrackInner, kOuter, a0, a1, kPaving, kTrack, 1);
        const float middle = Radians((a0 + a1) / 2);
        const float radius = (kTrackInner + kOuter) / 2;
        const float chord = 2 * kOuter * std::sin(Radians(std::abs(a1 - a0)) / 2) + 0.05f;
        const Vec3 at{centre.x + radius * std::cos(middle), kPaving - 0.125f, centre.y + radius * std::sin(middle)};
        // The piece's length runs across the radius's direction.
        site.Solid(Box::Around({}, {kOuter - kTrackInner, 0.25f, chord}), FromEuler(0, -Degrees(middle), 0), at);
    }
    for (int line = 0; line <= kTrackLanes; ++line) {
        const float r = kTrackInner + kLaneWidth * static_cast<float>(line) + (line == 0 ? 0.03f : 0) -
                        (line == kTrackLanes ? 0.03f : 0);
        Arc(site, centre, r - 0.025f, r + 0.025f, from, to, kLines, kWhiteLine, kBendPieces);
    }
}

/// Where one running lap is after `metres` from the start, the start being at the west end of the south straight,
/// running east: counter-clockwise as seen from above.
Spot OnLap(float metres) {
    const float r = kTrackInner + kRunningLine;
    const float bend = std::numbers::pi_v<float> * r;
    float s = std::fmod(metres, 2 * kTrackStraight + 2 * bend);
    if (s < kTrackStraight) return {{kWestBend.x + s, kPaving, kTrackCentre.y - r}, 90};
    s -= kTrackStraight;
    if (s < bend) {
        const float angle = -90 + Degrees(s / r);
        return {{kEastBend.x + r * std::cos(Radians(angle)), kPaving, kEastBend.y + r * std::sin(Radians(angle))},
                -angle};
    }
    s -= bend;
    if (s < kTrackStraight) return {{kEastBend.x - s, kPaving, kTrackCentre.y + r}, -90};
    s -= kTrackStraight;
    const float angle = 90 + Degrees(s / r);
    return {{kWestBend.x + r * std::cos(Radians(angle)), kPaving, kWestBend.y + r * std::sin(Radians(angle))}, -angle};
}

/// The pitch's lines in chalk on the grass.
void Pitch(Site& site) {
    const Surface chalk = kWhiteLine;
    const float y = kGrassLines, w = 0.12f;
    const Vec2 c = kTrackCentre;
    const Rect pitch{c - Vec2{kPitchLength / 2, kPitchWidth / 2}, c + Vec2{kPitchLength / 2, kPitchWidth / 2}};
    LineRect(site, pitch, w, y, chalk);
    Strip(site, {c.x, pitch.min.y + w}, {c.x, pitch.max.y - w}, w, y, chalk);
    Arc(site, c, 9.15f - w / 2, 9.15f + w / 2, 0, 360, y, chalk, 32);
    for (const float side : {-1.0f, 1.0f}) {
        const float line = side < 0 ? pitch.min.x : pitch.max.x;
        const auto box = [&](float depth, float width) {
            const float inner = line - side * depth;
            const float x0 = std::min(line, inner), x1 = std::max(line, inner);
            const Rect area{{x0, c.y - width / 2}, {x1, c.y + width / 2}};
            // The side on the goal line is the pitch's own line.
            const float far = side < 0 ? area.max.x - w / 2 : area.min.x + w / 2;
            Strip(site, {far, area.min.y}, {far, area.max.y}, w, y, chalk);
            const float from = side < 0 ? area.min.x + w : area.min.x + w,
                        to = side < 0 ? area.max.x - w : area.max.x - w;
            Strip(site, {from, area.min.y + w / 2}, {to, area.min.y + w / 2}, w, y, chalk);
            Strip(site, {from, area.max.y - w / 2}, {to, area.max.y - w / 2}, w, y, chalk);
        };
        box(16.5f, 40.3f);
        box(5.5f, 18.3f);
        const Vec2 spot{line - side * 11, c.y};
        Arc(site, spot, 0, 0.15f, 0, 360, y, chalk, 8);
        Arc(site, spot, 9.15f - w / 2, 9.15f + w / 2, side < 0 ? -37.0f : 143.0f, side < 0 ? 37.0f : 217.0f, y, chalk,
            8);
    }
}
}  // namespace

Spots BuildSportsGround(SceneObject& scenery) {
    // The track in pieces of a cell or so each, so that the far side is not drawn from the near.
    const float half = kTrackStraight / 2;
    for (const float side : {-1.0f, 1.0f}) {
        for (int piece = 0; piece < 2; ++piece) {
            Site site;
            const float west = kTrackCentre.x - half + half * static_cast<float>(piece);
            Straight(site, west, west + half, side);
            site.Finish(scenery, "Running track");
        }
    }
    for (const auto& [centre, from] : {std::pair{kEastBend, -90.0f}, std::pair{kWestBend, 90.0f}}) {
        for (int quarter = 0; quarter < 2; ++quarter) {
            Site site;
            Bend(site, centre, from + 90.0f * static_cast<float>(quarter),
                 from + 90.0f * static_cast<float>(quarter + 1));
            site.Finish(scenery, "Running track");
        }
    }
    Site pitch;
    Pitch(pitch);
    pitch.Finish(scenery, "Football pitch");

    Spots spots;
    SceneObject& things = scenery.AddChild("Sports ground things");
    const float goalLine = kPitchLength / 2;
    Props::AddFootballGoal(things, {{kTrackCentre.x - goalLine, 0, kTrackCentre.y}, 90});
    Props::AddFootballGoal(things, {{kTrackCentre.x + goalLine, 0, kTrackCentre.y}, -90});
    spots.Add("Goal A", {{kTrackCentre.x - goalLine + 1, 0, kTrackCentre.y}, 90});
    spots.Add("Goal B", {{kTrackCentre.x + goalLine - 1, 0, kTrackCentre.y}, -90});
    spots.Add("Centre", {{kTrackCentre.x, 0, kTrackCentre.y}, 90});
    const Spot start = OnLap(0);
    spots.Add("Start", start);
    for (int i = 0; i < kRoutePoints; ++i)
        AddNumbered(spots, "Track", OnLap(400.0f * static_cast<float>(i) / kRoutePoints));
    // Benches to watch from along the south side, under trees, and a starting line across the lanes.
    for (int i = 0; i < 6; ++i) {
        const float x = 60 + 26.0f * static_cast<float>(i);
        if (std::abs(x - TownPlan::WarpPointNamed("SchlGround").spot.position.x) < 6) continue;
        const Props::Prop bench = Props::AddParkBench(things, {{x, 0, 217}, 0});
        for (const std::string& seat : bench.spots.Names("Seat ")) AddNumbered(spots, "Seat", bench.spots.At(seat));
        Props::AddBroadleafTree(things, {{x, 0, 212.5f}, 0}, Props::Broadleaf::Round, 200 + i);
    }
    DrawNear(things, 140);
    // A belt of trees along the back fence, so that across the ground the eye meets a green edge and not the sky.
    SceneObject& belt = scenery.AddChild("Sports ground trees");
    for (float x = 24; x < 224; x += kBeltSpacing) {
        const auto shape =
            static_cast<int>(x / kBeltSpacing) % 3 == 0 ? Props::Broadleaf::Spreading : Props::Broadleaf::Round;
        Props::AddBroadleafTree(belt, {{x, 0, kBeltZ + (static_cast<int>(x) % 2 ? 1.5f : -1.0f)}, x * 7}, shape,
                                static_cast<std::uint64_t>(x) + 300);
    }
    DrawNear(belt, 160);
    Site line;
    Strip(line, {start.position.x + 0.5f, kTrackCentre.y - kTrackInner},
          {start.position.x + 0.5f, kTrackCentre.y - kOuter}, 0.1f, kLines + 0.004f, kWhiteLine);
    line.Finish(scenery, "Running track start");
    return spots;
}

}  // namespace kiramo::GroundsParts
