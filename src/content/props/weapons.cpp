/*
 * Builds the weapons, a box of rounds and a blast from simple solids, and makes the materials the
 * weapons wear. WeaponMesh picks a builder for each model; the shotgun and the two rifles start
 * from LongGun and add their own parts. Vertex paint carries the light and dark tones and the
 * material tints them, so a model with its own colours needs a white material. The points in
 * MuzzleOf and the order of the looks in WeaponMaterial are kept by hand and must follow the
 * meshes and the enum.
 */
#include "content/props/weapons.h"

#include "content/kits/solids.h"
#include "platform/character/weapons/explosion.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Props {

namespace {
// Tones the material tints: the body, its darker parts, and the darkest (grips, bores).
constexpr Color kBody = Color::Hex(0xFFFFFF), kShade = Color::Hex(0xB8B8C0), kDark = Color::Hex(0x5C5C66);
// The katana's and the slingshot's own colours.
constexpr Color kBlade = Color::Hex(0xE8EEF4), kEdge = Color::Hex(0xFFFFFF), kGuard = Color::Hex(0xD9A441),
                kWrap = Color::Hex(0x3F4468), kWood = Color::Hex(0xC98B4E), kBand = Color::Hex(0xE8566C),
                kBrass = Color::Hex(0xF2C14E);

// The cylinder grows up from its base, so the turn lays it along z with its back end at `from` and
// its front at from + length. Turning has to come before moving, or the offset would swing round
// too.
MeshBuilder Barrel(float radius, float length, float from, float height, const Color& color) {
    return Solids::Cylinder(radius, length, 12).Turn({90, 0, 0}).Move({0, height, from}).Paint(color);
}

MeshBuilder Box(const Vec3& size, const Vec3& centre, const Color& color, float bevel = 0.006f) {
    return Solids::BevelledCuboid(size, bevel).Move(centre).Paint(color);
}

MeshBuilder Pistol() {
    MeshBuilder gun = Box({0.036f, 0.045f, 0.19f}, {0, 0.035f, 0.06f}, kBody);
    gun.Append(
        Solids::BevelledCuboid({0.03f, 0.1f, 0.045f}, 0.006f).Turn({-12, 0, 0}).Move({0, -0.02f, 0}).Paint(kDark));
    gun.Append(Box({0.008f, 0.03f, 0.045f}, {0, -0.005f, 0.045f}, kShade, 0.002f));  // The trigger guard.
    // Starts 5 mm inside the body, whose front is at 0.155, and ends at 0.17, the z that MuzzleOf
    // gives.
    gun.Append(Barrel(0.009f, 0.02f, 0.15f, 0.04f, kDark));
    gun.Append(Box({0.01f, 0.012f, 0.012f}, {0, 0.062f, 0.14f}, kShade, 0.002f));  // The front sight.
    return gun;
}

/// A long gun: a grip under the hand, the body over it, the stock back to the shoulder, and a barrel forward.
MeshBuilder LongGun(float stockLength, float bodyLength, float barrelLength, float barrelRadius, const Color& stock) {
    MeshBuilder gun = Box({0.03f, 0.09f, 0.04f}, {0, -0.02f, 0}, kDark);
    // The body's back stays at -0.08 whatever its length, so the stock joins there and the barrel
    // starts at bodyLength - 0.08. A body of 0.22 runs from -0.08 to 0.14, and a barrel of 0.5
    // then ends at 0.64.
    gun.Append(Box({0.05f, 0.07f, bodyLength}, {0, 0.045f, bodyLength / 2 - 0.08f}, kBody));
    gun.Append(Box({0.04f, 0.08f, stockLength}, {0, 0.03f, -0.08f - stockLength / 2}, stock, 0.01f));
    gun.Append(Barrel(barrelRadius, barrelLength, bodyLength - 0.08f, 0.055f, kShade));
    return gun;
}

MeshBuilder ShotGun() {
    MeshBuilder gun = LongGun(0.14f, 0.22f, 0.5f, 0.014f, kShade);
    gun.Append(Barrel(0.016f, 0.34f, 0.16f, 0.03f, kBody));  // The pump under the barrel.
    return gun;
}

MeshBuilder AssaultRifle() {
    MeshBuilder gun = LongGun(0.12f, 0.36f, 0.3f, 0.011f, kDark);
    // The magazine, raked forward.
    gun.Append(
        Solids::BevelledCuboid({0.03f, 0.13f, 0.05f}, 0.006f).Turn({12, 0, 0}).Move({0, -0.03f, 0.11f}).Paint(kDark));
    gun.Append(Box({0.024f, 0.03f, 0.18f}, {0, 0.095f, 0.1f}, kShade, 0.004f));  // The carrying rail.
    return gun;
}

MeshBuilder SniperRifle() {
    MeshBuilder gun = LongGun(0.15f, 0.3f, 0.55f, 0.01f, kShade);
    gun.Append(Barrel(0.022f, 0.22f, 0.0f, 0.11f, kDark));  // The sight.
    for (const float z : {0.03f, 0.18f}) gun.Append(Box({0.014f, 0.03f, 0.02f}, {0, 0.09f, z}, kShade, 0.003f));
    return gun;
}

MeshBuilder RocketLauncher() {
    MeshBuilder gun = Box({0.03f, 0.09f, 0.04f}, {0, -0.02f, 0}, kDark);
    // The tube rides on the shoulder over the hand, reaching a little back past it.
    gun.Append(Box({0.03f, 0.16f, 0.04f}, {0, 0.08f, 0.02f}, kShade));
    gun.Append(Barrel(0.055f, 0.95f, -0.25f, 0.2f, kBody));
    // Each ring overlaps an end of the tube: the tube runs from -0.25 to 0.7, the rings from -0.27
    // to -0.21 and from 0.67 to 0.73.
    gun.Append(Barrel(0.064f, 0.06f, -0.27f, 0.2f, kShade));  // The rings at both ends.
    gun.Append(Barrel(0.064f, 0.06f, 0.67f, 0.2f, kShade));
    gun.Append(Box({0.04f, 0.06f, 0.09f}, {0.065f, 0.23f, 0.25f}, kDark));  // The sight box.
    return gun;
}

MeshBuilder Katana() {
    MeshBuilder sword = Solids::Cylinder(0.016f, 0.24f, 10).Turn({90, 0, 0}).Move({0, 0, -0.14f}).Paint(kWrap);
    sword.Append(Solids::Cylinder(0.04f, 0.012f, 14).Turn({90, 0, 0}).Move({0, 0, 0.1f}).Paint(kGuard));
    // The blade, gently curved, narrowing to its point, with a bright edge along its underside.
    MeshBuilder blade =
        Solids::Extrude({{0, -0.014f}, {0.62f, -0.012f}, {0.7f, 0.01f}, {0.64f, 0.016f}, {0, 0.016f}}, 0.008f)
            .Paint(kBlade);
    // A hair thicker than the blade, so that it stands proud of the blade's side and the two don't
    // flicker in one plane. It is appended before the turn that swings the profile's x onto z, so
    // both move together.
    blade.Append(Solids::Extrude({{0, -0.016f}, {0.62f, -0.014f}, {0.66f, -0.006f}, {0, -0.01f}}, 0.009f).Paint(kEdge));
    sword.Append(blade.Turn({0, -90, 0}).Move({0, 0, 0.112f}));
    sword.Append(Solids::Cylinder(0.007f, 0.01f, 8).Turn({90, 0, 0}).Move({0, 0, -0.265f}).Paint(kGuard));
    return sword;
}

MeshBuilder Slingshot() {
    MeshBuilder sling = Solids::Cylinder(0.014f, 0.12f, 8).Move({0, -0.06f, 0}).Paint(kWood);
    for (const float side : {-1.0f, 1.0f})
        sling.Append(Solids::Cylinder(0.011f, 0.09f, 8).Turn({0, 0, side * 28}).Move({0, 0.05f, 0}).Paint(kWood));
    sling.Append(Solids::Cylinder(0.016f, 0.025f, 8).Move({0, -0.02f, 0}).Paint(kBand));  // The grip's wrap.
    // The arms are 0.09 long and lean 28 degrees, so their tips are 0.09 * sin 28 = 0.042 to each
    // side, which is where the bands start.
    for (const float side : {-1.0f, 1.0f})
        sling.Append(Solids::Cuboid({0.006f, 0.006f, 0.08f}).Move({side * 0.042f, 0.125f, -0.04f}).Paint(kBand));
    sling.Append(Solids::Cuboid({0.09f, 0.012f, 0.02f}).Move({0, 0.125f, -0.08f}).Paint(kBrass));  // The pouch.
    return sling;
}
}  // namespace

MeshBuilder WeaponMesh(WeaponModel model) {
    switch (model) {
        case WeaponModel::Pistol: return Pistol();
        case WeaponModel::ShotGun: return ShotGun();
        case WeaponModel::AssaultRifle: return AssaultRifle();
        case WeaponModel::SniperRifle: return SniperRifle();
        case WeaponModel::RocketLauncher: return RocketLauncher();
        case WeaponModel::Katana: return Katana();
        case WeaponModel::Slingshot: return Slingshot();
    }
    return Pistol();
}

// The guns' z values restate sums from their meshes and have to change with them: the sniper
// rifle's 0.77 is its body of 0.3, less 0.08, plus a barrel of 0.55.
Vec3 MuzzleOf(WeaponModel model) {
    switch (model) {
        case WeaponModel::Pistol: return {0, 0.04f, 0.17f};
        case WeaponModel::ShotGun: return {0, 0.055f, 0.64f};
        case WeaponModel::AssaultRifle: return {0, 0.055f, 0.58f};
        case WeaponModel::SniperRifle: return {0, 0.055f, 0.77f};
        case WeaponModel::RocketLauncher: return {0, 0.2f, 0.72f};
        case WeaponModel::Slingshot: return {0, 0.13f, 0.02f};
        case WeaponModel::Katana: return {0, 0, 0.8f};
    }
    return {};
}

MeshBuilder RoundsBoxMesh(const Color& box) {
    MeshBuilder mesh = Solids::BevelledCuboid({0.26f, 0.1f, 0.16f}, 0.01f).Move({0, 0.05f, 0}).Paint(box);
    mesh.Append(Solids::Cuboid({0.26f, 0.12f, 0.01f}).Turn({-20, 0, 0}).Move({0, 0.16f, -0.1f}).Paint(box));
    // The cartridges stand from 0.09 to 0.15, so 0.05 of each shows above the box's top at 0.1.
    for (int i = 0; i < 5; ++i)
        mesh.Append(
            Solids::Cylinder(0.014f, 0.06f, 8).Move({-0.09f + 0.045f * static_cast<float>(i), 0.09f, 0}).Paint(kBrass));
    mesh.Append(Solids::Cuboid({0.1f, 0.04f, 0.004f}).Move({0, 0.05f, 0.081f}).Paint(kEdge));  // The label.
    return mesh;
}

// Call it once per object, as each call adds another Model and Explosion. The cloud's size and the
// explosion's radius are set apart, so changing one leaves the other alone.
void MakeBlast(SceneObject& blast, float lingerSeconds) {
    MeshBuilder puff = Solids::Sphere(0.9f, 14, 10).Paint(kWhite);
    for (const Vec3& lump : {Vec3{0.6f, 0.3f, 0}, Vec3{-0.55f, 0.2f, 0.3f}, Vec3{0, 0.5f, -0.5f}})
        puff.Append(Solids::Sphere(0.55f, 12, 8).Move(lump).Paint(Color::Hex(0xFFF1C9)));
    blast.Add<Model>(puff.Build(), Materials::Make({.color = kWhite, .shading = Material::Shading::Unlit}));
    Explosion& explosion = blast.Add<Explosion>();
    explosion.radius = 3.5f;
    explosion.damage = 70;
    explosion.force = 7;
    explosion.lingerSeconds = lingerSeconds;
}

MaterialPtr WeaponMaterial(WeaponModel model) {
    struct Look {
        const char* name;
        Color color;
    };
    // Indexed by the enum's value, so the rows must stay in the order of WeaponModel and a new
    // model needs a row here. White for the last two leaves their painted colours as they are.
    static constexpr Look kLooks[] = {
        {"Weapon/Pistol", Color::Hex(0x6E7A8C)},
        {"Weapon/ShotGun", Color::Hex(0xB07A4A)},
        {"Weapon/AssaultRifle", Color::Hex(0x7D8B5A)},
        {"Weapon/SniperRifle", Color::Hex(0xC9B27C)},
        {"Weapon/RocketLauncher", Color::Hex(0x5E8C61)},
        {"Weapon/Katana", kBody},
        {"Weapon/Slingshot", kBody},
    };
    const Look& look = kLooks[static_cast<int>(model)];
    return Materials::Named(look.name, {.color = look.color, .shading = Material::Shading::Figure});
}

MaterialPtr PinkWeaponMaterial() {
    return Materials::Named("Weapon/Pink", {.color = Color::Hex(0xFF9CCB), .shading = Material::Shading::Figure});
}

MaterialPtr PaintedWeaponMaterial() {
    return Materials::Named("Weapon/Painted", {.color = kBody, .shading = Material::Shading::Figure});
}

}  // namespace kiramo::Props
