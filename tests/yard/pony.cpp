#include "content/kits/solids.h"
#include "content/people/motions.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/rideable_object.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "yard/yard.h"

namespace kiramo {

namespace {
constexpr Color kCoat = Color::Hex(0xD9A066), kMane = Color::Hex(0x7A4A2A), kSaddle = Color::Hex(0xC8485A),
                kLeather = Color::Hex(0x5C3A24), kEye = Color::Hex(0x2B2233);
constexpr float kHoofHeight = 0.08f;
constexpr float kPonyBack = 0.95f;
// The barrel is about as broad as a rider's clips straddle, so that the thighs pass over it and the legs hang clear
// down its sides.
constexpr float kBarrelMiddle = 0.9f, kBarrelHalfHeight = 0.25f;
const Vec3 kBarrelHalf{0.2f, kBarrelHalfHeight, 0.62f};
constexpr float kSaddleThickness = 0.04f;
constexpr float kSaddleTopHeight = kBarrelMiddle + kBarrelHalfHeight + kSaddleThickness / 2;
/// The rider's origin, below the middle of the saddle and a little behind the barrel's middle.
const Vec3 kSeat{0, kSaddleTopHeight - People::kSaddleTop, -0.05f};
/// A handle on the front of the saddle, where a rider's hands hold on, as wide as two hands.
constexpr float kGripHeight = People::kSaddleGripAbove, kGripAhead = People::kSaddleGripAhead, kGripHalfWidth = 0.12f;

MeshBuilder Saddle() {
    MeshBuilder saddle = Solids::BevelledCuboid({0.38f, kSaddleThickness, 0.44f}, 0.015f)
                             .Move({0, kSaddleTopHeight - kSaddleThickness / 2, kSeat.z})
                             .Paint(kSaddle);
    // Flaps down either side, leaning out with the barrel's curve.
    for (const float side : {-1.0f, 1.0f})
        saddle.Append(Solids::BevelledCuboid({0.02f, 0.2f, 0.32f}, 0.008f)
                          .Turn({0, 0, side * 28})
                          .Move({side * 0.17f, kSaddleTopHeight - 0.12f, kSeat.z})
                          .Paint(kSaddle));
    const float gripZ = kSeat.z + kGripAhead, gripTop = kSaddleTopHeight + kGripHeight;
    for (const float side : {-1.0f, 1.0f})
        saddle.Append(Solids::Cylinder(0.014f, kGripHeight + 0.03f)
                          .Move({side * kGripHalfWidth, kSaddleTopHeight - 0.03f, gripZ})
                          .Paint(kLeather));
    saddle.Append(Solids::Cylinder(0.018f, 2 * kGripHalfWidth)
                      .Move({0, -kGripHalfWidth, 0})
                      .Turn({0, 0, 90})
                      .Move({0, gripTop, gripZ})
                      .Paint(kLeather));
    return saddle;
}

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

// The head and neck rise from the withers at this slant, in degrees forward of upright, and the head hangs from the
// poll at this one.
constexpr float kNeckSlant = 38, kHeadSlant = 115;
const Vec3 kWithers{0, 0.98f, 0.36f}, kPoll{0, 1.38f, 0.7f}, kMuzzle{0, 1.24f, 1.0f};

MeshBuilder HeadAndNeck() {
    MeshBuilder neck = Rounded({{kWithers - Vec3{0, 0.12f, 0.04f}, {0.15f, 0.2f}, kNeckSlant},
                                {kWithers, {0.13f, 0.16f}, kNeckSlant},
                                {glm::mix(kWithers, kPoll, 0.5f), {0.1f, 0.12f}, kNeckSlant},
                                {kPoll - Vec3{0, 0.02f, 0}, {0.09f, 0.1f}, kNeckSlant}});
    neck.Paint(kCoat);
    MeshBuilder head = Rounded({{kPoll + Vec3{0, 0.04f, -0.05f}, {0.02f, 0.02f}, kHeadSlant},
                                {kPoll + Vec3{0, 0.02f, 0.01f}, {0.1f, 0.1f}, kHeadSlant},
                                {glm::mix(kPoll, kMuzzle, 0.55f), {0.085f, 0.085f}, kHeadSlant},
                                {kMuzzle, {0.075f, 0.07f}, kHeadSlant},
                                {kMuzzle + Vec3{0, -0.02f, 0.05f}, {0.03f, 0.03f}, kHeadSlant}});
    head.Paint(kCoat);
    neck.Append(head);
    for (const float side : {-1.0f, 1.0f}) {
        neck.Append(Solids::Sphere(1, 8, 6)
                        .Scale({0.025f, 0.065f, 0.02f})
                        .Turn({-10, 0, side * -15})
                        .Move(kPoll + Vec3{side * 0.06f, 0.1f, 0.0f})
                        .Paint(kCoat));
        neck.Append(Solids::Sphere(0.022f).Move(kPoll + Vec3{side * 0.085f, 0.0f, 0.12f}).Paint(kEye));
    }
    // The mane along the top of the neck.
    const Vec3 crest = (kPoll - kWithers) * 0.5f + kWithers + Vec3{0, 0.05f, -0.08f};
    neck.Append(Solids::BevelledCuboid({0.05f, 0.5f, 0.07f}, 0.02f).Turn({kNeckSlant, 0, 0}).Move(crest).Paint(kMane));
    return neck;
}

/// A leg from the barrel to the hoof, bent a little at the knee: forward on a foreleg, back at a hind leg's hock.
MeshBuilder Leg(float x, float z, bool fore) {
    const float knee = fore ? 0.02f : -0.035f;
    MeshBuilder leg = Rounded({{{x, kBarrelMiddle - 0.05f, z}, {0.075f, 0.09f}},
                               {{x, 0.62f, z - knee * 0.5f}, {0.06f, 0.075f}},
                               {{x, 0.42f, z + knee}, {0.05f, 0.055f}},
                               {{x, 0.25f, z}, {0.038f, 0.042f}},
                               {{x, kHoofHeight, z + 0.01f}, {0.045f, 0.05f}}});
    leg.Paint(kCoat);
    leg.Append(Solids::Cylinder(0.055f, kHoofHeight).Move({x, 0, z + 0.01f}).Paint(kMane));
    return leg;
}

MeshPtr PonyMesh() {
    MeshBuilder pony = Solids::Sphere(1, 16, 10).Scale(kBarrelHalf).Move({0, kBarrelMiddle, 0}).Paint(kCoat);
    pony.Append(HeadAndNeck());
    pony.Append(Solids::Cylinder(0.05f, 0.45f).Turn({-150, 0, 0}).Move({0, kPonyBack, -0.58f}).Paint(kMane));
    pony.Append(Saddle());
    for (const float x : {-0.12f, 0.12f})
        for (const float z : {-0.4f, 0.4f}) pony.Append(Leg(x, z, z > 0));
    return pony.Build();
}
}  // namespace

SceneObject& BuildPony() {
    SceneObject& pony = SceneObject::Create("Pony");
    pony.AddChild("Mesh").Add<Model>(PonyMesh(), Materials::Make({.shading = Material::Shading::Figure}));
    pony.AddChild("Shadow", {0, 0.5f, 0}).Add<BlobShadow>();
    CharacterMover& mover = pony.Add<CharacterMover>();
    mover.radius = 0.4f;
    mover.height = 1.4f;
    mover.turnDegreesPerSecond = 240;
    pony.Add<FallAbility>();
    CharacterPlayerInput& input = pony.Add<CharacterPlayerInput>();
    input.SetAllowed(false);
    input.walkSpeed = 2;
    input.runSpeed = 5.5f;
    RideableObject& rideable = pony.Add<RideableObject>();
    rideable.leftMount = pony.AddChild("Left mount", {-0.75f, 0, 0}, FromEuler(0, 90, 0)).transform;
    rideable.rightMount = pony.AddChild("Right mount", {0.75f, 0, 0}, FromEuler(0, -90, 0)).transform;
    // Where the riding clips put a rider's origin for its seat to meet the saddle.
    rideable.seat = pony.AddChild("Seat", kSeat).transform;
    return pony;
}

}  // namespace kiramo
