/*
 * Lays out a town's roads from junctions, straights and bends, checks that they fit together, then
 * turns the plan into scene objects and named places. The adding calls only record, and throw on
 * input that does not fit; Build reads the record afterwards. A junction must exist before a road
 * starts or ends at it, and a road must be laid before anything is put along it. Places on a road
 * are metres along and metres right of its centre line, which Road::At turns into a position and
 * heading. Lanes, SignalHeads and GetSpots repeat Build's formulas, so they must change together.
 */
#include "content/kits/roads/road_map.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Roads {

namespace {
using namespace Palette;

constexpr float kChunkLength = 20;       ///< Pieces stay within a cell or two, so that the static group merges them.
constexpr float kDegreesPerStep = 7.5f;  ///< Of a bend, between the edges of its faces.
constexpr float kChamfer = 0.03f;        ///< Off the kerb's top edge.
constexpr float kKerbStone = 0.18f;      ///< The kerb's width on top, chamfer and all.
constexpr float kMarkingLift = 0.01f;    ///< Paint lies this far above the asphalt, so that the two never flicker.
// The edge line's middle lies kEdgeLineIn inside the kerb.
constexpr float kLineWidth = 0.15f, kEdgeLineIn = 0.45f, kStopLineWidth = 0.45f;
// A dash and its gap make a pitch of 8 m, counted from the road's start.
constexpr float kDash = 3, kDashGap = 5;
// Measured outward from the edge of a junction's square: the zebra covers 0.6 to 3.6 m and the
// stop line starts at 4.2 m, so 0.6 m of bare asphalt is left between them.
constexpr float kZebraFrom = 0.6f, kZebraLength = 3, kStopLineAt = 4.2f;
constexpr float kAsphaltTile = 4, kPavingTile = 1;
constexpr float kPoleIn = 0.5f;  ///< From the kerb to a pole's middle.
constexpr float kBayLength = 6, kBayWidth = 2.2f;
constexpr float kGrateLength = 0.6f;  ///< Of a drain's grate at the kerb, along the road.
// These number the entries of RoadMaterials, so the two must keep the same order.
constexpr int kAsphaltSection = 0, kPavingSection = 1, kPaintSection = 2;
constexpr Color kOuterFace = Color::Hex(0xB5B9BF), kGutter = Color::Hex(0x8A909B), kIron = Color::Hex(0x5E646E),
                kIronLight = Color::Hex(0x7A818C), kRail = Color::Hex(0xF4F5F6);

// Yaw 0 looks along +Z and yaw 90 along +X, so a growing yaw turns to the right.
Vec3 Ahead(float yaw) {
    return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))};
}
// The same as Ahead(yaw + 90): yaw 0 gives +X.
Vec3 RightOf(float yaw) {
    return {std::cos(Radians(yaw)), 0, -std::sin(Radians(yaw))};
}
// Offsets across a road count to the right, so whatever lies on the left has a negative one.
float Across(Side side) {
    return side == Side::Left ? -1.0f : 1.0f;
}

/// A flat, convex face, its corners in either order round: it is turned to face `normal`.
void Face(MeshBuilder& mesh, std::vector<Vec3> corners, const Vec3& normal, const Color& color,
          const std::function<Vec2(const Vec3&)>& uvOf) {
    // The first three corners decide which way the face looks, so they must not lie on one line:
    // their cross product would be zero and the order would stay as given. The corners come by
    // value because they may be reversed here.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), normal) < 0)
        std::reverse(corners.begin(), corners.end());
    const int first = mesh.AddVertex({corners[0], normal, uvOf(corners[0]), Pixel::From(color)});
    for (size_t i = 1; i < corners.size(); ++i)
        mesh.AddVertex({corners[i], normal, uvOf(corners[i]), Pixel::From(color)});
    // A fan from the first corner, which covers the face only if it is convex. Four corners give
    // the triangles 0-1-2 and 0-2-3.
    for (int i = 1; i + 1 < std::ssize(corners); ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

/// The three looks of a stretch, each its own section of one mesh.
struct Layers {
    // Kerbs and outer faces go into `paint`, lines on the road into `markings`. Both are drawn
    // with the paint material, but only the first is solid.
    MeshBuilder asphalt, paving, paint, markings;

    /// The solid part: what the collider of a bend is made of.
    MeshBuilder Solid() const {
        // The markings are left out, since they float just above the asphalt and would give the
        // collider a second, thin surface there.
        MeshBuilder solid = asphalt;
        solid.Append(paving);
        solid.Append(paint);
        return solid;
    }
    MeshBuilder All() const {
        MeshBuilder all = MeshBuilder(asphalt).SetSection(kAsphaltSection);
        all.Append(MeshBuilder(paving).SetSection(kPavingSection));
        all.Append(MeshBuilder(paint).SetSection(kPaintSection));
        all.Append(MeshBuilder(markings).SetSection(kPaintSection));
        return all;
    }
};

std::vector<MaterialPtr> RoadMaterials() {
    return {Looks::Asphalt(), Looks::Paving(), Looks::Paint()};
}

/// Puts what a stretch has made in place; boxes for colliders unless `meshCollider`.
SceneObject& AddStretch(SceneObject& root, std::string name, const Layers& layers, bool meshCollider) {
    // Without `meshCollider` the stretch gets no collider here at all: a caller that wants one
    // adds boxes to the object handed back, and stretches that are only paint, such as crossings
    // and bays, go without.
    SceneObject& stretch = root.AddChild(std::move(name));
    Model& model = stretch.Add<Model>(layers.All().Build(), RoadMaterials());
    model.SetCastsShadow(false);
    if (meshCollider) stretch.Add<Collider>(layers.Solid().Build());
    return stretch;
}

// `size` holds whole widths, not halves, along the box's own right, up and ahead, and `yaw` turns
// it to lie along its road.
void AddBox(SceneObject& parent, std::string name, const Vec3& center, float yaw, const Vec3& size) {
    SceneObject& box = parent.AddChild(std::move(name), center, FromEuler(0, yaw, 0));
    box.Add<Collider>(BoxShape{size});
}

/// A point across a road: its place on the centre line and the way to its right.
struct Station {
    Vec3 at;
    Vec3 right;
    float along = 0;

    // Height is added straight up, so the station's right must be level and of unit length, as
    // RightOf gives it.
    Vec3 Across(float offset, float height) const { return at + right * offset + kUp * height; }
};

/// A band lying flat from `from` to `to` across, at a height, between each pair of stations.
void Band(MeshBuilder& mesh, const std::vector<Station>& stations, float from, float to, float height,
          const Color& color, float tile) {
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const Station &a = stations[i], &b = stations[i + 1];
        // Each corner belongs to one of the two stations, and the nearer one says how far along
        // and across it is. As `along` counts from the road's start, the texture runs on without a
        // seam from one stretch to the next, and follows a bend round.
        const auto uv = [&](const Vec3& p) {
            const Station& s = glm::distance(p, a.at) < glm::distance(p, b.at) ? a : b;
            return Vec2{glm::dot(p - s.at, s.right), s.along} / tile;
        };
        Face(mesh, {a.Across(from, height), b.Across(from, height), b.Across(to, height), a.Across(to, height)}, kUp,
             color, uv);
    }
}

/// An upright band at `offset` across, from `low` to `high`, facing the way of `facing` (+1 to the right).
void Wall(MeshBuilder& mesh, const std::vector<Station>& stations, float offset, float low, float high, float facing,
          const Color& color) {
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const Station &a = stations[i], &b = stations[i + 1];
        // One normal for the whole face, midway between the headings at its two ends, so a bend is
        // shaded in flat facets.
        const Vec3 normal = glm::normalize(a.right + b.right) * facing;
        Face(mesh, {a.Across(offset, low), a.Across(offset, high), b.Across(offset, high), b.Across(offset, low)},
             normal, color, [](const Vec3& p) {
                 return Vec2{p.x + p.z, p.y};
             });
    }
}

/// The kerb and pavement on one side (`sign` -1 for the left) of a carriageway `half` wide.
void Pavement(Layers& layers, const std::vector<Station>& stations, float half, float width, float sign) {
    const float kerbTop = kKerbHeight - kChamfer;
    Wall(layers.paint, stations, sign * half, 0, kerbTop, -sign, kKerb);
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const Station &a = stations[i], &b = stations[i + 1];
        // The chamfer goes as far outward as it goes up, so its normal leans halfway between up
        // and the carriageway.
        const Vec3 normal = glm::normalize(glm::normalize(a.right + b.right) * -sign + kUp);
        Face(layers.paint,
             {a.Across(sign * half, kerbTop), b.Across(sign * half, kerbTop),
              b.Across(sign * (half + kChamfer), kKerbHeight), a.Across(sign * (half + kChamfer), kKerbHeight)},
             normal, kKerb, [](const Vec3&) { return Vec2{}; });
    }
    // Going outward there are the chamfer, the kerb stone and the paving. On the left with `half`
    // 3 and `width` 2 these edges are at -3.03, -3.18 and -5; the signs turn the order round,
    // hence the min and max below. The width has to exceed kKerbStone for any paving to remain.
    const float inner = sign * (half + kChamfer), stone = sign * (half + kKerbStone), outer = sign * (half + width);
    Band(layers.paint, stations, std::min(inner, stone), std::max(inner, stone), kKerbHeight, kKerb, 1);
    Band(layers.paving, stations, std::min(stone, outer), std::max(stone, outer), kKerbHeight, kPavement, kPavingTile);
    Wall(layers.paint, stations, outer, -kSlabDepth, kKerbHeight, sign, kOuterFace);
}

/// A solid line of paint from `from` to `to` across.
void Line(MeshBuilder& mesh, const std::vector<Station>& stations, float from, float to, const Color& color,
          float lift = kMarkingLift) {
    Band(mesh, stations, from, to, lift, color, 1);
}

/// A quad of paint on the road, given by its corners along and across.
void Patch(MeshBuilder& mesh, const Road& road, float from, float to, float left, float right, const Color& color,
           float lift = kMarkingLift) {
    // Only the corners are asked of the road, and the quad between them is flat. In a bend it cuts
    // straight across the curve, so patches there must stay short, as a dash is.
    const auto at = [&](float along, float across) { return road.At(along, across).position + kUp * lift; };
    Face(mesh, {at(from, left), at(to, left), at(to, right), at(from, right)}, kUp, color,
         [](const Vec3&) { return Vec2{}; });
}

/// What a stretch of road carries besides its surfaces.
struct Marks {
    bool solidCentre = false;  ///< For a junction's arms, where no one overtakes.
};

/// The lanes' offsets from the centre line, kerb-side lane first; the forward lanes lie to the left.
float LaneOffset(const Profile& profile, int lane, bool forward) {
    // Lane 1 is next to the kerb, and higher numbers lie nearer the centre. With two lanes of 3 m
    // each way on a 12 m carriageway, lane 1 is 6 - 1.5 = 4.5 m out and lane 2 is 1.5 m out,
    // negative for the forward ones.
    const float offset = profile.CarriageWidth() / 2 - (static_cast<float>(lane) - 0.5f) * profile.laneWidth;
    return forward ? -offset : offset;
}

void Zebra(MeshBuilder& mesh, const Road& road, float from, const Profile& profile) {
    const float half = profile.CarriageWidth() / 2;
    constexpr float kBar = 0.45f, kPitch = 0.9f;
    // As many whole bars as fit with at least 0.3 m free at either kerb; the last bar needs no gap
    // after it, so one gap is added back before dividing. A 6 m carriageway gives (5.4 + 0.45) /
    // 0.9 = 6.5, so 6 bars, and the first starts at -(5.4 - 0.45) / 2 = -2.475, which centres the
    // row.
    const int bars = static_cast<int>((2 * half - 0.6f + (kPitch - kBar)) / kPitch);
    const float first = -(bars * kPitch - (kPitch - kBar)) / 2;
    for (int bar = 0; bar < bars; ++bar) {
        const float left = first + bar * kPitch;
        Patch(mesh, road, from, from + kZebraLength, left, left + kBar, kMarking);
    }
}

Spots CrossingSpots(const Road& road, float middle, const Profile& profile) {
    // The waiting places are 0.4 m behind each kerb, up on the pavement. A is on the left and
    // turned to the right, B on the right and turned to the left, so each looks across at the
    // other.
    const float out = profile.CarriageWidth() / 2 + 0.4f;
    Spots spots;
    Spot a = road.At(middle, -out), b = road.At(middle, out);
    a.position.y += kKerbHeight;
    b.position.y += kKerbHeight;
    a.yaw += 90;
    b.yaw -= 90;
    spots.Add("A", a);
    spots.Add("B", b);
    return spots;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Arms and roads.

bool Arms::Has(Arm arm) const {
    switch (arm) {
        case Arm::North: return north;
        case Arm::East: return east;
        case Arm::South: return south;
        case Arm::West: return west;
    }
    return false;
}

int Arms::Count() const {
    return north + east + south + west;
}

namespace {
// Clockwise, in the order of the enum's values. ArmStart turns 90 degrees for each value, ArmName
// and `taken` are indexed by it, and (arm + 1) % 4 means the next arm clockwise, so the order must
// not change.
constexpr Arm kAllArms[] = {Arm::North, Arm::East, Arm::South, Arm::West};
const char* ArmName(Arm arm) {
    constexpr const char* kNames[] = {"North", "East", "South", "West"};
    return kNames[static_cast<int>(arm)];
}
}  // namespace

Road& Road::Straight(float metres) {
    // Written as "not greater" so that a NaN is refused along with zero and negative lengths.
    if (!(metres > 0)) throw std::invalid_argument(fmt::format("{}: a straight of {} m", name_, metres));
    if (!intoJunction_.empty()) throw std::invalid_argument(fmt::format("{} has already ended", name_));
    // The piece starts where the road now ends, with its heading, so pieces join without a kink. A
    // radius of 0 is what marks a straight for At and BuildSurfaces.
    pieces_.push_back({End(), metres, 0, 0, Length()});
    return *this;
}

Road& Road::Bend(float radius, float degrees) {
    if (!intoJunction_.empty()) throw std::invalid_argument(fmt::format("{} has already ended", name_));
    // Positive degrees turn right and negative ones left. Zero is refused because it would make a
    // piece without length.
    if (!(std::abs(degrees) > 0 && std::abs(degrees) <= 180))
        throw std::invalid_argument(fmt::format("{}: a bend of {} degrees", name_, degrees));
    const float half = profile_.CarriageWidth() / 2;
    // A right-hand bend has its centre on the right, so the right pavement is the inner one.
    const float innerPavement = profile_.Pavement(degrees > 0 ? Side::Right : Side::Left);
    // The inner edge must stay clear of the bend's centre, or the bands would shrink to a point
    // and fold over. With a 6 m carriageway and 2 m of inner pavement the radius must exceed 3 + 2
    // + 0.25 = 5.25 m, whatever the other two limits allow.
    if (!(radius >= profile_.leastRadius) || !(radius - half >= kLeastKerbRadius) ||
        !(radius - half - innerPavement > 0.25f))
        throw std::invalid_argument(
            fmt::format("{}: a bend of radius {} m is too tight for a road {} m wide (the least is {} m)", name_,
                        radius, profile_.CarriageWidth(),
                        std::max({profile_.leastRadius, half + kLeastKerbRadius, half + innerPavement + 0.25f})));
    // The length is that of the arc on the centre line: 90 degrees at a radius of 10 m make 15.7
    // m.
    pieces_.push_back({End(), Radians(std::abs(degrees)) * radius, radius, degrees, Length()});
    return *this;
}

Road& Road::EndAt(std::string_view junction, Arm arm) {
    RoadMap::Junction& meeting = map_->JunctionNamed(junction);
    const Spot mouth = map_->Mouth(junction, arm);
    const Spot end = End();
    // A mouth looks away from its junction and a road arriving looks toward it, hence the 180. The
    // remainder brings the difference between -180 and 180, so an end at 359.5 against a mouth at
    // 180 is 0.5 off and passes, not 359.5.
    const float turn = std::remainder(end.yaw - (mouth.yaw + 180), 360.0f);
    if (glm::distance(end.position, mouth.position) > 0.05f || std::abs(turn) > 1)
        throw std::invalid_argument(
            fmt::format("{} ends {:.2f} m from the mouth of {}'s {} arm, {:.1f} degrees off its "
                        "heading",
                        name_, glm::distance(end.position, mouth.position), junction, ArmName(arm), turn));
    if (std::abs(meeting.ArmProfile(arm).CarriageWidth() - profile_.CarriageWidth()) > 0.01f)
        throw std::invalid_argument(fmt::format("{} is not as wide as {}", name_, junction));
    if (meeting.taken[static_cast<int>(arm)])
        throw std::invalid_argument(fmt::format("{}'s {} arm has a road already", junction, ArmName(arm)));
    // Marked only after all the checks, so that a refused road leaves the arm free. BuildJunction
    // closes off the end of an arm that is not taken, and a set `intoJunction_` stops further
    // pieces from being laid.
    meeting.taken[static_cast<int>(arm)] = true;
    intoJunction_ = meeting.name;
    return *this;
}

Road& Road::Lamps(float spacing, Side side) {
    if (!(spacing >= 5)) throw std::invalid_argument(fmt::format("{}: lamps {} m apart", name_, spacing));
    if (profile_.Pavement(side) < 1) throw std::invalid_argument(fmt::format("{} has no pavement for lamps", name_));
    // A second call replaces the first, so a road has lamps on one side only. GuardRail, in
    // contrast, adds a side with each call.
    lampSpacing_ = spacing;
    lampSide_ = side;
    return *this;
}

Road& Road::GuardRail(Side side) {
    if (profile_.Pavement(side) < 1)
        throw std::invalid_argument(fmt::format("{}: a rail would leave no pavement to walk on", name_));
    rails_.push_back(side);
    return *this;
}

Road& Road::Drains(float spacing) {
    if (!(spacing >= 5)) throw std::invalid_argument(fmt::format("{}: drains {} m apart", name_, spacing));
    drainSpacing_ = spacing;
    return *this;
}

float Road::Length() const {
    return pieces_.empty() ? 0 : pieces_.back().from + pieces_.back().length;
}

const Road::Piece& Road::PieceAt(float metresAlong) const {
    // A point where two pieces meet belongs to the later one. Past the road's end the last piece
    // is used and before its start the first, so a straight simply carries on in its line. There
    // must be at least one piece.
    for (const Piece& piece : pieces_)
        if (metresAlong < piece.from + piece.length) return piece;
    return pieces_.back();
}

Spot Road::At(float metresAlong, float metresRight) const {
    // A road with nothing laid still answers with its start, which also gives it a length of 0 and
    // a place to be measured from.
    if (pieces_.empty()) return {start_.position + RightOf(start_.yaw) * metresRight, start_.yaw};
    const Piece& piece = PieceAt(metresAlong);
    const float t = metresAlong - piece.from;
    if (piece.radius == 0)
        return {piece.start.position + Ahead(piece.start.yaw) * t + RightOf(piece.start.yaw) * metresRight,
                piece.start.yaw};
    const float turn = piece.degrees > 0 ? 1.0f : -1.0f;
    // The centre lies to the right for a right-hand bend and to the left for the other. The point
    // is then found by going back from the centre along the heading's own right, by the radius
    // less the offset: 2 m to the right in a right-hand bend of radius 10 is 8 m from the centre.
    const Vec3 center = piece.start.position + RightOf(piece.start.yaw) * (turn * piece.radius);
    const float yaw = piece.start.yaw + turn * Degrees(t / piece.radius);
    return {center - RightOf(yaw) * (turn * piece.radius - metresRight), yaw};
}

Spot Road::Roadside(float metresAlong, Side side) const {
    const float sign = Across(side);
    // Far enough from the kerb for a pole, raised to the pavement and turned to face the road:
    // from the left side that is 90 degrees to the right of the road's heading, from the right
    // side 90 to the left.
    Spot spot = At(metresAlong, sign * (profile_.CarriageWidth() / 2 + kPoleIn));
    spot.position.y += kKerbHeight;
    spot.yaw += side == Side::Left ? 90 : -90;
    return spot;
}

// ---------------------------------------------------------------------------------------------------------------------
// The map.

const Profile& RoadMap::Junction::ArmProfile(Arm arm) const {
    // Opposite arms always share a profile. The one for east and west is optional, and without it
    // all four arms are alike.
    const bool eastOrWest = arm == Arm::East || arm == Arm::West;
    return eastOrWest && options.eastWest ? *options.eastWest : profile;
}

float RoadMap::Junction::Core(Arm arm) const {
    // The next arm clockwise belongs to the road that crosses this one, and its width decides how
    // far out this arm starts. If the crossing road has a 6 m carriageway and 2 m pavements, the
    // arm starts 3 + 2 = 5 m from the centre. Only the left pavement is read, which is why
    // AddJunction wants both sides equal.
    const Profile& across = ArmProfile(static_cast<Arm>((static_cast<int>(arm) + 1) % 4));
    return across.CarriageWidth() / 2 + across.leftPavement;
}

Spot RoadMap::Junction::ArmStart(Arm arm) const {
    const float yaw = centre.yaw + 90.0f * static_cast<float>(arm);
    return {centre.position + Ahead(yaw) * Core(arm), yaw};
}

void RoadMap::AddJunction(std::string name, const Spot& centre, const Arms& arms, const Profile& profile,
                          const JunctionOptions& options) {
    for (const Junction& junction : junctions_)
        if (junction.name == name) throw std::invalid_argument(fmt::format("There are two junctions named {}", name));
    if (arms.Count() < 3) throw std::invalid_argument(fmt::format("{} has fewer than three arms: lay a bend", name));
    // Lights need a full apron because the stop line, the zebra and the post stand on it. Without
    // lights a shorter one is allowed, and BuildJunction then leaves it without a stop line or
    // zebra.
    if (!(options.apron > 0) || (options.lights && options.apron < kFullApron))
        throw std::invalid_argument(fmt::format("{}: arms of {} m, too short for lights", name, options.apron));
    for (const Profile& each : {profile, options.eastWest.value_or(profile)}) {
        if (each.leftPavement != each.rightPavement || each.leftPavement < 1)
            throw std::invalid_argument(
                fmt::format("{} needs a pavement of a metre or more, alike on both sides", name));
        // The corner's curve must end within the square. With a radius larger than the pavement,
        // the kerb would have to start turning beyond the edge where the arm begins.
        if (!(options.cornerRadius > 0 && options.cornerRadius <= each.leftPavement))
            throw std::invalid_argument(fmt::format("{}: a corner of {} m on a pavement of {} m", name,
                                                    options.cornerRadius, each.leftPavement));
    }
    junctions_.push_back({std::move(name), centre, arms, profile, options});
}

const RoadMap::Junction& RoadMap::JunctionNamed(std::string_view name) const {
    for (const Junction& junction : junctions_)
        if (junction.name == name) return junction;
    throw std::out_of_range(fmt::format("There is no junction named {}", name));
}

RoadMap::Junction& RoadMap::JunctionNamed(std::string_view name) {
    // Adding const picks the other overload, so the search and its exception are written once;
    // without it this would call itself. The cast back is allowed because the map itself is not
    // const here.
    return const_cast<Junction&>(std::as_const(*this).JunctionNamed(name));
}

Spot RoadMap::Mouth(std::string_view junction, Arm arm) const {
    const Junction& meeting = JunctionNamed(junction);
    if (!meeting.arms.Has(arm)) throw std::out_of_range(fmt::format("{} has no {} arm", junction, ArmName(arm)));
    const Spot start = meeting.ArmStart(arm);
    // The mouth is the outer end of the arm, looking away from the square: the place and heading
    // with which a road leaving the junction starts.
    return {start.position + Ahead(start.yaw) * meeting.options.apron, start.yaw};
}

Spot RoadMap::ArmSide(std::string_view junction, Arm arm) const {
    const Junction& meeting = JunctionNamed(junction);
    Mouth(junction, arm);  // Refuses a missing arm.
    const Spot start = meeting.ArmStart(arm);
    // The lanes coming in are on the right, seen from the square; the post faces back along them.
    const float half = meeting.ArmProfile(arm).CarriageWidth() / 2;
    // The post is 5 m from the square, a little beyond the stop line that covers 4.2 to 4.65 m,
    // and half a metre behind the kerb. BuildJunction and SignalHeads both start from this spot.
    Spot side{start.position + Ahead(start.yaw) * (kStopLineAt + 0.8f) + RightOf(start.yaw) * (half + kPoleIn) +
                  kUp * kKerbHeight,
              start.yaw};
    return side;
}

Road& RoadMap::AddRoad(std::string name, const Spot& start, const Profile& profile) {
    for (const Road& road : roads_)
        if (road.Name() == name) throw std::invalid_argument(fmt::format("There are two roads named {}", name));
    if (!(profile.laneWidth >= 2.5f) || profile.lanesEachWay < 1 || profile.leftPavement < 0 ||
        profile.rightPavement < 0)
        throw std::invalid_argument(fmt::format("{}: a road needs a lane of 2.5 m or more each way", name));
    roads_.push_back(Road(*this, std::move(name), start, profile));
    return roads_.back();
}

Road& RoadMap::AddRoad(std::string name, std::string_view junction, Arm arm) {
    Junction& meeting = JunctionNamed(junction);
    const Spot mouth = Mouth(junction, arm);
    if (meeting.taken[static_cast<int>(arm)])
        throw std::invalid_argument(fmt::format("{}'s {} arm has a road already", junction, ArmName(arm)));
    Road& road = AddRoad(std::move(name), mouth, meeting.ArmProfile(arm));
    // Set only once the road has been accepted, so that a clash of names or a bad profile leaves
    // the arm free. The road takes the arm's profile, and so fits its width without a check.
    meeting.taken[static_cast<int>(arm)] = true;
    road.fromJunction_ = meeting.name;
    return road;
}

const Road& RoadMap::RoadNamed(std::string_view name) const {
    for (const Road& road : roads_)
        if (road.Name() == name) return road;
    throw std::out_of_range(fmt::format("There is no road named {}", name));
}

namespace {
/// Whether from `from` to `to` along the road lies on straights only.
bool OnStraights(const Road& road, float from, float to) {
    if (from < 0 || to > road.Length()) return false;
    // Headings half a metre apart are compared, and any change counts as a bend. Even at a radius
    // of 100 m half a metre turns 0.29 degrees, far above the 0.001 allowed for rounding.
    const float step = 0.5f;
    for (float along = from; along <= to; along += step) {
        const Spot a = road.At(along), b = road.At(std::min(along + step, to));
        if (std::abs(std::remainder(a.yaw - b.yaw, 360.0f)) > 1e-3f) return false;
    }
    return true;
}
}  // namespace

void RoadMap::AddCrossing(std::string name, std::string_view road, float metresAlong) {
    const Road& crossed = RoadNamed(road);
    // The bars are flat quads laid square to the road, so the whole 3 m must be straight. The
    // check sees only what has been laid so far, so the road must already reach past the crossing.
    if (!OnStraights(crossed, metresAlong - kZebraLength / 2, metresAlong + kZebraLength / 2))
        throw std::invalid_argument(fmt::format("{} does not lie on a straight of {}", name, road));
    crossings_.push_back({std::move(name), std::string(road), metresAlong});
}

void RoadMap::AddParkingBays(std::string name, std::string_view road, float metresAlong, Side side, int count) {
    const Road& kerb = RoadNamed(road);
    // The long line beside the bays is painted as a single quad, which would leave the kerb in a
    // bend. Four bays need 24 m of straight from `metresAlong` on.
    if (count < 1 || !OnStraights(kerb, metresAlong, metresAlong + count * kBayLength))
        throw std::invalid_argument(fmt::format("{}: {} bays do not fit on a straight of {}", name, count, road));
    bays_.push_back({std::move(name), std::string(road), metresAlong, side, count});
}

void RoadMap::AddSign(std::string name, Sign sign, const Spot& spot) {
    signs_.push_back({std::move(name), sign, spot});
}

void RoadMap::AddBusStop(std::string name, std::string_view road, float metresAlong, Side side) {
    const Road& kerb = RoadNamed(road);
    // People wait 1.3 m behind the kerb (see GetSpots), which must still be on the pavement. A
    // stop may lie on a bend, since nothing is painted for it.
    if (metresAlong < 0 || metresAlong > kerb.Length() || kerb.GetProfile().Pavement(side) < 1.5f)
        throw std::invalid_argument(fmt::format("{} has no pavement for a bus stop", road));
    busStops_.push_back({std::move(name), std::string(road), metresAlong, side});
}

// ---------------------------------------------------------------------------------------------------------------------
// Building.

namespace {
/// The stations of a stretch from `from` to `to` along a road: its two ends, and steps round a bend.
std::vector<Station> Stations(const Road& road, float from, float to, float radius) {
    int steps = 1;
    // `radius` is 0 on a straight, where one step from end to end is enough. In a bend of radius
    // 20, a chunk of 20 m turns 57.3 degrees, and 57.3 / 7.5 = 7.6 rounds up to 8 steps.
    if (radius > 0) steps = std::max(1, static_cast<int>(std::ceil(Degrees((to - from) / radius) / kDegreesPerStep)));
    std::vector<Station> stations;
    for (int step = 0; step <= steps; ++step) {
        const float along = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
        // The last station's heading is taken just short of it, so that a bend ends on the bend's own heading.
        const Spot spot = road.At(step == steps ? std::max(from, along - 1e-3f) : along);
        const float yaw = step == steps ? spot.yaw + (radius > 0 ? 0 : 0) : spot.yaw;
        stations.push_back({road.At(along).position, RightOf(yaw), along});
    }
    return stations;
}

/// A flat end across the road's slab and pavements, where nothing carries on.
void OpenEnd(Layers& layers, const Station& station, const Profile& profile, float facing) {
    const float half = profile.CarriageWidth() / 2;
    const Vec3 out = glm::cross(station.right, kUp) * -facing;  // Ahead is right × up turned about.
    const auto wall = [&](float from, float to, float low, float high, const Color& color) {
        Face(layers.paint,
             {station.Across(from, low), station.Across(from, high), station.Across(to, high), station.Across(to, low)},
             out, color, [](const Vec3&) { return Vec2{}; });
    };
    // The carriageway's end reaches up to the road surface, those of the pavements up to the
    // kerb's height. All go down to the bottom of the slab.
    wall(-half, half, -kSlabDepth, 0, kOuterFace);
    if (profile.leftPavement > 0) wall(-half - profile.leftPavement, -half, -kSlabDepth, kKerbHeight, kOuterFace);
    if (profile.rightPavement > 0) wall(half, half + profile.rightPavement, -kSlabDepth, kKerbHeight, kOuterFace);
}

struct StretchPlan {
    float from = 0, to = 0, radius = 0;
};

/// Surfaces, kerbs, lines and colliders of a whole road, stretch by stretch.
void BuildSurfaces(const Road& road, const std::vector<StretchPlan>& plans, SceneObject& root, const Marks& marks,
                   bool openStart, bool openEnd) {
    const Profile& profile = road.GetProfile();
    const float half = profile.CarriageWidth() / 2;
    int index = 0;
    for (const StretchPlan& plan : plans) {
        // Every surface of the stretch is drawn from these same stations, so their edges meet
        // exactly.
        const std::vector<Station> stations = Stations(road, plan.from, plan.to, plan.radius);
        Layers layers;
        Band(layers.asphalt, stations, -half, half, 0, kAsphalt, kAsphaltTile);
        for (const Side side : {Side::Left, Side::Right}) {
            const float sign = Across(side), width = profile.Pavement(side);
            if (width > 0)
                Pavement(layers, stations, half, width, sign);
            else
                Wall(layers.paint, stations, sign * half, -kSlabDepth, 0, sign, kOuterFace);
            const float line = sign * (half - kEdgeLineIn);
            Line(layers.markings, stations, line - kLineWidth / 2, line + kLineWidth / 2, kMarking);
        }
        // The centre line: dashed between single lanes, a solid yellow one between pairs, and solid near junctions.
        if (profile.lanesEachWay > 1 || marks.solidCentre) {
            const Color color = profile.lanesEachWay > 1 ? kMarkingYellow : kMarking;
            Line(layers.markings, stations, -kLineWidth / 2, kLineWidth / 2, color);
        } else {
            const float pitch = kDash + kDashGap;
            // Dashes sit on whole multiples of the pitch from the road's start, whatever the
            // chunks are. A chunk from 15 to 30 m paints those at 16 and 24. Each is painted whole
            // by the chunk it begins in, even if it runs on into the next, and only the road's end
            // cuts it short.
            for (float dash = std::ceil(plan.from / pitch) * pitch; dash < plan.to; dash += pitch)
                Patch(layers.markings, road, dash, std::min(dash + kDash, road.Length()), -kLineWidth / 2,
                      kLineWidth / 2, kMarking);
        }
        // Lanes of one way are parted by dashes.
        for (int lane = 2; lane <= profile.lanesEachWay; ++lane)
            for (const bool forward : {true, false}) {
                const float between = LaneOffset(profile, lane, forward) + (forward ? 1 : -1) * profile.laneWidth / 2;
                const float pitch = kDash + kDashGap;
                for (float dash = std::ceil(plan.from / pitch) * pitch; dash < plan.to; dash += pitch)
                    Patch(layers.markings, road, dash, std::min(dash + kDash, road.Length()), between - kLineWidth / 2,
                          between + kLineWidth / 2, kMarking);
            }
        // Only the first and last stretch can have an open end. Where a road meets a junction the
        // flag is false, as the arm carries on from there.
        if (openStart && index == 0) OpenEnd(layers, stations.front(), profile, -1);
        if (openEnd && index + 1 == std::ssize(plans)) OpenEnd(layers, stations.back(), profile, 1);

        SceneObject& stretch = AddStretch(root, fmt::format("{} {:02}", road.Name(), index), layers, plan.radius > 0);
        // A straight is made of plain boxes, so its collider needs no mesh; a bend got one from
        // AddStretch.
        if (plan.radius == 0) {
            const Spot middle = road.At((plan.from + plan.to) / 2);
            const float length = plan.to - plan.from;
            // Lowered by half its height, so that its top is level with the asphalt at height 0.
            AddBox(stretch, "Asphalt", middle.position - kUp * (kSlabDepth / 2), middle.yaw,
                   {profile.CarriageWidth(), kSlabDepth, length});
            for (const Side side : {Side::Left, Side::Right}) {
                const float width = profile.Pavement(side);
                if (width <= 0) continue;
                // The box reaches from the slab's bottom up to the kerb's top, so its middle is at
                // half of their sum, the slab's depth counting as negative.
                const Vec3 at = middle.position + RightOf(middle.yaw) * (Across(side) * (half + width / 2)) +
                                kUp * ((kKerbHeight - kSlabDepth) / 2);
                AddBox(stretch, "Pavement", at, middle.yaw, {width, kSlabDepth + kKerbHeight, length});
            }
        }
        ++index;
    }
}

/// The plan of a road's stretches: each piece in chunks short enough to merge by cell.
std::vector<StretchPlan> Plans(const std::vector<std::pair<float, float>>& pieces, const std::vector<float>& radii) {
    std::vector<StretchPlan> plans;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto [from, length] = pieces[i];
        // A piece of 50 m makes 3 chunks of 16.7 m. Neighbours work out the edge they share with
        // the same sum, so no gap opens between them.
        const int chunks = std::max(1, static_cast<int>(std::ceil(length / kChunkLength)));
        for (int chunk = 0; chunk < chunks; ++chunk)
            plans.push_back({from + length * chunk / chunks, from + length * (chunk + 1) / chunks, radii[i]});
    }
    return plans;
}

/// A disc of iron lying on the road.
void Manhole(MeshBuilder& mesh, const Vec3& at) {
    // The inner disc lies half as high again as the outer, so that the two do not flicker where
    // they overlap.
    for (const auto& [radius, lift, color] :
         {std::tuple{0.34f, kMarkingLift, kIron}, {0.27f, kMarkingLift * 1.5f, kIronLight}}) {
        std::vector<Vec3> rim;
        for (int side = 0; side < 10; ++side) {
            const float angle = 2 * kPi * side / 10;
            rim.push_back(at + Vec3{std::cos(angle) * radius, lift, std::sin(angle) * radius});
        }
        Face(mesh, rim, kUp, color, [](const Vec3&) { return Vec2{}; });
    }
}
}  // namespace

void RoadMap::BuildRoad(const Road& road, SceneObject& root) const {
    if (road.pieces_.empty()) throw std::invalid_argument(fmt::format("{} has no length", road.Name()));
    std::vector<std::pair<float, float>> pieces;
    std::vector<float> radii;
    for (const Road::Piece& piece : road.pieces_) {
        pieces.emplace_back(piece.from, piece.length);
        radii.push_back(piece.radius);
    }
    // An end with no junction named is an open one and gets closed off.
    BuildSurfaces(road, Plans(pieces, radii), root, {}, road.fromJunction_.empty(), road.intoJunction_.empty());

    const Profile& profile = road.GetProfile();
    const float half = profile.CarriageWidth() / 2;
    if (road.lampSpacing_ > 0) {
        // The spacing is only a wish: 100 m at 30 m apart gives 3 lamps, each in the middle of its
        // third, at 16.7, 50 and 83.3 m. GetSpots repeats this sum to name the lamps' places.
        const int count = std::max(1, static_cast<int>(std::round(road.Length() / road.lampSpacing_)));
        for (int lamp = 0; lamp < count; ++lamp)
            BuildStreetLamp(root, road.Roadside((lamp + 0.5f) * road.Length() / count, road.lampSide_));
    }
    for (const Side side : road.rails_) {
        // Posts every two metres at the pavement's outer edge, and a beam along them.
        const float offset = Across(side) * (half + profile.Pavement(side) - 0.2f);
        MeshBuilder rail;
        SceneObject& rails = root.AddChild(road.Name() + " rail");
        // This counts the gaps, so there is one post more, and the last has no beam after it.
        const int posts = std::max(1, static_cast<int>(std::round(road.Length() / 2)));
        for (int post = 0; post <= posts; ++post) {
            const Spot at = road.At(road.Length() * post / posts, offset);
            rail.Append(Solids::Cuboid({0.09f, 0.8f, 0.09f})
                            .Paint(kRail)
                            .Turn({0, at.yaw, 0})
                            .Move(at.position + kUp * (kKerbHeight + 0.4f)));
            if (post == posts) continue;
            const Spot next = road.At(road.Length() * (post + 1) / posts, offset);
            const Vec3 middle = (at.position + next.position) / 2.0f + kUp * (kKerbHeight + 0.62f);
            const Vec3 run = next.position - at.position;
            // The beam follows the straight line between two posts, not the road's heading, so
            // that it meets both of them in a bend. The angle is measured as Ahead has it, from +Z
            // toward +X.
            const float yaw = Degrees(std::atan2(run.x, run.z)), length = glm::length(run);
            // Two centimetres longer than the gap, so that beams overlap at the posts; moved 7 cm
            // off the posts toward the road.
            rail.Append(Solids::BevelledCuboid({0.05f, 0.3f, length + 0.02f}, 0.015f)
                            .Paint(kRail)
                            .Turn({0, yaw, 0})
                            .Move(middle - RightOf(yaw) * (Across(side) * 0.07f)));
            // The collider is taller than the beam: it covers 0.07 to 0.77 m above the pavement,
            // and so closes the gap underneath.
            AddBox(rails, "Rail", middle - kUp * 0.2f, yaw, {0.12f, 0.7f, length});
        }
        rails.Add<Model>(rail.Build(), Looks::Paint());
    }
    if (road.drainSpacing_ > 0) {
        MeshBuilder iron;
        const int count = std::max(1, static_cast<int>(std::round(road.Length() / road.drainSpacing_)));
        for (int drain = 0; drain < count; ++drain) {
            const float along = (drain + 0.5f) * road.Length() / count;
            // Manholes change sides from one to the next, starting in the forward kerb-side lane.
            Manhole(iron, road.At(along, LaneOffset(profile, 1, drain % 2 == 0)).position);
            for (const Side side : {Side::Left, Side::Right}) {
                if (profile.Pavement(side) <= 0) continue;
                const float kerb = Across(side) * half, sign = Across(side);
                // The grate lies a little on from its manhole, but never past either end of the road.
                const float grate = std::clamp(along + 3, 0.0f, std::max(0.0f, road.Length() - kGrateLength));
                Patch(iron, road, grate, grate + kGrateLength, kerb - sign * 0.32f, kerb - sign * 0.02f, kIron);
                // The last of the four slots ends at 0.14 + 0.36 = 0.5 m, within the grate. They
                // lie higher than the grate to show on top of it.
                for (int slot = 0; slot < 4; ++slot)
                    Patch(iron, road, grate + 0.08f + 0.12f * slot, grate + 0.14f + 0.12f * slot, kerb - sign * 0.29f,
                          kerb - sign * 0.05f, kGutter, kMarkingLift * 1.5f);
            }
        }
        root.AddChild(road.Name() + " drains").Add<Model>(iron.Build(), Looks::Paint()).SetCastsShadow(false);
    }
}

void RoadMap::BuildJunction(const Junction& junction, SceneObject& root) const {
    const float radius = junction.options.cornerRadius;
    const Quat turn = FromEuler(0, junction.centre.yaw, 0);
    const auto local = [&](float x, float z, float y = 0) { return junction.centre.position + turn * Vec3{x, y, z}; };
    const auto halfOf = [&](Arm arm) { return junction.ArmProfile(arm).CarriageWidth() / 2; };
    const auto pavementOf = [&](Arm arm) { return junction.ArmProfile(arm).leftPavement; };

    // The square in the middle, as wide as the road across each way: asphalt all over, with the pavement corners
    // standing on it.
    const float eastward = junction.Core(Arm::East), northward = junction.Core(Arm::North);
    Layers square;
    Face(square.asphalt,
         {local(-eastward, -northward), local(-eastward, northward), local(eastward, northward),
          local(eastward, -northward)},
         kUp, kAsphalt, [](const Vec3& p) {
             return Vec2{p.x, p.z} / kAsphaltTile;
         });
    SceneObject& middle = AddStretch(root, junction.name, square, false);
    AddBox(middle, "Asphalt", local(0, 0, -kSlabDepth / 2), junction.centre.yaw,
           {2 * eastward, kSlabDepth, 2 * northward});

    for (int corner = 0; corner < 4; ++corner) {
        const Arm first = kAllArms[corner], second = kAllArms[(corner + 1) % 4];
        // A corner needs both its arms. Next to a missing arm, the closed side's strip further
        // down runs the full width of the square and covers both corners.
        if (!junction.arms.Has(first) || !junction.arms.Has(second)) continue;
        // Between the arm `first` points along (a) and the next one clockwise (b). The kerb of the road along a lies
        // `halfFirst` out along b, and that of the road along b `halfSecond` out along a.
        const float yaw = junction.centre.yaw + 90.0f * corner;
        const Vec3 a = Ahead(yaw), b = Ahead(yaw + 90);
        const float halfFirst = halfOf(first), halfSecond = halfOf(second);
        const float alongA = junction.Core(first), alongB = junction.Core(second);
        const auto at = [&](float x, float y, float height) {
            return junction.centre.position + b * x + a * y + kUp * height;
        };
        struct Kerb {
            Vec2 point, normal;  ///< In (b, a); the normal points into the road.
        };
        // The kerb runs from the first arm's edge toward the square, round a quarter circle, and
        // out along the second arm. The circle's centre is one radius inside both kerb lines, and
        // the normals turn from (-1, 0) to (0, -1).
        std::vector<Kerb> kerb{{{halfFirst, alongA}, {-1, 0}}, {{halfFirst, halfSecond + radius}, {-1, 0}}};
        constexpr int kArcSteps = 6;
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle = kPi + kPi / 2 * step / kArcSteps;
            const Vec2 normal{std::cos(angle), std::sin(angle)};
            kerb.push_back({Vec2{halfFirst + radius, halfSecond + radius} + normal * radius, normal});
        }
        kerb.push_back({{halfFirst + radius, halfSecond}, {0, -1}});
        kerb.push_back({{alongB, halfSecond}, {0, -1}});
        Layers piece;
        const auto wall = [&](float inset0, float low0, float inset1, float low1, const Color& color,
                              MeshBuilder& mesh) {
            for (size_t i = 0; i + 1 < kerb.size(); ++i) {
                const Kerb &k0 = kerb[i], &k1 = kerb[i + 1];
                // The straight parts repeat the arc's end points, and if the radius equals the
                // pavement's width they have no length at all. Such pieces have no area, so they
                // are left out.
                if (glm::distance(k0.point, k1.point) < 1e-4f) continue;
                const Vec2 n = glm::normalize(k0.normal + k1.normal);
                const Vec3 normal = glm::normalize(b * n.x + a * n.y + kUp * (inset1 > inset0 ? 1.0f : 0.0f));
                const auto p = [&](const Kerb& k, float inset, float height) {
                    // The normal points into the road, so an inset moves the point back onto the
                    // pavement.
                    const Vec2 q = k.point - k.normal * inset;
                    return at(q.x, q.y, height);
                };
                Face(mesh, {p(k0, inset0, low0), p(k0, inset1, low1), p(k1, inset1, low1), p(k1, inset0, low0)}, normal,
                     color, [](const Vec3&) { return Vec2{}; });
            }
        };
        wall(0, 0, 0, kKerbHeight - kChamfer, kKerb, piece.paint);
        wall(0, kKerbHeight - kChamfer, kChamfer, kKerbHeight, kKerb, piece.paint);
        wall(kChamfer, kKerbHeight, kKerbStone, kKerbHeight, kKerb, piece.paint);
        // The outline starts at the corner farthest from the junction's centre and then follows
        // the back of the kerb stone. Points that repeat are dropped, or the fan would contain
        // triangles without area.
        std::vector<Vec3> paving{at(alongB, alongA, kKerbHeight)};
        for (const Kerb& k : kerb) {
            const Vec2 q = k.point - k.normal * kKerbStone;
            if (glm::distance(at(q.x, q.y, kKerbHeight), paving.back()) > 1e-4f)
                paving.push_back(at(q.x, q.y, kKerbHeight));
        }
        // A fan from the outer corner, which sees the whole of the kerb.
        for (size_t i = 1; i + 1 < paving.size(); ++i)
            Face(piece.paving, {paving[0], paving[i], paving[i + 1]}, kUp, kPavement, [](const Vec3& p) {
                return Vec2{p.x, p.z} / kPavingTile;
            });
        // The corner's edge is curved, so its collider is made from the mesh and not from a box.
        AddStretch(root, fmt::format("{} corner {}", junction.name, corner), piece, true);
    }

    for (const Arm arm : kAllArms) {
        const Spot start = junction.ArmStart(arm);
        const Profile& profile = junction.ArmProfile(arm);
        const float half = profile.CarriageWidth() / 2;
        // The arm is laid as a road of its own that is never put among the map's roads, so that
        // the same functions can build it in metres from the square. The cast is there because a
        // Road is made with a map that is not const.
        Road apron(const_cast<RoadMap&>(*this), fmt::format("{} {}", junction.name, ArmName(arm)), start, profile);
        if (!junction.arms.Has(arm)) {
            // A closed side: a straight of the road across's pavement along the square's edge.
            const Arm beside = static_cast<Arm>((static_cast<int>(arm) + 1) % 4);
            const float pavement = pavementOf(beside), across = junction.Core(beside);
            const Vec3 sideways = RightOf(start.yaw);
            // The arm's start is on the outer edge of the square; going back by the pavement's
            // width leads to the kerb line of the road that passes.
            const Vec3 edge = start.position - Ahead(start.yaw) * pavement;
            // These stations run along the closed side with their right turned toward the square.
            // With a half width of 0 and sign -1, Pavement then puts the kerb on that line, facing
            // the square, and the paving outward from it.
            const std::vector<Station> stations{{edge - sideways * across, -Ahead(start.yaw), 0},
                                                {edge + sideways * across, -Ahead(start.yaw), 2 * across}};
            Layers strip;
            Pavement(strip, stations, 0, pavement, -1);
            SceneObject& closed = AddStretch(root, apron.Name(), strip, false);
            const Vec3 mid = edge + Ahead(start.yaw) * (pavement / 2) + kUp * ((kKerbHeight - kSlabDepth) / 2);
            AddBox(closed, "Pavement", mid, start.yaw, {2 * across, kSlabDepth + kKerbHeight, pavement});
            continue;
        }
        const float length = junction.options.apron;
        apron.Straight(length);
        // The inner end is never closed, as it meets the square; the outer one is if no road has
        // taken the arm.
        BuildSurfaces(apron, {{0, length, 0}}, root, {.solidCentre = true}, false,
                      !junction.taken[static_cast<int>(arm)]);
        if (length < kFullApron) continue;
        Layers paint;
        // The stop line across the lanes that come in, and the zebra between it and the square.
        Patch(paint.markings, apron, kStopLineAt, kStopLineAt + kStopLineWidth, kLineWidth / 2, half - 0.2f, kMarking);
        if (junction.options.crossings) Zebra(paint.markings, apron, kZebraFrom, profile);
        AddStretch(root, apron.Name() + " markings", paint, false);
        if (junction.options.lights) {
            // The arm reaches from the post to the middle of the lanes coming in, and 0.62 m more.
            // With `half` 3 that is 1.5 + 0.5 + 0.62 = 2.62 m. SignalHeads uses the same figures
            // to say where the head is.
            const Spot post = ArmSide(junction.name, arm);
            BuildTrafficLightPost(root, {post.position, post.yaw - 90}, half / 2 + kPoleIn + 0.62f).name =
                TrafficLightName(junction.name, arm);
        }
    }
}

SceneObject& RoadMap::Build(SceneObject& parent) const {
    SceneObject& root = parent.AddChild("Roads");
    // The group is added to the root that all the pieces hang from.
    root.Add<StaticGroup>();
    for (const Road& road : roads_) BuildRoad(road, root);
    for (const Junction& junction : junctions_) BuildJunction(junction, root);
    for (const Marked& crossing : crossings_) {
        // Crossings, bays and stops keep their road's name and metres along it, and the road is
        // looked up again here.
        const Road& road = RoadNamed(crossing.road);
        Layers paint;
        Zebra(paint.markings, road, crossing.along - kZebraLength / 2, road.GetProfile());
        AddStretch(root, crossing.name, paint, false);
    }
    for (const Marked& bays : bays_) {
        const Road& road = RoadNamed(bays.road);
        const float sign = Across(bays.side), kerb = sign * road.GetProfile().CarriageWidth() / 2;
        // With `half` 3 on the left, the kerb is at -3 and the bays' inner line at -0.8, its paint
        // reaching 0.15 m back toward the kerb.
        const float inner = kerb - sign * kBayWidth;
        Layers paint;
        const float end = bays.along + bays.count * kBayLength;
        // Painted higher than the road's own lines, because the edge line runs through the bays
        // 0.45 m from the kerb.
        Patch(paint.markings, road, bays.along, end, std::min(inner, inner + sign * kLineWidth),
              std::max(inner, inner + sign * kLineWidth), kMarking, kMarkingLift * 1.5f);
        // One line more than there are bays, so that the last is closed as well.
        for (int bay = 0; bay <= bays.count; ++bay) {
            const float at = bays.along + bay * kBayLength;
            Patch(paint.markings, road, at - kLineWidth / 2, at + kLineWidth / 2, std::min(inner, kerb),
                  std::max(inner, kerb), kMarking, kMarkingLift * 1.5f);
        }
        AddStretch(root, bays.name, paint, false);
    }
    for (const Placed& sign : signs_) BuildSign(root, sign.sign, sign.spot).name = sign.name;
    for (const Marked& stop : busStops_) {
        const Road& road = RoadNamed(stop.road);
        Spot post = road.Roadside(stop.along, stop.side);
        // The plate faces the buses that come toward it along the kerb-side lane.
        post.yaw = road.At(stop.along).yaw + (stop.side == Side::Left ? 180.0f : 0.0f);
        BuildSign(root, Sign::BusStop, post).name = stop.name;
    }
    return root;
}

// ---------------------------------------------------------------------------------------------------------------------
// What the map hands back.

std::vector<Lane> RoadMap::Lanes() const {
    std::vector<Lane> lanes;
    for (const Road& road : roads_) {
        // Steps of about kRouteSpacing, plus one for the spot at the start. GetSpots must come to
        // the same number, since a lane's spots are found by its name and an index below this
        // count.
        const int spots = std::max(1, static_cast<int>(std::round(road.Length() / kRouteSpacing))) + 1;
        for (const bool forward : {true, false})
            for (int lane = 1; lane <= road.GetProfile().lanesEachWay; ++lane)
                lanes.push_back({fmt::format("{}/{} {}", road.Name(), forward ? "Forward" : "Back", lane), spots,
                                 forward ? road.fromJunction_ : road.intoJunction_,
                                 forward ? road.intoJunction_ : road.fromJunction_});
    }
    return lanes;
}

float RoadMap::Apron(std::string_view junction) const {
    return JunctionNamed(junction).options.apron;
}

bool RoadMap::HasLights(std::string_view junction) const {
    return JunctionNamed(junction).options.lights;
}

std::string TrafficLightName(std::string_view junction, Arm arm) {
    return fmt::format("Traffic light {} {}", junction, ArmName(arm));
}

std::vector<SignalHead> RoadMap::SignalHeads() const {
    std::vector<SignalHead> heads;
    for (const Junction& junction : junctions_) {
        if (!junction.options.lights) continue;
        for (const Arm arm : kAllArms) {
            if (!junction.arms.Has(arm)) continue;
            const float half = junction.ArmProfile(arm).CarriageWidth() / 2;
            const Spot post = ArmSide(junction.name, arm);
            const float postYaw = post.yaw - 90;
            // This gives the head relative to its post, so below it is turned by the post's yaw
            // and moved to the post's place.
            const Spot head = TrafficLightHead(half / 2 + kPoleIn + 0.62f);
            const Spot start = junction.ArmStart(arm);
            // The middle of the stop line along the road, and of the incoming lanes across it. The
            // heading is turned round to look toward the square, as a waiting car does.
            const Vec3 stop = start.position + Ahead(start.yaw) * (kStopLineAt + kStopLineWidth / 2) +
                              RightOf(start.yaw) * (half / 2);
            heads.push_back({fmt::format("{}/Light {}", junction.name, ArmName(arm)),
                             {post.position + FromEuler(0, postYaw, 0) * head.position, postYaw + head.yaw},
                             {stop, start.yaw + 180},
                             junction.name,
                             arm,
                             half});
        }
    }
    return heads;
}

Spots RoadMap::GetSpots() const {
    Spots spots;
    for (const Road& road : roads_) {
        const Profile& profile = road.GetProfile();
        const int count = std::max(1, static_cast<int>(std::round(road.Length() / kRouteSpacing)));
        for (const bool forward : {true, false})
            for (int lane = 1; lane <= profile.lanesEachWay; ++lane)
                for (int index = 0; index <= count; ++index) {
                    // The index rises in the direction of travel. On 40 m with 4 steps, a back
                    // lane has its index 0 at 40 m and its index 4 at the road's start.
                    const float along = road.Length() * (forward ? index : count - index) / count;
                    Spot spot = road.At(along, LaneOffset(profile, lane, forward));
                    if (!forward) spot.yaw += 180;
                    spots.Add(fmt::format("{}/{} {}/{:03}", road.Name(), forward ? "Forward" : "Back", lane, index),
                              spot);
                }
        if (road.lampSpacing_ > 0) {
            const int lamps = std::max(1, static_cast<int>(std::round(road.Length() / road.lampSpacing_)));
            for (int lamp = 0; lamp < lamps; ++lamp)
                spots.Add(fmt::format("{}/Lamp {:02}", road.Name(), lamp + 1),
                          road.Roadside((lamp + 0.5f) * road.Length() / lamps, road.lampSide_));
        }
    }
    for (const Junction& junction : junctions_) {
        if (!junction.options.crossings || junction.options.apron < kFullApron) continue;
        for (const Arm arm : kAllArms) {
            if (!junction.arms.Has(arm)) continue;
            const Profile& profile = junction.ArmProfile(arm);
            // A road made only for measuring stands in for the arm. The middle of the zebra, 2.1 m
            // from the square, is where BuildJunction paints it.
            const Road apron(const_cast<RoadMap&>(*this), "", junction.ArmStart(arm), profile);
            Road laid = apron;
            laid.Straight(kFullApron);
            spots.Merge(CrossingSpots(laid, kZebraFrom + kZebraLength / 2, profile),
                        fmt::format("{}/Crossing {}/", junction.name, ArmName(arm)));
        }
    }
    for (const SignalHead& head : SignalHeads()) {
        spots.Add(head.name, head.head);
        std::string stop = head.name;
        // Relies on the names SignalHeads gives: "X/Light North" becomes "X/Stop North". The 7 is
        // the length of "/Light ", spaces counted.
        stop.replace(stop.find("/Light "), 7, "/Stop ");
        spots.Add(stop, head.stopLine);
    }
    for (const Marked& crossing : crossings_) {
        const Road& road = RoadNamed(crossing.road);
        spots.Merge(CrossingSpots(road, crossing.along, road.GetProfile()), crossing.name + "/");
    }
    for (const Marked& bays : bays_) {
        const Road& road = RoadNamed(bays.road);
        const float sign = Across(bays.side);
        for (int bay = 0; bay < bays.count; ++bay) {
            // The middle of each bay, along the road and across it. Bays on the right are turned
            // round, so that parked cars point the way their side's traffic goes.
            Spot spot = road.At(bays.along + (bay + 0.5f) * kBayLength,
                                sign * (road.GetProfile().CarriageWidth() / 2 - kBayWidth / 2));
            if (bays.side == Side::Right) spot.yaw += 180;
            spots.Add(fmt::format("{}/{:02}", bays.name, bay + 1), spot);
        }
    }
    for (const Marked& stop : busStops_) {
        const Road& road = RoadNamed(stop.road);
        const bool forward = stop.side == Side::Left;
        // People wait 1.5 m beyond the sign in the direction the bus goes. Roadside looks at the
        // road, so a negative step along its heading moves them 0.8 m farther back from it, while
        // the bus stops level with the sign in the kerb-side lane.
        Spot wait = road.Roadside(stop.along + (forward ? 1.5f : -1.5f), stop.side);
        wait.position += Ahead(wait.yaw) * -0.8f;
        spots.Add(stop.name + "/Wait", wait);
        Spot bus = road.At(stop.along, LaneOffset(road.GetProfile(), 1, forward));
        if (!forward) bus.yaw += 180;
        spots.Add(stop.name + "/Bus", bus);
    }
    return spots;
}

}  // namespace kiramo::Roads
