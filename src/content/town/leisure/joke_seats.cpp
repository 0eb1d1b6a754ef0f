#include "content/town/leisure/joke_seats.h"

#include <cmath>
#include <string>
#include <vector>

#include "characters/controller/seats.h"
#include "content/kits/mesh_builder.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/people/cat_butler.h"
#include "content/people/rig.h"
#include "content/props/prop.h"
#include "core/game_layers.h"
#include "platform/animation/skeleton.h"
#include "platform/math/shapes.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
const Color kRed = Color::Hex(0xB8343F), kGold = Color::Hex(0xE0B450), kCream = Color::Hex(0xF2EBDD);
const Color kInk = Color::Hex(0x2A2A33);
/// The rocking horse's wool mane and tail.
const Color kMane = Color::Hex(0x7E3326);

/// Who sits on the joke seats, by the size class that picks a seat point: how big each is against the standard
/// body that the poses are made for, whether it is small enough for the photo board's low hole, and how much further
/// back from the board it stands (the cat, whose ears would not go through the hole, looks out through it).
struct Sitter {
    Ref<Transform> SitObject::*point;
    const char* name;
    float size;
    bool small;
    float furtherBack = 0;
};

std::vector<Sitter> Sitters() {
    const auto size = [](People::Build build) {
        return People::ProportionsOf(build).hip / Skeleton::kStandardHipHeight;
    };
    const float child = size(People::Build::Child);
    return {{&SitObject::PositionMiddle1, "Boy", size(People::Build::Boy), false},
            {&SitObject::PositionMiddle2, "Girl", size(People::Build::Girl), false},
            {&SitObject::PositionSmall1, "Child", child, true},
            {&SitObject::PositionCatButler, "Cat", child * People::kCatButlerScale, true, 0.09f}};
}

// The rocking horse: its saddle low enough for a student's feet to reach the floor either side, and a handle
// through its neck where a rider's hands meet ("RideStill" and the rocking clip share these measures).
constexpr float kSaddleTop = 0.6f, kSaddleZ = -0.02f;
/// How far below the top of a saddle the standard rider's origin lies, and the handle above and ahead of it. The
/// rocking clip holds the hips 0.75 m up, and the undersides of the thighs astride lie 0.097 m below them.
constexpr float kRiderBelowSaddle = 0.653f;
constexpr float kHandleAbove = 0.22f, kHandleAhead = 0.3f;

/// The rockers' arc: its radius, and how far along the floor they reach either way.
constexpr float kArc = 1.6f, kRockerHalfLength = 0.68f;
/// While someone sits on it, the horse rocks to and fro as the rider's clip leans in and back: so far either way, once
/// in so many seconds, and it settles back to stand still over so many once the rider gets off.
constexpr float kRockDegrees = 4, kRockSeconds = 1.2f, kSettleSeconds = 0.6f;

/// Where the rockers put the horse when it is turned by `share` of the most it rocks: the point of the rockers that is
/// lowest once turned touches the floor, as far along it from where the lowest point stood as the arc between the
/// two. The horse rolls on its rockers, and does not slide.
std::pair<Vec3, Quat> Rocked(float share) {
    const float angle = Radians(kRockDegrees) * share;
    const Quat turn = FromEuler(Degrees(angle), 0, 0);
    const Vec3 touching = Vec3{0, kArc, 0} + glm::conjugate(turn) * Vec3{0, -kArc, 0};
    const Vec3 onFloor{0, 0, std::copysign(kArc * std::abs(angle), touching.z)};
    return {onFloor - turn * touching, turn};
}

/// Rocks its `rocker` on the rockers' arc while its seat is taken: it turns about the rockers' lowest point and
/// rolls along the floor as it turns, as a rocking horse does. The rider sits on seat points that rock with it.
class RockingOnRockers : public Component {
public:
    Ref<Transform> rocker;
    Ref<SitObject> seat;

    void OnFrame() override {
        const float step = Clock::Delta();
        if (seat && seat->isSitting()) {
            time_ += step;
            reach_ = std::min(1.0f, reach_ + step / kSettleSeconds);
        } else {
            reach_ = std::max(0.0f, reach_ - step / kSettleSeconds);
            if (reach_ == 0) time_ = 0;
        }
        const auto [position, turn] = Rocked(reach_ * std::sin(2 * kPi * time_ / kRockSeconds));
        rocker->SetLocalPose(position, turn);
    }

private:
    float time_ = 0, reach_ = 0;
};

MeshBuilder RockingHorse() {
    MeshBuilder horse;
    // Two curved rockers, each of short straight pieces along an arc whose lowest point touches the floor.
    constexpr float kHalfLength = kRockerHalfLength, kThick = 0.05f;
    constexpr int kPieces = 6;
    const auto rise = [&](float z) { return kArc - std::sqrt(kArc * kArc - z * z) + kThick / 2; };
    for (const float x : {-0.2f, 0.2f})
        for (int piece = 0; piece < kPieces; ++piece) {
            const float z0 = -kHalfLength + 2 * kHalfLength * static_cast<float>(piece) / kPieces;
            const float z1 = -kHalfLength + 2 * kHalfLength * static_cast<float>(piece + 1) / kPieces;
            const float y0 = rise(z0), y1 = rise(z1);
            const float pitch = -Degrees(std::atan2(y1 - y0, z1 - z0));
            horse.Append(Solids::Cuboid({0.05f, kThick, std::hypot(z1 - z0, y1 - y0) + 0.01f})
                             .Turn({pitch, 0, 0})
                             .Move({x, (y0 + y1) / 2, (z0 + z1) / 2})
                             .Paint(Palette::kWoodDark));
        }
    // Legs from the rockers up to the body, splayed a little.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-0.3f, 0.3f})
            horse.Append(Solids::Cuboid({0.05f, 0.34f, 0.05f})
                             .Turn({0, 0, x * 10})
                             .Move({x * 0.16f, 0.21f, z})
                             .Paint(Palette::kWoodLight));
    // The body, the saddle on it, the neck rising at the front and the head, with a mane and a tail of wool. It is
    // painted chestnut, with a white blaze down a long face that hangs nose down toward its dark muzzle, so that from
    // in front too it is plainly a horse's head.
    const Color coat = Color::Hex(0x9A5B34), muzzle = Color::Hex(0x5A3621);
    horse.Append(Solids::BevelledCuboid({0.24f, 0.22f, 0.78f}, 0.07f).Paint(coat).Move({0, 0.46f, 0}));
    horse.Append(
        Solids::BevelledCuboid({0.3f, 0.04f, 0.3f}, 0.015f).Paint(kRed).Move({0, kSaddleTop - 0.02f, kSaddleZ}));
    horse.Append(
        Solids::BevelledCuboid({0.21f, 0.46f, 0.2f}, 0.06f).Paint(coat).Turn({20, 0, 0}).Move({0, 0.72f, 0.34f}));
    horse.Append(
        Solids::BevelledCuboid({0.19f, 0.16f, 0.3f}, 0.05f).Paint(coat).Turn({38, 0, 0}).Move({0, 0.95f, 0.5f}));
    horse.Append(
        Solids::BevelledCuboid({0.145f, 0.12f, 0.13f}, 0.04f).Paint(muzzle).Turn({38, 0, 0}).Move({0, 0.84f, 0.61f}));
    horse.Append(Solids::Cuboid({0.045f, 0.012f, 0.22f}).Paint(kCream).Turn({38, 0, 0}).Move({0, 1.013f, 0.52f}));
    for (const float x : {-0.032f, 0.032f})
        horse.Append(Solids::Sphere(0.014f, 6, 4).Paint(kInk).Move({x, 0.8f, 0.665f}));
    // The mane is a narrow strip of wool along the crest of the neck, from the withers up to a forelock between the
    // ears, half sunk in the wood as a toy's is glued on, in a deep chestnut red that the tail matches; a red bridle
    // crosses the nose.
    horse.Append(Solids::Cuboid({0.035f, 0.5f, 0.05f}).Paint(kMane).Turn({20, 0, 0}).Move({0, 0.79f, 0.26f}));
    horse.Append(Solids::Cuboid({0.2f, 0.035f, 0.14f}).Paint(kRed).Turn({38, 0, 0}).Move({0, 0.885f, 0.575f}));
    horse.Append(Solids::Cuboid({0.05f, 0.06f, 0.06f}).Paint(kMane).Turn({30, 0, 0}).Move({0, 1.09f, 0.41f}));
    horse.Append(Solids::Cuboid({0.05f, 0.22f, 0.06f}).Paint(kMane).Turn({-30, 0, 0}).Move({0, 0.46f, -0.43f}));
    for (const float x : {-0.097f, 0.097f}) {
        horse.Append(Solids::Sphere(0.018f, 6, 4).Paint(kInk).Move({x, 1.0f, 0.5f}));
        horse.Append(
            Solids::Cuboid({0.025f, 0.08f, 0.04f}).Paint(coat).Turn({-15, 0, x * 120}).Move({x * 0.75f, 1.1f, 0.38f}));
    }
    // The handle through the neck, with a round knob at each end.
    const float handleY = kSaddleTop + kHandleAbove;
    const float handleZ = kSaddleZ + kHandleAhead;
    horse.Append(Solids::Cylinder(0.016f, 0.4f, 8)
                     .Move({0, -0.2f, 0})
                     .Turn({0, 0, 90})
                     .Move({0, handleY, handleZ})
                     .Paint(kGold));
    for (const float x : {-0.2f, 0.2f})
        horse.Append(Solids::Sphere(0.028f, 8, 6).Paint(kGold).Move({x, handleY, handleZ}));
    return horse;
}

// The beanbag: a big soft bag, low in the middle, its back leaning away and its sides standing up round whoever
// sinks in. The sitter's hips sink to kBeanbagHips over the middle, and the back lies along the bag's back.
constexpr float kBeanbagHips = 0.23f, kBeanbagHipsZ = 0.05f;
/// How far above its origin the standard body's hips are, lying back in it.
constexpr float kLyingHips = 0.22f;

MeshBuilder DeepBeanbag() {
    const Color cover = Color::Hex(0xF29E4C), sides = Color::Hex(0xE0843A);
    MeshBuilder bag = Solids::Sphere(0.6f, 14, 8).Scale({1, 0.22f, 1}).Move({0, 0.05f, 0.05f}).Paint(cover);
    bag.Append(
        Solids::Sphere(0.5f, 14, 8).Scale({1.1f, 0.4f, 1}).Turn({35, 0, 0}).Move({0, 0.18f, -0.35f}).Paint(cover));
    for (const float x : {-1.0f, 1.0f})
        bag.Append(Solids::Sphere(0.4f, 12, 8)
                       .Scale({0.55f, 0.55f, 1.1f})
                       .Turn({0, x * 10, 0})
                       .Move({x * 0.46f, 0.18f, -0.25f})
                       .Paint(sides));
    return bag;
}

// The photo board: a painted hero with a hole for a big one's face, and a little sidekick with a low hole for a
// small one's. One stands behind it and looks out the way the painted side faces.
constexpr float kBoardHalfWidth = 0.65f, kBoardBottom = 0.08f, kBoardTop = 1.95f, kBoardThick = 0.04f;
struct Hole {
    float x, y, radius;
};
constexpr Hole kBigHole{-0.18f, 1.42f, 0.16f}, kSmallHole{0.3f, 1.05f, 0.14f};
/// How far behind the board a standing body's origin is, for the standard body.
constexpr float kBehindBoard = 0.2f;

/// Half a round hole's rim, round by the side `side` (-1 left, 1 right): from its bottom up to its top, or down again.
void AddRim(std::vector<Vec2>& outline, const Hole& hole, float side, bool upward) {
    constexpr int kSteps = 10;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(upward ? step : kSteps - step) / kSteps;
        const float angle = (t - 0.5f) * kPi;
        outline.push_back({hole.x + side * hole.radius * std::cos(angle), hole.y + hole.radius * std::sin(angle)});
    }
}

MeshBuilder CutOutBoard() {
    const float left = -kBoardHalfWidth, right = kBoardHalfWidth;
    // The board in three upright strips, parted through the middles of the holes, so that each is a plain outline.
    std::vector<Vec2> west = {
        {left, kBoardBottom}, {kBigHole.x, kBoardBottom}, {kBigHole.x, kBigHole.y - kBigHole.radius}};
    AddRim(west, kBigHole, -1, true);
    west.insert(west.end(), {{kBigHole.x, kBoardTop}, {left, kBoardTop}});
    std::vector<Vec2> middle = {{kBigHole.x, kBoardBottom}, {kSmallHole.x, kBoardBottom}};
    AddRim(middle, kSmallHole, -1, true);
    middle.insert(middle.end(), {{kSmallHole.x, kBoardTop}, {kBigHole.x, kBoardTop}});
    AddRim(middle, kBigHole, 1, false);
    std::vector<Vec2> east = {
        {kSmallHole.x, kBoardBottom}, {right, kBoardBottom}, {right, kBoardTop}, {kSmallHole.x, kBoardTop}};
    AddRim(east, kSmallHole, 1, false);
    const Color sky = Color::Hex(0x7FB8E8);
    MeshBuilder board;
    for (const auto* strip : {&west, &middle, &east}) board.Append(Solids::Extrude(*strip, kBoardThick).Paint(sky));
    // The painted side faces +z: the hero's cape and suit under the big hole, the sidekick's under the small one.
    // Each layer of paint stands a little proud of the one under it.
    const float front = kBoardThick / 2 + 0.003f;
    constexpr float kCoat = 0.005f;
    const auto paint = [&](const Vec2& size, const Vec2& at, int coat, const Color& color) {
        board.Append(Solids::Cuboid({size.x, size.y, 0.006f}).Paint(color).Move({at.x, at.y, front + coat * kCoat}));
    };
    paint({0.56f, 0.8f}, {kBigHole.x, 0.95f}, 0, Color::Hex(0x8A2030));          // Cape.
    paint({0.36f, 0.52f}, {kBigHole.x, 1.02f}, 1, kRed);                         // Suit.
    paint({0.36f, 0.05f}, {kBigHole.x, 0.8f}, 2, kGold);                         // Belt.
    paint({0.12f, 0.4f}, {kBigHole.x - 0.09f, 0.56f}, 1, Color::Hex(0x3A5FB0));  // Legs.
    paint({0.12f, 0.4f}, {kBigHole.x + 0.09f, 0.56f}, 1, Color::Hex(0x3A5FB0));
    paint({0.14f, 0.14f}, {kBigHole.x, 1.1f}, 2, kGold);                    // Badge.
    paint({0.26f, 0.32f}, {kSmallHole.x, 0.74f}, 0, Color::Hex(0xFFC93C));  // Sidekick.
    paint({0.08f, 0.2f}, {kSmallHole.x - 0.06f, 0.48f}, 0, Color::Hex(0x3FAF7A));
    paint({0.08f, 0.2f}, {kSmallHole.x + 0.06f, 0.48f}, 0, Color::Hex(0x3FAF7A));
    // A gold rim round each hole, in short pieces.
    for (const Hole& hole : {kBigHole, kSmallHole}) {
        constexpr int kPieces = 16;
        for (int piece = 0; piece < kPieces; ++piece) {
            const float angle = static_cast<float>(piece) * 2 * kPi / kPieces;
            const float r = hole.radius + 0.02f;
            board.Append(Solids::Cuboid({0.04f, 2 * kPi * r / kPieces + 0.01f, 0.008f})
                             .Turn({0, 0, Degrees(angle)})
                             .Move({hole.x + r * std::cos(angle), hole.y + r * std::sin(angle), front + 3 * kCoat})
                             .Paint(kGold));
        }
    }
    // Struts behind, out at its sides, clear of whoever stands there, on feet along the floor.
    for (const float x : {left + 0.04f, right - 0.04f}) {
        board.Append(
            Solids::Cuboid({0.04f, 1.2f, 0.04f}).Turn({-20, 0, 0}).Paint(Palette::kWoodDark).Move({x, 0.58f, -0.22f}));
        board.Append(Solids::Cuboid({0.06f, 0.05f, 0.55f}).Paint(Palette::kWoodDark).Move({x, 0.025f, -0.2f}));
    }
    return board;
}

// The massage chair: a padded seat, a back that leans a little, armrests and the remote on its cord.
constexpr float kChairSeat = Props::kSeatHeight, kChairSeatFront = 0.2f, kChairBackZ = -0.42f;
/// How far below the seat a seated standard body's origin is (as on any chair), and how far its knees are from its
/// hips: they stand a little past the seat's front.
constexpr float kSeatedBelowSeat = Props::kSeatHeight, kThighs = 0.38f, kKneesPastSeat = 0.04f;

MeshBuilder MassageChair() {
    const Color padding = Color::Hex(0x6A4A3A), light = Color::Hex(0x8A6A5A);
    MeshBuilder chair = Solids::BevelledCuboid({0.78f, kChairSeat, 0.62f}, 0.06f)
                            .Paint(padding)
                            .Move({0, kChairSeat / 2, kChairSeatFront - 0.31f});
    chair.Append(Solids::BevelledCuboid({0.8f, 0.95f, 0.22f}, 0.08f)
                     .Paint(padding)
                     .Turn({-12, 0, 0})
                     .Move({0, 0.9f, kChairBackZ}));
    chair.Append(Solids::BevelledCuboid({0.5f, 0.2f, 0.14f}, 0.06f)
                     .Paint(light)
                     .Turn({-12, 0, 0})
                     .Move({0, 1.3f, kChairBackZ - 0.02f}));
    for (const float x : {-0.36f, 0.36f})
        chair.Append(Solids::BevelledCuboid({0.1f, 0.32f, 0.6f}, 0.04f).Paint(light).Move({x, 0.6f, -0.12f}));
    // The remote hangs over the right armrest's front.
    chair.Append(
        Solids::BevelledCuboid({0.05f, 0.12f, 0.02f}, 0.008f).Paint(Color::Hex(0xF4F1EA)).Move({0.42f, 0.55f, 0.15f}));
    chair.Append(Solids::Cuboid({0.01f, 0.2f, 0.01f}).Paint(kInk).Move({0.42f, 0.68f, 0.15f}));
    return chair;
}

/// A joke seat: its prop, where it stands, its solid round it (whose top is its spot's height, but for the board's,
/// which is on the floor), its pose flag, where a sitter's origin goes (in the seat's space, by the sitter) and where
/// one stands on getting up.
struct JokeSeat {
    const char* name;
    Spot at;
    MeshBuilder (*mesh)();
    Box solid;
    float spotHeight;
    bool SitObject::*pose;
    Vec3 (*origin)(const Sitter& sitter);
    Vec3 getUp;
    bool rocks = false;
};

const JokeSeat kJokeSeats[] = {
    {"GoumonSankakuMokuba",
     {{-24.3f, 0, 174.4f}, 180},
     RockingHorse,
     {{-0.22f, 0, -0.62f}, {0.22f, kSaddleTop, 0.62f}},
     kSaddleTop,
     &SitObject::SankakuMokubaPose,
     [](const Sitter& s) {
         return Vec3{0, kSaddleTop - kRiderBelowSaddle * s.size, kSaddleZ};
     },
     {0.75f, 0, 0},
     true},
    {"GoumonKousoku",
     {{-12.91f, 0, 171.2f}, 135.4f},
     DeepBeanbag,
     {{-0.6f, 0, -0.6f}, {0.6f, 0.45f, 0.6f}},
     0.45f,
     &SitObject::KousokuPose,
     [](const Sitter& s) {
         return Vec3{0, kBeanbagHips - kLyingHips * s.size, kBeanbagHipsZ};
     },
     {0, 0, 1.0f}},
    {"GoumonHarituke",
     {{-26, 0, 175.6f}, 180},
     CutOutBoard,
     {{-kBoardHalfWidth, 0, -kBoardThick}, {kBoardHalfWidth, kBoardTop, kBoardThick}},
     0,
     &SitObject::HaritukePose,
     [](const Sitter& s) {
         return Vec3{s.small ? kSmallHole.x : kBigHole.x, 0, -kBehindBoard * s.size - s.furtherBack};
     },
     {kBoardHalfWidth + 0.45f, 0, -0.1f}},
    {"GoumonDenkiIsu",
     {{-30, 0, 175.8f}, 180},
     MassageChair,
     {{-0.42f, 0, -0.52f}, {0.42f, kChairSeat, kChairSeatFront}},
     kChairSeat,
     &SitObject::DenkiIsuPose,
     [](const Sitter& s) {
         return Vec3{0, kChairSeat - kSeatedBelowSeat * s.size, kChairSeatFront + kKneesPastSeat - kThighs * s.size};
     },
     {0, 0, 0.85f}},
};

}  // namespace

MeshBuilder RockingHorseProp() {
    return RockingHorse();
}

Vec3 RockingHorseSeat(People::Build build) {
    return kJokeSeats[0].origin({.size = People::ProportionsOf(build).hip / Skeleton::kStandardHipHeight});
}

std::pair<Vec3, Quat> RockingHorseRocked(float seconds) {
    return Rocked(std::sin(2 * kPi * seconds / kRockSeconds));
}

Spots AddJokeSeats(SceneObject& office, float floor) {
    Spots spots;
    const MaterialPtr material = Props::PropMaterial(Props::Setting::Indoors);
    for (const JokeSeat& joke : kJokeSeats) {
        const Vec3 foot = joke.at.position + kUp * floor;
        SceneObject& seat = office.AddChild(joke.name, foot, FromEuler(0, joke.at.yaw, 0));
        // What rocks carries the prop and the seat points; the solid stays.
        SceneObject& rocker = joke.rocks ? seat.AddChild("Rocker") : seat;
        rocker.Add<Model>(joke.mesh().Build(), material);
        SceneObject& body = seat.AddChild("Collider", joke.solid.Center());
        body.Add<Collider>(BoxShape{joke.solid.Size()});
        // What the player's search for a seat finds: the whole prop, down to the floor.
        SceneObject& reach = seat.AddChild("Seat box", joke.solid.Center());
        reach.SetLayer(GameLayers::kSit);
        reach.Add<Collider>(BoxShape{joke.solid.Size()});

        SitObject& sit = seat.Add<SitObject>();
        sit.*joke.pose = true;
        sit.TrophySitCheck = true;
        const std::vector<Sitter> sitters = Sitters();
        for (const Sitter& sitter : sitters)
            sit.*sitter.point = rocker.AddChild(std::string("Position ") + sitter.name, joke.origin(sitter)).transform;
        // Anyone else sits as the boy does.
        sit.SitPosition = rocker.AddChild("SitPosition", joke.origin(sitters.front())).transform;
        if (joke.rocks) {
            // The rider goes with the seat point as it rocks.
            sit.ParentSet_SitPosition = true;
            RockingOnRockers& rocking = seat.Add<RockingOnRockers>();
            rocking.rocker = rocker.transform;
            rocking.seat = seat.Get<SitObject>();
        }
        sit.StandPosition = seat.AddChild("StandPosition", joke.getUp).transform;
        spots.Add(joke.name, {foot + kUp * joke.spotHeight, joke.at.yaw});
    }
    return spots;
}

}  // namespace kiramo::Leisure
