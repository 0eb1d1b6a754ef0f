#include "content/kits/solids.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/rideable_object.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "yard/yard.h"

namespace kiramo {

namespace {
constexpr Color kCoat = Color::Hex(0xD9A066), kMane = Color::Hex(0x7A4A2A), kSaddle = Color::Hex(0xC8485A);
constexpr float kPonyBack = 0.95f;

MeshPtr PonyMesh() {
    MeshBuilder pony =
        Solids::Sphere(1, 16, 10).Scale({0.32f, 0.3f, 0.62f}).Move({0, kPonyBack - 0.1f, 0}).Paint(kCoat);
    pony.Append(Solids::Cylinder(0.12f, 0.5f).Turn({35, 0, 0}).Move({0, kPonyBack, 0.45f}).Paint(kCoat));
    pony.Append(Solids::Sphere(1).Scale({0.13f, 0.14f, 0.26f}).Move({0, kPonyBack + 0.38f, 0.78f}).Paint(kCoat));
    pony.Append(Solids::Cuboid({0.06f, 0.4f, 0.1f}).Turn({35, 0, 0}).Move({0, kPonyBack + 0.22f, 0.5f}).Paint(kMane));
    pony.Append(Solids::Cylinder(0.05f, 0.45f).Turn({-150, 0, 0}).Move({0, kPonyBack, -0.58f}).Paint(kMane));
    pony.Append(Solids::Cuboid({0.5f, 0.08f, 0.42f}).Move({0, kPonyBack + 0.18f, -0.02f}).Paint(kSaddle));
    for (const float x : {-0.18f, 0.18f})
        for (const float z : {-0.4f, 0.4f})
            pony.Append(Solids::Cylinder(0.06f, kPonyBack - 0.2f).Move({x, 0, z}).Paint(kCoat))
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
    // The hips of a seated rider come to the saddle.
    rideable.seat = pony.AddChild("Seat", {0, kPonyBack + 0.22f - Skeleton::kStandardHipHeight, -0.05f}).transform;
    return pony;
}

}  // namespace kiramo
