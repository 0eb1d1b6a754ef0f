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
                kLeather = Color::Hex(0x5C3A24);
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

MeshPtr PonyMesh() {
    MeshBuilder pony = Solids::Sphere(1, 16, 10).Scale(kBarrelHalf).Move({0, kBarrelMiddle, 0}).Paint(kCoat);
    pony.Append(Solids::Cylinder(0.12f, 0.5f).Turn({35, 0, 0}).Move({0, kPonyBack, 0.45f}).Paint(kCoat));
    pony.Append(Solids::Sphere(1).Scale({0.13f, 0.14f, 0.26f}).Move({0, kPonyBack + 0.38f, 0.78f}).Paint(kCoat));
    pony.Append(Solids::Cuboid({0.06f, 0.4f, 0.1f}).Turn({35, 0, 0}).Move({0, kPonyBack + 0.22f, 0.5f}).Paint(kMane));
    pony.Append(Solids::Cylinder(0.05f, 0.45f).Turn({-150, 0, 0}).Move({0, kPonyBack, -0.58f}).Paint(kMane));
    pony.Append(Saddle());
    for (const float x : {-0.12f, 0.12f})
        for (const float z : {-0.4f, 0.4f})
            pony.Append(Solids::Cylinder(0.06f, kBarrelMiddle - 0.1f).Move({x, 0, z}).Paint(kCoat))
                .Append(Solids::Cylinder(0.07f, 0.08f).Move({x, 0, z}).Paint(kMane));
    for (const float side : {-1.0f, 1.0f})
        pony.Append(Solids::Sphere(0.025f).Move({0.1f * side, kPonyBack + 0.44f, 0.95f}).Paint(Color::Hex(0x2B2233)));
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
