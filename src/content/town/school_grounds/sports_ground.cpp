#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "content/kits/painter.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/props/trees.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "platform/render/lamp.h"
#include "platform/render/material.h"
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

/// The track's surface: red, with the white lines between the lanes painted in, so that from afar they fade into the
/// red as the texture shrinks instead of breaking into flecks. Across the texture lie the lanes, from the inner kerb.
MaterialPtr TrackLook() {
    constexpr int kWidth = 256, kHeight = 16;
    static const MaterialPtr look = [] {
        Painter painter(kWidth, kHeight, kTrackRed);
        for (int line = 0; line <= kTrackLanes; ++line) {
            const float x = kWidth * static_cast<float>(line) / kTrackLanes;
            painter.Rectangle({{x - 1.6f, 0}, {x + 1.6f, static_cast<float>(kHeight)}}, Palette::kMarking);
        }
        return Materials::Named("School/Running track", {.color = kWhite, .texture = painter.ToTexture()});
    }();
    return look;
}
constexpr float kTrackTile = 4;  ///< Metres along the track for each repeat of its texture.

/// A straight's surface on a slab of its own, from x `west` to `east` on the side `side` (-1 south, 1 north).
void Straight(Site& site, float west, float east, float side) {
    const float inner = kTrackCentre.y + side * kTrackInner, outer = kTrackCentre.y + side * kOuter;
    const Box box{{west, kPaving - 0.25f, std::min(inner, outer)}, {east, kPaving, std::max(inner, outer)}};
    const Surface edge = Outdoor(Palette::kKerb);
    site.Faces(box, {edge, edge, kTrack, edge, edge, edge}, {}, 0, 0b100);
    site.Solid(box);
    MeshBuilder surface;
    surface.AddFace({{west, kPaving, inner}, {west, kPaving, outer}, {east, kPaving, outer}, {east, kPaving, inner}});
    if (side < 0) surface.TurnInsideOut();  // Its corners run the other way round on the south.
    surface.Paint(kWhite).Edit([&](Vertex& v) {
        v.uv = {(v.position.z - inner) / (outer - inner), v.position.x / kTrackTile};
    });
    site.Mesh(surface, TrackLook());
}

/// A bend's surface in pieces, each with a collider.
void Bend(Site& site, const Vec2& centre, float from, float to) {
    MeshBuilder surface;
    for (int i = 0; i < kBendPieces; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / kBendPieces;
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / kBendPieces;
        const auto at = [&](float degrees, float radius) {
            return Vec3{centre.x + radius * std::cos(Radians(degrees)), kPaving,
                        centre.y + radius * std::sin(Radians(degrees))};
        };
        MeshBuilder piece;
        piece.AddFace({at(a0, kTrackInner), at(a1, kTrackInner), at(a1, kOuter), at(a0, kOuter)});
        const float along0 = Radians(a0) * kTrackInner / kTrackTile, along1 = Radians(a1) * kTrackInner / kTrackTile;
        int corner = 0;
        piece.Edit([&](Vertex& v) {
            const bool innerEdge = corner == 0 || corner == 1;
            const bool first = corner == 0 || corner == 3;
            v.uv = {innerEdge ? 0.0f : 1.0f, first ? along0 : along1};
            ++corner;
        });
        surface.Append(piece);
        const float middle = Radians((a0 + a1) / 2);
        const float radius = (kTrackInner + kOuter) / 2;
        const float chord = 2 * kOuter * std::sin(Radians(std::abs(a1 - a0)) / 2) + 0.05f;
        const Vec3 atMiddle{centre.x + radius * std::cos(middle), kPaving - 0.125f,
                            centre.y + radius * std::sin(middle)};
        // The piece's length runs across the radius's direction.
        site.Solid(Box::Around({}, {kOuter - kTrackInner, 0.25f, chord}), FromEuler(0, -Degrees(middle), 0), atMiddle);
    }
    site.Mesh(surface.Paint(kWhite), TrackLook());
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

/// The pitch: its grass mown in stripes and its lines in chalk, painted into one texture laid over the ground, so that
/// from across the ground the lines fade softly as it shrinks instead of breaking up.
void Pitch(Site& site) {
    constexpr float kPixelsPerMetre = 10, kLine = 2;  // Lines of 20 cm.
    constexpr int kWidth = static_cast<int>(kPitchLength * kPixelsPerMetre);
    constexpr int kHeight = static_cast<int>(kPitchWidth * kPixelsPerMetre);
    constexpr float kStripe = 5;  ///< Metres of each mown stripe.
    const Color light = Palette::kGrass, dark = Color::Hex(0x97CC70), chalk = Palette::kMarking;
    Painter painter(kWidth, kHeight, light);
    for (float x = kStripe; x < kPitchLength; x += 2 * kStripe)
        painter.Rectangle({{x * kPixelsPerMetre, 0}, {(x + kStripe) * kPixelsPerMetre, kHeight}}, dark);
    const float w = static_cast<float>(kWidth), h = static_cast<float>(kHeight), mid = h / 2;
    const auto box = [&](float x0, float x1, float y0, float y1) {
        painter.Rectangle({{x0, y0}, {x1, y0 + kLine}}, chalk).Rectangle({{x0, y1 - kLine}, {x1, y1}}, chalk);
        painter.Rectangle({{x0, y0}, {x0 + kLine, y1}}, chalk).Rectangle({{x1 - kLine, y0}, {x1, y1}}, chalk);
    };
    const auto ring = [&](const Vec2& centre, float radius, float from, float to) {
        std::vector<Vec2> points;
        for (int i = 0; i <= 48; ++i) {
            const float angle = Radians(from + (to - from) * static_cast<float>(i) / 48);
            points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        painter.Stroke(points, kLine, chalk);
    };
    box(0, w, 0, h);
    painter.Rectangle({{w / 2 - kLine / 2, 0}, {w / 2 + kLine / 2, h}}, chalk);
    ring({w / 2, mid}, 9.15f * kPixelsPerMetre, 0, 360);
    painter.Circle({w / 2, mid}, 2.5f, chalk);
    for (const float side : {-1.0f, 1.0f}) {
        const float line = side < 0 ? 0 : w;
        for (const auto& [depth, width] : {std::pair{16.5f, 40.3f}, std::pair{5.5f, 18.3f}}) {
            const float inner = line - side * depth * kPixelsPerMetre;
            box(std::min(line, inner), std::max(line, inner), mid - width * kPixelsPerMetre / 2,
                mid + width * kPixelsPerMetre / 2);
        }
        const Vec2 spot{line - side * 11 * kPixelsPerMetre, mid};
        painter.Circle(spot, 2.5f, chalk);
        ring(spot, 9.15f * kPixelsPerMetre, side < 0 ? -53.0f : 127.0f, side < 0 ? 53.0f : 233.0f);
    }
    const MaterialPtr look = Materials::Named("School/Football pitch",
                                              {.color = kWhite, .texture = painter.ToTexture(Texture::Edges::Clamp)});
    const Vec2 c = kTrackCentre;
    const float x0 = c.x - kPitchLength / 2, x1 = c.x + kPitchLength / 2;
    const float z0 = c.y - kPitchWidth / 2, z1 = c.y + kPitchWidth / 2;
    MeshBuilder grass;
    grass.AddFace({{x0, kGrassLines, z0}, {x0, kGrassLines, z1}, {x1, kGrassLines, z1}, {x1, kGrassLines, z0}});
    site.Mesh(grass.Paint(kWhite), look);
}

/// A covered stand along the south straight: three tiers of seats climbing away from the track, a back wall, and a
/// roof on posts with the school's name along its front.
Spots Stand(SceneObject& scenery) {
    constexpr float kWest = 110, kEast = 135, kFront = 223.6f, kTierDepth = 0.9f, kTierRise = 0.3f;
    constexpr int kTiers = 3;
    constexpr float kBack = kFront - kTierDepth * kTiers, kRoofHeight = 3.4f;
    const Surface concrete = Outdoor(Palette::kConcrete), seat = Outdoor(Color::Hex(0x3F79C4));
    const Surface wall = Outdoor(Palette::kSchoolWall), roof = Outdoor(Color::Hex(0x6F8FB8));
    Site site;
    Spots spots;
    for (int tier = 0; tier < kTiers; ++tier) {
        const float front = kFront - kTierDepth * static_cast<float>(tier), top = kTierRise * (tier + 1);
        const Box step{{kWest, 0, front - kTierDepth}, {kEast, top, front}};
        site.Faces(step, {concrete, concrete, concrete, concrete, concrete, concrete}, {}, 0, 0b1000);
        site.Solid(step);
        // A blue bench along the back of each tier.
        const Box bench{{kWest + 0.3f, top, front - kTierDepth + 0.05f}, {kEast - 0.3f, top + 0.08f, front - 0.5f}};
        site.Faces(bench, {seat, seat, seat, seat, seat, seat}, {}, 0, 0b1000);
        for (float x = kWest + 1.5f; x < kEast - 1; x += 2.5f)
            AddNumbered(spots, "Stand seat", {{x, top + 0.08f, front - 0.5f}, 0});
    }
    const Box back{{kWest, 0, kBack - 0.2f}, {kEast, kRoofHeight, kBack}};
    site.Faces(back, {wall, wall, wall, wall, wall, wall}, {}, 0, 0b1000);
    site.Solid(back);
    for (const float x : {kWest + 0.2f, kWest + 12.5f, kEast - 0.2f})
        site.Pillar({x, kTierRise, kFront - 0.2f}, kRoofHeight - kTierRise, 0.16f, Outdoor(Palette::kMetal));
    const Box cover{{kWest - 0.3f, kRoofHeight, kBack - 0.4f}, {kEast + 0.3f, kRoofHeight + 0.18f, kFront + 0.4f}};
    site.Faces(cover, {roof, roof, roof, roof, roof, roof});
    site.Solid(cover);
    site.NameBoard({(kWest + kEast) / 2, kRoofHeight - 0.35f, kFront + 0.4f}, 0, {7.0f, 0.6f}, "Kiramo High School",
                   {.background = Palette::kNavy, .text = kWhite, .frame = kWhite});
    site.Block({{kWest - 0.3f, kRoofHeight - 0.7f, kFront + 0.3f}, {kEast + 0.3f, kRoofHeight, kFront + 0.4f}}, roof);
    site.Finish(scenery, "Sports ground stand");
    return spots;
}

/// Tall masts at the four corners of the ground, each with a bank of lamps that floods the pitch after dark.
void Floodlights(SceneObject& scenery) {
    constexpr float kHeight = 16;
    const Surface steel = Outdoor(Color::Hex(0x8C97A6));
    const Vec2 corners[] = {{40, 221}, {205, 221}, {40, 318}, {205, 318}};
    for (const Vec2& corner : corners) {
        Site site;
        const Vec3 foot{corner.x, 0, corner.y};
        site.Pillar(foot, kHeight, 0.4f, steel);
        // The bank faces the middle of the pitch.
        const Vec2 toward = glm::normalize(kTrackCentre - corner);
        const float yaw = Degrees(std::atan2(toward.x, toward.y));
        const Vec3 head = foot + Vec3{0, kHeight + 0.9f, 0};
        const Quat turn = FromEuler(0, yaw, 0);
        site.Mesh(Solids::Cuboid({3.2f, 1.8f, 0.3f}).Paint(steel.color).Apply(Compose(head, turn)), MaterialFor(steel));
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column) {
                const Vec3 lamp{-1.2f + 0.8f * static_cast<float>(column), -0.45f + 0.9f * static_cast<float>(row),
                                0.17f};
                site.Mesh(Solids::Cuboid({0.62f, 0.7f, 0.05f})
                              .Paint(Color::Hex(0xFFF6DD))
                              .Apply(Compose(head + turn * lamp, turn)),
                          LightFitting());
            }
        SceneObject& mast = site.Finish(scenery, "Floodlight");
        // Aimed down at the near half of the pitch from the top of the mast, and fading toward the far touchline,
        // so that the pitch is brightest under the masts and darkens toward its middle and edges.
        const Vec3 target{corner.x + (kTrackCentre.x - corner.x) * 0.55f, 0,
                          corner.y + (kTrackCentre.y - corner.y) * 0.55f};
        const float pitch = Degrees(std::atan2(head.y, glm::length(target - head - Vec3{0, -head.y, 0})));
        Lamp& flood = mast.AddChild("Light", head, FromEuler(pitch, yaw, 0)).Add<Lamp>();
        flood.coneAngle = 115;
        flood.range = 100;
        flood.intensity = 1.5f;
        flood.color = Color::Hex(0xFFF4E0);
        flood.haloRadius = 3.2f;
        flood.afterDark = true;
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
    SceneObject& benchTrees = AddTreeGroup(things, "Sports ground bench trees");
    const float goalLine = kPitchLength / 2;
    Props::AddFootballGoal(things, {{kTrackCentre.x - goalLine, 0, kTrackCentre.y}, 90});
    Props::AddFootballGoal(things, {{kTrackCentre.x + goalLine, 0, kTrackCentre.y}, -90});
    spots.Add("Goal A", {{kTrackCentre.x - goalLine + 1, 0, kTrackCentre.y}, 90});
    spots.Add("Goal B", {{kTrackCentre.x + goalLine - 1, 0, kTrackCentre.y}, -90});
    spots.Add("Centre", {{kTrackCentre.x, 0, kTrackCentre.y}, 90});
    // Where the segway course's coach stands, on the grass by its start, turned toward the segway.
    spots.Add("Coach", {{106.8f, 0, 223.4f}, -25});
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
        Props::AddBroadleafTree(benchTrees, {{x, 0, 212.5f}, 0}, Props::Broadleaf::Round, 200 + i);
    }
    DrawNear(things, 140);
    // A belt of trees along the back fence, so that across the ground the eye meets a green edge and not the sky.
    SceneObject& belt = AddTreeGroup(scenery, "Sports ground trees");
    for (float x = 24; x < 224; x += kBeltSpacing) {
        const auto shape =
            static_cast<int>(x / kBeltSpacing) % 3 == 0 ? Props::Broadleaf::Spreading : Props::Broadleaf::Round;
        Props::AddBroadleafTree(belt, {{x, 0, kBeltZ + (static_cast<int>(x) % 2 ? 1.5f : -1.0f)}, x * 7}, shape,
                                static_cast<std::uint64_t>(x) + 300);
    }
    DrawNear(belt, 160);
    Site line;
    Strip(line, {start.position.x + 0.5f, kTrackCentre.y - kTrackInner},
          {start.position.x + 0.5f, kTrackCentre.y - kOuter}, 0.2f, kLines, kWhiteLine);
    line.Finish(scenery, "Running track start");
    spots.Merge(Stand(scenery));
    Floodlights(scenery);
    return spots;
}

}  // namespace kiramo::GroundsParts
