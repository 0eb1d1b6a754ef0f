#include "content/creatures/horse.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "characters/controller/seats.h"
#include "content/kits/solids.h"
#include "content/people/cat_butler.h"
#include "content/people/motions.h"
#include "content/people/rig.h"
#include "core/game_layers.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/animation_set.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/motion_states.h"
#include "platform/character/rideable_object.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "platform/render/polyline.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/car_attack.h"

namespace kiramo::Creatures {

namespace {
const Color kMane = Color::Hex(0x4A3226), kHoof = Color::Hex(0x3A302C), kSaddle = Color::Hex(0xC8485A),
            kSaddleCloth = Color::Hex(0xF4F1EA), kLeather = Color::Hex(0x5C3A24), kEye = Color::Hex(0x2B2233),
            kBlaze = Color::Hex(0xFBF6EE);

// The barrel is about as broad as a rider's clips straddle, so that the thighs pass over it and the legs hang clear
// down its sides, their feet by the flanks a little below the belly.
constexpr float kBarrelMiddle = 1.14f;
const Vec3 kBarrelHalf{0.21f, 0.28f, 0.72f};
constexpr float kSaddleThickness = 0.04f;
constexpr float kSaddleTop = kBarrelMiddle + 0.28f + kSaddleThickness / 2;
constexpr float kSaddleZ = -0.08f;
/// Where the standard rider's origin lies for its seat to meet the saddle.
const Vec3 kSeat{0, kSaddleTop - People::kSaddleTop, kSaddleZ};

// The joints the motions turn, in the horse's space: the shoulders and hips the legs hang from, the knees and hocks,
// the withers the neck rises from, the poll the head hangs from and the dock of the tail.
constexpr float kLegX = 0.13f, kForeZ = 0.5f, kHindZ = -0.52f;
constexpr float kShoulderY = 1.04f, kKneeY = 0.52f, kHoofHeight = 0.09f;
const Vec3 kWithers{0, 1.3f, 0.6f}, kPoll{0, 1.86f, 0.98f}, kDock{0, 1.3f, -0.74f};
constexpr float kNeckSlant = 36, kHeadSlant = 118;

/// A skin through rings, each a centre, its radii across and along, and its tilt forward from level.
struct Section {
    Vec3 at;
    Vec2 radii;
    float tilt = 0;
};
MeshBuilder Rounded(const std::vector<Section>& sections, int sides = 10) {
    std::vector<std::vector<Vec3>> rings;
    for (const Section& section : sections)
        rings.push_back(Solids::Ring(section.at, section.radii, sides, FromEuler(section.tilt, 0, 0)));
    return Solids::Loft(rings);
}

MeshBuilder Barrel(const Color& coat) {
    // Deeper at the chest than at the flank, with the rump rounding off behind: rings stood upright along its length.
    constexpr float kUpright = 90;
    MeshBuilder barrel = Rounded({{{0, kBarrelMiddle + 0.02f, -0.84f}, {0.05f, 0.06f}, kUpright},
                                  {{0, kBarrelMiddle + 0.04f, -0.78f}, {0.17f, 0.22f}, kUpright},
                                  {{0, kBarrelMiddle + 0.02f, -0.58f}, {0.22f, 0.28f}, kUpright},
                                  {{0, kBarrelMiddle, -0.1f}, {kBarrelHalf.x, kBarrelHalf.y}, kUpright},
                                  {{0, kBarrelMiddle, 0.3f}, {0.21f, 0.29f}, kUpright},
                                  {{0, kBarrelMiddle + 0.03f, 0.6f}, {0.19f, 0.3f}, kUpright},
                                  {{0, kBarrelMiddle + 0.08f, 0.78f}, {0.12f, 0.2f}, kUpright},
                                  {{0, kBarrelMiddle + 0.12f, 0.84f}, {0.04f, 0.06f}, kUpright}},
                                 14);
    barrel.Paint(coat);
    return barrel;
}

MeshBuilder Saddle() {
    // A pad of cloth, and the seat on it with flaps down either side and a stirrup on each. The rider holds the reins.
    MeshBuilder saddle = Solids::BevelledCuboid({0.46f, 0.02f, 0.56f}, 0.01f)
                             .Move({0, kSaddleTop - kSaddleThickness - 0.005f, kSaddleZ})
                             .Paint(kSaddleCloth);
    saddle.Append(Solids::BevelledCuboid({0.38f, kSaddleThickness, 0.44f}, 0.015f)
                      .Move({0, kSaddleTop - kSaddleThickness / 2, kSaddleZ})
                      .Paint(kSaddle));
    for (const float side : {-1.0f, 1.0f}) {
        saddle.Append(Solids::BevelledCuboid({0.02f, 0.24f, 0.3f}, 0.008f)
                          .Turn({0, 0, side * 20})
                          .Move({side * 0.2f, kSaddleTop - 0.14f, kSaddleZ})
                          .Paint(kSaddle));
        saddle.Append(Solids::Cylinder(0.008f, 0.36f, 4)
                          .Move({side * 0.23f, kSaddleTop - 0.5f, kSaddleZ + 0.05f})
                          .Paint(kLeather));
        saddle.Append(Solids::BevelledCuboid({0.08f, 0.02f, 0.05f}, 0.006f)
                          .Move({side * 0.23f, kSaddleTop - 0.52f, kSaddleZ + 0.05f})
                          .Paint(kLeather));
    }
    // The girth round the belly.
    saddle.Append(Rounded({{{0, kBarrelMiddle, kSaddleZ + 0.12f}, {0.215f, 0.285f}, 90},
                           {{0, kBarrelMiddle, kSaddleZ + 0.16f}, {0.215f, 0.285f}, 90}},
                          12)
                      .Paint(kLeather));
    return saddle;
}

/// The neck, in the space of the withers.
MeshBuilder Neck(const Color& coat) {
    const Vec3 poll = kPoll - kWithers;
    MeshBuilder neck = Rounded({{{0, -0.14f, -0.06f}, {0.17f, 0.24f}, kNeckSlant},
                                {{0, 0, 0}, {0.14f, 0.19f}, kNeckSlant},
                                {poll * 0.5f, {0.1f, 0.14f}, kNeckSlant},
                                {poll - Vec3{0, 0.02f, 0}, {0.085f, 0.11f}, kNeckSlant}});
    neck.Paint(coat);
    // The mane lies along the crest as one band from the withers up to the poll, falling a little to the off side,
    // and a forelock lies between the ears.
    std::vector<Section> mane;
    for (int ring = 0; ring <= 6; ++ring) {
        const float along = 0.02f + 0.15f * static_cast<float>(ring);
        const float ends = std::sin(std::numbers::pi_v<float> * (0.08f + 0.84f * static_cast<float>(ring) / 6));
        mane.push_back({poll * along + Vec3{0.012f, 0.1f - 0.03f * along, -0.09f + 0.035f * along},
                        {0.022f * ends + 0.008f, 0.065f * ends + 0.01f},
                        kNeckSlant});
    }
    neck.Append(Rounded(mane, 8).Paint(kMane));
    return neck;
}

/// The head, in the space of the poll.
MeshBuilder Head(const Color& coat) {
    const Vec3 muzzle{0, -0.3f, 0.38f};
    MeshBuilder head = Rounded({{{0, 0.04f, -0.05f}, {0.03f, 0.03f}, kHeadSlant},
                                {{0, 0.02f, 0.01f}, {0.1f, 0.11f}, kHeadSlant},
                                {muzzle * 0.55f, {0.085f, 0.09f}, kHeadSlant},
                                {muzzle, {0.075f, 0.07f}, kHeadSlant},
                                {muzzle + Vec3{0, -0.03f, 0.05f}, {0.03f, 0.03f}, kHeadSlant}});
    head.Paint(coat);
    // A white blaze down the face, big dark eyes with a gleam, ears pricked forward, and nostrils.
    head.Append(Solids::Sphere(1, 6, 4)
                    .Scale({0.03f, 0.13f, 0.016f})
                    .Turn({-52, 0, 0})
                    .Move(muzzle * 0.45f + Vec3{0, 0.064f, 0.05f})
                    .Paint(kBlaze));
    for (const float side : {-1.0f, 1.0f}) {
        head.Append(Solids::Sphere(1, 6, 4)
                        .Scale({0.028f, 0.075f, 0.02f})
                        .Turn({-10, 0, side * -15})
                        .Move({side * 0.055f, 0.12f, 0.0f})
                        .Paint(coat));
        head.Append(Solids::Sphere(0.028f, 8, 6).Move({side * 0.085f, -0.02f, 0.1f}).Paint(kEye));
        head.Append(Solids::Sphere(0.009f, 4, 3).Move({side * 0.105f, -0.005f, 0.115f}).Paint(kBlaze));
        head.Append(Solids::Sphere(0.012f, 4, 3).Move(muzzle + Vec3{side * 0.035f, -0.01f, 0.045f}).Paint(kEye));
    }
    head.Append(Solids::BevelledCuboid({0.12f, 0.03f, 0.1f}, 0.01f).Move({0, 0.12f, 0.06f}).Paint(kMane));
    // The bridle's noseband and cheek straps.
    head.Append(
        Rounded({{muzzle * 0.75f, {0.088f, 0.082f}, kHeadSlant}, {muzzle * 0.7f, {0.09f, 0.085f}, kHeadSlant}}, 8)
            .Paint(kLeather));
    return head;
}

/// A leg's thigh or forearm, hanging from its joint at the origin to the knee.
MeshBuilder UpperLeg(const Color& coat, bool fore) {
    const float knee = kKneeY - kShoulderY;
    MeshBuilder leg = Rounded({{{0, 0.04f, 0}, {0.08f, fore ? 0.1f : 0.13f}},
                               {{0, knee * 0.45f, fore ? 0.0f : -0.02f}, {0.065f, fore ? 0.08f : 0.1f}},
                               {{0, knee, 0}, {0.048f, 0.055f}}},
                              8);
    leg.Paint(coat);
    return leg;
}

/// A leg's cannon and hoof, hanging from the knee at the origin to the ground.
MeshBuilder LowerLeg(const Color& coat, const Color& sock) {
    const float ground = -kKneeY;
    MeshBuilder leg = Rounded({{{0, 0.01f, 0}, {0.048f, 0.055f}},
                               {{0, ground * 0.55f, 0}, {0.036f, 0.04f}},
                               {{0, ground + kHoofHeight + 0.05f, 0.01f}, {0.04f, 0.045f}}},
                              8);
    leg.Paint(coat);
    leg.Append(Rounded({{{0, ground + kHoofHeight + 0.12f, 0.01f}, {0.041f, 0.046f}},
                        {{0, ground + kHoofHeight + 0.01f, 0.015f}, {0.046f, 0.05f}}},
                       8)
                   .Paint(sock));
    leg.Append(Solids::Cylinder(0.052f, kHoofHeight, 8).Move({0, ground, 0.018f}).Paint(kHoof));
    return leg;
}

MeshBuilder Tail() {
    // It hangs from the dock in a long, full switch.
    MeshBuilder tail = Rounded({{{0, 0, 0}, {0.04f, 0.04f}, 60},
                                {{0, -0.12f, -0.08f}, {0.07f, 0.06f}, 30},
                                {{0, -0.4f, -0.14f}, {0.09f, 0.07f}, 10},
                                {{0, -0.72f, -0.14f}, {0.06f, 0.05f}, 0},
                                {{0, -0.82f, -0.13f}, {0.02f, 0.02f}, 0}},
                               8);
    tail.Paint(kMane);
    return tail;
}

// The motions.

struct Leg {
    const char* name;
    float x, z;
    bool fore;
};
constexpr std::array<Leg, 4> kLegs{{{"LF", -kLegX, kForeZ, true},
                                    {"RF", kLegX, kForeZ, true},
                                    {"LH", -kLegX, kHindZ, false},
                                    {"RH", kLegX, kHindZ, false}}};

/// How a gait moves the legs: the share of each leg's cycle at which it leaves the ground, the arcs of hip and knee
/// in degrees, and how the body rises and pitches.
struct Gait {
    float seconds;
    std::array<float, 4> phase;  ///< By kLegs.
    float swing;                 ///< Each way from upright.
    float kneeLift;              ///< At the middle of the swing.
    float bob;                   ///< Metres, twice a cycle.
    float pitch;                 ///< Degrees of rocking, once a cycle.
    float neck;                  ///< Degrees of nodding.
};
constexpr Gait kWalk{1.1f, {0.25f, 0.75f, 0.0f, 0.5f}, 17, 40, 0.015f, 0, 5};
constexpr Gait kTrot{0.7f, {0.0f, 0.5f, 0.5f, 0.0f}, 24, 60, 0.04f, 0, 2};
constexpr Gait kGallop{0.56f, {0.4f, 0.5f, 0.0f, 0.1f}, 34, 75, 0.05f, 4, 8};
/// The share of a leg's cycle that it spends in the air.
constexpr float kSwingShare = 0.4f;
constexpr int kKeysPerCycle = 12;

std::string LegPath(const Leg& leg) {
    return std::string("Body/Leg") + leg.name;
}
std::string ShinPath(const Leg& leg) {
    return LegPath(leg) + "/Shin" + leg.name;
}

/// A leg's hip angle and knee bend at a share of its cycle: swinging forward through the air, then pushing back
/// along the ground.
std::pair<float, float> LegAt(const Gait& gait, float share) {
    if (share < kSwingShare) {
        const float t = share / kSwingShare;
        const float hip = gait.swing * std::cos(t * std::numbers::pi_v<float>);  // Back to front.
        return {hip, gait.kneeLift * std::sin(t * std::numbers::pi_v<float>)};
    }
    const float t = (share - kSwingShare) / (1 - kSwingShare);
    return {-gait.swing + 2 * gait.swing * t, 0};
}

ClipPtr GaitClip(const Gait& gait) {
    auto clip = std::make_shared<Clip>(gait.seconds, Clip::Ending::Loop);
    for (std::size_t l = 0; l < kLegs.size(); ++l) {
        Clip::Keys hips, knees;
        for (int k = 0; k <= kKeysPerCycle; ++k) {
            const float share = static_cast<float>(k) / kKeysPerCycle;
            const float own = std::fmod(share - gait.phase[l] + 1, 1.0f);
            const auto [hip, knee] = LegAt(gait, own);
            // Negative about x swings a hoof forward; the knee folds the hoof back under it.
            hips.push_back({share * gait.seconds, {-hip, 0, 0}});
            knees.push_back({share * gait.seconds, {kLegs[l].fore ? knee : knee * 0.8f, 0, 0}});
        }
        clip->Rotate(LegPath(kLegs[l]), hips);
        clip->Rotate(ShinPath(kLegs[l]), knees);
    }
    Clip::Keys body, pitch, neck;
    for (int k = 0; k <= kKeysPerCycle; ++k) {
        const float share = static_cast<float>(k) / kKeysPerCycle;
        const float angle = 2 * std::numbers::pi_v<float> * share;
        body.push_back({share * gait.seconds, {0, gait.bob * std::cos(2 * angle), 0}});
        pitch.push_back({share * gait.seconds, {gait.pitch * std::sin(angle), 0, 0}});
        neck.push_back({share * gait.seconds, {gait.neck * std::sin(2 * angle), 0, 0}});
    }
    clip->Move("Body", body);
    clip->Rotate("Body", pitch);
    clip->Rotate("Body/Neck", neck);
    clip->Rotate("Body/Tail", {{0, {-10, 0, 0}}, {gait.seconds / 2, {-18, 0, 0}}, {gait.seconds, {-10, 0, 0}}});
    return clip;
}

/// Standing: it breathes, swishes its tail, and now and then lowers its head and looks about.
ClipPtr IdleClip() {
    auto clip = std::make_shared<Clip>(4, Clip::Ending::Loop);
    clip->Move("Body", {{0, {}}, {1, {0, 0.008f, 0}}, {2, {}}, {3, {0, 0.008f, 0}}, {4, {}}});
    clip->Rotate("Body/Tail", {{0, {0, 0, 0}}, {0.6f, {0, 20, 6}}, {1.2f, {0, -15, -4}}, {1.8f, {0, 0, 0}}, {4, {}}});
    clip->Rotate("Body/Neck", {{0, {}}, {1.2f, {}}, {2, {10, 8, 0}}, {2.8f, {10, -6, 0}}, {3.5f, {}}, {4, {}}});
    clip->Rotate("Body/Neck/Head", {{0, {}}, {2.2f, {0, 10, 0}}, {3.2f, {0, -8, 0}}, {4, {}}});
    return clip;
}

/// In the air: legs tucked.
ClipPtr FallClip() {
    auto clip = std::make_shared<Clip>(0.5f, Clip::Ending::Hold);
    for (const Leg& leg : kLegs) {
        clip->Rotate(LegPath(leg), {{0, {}}, {0.3f, {leg.fore ? -25.0f : 20.0f, 0, 0}}});
        clip->Rotate(ShinPath(leg), {{0, {}}, {0.3f, {50, 0, 0}}});
    }
    return clip;
}

AnimationSetPtr HorseMotions() {
    static const AnimationSetPtr set = [] {
        auto motions = std::make_shared<AnimationSet>();
        for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                                 MotionStates::kGrounded, MotionStates::kHeight})
            motions->AddParameter(std::string(parameter));
        const ClipPtr idle = IdleClip(), walk = GaitClip(kWalk), trot = GaitClip(kTrot), gallop = GaitClip(kGallop);
        // The gaits' speeds in metres a second, at which the hooves keep to the ground.
        motions->AddBlend(AnimationLayer::Base, std::string(MotionStates::kMovement), MotionStates::kForward,
                          {{.at = 0, .clip = idle},
                           {.at = 1.6f, .clip = walk},
                           {.at = 3.6f, .clip = trot},
                           {.at = 6.5f, .clip = gallop}});
        const ClipPtr fall = FallClip();
        motions->AddState(AnimationLayer::Base, std::string(MotionStates::kFall), fall);
        motions->AddState(AnimationLayer::Base, std::string(MotionStates::kLand), idle);
        return motions;
    }();
    return set;
}

/// Who rides, by the size class that picks a seat point, and how big each is against the standard body.
struct Rider {
    CharacterHeightTypeID height;
    const char* point;
    People::Build build;
    float scale = 1;
};
const Rider kRiders[] = {
    {CharacterHeightTypeID::Middle1, "PositionMiddle1", People::Build::Boy},
    {CharacterHeightTypeID::Middle2, "PositionMiddle2", People::Build::Girl},
    {CharacterHeightTypeID::Small1, "PositionSmall1", People::Build::Child},
    {CharacterHeightTypeID::CatButler, "PositionCatButler", People::Build::Child, People::kCatButlerScale}};

/// The reins: from the bit either side of the muzzle to the rider's hands, and across between them; with nobody in the
/// saddle they lie over the neck in front of it. A strap that follows the head, the neck and the hands each frame.
class Reins final : public Component {
public:
    Reins(Ref<Transform> head, Ref<Transform> neck, Ref<SceneObject> seats)
        : head_(std::move(head)), neck_(std::move(neck)), seats_(std::move(seats)) {}

    void OnLateFrame() override {
        const Ref<Polyline> line = Object().Get<Polyline>();
        if (!line || !head_ || !neck_) return;
        std::array<Vec3, 2> bits{}, hands{};
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? -1.0f : 1.0f;
            bits[side] = head_->PointToWorld(kBit * Vec3{x, 1, 1});
            hands[side] = neck_->PointToWorld(kOverTheNeck * Vec3{x, 1, 1});
        }
        const bool held = FindHands();
        if (held)
            for (int side = 0; side < 2; ++side) hands[side] = InTheFist(*hands_[side]);
        // Held, they run almost taut; lying on the neck, they hang a little between.
        const float sag = held ? 0.03f : 0.06f;
        const auto between = [&](const Vec3& from, const Vec3& to) { return (from + to) * 0.5f - Vec3{0, sag, 0}; };
        line->points = {
            bits[0],  between(bits[0], hands[0]), hands[0], between(hands[0], hands[1]) + Vec3{0, sag / 2, 0},
            hands[1], between(hands[1], bits[1]), bits[1]};
    }

private:
    /// In the space of the poll, on the near side: where the noseband's ring meets the bit.
    static constexpr Vec3 kBit{-0.082f, -0.245f, 0.3f};
    /// In the space of the withers, on the near side: where the reins rest when nobody holds them.
    static constexpr Vec3 kOverTheNeck{-0.1f, 0.19f, 0.03f};

    /// The rider's wrists, while somebody sits in the saddle: the seat points hold nothing else.
    bool FindHands() {
        if (!seats_) return false;
        for (int side = 0; side < 2; ++side) {
            if (hands_[side] && Below(*hands_[side])) continue;
            const Ref<SceneObject> wrist =
                seats_->FindDescendant(std::string(People::RigNames::kHand) + (side == 0 ? "_L" : "_R"));
            hands_[side] = wrist ? Ref<Transform>(wrist->transform) : Ref<Transform>{};
            if (!hands_[side]) return false;
        }
        return true;
    }
    bool Below(const Transform& bone) const {
        for (Ref<SceneObject> above = bone.Object().Parent(); above; above = above->Parent())
            if (above.Get() == seats_.Get()) return true;
        return false;
    }
    /// Inside the closed hand: a little past the wrist, on from the forearm.
    static Vec3 InTheFist(const Transform& wrist) {
        const Vec3 at = wrist.Position();
        const Ref<SceneObject> elbow = wrist.Object().Parent();
        if (!elbow) return at;
        return at + Normalized(at - elbow->transform.Position()) * 0.055f;
    }

    Ref<Transform> head_, neck_;
    Ref<SceneObject> seats_;
    std::array<Ref<Transform>, 2> hands_{};
};
}  // namespace

SceneObject& BuildHorse(std::string name, const Color& coat, const Color& socks) {
    SceneObject& horse = SceneObject::Create(std::move(name));
    FurnishHorse(horse, coat, socks);
    return horse;
}

void FurnishHorse(SceneObject& horse, const Color& coat, const Color& socks) {
    const MaterialPtr material = Materials::Make({.shading = Material::Shading::Figure});

    SceneObject& body = horse.AddChild("Body");
    MeshBuilder trunk = Barrel(coat);
    trunk.Append(Saddle());
    body.Add<Model>(trunk.Build(), material);
    SceneObject& neck = body.AddChild("Neck", kWithers);
    neck.Add<Model>(Neck(coat).Build(), material);
    SceneObject& head = neck.AddChild("Head", kPoll - kWithers);
    head.Add<Model>(Head(coat).Build(), material);
    body.AddChild("Tail", kDock).Add<Model>(Tail().Build(), material);
    for (const Leg& leg : kLegs) {
        SceneObject& upper = body.AddChild(std::string("Leg") + leg.name, {leg.x, kShoulderY, leg.z});
        upper.Add<Model>(UpperLeg(coat, leg.fore).Build(), material);
        SceneObject& lower = upper.AddChild(std::string("Shin") + leg.name, {0, kKneeY - kShoulderY, 0});
        lower.Add<Model>(LowerLeg(coat, leg.fore ? coat : socks).Build(), material);
    }
    horse.AddChild("Shadow", {0, 0.5f, 0}).Add<BlobShadow>().size = Vec2{0.9f, 1.8f};

    horse.Add<AnimationPlayer>(HorseMotions());
    CharacterMover& mover = horse.Add<CharacterMover>();
    mover.radius = 0.5f;
    mover.height = 1.9f;
    mover.turnDegreesPerSecond = 180;
    horse.Add<FallAbility>();
    CharacterPlayerInput& input = horse.Add<CharacterPlayerInput>();
    input.SetAllowed(false);
    input.walkSpeed = 1.6f;
    input.runSpeed = 6.5f;

    RideableObject& rideable = horse.Add<RideableObject>();
    rideable.leftMount = horse.AddChild("Left mount", {-0.95f, 0, kSaddleZ}, FromEuler(0, 90, 0)).transform;
    rideable.rightMount = horse.AddChild("Right mount", {0.95f, 0, kSaddleZ}, FromEuler(0, -90, 0)).transform;
    rideable.seat = horse.transform;
    SceneObject& seats = body.AddChild("Seats");
    rideable.sitPosition = seats.AddChild("SitPosition", kSeat).transform;
    // A smaller body's clips put its seat lower over its origin, so its origin sits higher to meet the saddle.
    for (const Rider& rider : kRiders) {
        const float size = People::ProportionsOf(rider.build).hip / Skeleton::kStandardHipHeight * rider.scale;
        rideable.sizePoints[static_cast<int>(rider.height)] =
            seats.AddChild(rider.point, {0, kSaddleTop - People::kSaddleTop * size, kSaddleZ}).transform;
    }

    SceneObject& reins = horse.AddChild("Reins");
    Polyline& strap = reins.Add<Polyline>();
    strap.width = 0.016f;
    strap.startColor = strap.endColor = kWhite;
    strap.material = Materials::Make({.color = kLeather, .shading = Material::Shading::Figure, .twoSided = true});
    reins.Add<Reins>(Ref<Transform>(head.transform), Ref<Transform>(neck.transform), Ref<SceneObject>(seats));

    // Ridden at a run, it knocks down whoever it runs into, on its rider's behalf; standing, or with nobody in the
    // saddle, it hurts nobody.
    CarAttack& attack = horse.Add<CarAttack>();
    attack.m_AttackLayer = LayerSet::AllBut(
        {GameLayers::kAICollisionIgnored, GameLayers::kSensingRing, GameLayers::kAreas, GameLayers::kCameraSensor});
    attack.ON = false;
    // Hard enough to knock a person off their feet.
    attack.m_ImpactForce = 10;
}

}  // namespace kiramo::Creatures
