/*
 * Builds a moth, an anglerfish and a UFO entirely in code, each as a scene object with painted
 * meshes, colliders, a frozen physics body, health and the component that drives it. The builders
 * make the meshes and child objects first, then hand the driving component references to the parts
 * it works. Colours are painted on the meshes, so a few named materials serve them all. Layers are
 * set near the end, once the children exist, so that the whole creature gets them.
 */
#include "content/creatures/creatures.h"

#include <cmath>
#include <utility>
#include <vector>

#include "characters/controller/character_health.h"
#include "content/kits/solids.h"
#include "core/game_layers.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/animation_set.h"
#include "platform/animation/clip.h"
#include "platform/character/health.h"
#include "platform/character/weapons/gun.h"
#include "platform/character/weapons/turret.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "world/events/ankou_ai.h"
#include "world/events/moth.h"
#include "world/events/ufo_ai.h"

namespace kiramo::Creatures {

namespace {
constexpr float kPi = 3.14159265f;

// No colour is given here: it comes from the paint on each mesh.
MaterialPtr CreatureMaterial() {
    return Materials::Named("Creatures", {.shading = Material::Shading::Figure});
}
// For the moth's wings, which are single sheets seen from above and from below.
MaterialPtr TwoSidedCreatureMaterial() {
    return Materials::Named("Creatures, two-sided", {.shading = Material::Shading::Figure, .twoSided = true});
}
// Unlit, so that the fish's lure and the UFO's lamps keep their full colour in the dark.
MaterialPtr GlowMaterial() {
    return Materials::Named("Creature lights", {.shading = Material::Shading::Unlit});
}

/// Turns `v` about the z axis through `pivot` by `degrees`.
Vec3 TurnAboutZ(const Vec3& v, const Vec3& pivot, float degrees) {
    // A positive angle turns x toward y: about the origin, {1, 0, 0} turned by 90 becomes {0, 1,
    // 0}. The z offset stays as it is.
    const float a = degrees * kPi / 180;
    const Vec3 d = v - pivot;
    return pivot + Vec3{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a), d.z};
}

// ---------------------------------------------------------------------------------------------------------------
// The moth.

const Color kMothBody = Color::Hex(0xB08A66), kMothFuzz = Color::Hex(0xE8D6B8), kMothWing = Color::Hex(0xD9BF96),
            kMothWingEdge = Color::Hex(0x9C7752), kMothSpot = Color::Hex(0x5B4A78),
            kMothSpotRing = Color::Hex(0xF5E6C8), kMothEye = Color::Hex(0x2B2540);
/// Where the wings meet the body, beside the thorax's top; how high they are held in the model, and how far the
/// beat sweeps them down from there.
constexpr float kHinge = 0.012f, kThoraxTop = 0.012f;
// Raised by 75 and swept by 85, the wings end 10 degrees below level at the bottom of a beat.
constexpr float kWingsRaised = 75, kWingsSweep = 85;
/// The moth is modelled at a big moth's size and shown larger still, so that it reads from across the store.
constexpr float kMothScale = 1.6f;

/// One side's pair of wings, lying flat, painted with an eye spot on the forewing and a darker edge.
MeshBuilder MothWings(float side) {
    // Outlines in the wing's plane: x out from the body, y forward.
    const std::vector<Vec2> fore{{0, 0.012f},      {0.05f, 0.03f},  {0.105f, 0.028f}, {0.12f, 0.005f},
                                 {0.095f, -0.02f}, {0.04f, -0.02f}, {0, -0.006f}};
    // Its root begins at -0.004, a little ahead of where the forewing's ends at -0.006, so the two
    // wings overlap at the body and leave no gap.
    const std::vector<Vec2> hind{{0, -0.004f},    {0.04f, -0.016f}, {0.075f, -0.03f},
                                 {0.07f, -0.06f}, {0.035f, -0.07f}, {0, -0.035f}};
    const Vec2 spot{0.07f, 0.006f};
    // Works on finished wings, after the move to the hinge and the mirroring, so distances count
    // from the moth's middle. Taking x without its sign gives both sides the same pattern. The
    // forewing's tip, 0.12 out in its outline, lies at 0.132 here and so gets the edge colour.
    const auto paint = [&](const Vec3& at) {
        const float out = std::abs(at.x);
        const float d = glm::length(Vec2{out, at.z} - spot);
        if (d < 0.011f) return kMothSpot;
        if (d < 0.017f) return kMothSpotRing;
        return out > 0.095f || at.z < -0.055f ? kMothWingEdge : kMothWing;
    };
    MeshBuilder wings;
    for (const std::vector<Vec2>* outline : {&fore, &hind}) {
        // Polygon faces -z in its x-y plane: turned about x it lies flat, facing up.
        MeshBuilder wing = Solids::Polygon(*outline);
        wing.Turn({90, 0, 0}).Move({kHinge, kThoraxTop, 0});
        // Mirrored after the move, so that the hinge crosses over to -0.012 as well.
        if (side < 0) wing.Scale({-1, 1, 1});
        wings.Append(wing);
    }
    wings.Paint(paint);
    return wings;
}

// Joins both pairs of wings in one mesh, modelled raised, with a single shape that carries them
// down. One weight on that shape thus beats both sides together.
SceneObject& MothWingObject(SceneObject& moth) {
    MeshBuilder wings;
    for (const float side : {-1.0f, 1.0f}) {
        MeshBuilder pair = MothWings(side);
        const Vec3 pivot{side * kHinge, kThoraxTop, 0};
        // The sign of the angle follows the side: +75 lifts the tips on the right and -75 those on
        // the left.
        pair.Edit([&](Vertex& v) { v.position = TurnAboutZ(v.position, pivot, side * kWingsRaised); });
        wings.Append(pair);
    }
    wings.Smooth(0);
    // A shape holds each vertex's offset from its modelled place, hence the subtraction at the
    // end. The pivots have to be the same as those the wings were raised about, or the roots would
    // slide off the body.
    wings.AddShape("Flap", [](const Vertex& v) {
        // The sign of x still tells the sides apart because the wings are raised by less than 90
        // degrees, which leaves each vertex at least the hinge's 0.012 from the middle.
        const float side = v.position.x < 0 ? -1.0f : 1.0f;
        const Vec3 pivot{side * kHinge, kThoraxTop, 0};
        return TurnAboutZ(v.position, pivot, -side * kWingsSweep) - v.position;
    });
    SceneObject& object = moth.AddChild("Wing");
    object.Add<Model>(wings.Build(), TwoSidedCreatureMaterial());
    return object;
}

// Three legs on each side, each of two thin cylinders that meet at a knee. The factors on `along`
// splay the front legs forward and the hind legs back, from 0.012 at the body to 0.0264 at the
// foot, while the middle pair goes straight out.
SceneObject& MothLegObject(SceneObject& moth) {
    MeshBuilder legs;
    for (const float side : {-1.0f, 1.0f})
        for (const float along : {0.012f, 0.0f, -0.012f}) {
            const Vec3 from{side * 0.006f, -0.004f, along};
            const Vec3 knee{side * 0.022f, -0.01f, along * 1.6f};
            const Vec3 foot{side * 0.03f, -0.022f, along * 2.2f};
            for (const auto& [a, b] : {std::pair{from, knee}, std::pair{knee, foot}}) {
                const Vec3 way = b - a;
                MeshBuilder part = Solids::Cylinder(0.0016f, glm::length(way), 4);
                // A cylinder is made along the up axis from its own origin, so it is turned to the
                // way from a to b and set down at a. The feelers, the lure's stalk and the UFO's
                // legs are placed likewise.
                part.Apply(Compose(a, RotationBetween(kUp, Normalized(way))));
                legs.Append(part);
            }
        }
    legs.Paint(kMothBody);
    // Drawn in: the legs fold up under the body.
    legs.AddShape("Tuck", [](const Vertex& v) {
        // An offset again, measured toward the height of -0.004 where the legs join the body. A
        // foot at x 0.03 and y -0.022 moves by -0.021 and 0.0126, to 0.009 and -0.0094.
        return Vec3{-v.position.x * 0.7f, (-0.004f - v.position.y) * 0.7f, -v.position.z * 0.3f};
    });
    SceneObject& object = moth.AddChild("Leg");
    object.Add<Model>(legs.Build(), CreatureMaterial());
    return object;
}

// Modelled with the head toward +z and the abdomen toward -z, as the wings are. Each part is
// painted before it is appended, so that its colour stays its own.
MeshBuilder MothBody() {
    // A fuzzy thorax, a ringed abdomen behind, a round head with big dark eyes, and two feathery feelers.
    MeshBuilder body = Solids::Sphere(1, 10, 6).Scale({0.014f, 0.013f, 0.018f}).Paint(kMothFuzz);
    // The radii shrink from 0.012 to 0.006. The centres lie 0.012 apart while each ring reaches
    // 0.011 either way, so they overlap into one tapering body, in alternating colours.
    for (int ring = 0; ring < 4; ++ring) {
        const float r = 0.012f - 0.002f * static_cast<float>(ring);
        body.Append(Solids::Sphere(1, 8, 5)
                        .Scale({r, r * 0.9f, 0.011f})
                        .Move({0, -0.001f, -0.02f - 0.012f * static_cast<float>(ring)})
                        .Paint(ring % 2 == 0 ? kMothBody : kMothFuzz));
    }
    body.Append(Solids::Sphere(0.009f, 8, 5).Move({0, 0.002f, 0.022f}).Paint(kMothBody));
    for (const float side : {-1.0f, 1.0f}) {
        body.Append(Solids::Sphere(0.0045f, 6, 4).Move({side * 0.006f, 0.004f, 0.027f}).Paint(kMothEye));
        // A feeler: a curved stalk with little barbs.
        const Vec3 base{side * 0.004f, 0.009f, 0.027f};
        const Vec3 tip = base + Vec3{side * 0.018f, 0.012f, 0.02f};
        const Vec3 way = tip - base;
        MeshBuilder stalk = Solids::Cylinder(0.0012f, glm::length(way), 4);
        stalk.Apply(Compose(base, RotationBetween(kUp, Normalized(way))));
        body.Append(stalk.Paint(kMothBody));
        // The barbs sit at 0.3, 0.6 and 0.9 of the stalk's length.
        for (int barb = 1; barb <= 3; ++barb) {
            const Vec3 at = base + way * (0.3f * static_cast<float>(barb));
            body.Append(Solids::Sphere(1, 4, 3).Scale({0.005f, 0.0012f, 0.0025f}).Move(at).Paint(kMothFuzz));
        }
    }
    return body;
}

// ---------------------------------------------------------------------------------------------------------------
// The anglerfish.

const Color kFishSkin = Color::Hex(0x7D8FB8), kFishBelly = Color::Hex(0xDCE3F2), kFishFin = Color::Hex(0x5E6F9C),
            kFishMouth = Color::Hex(0x6B2E4A), kFishTooth = Color::Hex(0xFFFFFF), kFishEye = Color::Hex(0xFFFFFF),
            kFishPupil = Color::Hex(0x2B2540), kLure = Color::Hex(0xFFF2A0);
// Nearly all of the fish's measures are multiples of this, so changing it resizes the model; the
// height below is a number of its own and has to be changed with it.
constexpr float kFishLength = 0.36f;
/// From its belly to the top of its lure.
constexpr float kFishHeight = 0.22f;

ClipPtr FishClip(float seconds, Clip::Ending ending, const std::function<void(Clip&)>& keys) {
    auto clip = std::make_shared<Clip>(seconds, ending);
    keys(*clip);
    return clip;
}

/// The fish's motions by the part they move: its tail beats, its jaw opens, its lure bobs, and its body squats and
/// stretches. The crouch's end and the leap's end call on the fish's brain.
AnimationSetPtr FishMotions() {
    // Made on the first call and shared by every fish after that. The clips find their parts by
    // path, so the names \"Body\", \"Tail\", \"Lure\" and \"Jaw\" in BuildFishBody have to stay as
    // they are here.
    static const AnimationSetPtr set = [] {
        auto motions = std::make_shared<AnimationSet>();
        motions->AddParameter(std::string(AnkouAI::kStateParameter));
        const auto add = [&](const char* name, ClipPtr clip) {
            motions->AddState(AnimationLayer::Base, name, std::move(clip));
        };
        // The looping clips end on the pose they start from, so that no jump shows when they come
        // round.
        add("Idle", FishClip(2, Clip::Ending::Loop, [](Clip& c) {
                c.Rotate("Body/Tail", {{0, {0, 8, 0}}, {1, {0, -8, 0}}, {2, {0, 8, 0}}});
                c.Rotate("Body/Lure", {{0, {0, 0, 0}}, {1, {8, 0, 0}}, {2, {0, 0, 0}}});
            }));
        // The body rocks from side to side and rises by 0.02 twice in a round, at 0.15 and 0.45,
        // when it passes through upright between two tilts.
        add("Walk", FishClip(0.6f, Clip::Ending::Loop, [](Clip& c) {
                c.Rotate("Body", {{0, {0, 0, 8}}, {0.3f, {0, 0, -8}}, {0.6f, {0, 0, 8}}});
                c.Move("Body", {{0, {0, 0, 0}},
                                {0.15f, {0, 0.02f, 0}},
                                {0.3f, {0, 0, 0}},
                                {0.45f, {0, 0.02f, 0}},
                                {0.6f, {0, 0, 0}}});
                c.Rotate("Body/Tail", {{0, {0, 25, 0}}, {0.3f, {0, -25, 0}}, {0.6f, {0, 25, 0}}});
            }));
        add("JumpReady", FishClip(0.5f, Clip::Ending::Hold, [](Clip& c) {
                // Scale keys are changes from the resting size, with zeros for no change: here the
                // body goes to 1.15 wide and 0.75 high. The pose is reached at 0.4 and held until
                // the event at 0.5.
                c.Scale("Body", {{0, {0, 0, 0}}, {0.4f, {0.15f, -0.25f, 0.1f}}, {0.5f, {0.15f, -0.25f, 0.1f}}});
                c.Rotate("Body/Jaw", {{0, {0, 0, 0}}, {0.5f, {30, 0, 0}}});
                c.AddEvent(0.5f, "Jumping");
            }));
        add("Jump", FishClip(0.4f, Clip::Ending::Hold, [](Clip& c) {
                // Starts stretched, at 0.9 wide and 1.2 high, against the squat before it, and is
                // back at rest when the leap ends.
                c.Scale("Body", {{0, {-0.1f, 0.2f, 0.1f}}, {0.4f, {0, 0, 0}}});
                c.Rotate("Body/Jaw", {{0, {40, 0, 0}}, {0.4f, {40, 0, 0}}});
                c.Rotate("Body/Tail", {{0, {0, 30, 0}}, {0.2f, {0, -30, 0}}, {0.4f, {0, 30, 0}}});
                c.AddEvent(0.4f, "EatHeadCheckT");
            }));
        // Both eating states play this motion, but they stay separate states because each has its
        // own number in the list below.
        const auto munch = [](Clip& c) {
            c.Rotate("Body/Jaw", {{0, {0, 0, 0}}, {0.25f, {25, 0, 0}}, {0.5f, {0, 0, 0}}});
            c.Rotate("Body/Tail", {{0, {0, 20, 0}}, {0.25f, {0, -20, 0}}, {0.5f, {0, 20, 0}}});
        };
        add("EatHead", FishClip(0.5f, Clip::Ending::Loop, munch));
        add("Eat", FishClip(0.5f, Clip::Ending::Loop, munch));
        // A name's place here is the value of the state parameter that brings it on: 0 is Idle, 3
        // is Jump, 5 is Eat. The order therefore has to agree with the numbers that AnkouAI sets,
        // and a new name needs the loop's count raised too.
        const char* names[] = {"Idle", "Walk", "JumpReady", "Jump", "EatHead", "Eat"};
        for (int state = 0; state < 6; ++state)
            motions->AddTransition(
                AnimationLayer::Base,
                {.to = names[state],
                 .when = AnimationSet::Condition{std::string(AnkouAI::kStateParameter),
                                                 AnimationSet::Condition::Is::Equal, static_cast<float>(state)},
                 .fadeSeconds = 0.1f});
        return motions;
    }();
    return set;
}

// Everything seen hangs under one \"Body\" child, so the clips can rock and squash the whole fish
// while the root, which carries the colliders, stays unmoved.
void BuildFishBody(SceneObject& fish) {
    const float k = kFishLength;
    // This puts the body's middle at 0.081. The trunk reaches 0.0648 below that, so its underside
    // clears the root's origin by about 0.016.
    SceneObject& body = fish.AddChild("Body", {0, 0.45f * k * 0.5f, 0});
    // A round body, bluish above and pale below, a wide mouth in front with little teeth, and big eyes on top.
    MeshBuilder trunk = Solids::Sphere(1, 12, 8).Scale(Vec3{0.42f, 0.36f, 0.5f} * k * 0.5f).Paint([](const Vec3& at) {
        // The trunk is painted before anything is appended, so this split by height does not touch
        // the mouth, teeth, eyes or fins.
        return at.y < -0.01f ? kFishBelly : kFishSkin;
    });
    trunk.Append(Solids::Sphere(1, 10, 5)
                     .Scale(Vec3{0.34f, 0.06f, 0.12f} * k * 0.5f)
                     .Move(Vec3{0, -0.02f, 0.2f} * k)
                     .Paint(kFishMouth));
    // Seven teeth centred on the middle, from about -0.035 to 0.035, turned over so that they
    // point down from the upper jaw.
    for (int tooth = 0; tooth < 7; ++tooth) {
        const float x = (-0.12f + 0.04f * static_cast<float>(tooth)) * k * 0.5f * 1.6f;
        trunk.Append(Solids::Cylinder(0.008f * k, 0.03f * k, 4)
                         .Turn({180, 0, 0})
                         .Move(Vec3{x, 0.0f, 0.235f * k})
                         .Paint(kFishTooth));
    }
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eye = Vec3{side * 0.09f, 0.13f, 0.12f} * k;
        trunk.Append(Solids::Sphere(0.06f * k, 8, 6).Move(eye).Paint(kFishEye));
        trunk.Append(Solids::Sphere(0.03f * k, 6, 4).Move(eye + Vec3{0, 0.01f, 0.045f} * k).Paint(kFishPupil));
        // Side fins, like little hands to waddle on.
        trunk.Append(Solids::Sphere(1, 6, 4)
                         .Scale(Vec3{0.09f, 0.015f, 0.06f} * k)
                         .Move(Vec3{side * 0.24f, -0.08f, 0.0f} * k)
                         .Paint(kFishFin));
    }
    body.Add<Model>(trunk.Build(), CreatureMaterial());

    // The jaw is an object of its own, with its mesh modelled around its origin, because the clips
    // turn it about that point to open the mouth.
    SceneObject& jaw = body.AddChild("Jaw", Vec3{0, -0.05f, 0.12f} * k);
    MeshBuilder lower = Solids::Sphere(1, 10, 5)
                            .Scale(Vec3{0.19f, 0.05f, 0.13f} * k)
                            .Move(Vec3{0, -0.01f, 0.02f} * k)
                            .Paint(kFishBelly);
    // Six lower teeth against seven upper ones, from -0.1 to 0.1 of the fish's length, pointing
    // up.
    for (int tooth = 0; tooth < 6; ++tooth) {
        const float x = (-0.1f + 0.04f * static_cast<float>(tooth)) * k;
        lower.Append(Solids::Cylinder(0.007f * k, 0.025f * k, 4).Move(Vec3{x, 0.02f, 0.12f} * k).Paint(kFishTooth));
    }
    jaw.Add<Model>(lower.Build(), CreatureMaterial());

    // Set at 0.24 of the length behind the middle, just inside the trunk's end at 0.25, so that
    // the root stays covered as the tail swings.
    SceneObject& tail = body.AddChild("Tail", Vec3{0, 0, -0.24f} * k);
    MeshBuilder fin =
        Solids::Extrude({{0, 0}, {0.12f, -0.14f}, {0.16f, -0.2f}, {-0.16f, -0.2f}, {-0.12f, -0.14f}}, 0.015f);
    // The two turns stand the flat outline on edge: its negative y comes to point backward and its
    // width upright, as a fish's tail stands.
    fin.Turn({0, 90, 0}).Turn({90, 0, 0}).Scale(Vec3{k * 1.2f});
    tail.Add<Model>(fin.Paint(kFishFin).Build(), CreatureMaterial());

    // The lure: a stalk that curves up and forward from the brow, with a glowing bulb.
    SceneObject& lure = body.AddChild("Lure", Vec3{0, 0.17f, 0.05f} * k);
    // The stalk's highest point comes to about 0.2 above the root, within the 0.22 of kFishHeight
    // that the collider's box is built from.
    MeshBuilder stalk;
    const Vec3 points[] = {{0, 0, 0}, Vec3{0, 0.12f, 0.04f} * k, Vec3{0, 0.16f, 0.14f} * k, Vec3{0, 0.12f, 0.22f} * k};
    for (int i = 0; i < 3; ++i) {
        const Vec3 way = points[i + 1] - points[i];
        MeshBuilder part = Solids::Cylinder(0.008f * k, glm::length(way), 5);
        part.Apply(Compose(points[i], RotationBetween(kUp, Normalized(way))));
        stalk.Append(part);
    }
    // Painted before the bulb is joined on, which would otherwise take the fin's colour.
    stalk.Paint(kFishFin);
    // Section 1 takes the second material in the list below, the unlit one, while the stalk stays
    // in section 0.
    MeshBuilder bulb = Solids::Sphere(0.035f * k, 8, 6).Move(points[3]).Paint(kLure).SetSection(1);
    stalk.Append(bulb);
    lure.Add<Model>(stalk.Build(), std::vector<MaterialPtr>{CreatureMaterial(), GlowMaterial()});
}

// ---------------------------------------------------------------------------------------------------------------
// The UFO.

const Color kUfoHull = Color::Hex(0xC9D1DC), kUfoRim = Color::Hex(0x8E99AA), kUfoDome = Color::Hex(0x9FE3F0),
            kUfoBelly = Color::Hex(0x6E7A8C);
const Color kUfoLamps[] = {Color::Hex(0xFF7A9C), Color::Hex(0xFFE066), Color::Hex(0x7CF2B0), Color::Hex(0x8FB8FF)};

/// A creature's body, held still until its own code lets it go, and its health, full at `maxHealth`.
template <class HealthKind = Health>
void AddHeldBodyAndHealth(SceneObject& creature, float mass, float maxHealth, bool floats) {
    // HealthKind has to derive from Health, since it is handled as one from here on.
    PhysicsBody& body = creature.Add<PhysicsBody>();
    body.mass = mass;
    body.SetFrozen(Freeze::All);
    // Has its effect once the body is let go: a floating creature then stays up instead of
    // falling.
    if (floats) body.SetUsesGravity(false);
    Health& health = creature.Add<HealthKind>();
    // Set before the refill, which fills up to it.
    health.maxHealth = maxHealth;
    health.Refill();
}
}  // namespace

// Mesh and children are modelled at natural size, and the root's scale of 1.6 enlarges them
// together. Body and health are added before the flight component, so they are already there when
// it arrives; the anglerfish goes the other way round and has to hand them over.
SceneObject& BuildMoth(std::string name) {
    SceneObject& moth = SceneObject::Create(std::move(name));
    moth.transform.SetLocalScale(Vec3{kMothScale});
    moth.Add<Model>(MothBody().Build(), CreatureMaterial());
    SceneObject& wing = MothWingObject(moth);
    SceneObject& leg = MothLegObject(moth);
    moth.Add<Collider>(SphereShape{0.07f});
    AddHeldBodyAndHealth(moth, 0.05f, 10, true);
    GaAI_Conveni& flight = moth.Add<GaAI_Conveni>();
    flight.WingObj = wing;
    flight.LegObj = leg;
    moth.SetLayerWithChildren(GameLayers::kEnemy);
    moth.tag = "Enemy";
    return moth;
}

// Carries three colliders: a solid box that takes blows, and two triggers, which notice contact
// without pushing. The brain is added early and then given each part by reference.
SceneObject& BuildAnglerfish(std::string name) {
    SceneObject& fish = SceneObject::Create(std::move(name));
    BuildFishBody(fish);
    const float k = kFishLength;
    fish.Add<AnimationPlayer>(FishMotions());
    AnkouAI& brain = fish.Add<AnkouAI>();
    // The body's box takes in its lure, which stands over it: a blow at the lure lands.
    brain.m_BoxCollider =
        fish.Add<Collider>(BoxShape{Vec3{0.42f * k, kFishHeight, 0.5f * k}}, Vec3{0, kFishHeight / 2, 0});
    // A ball of half a metre around the fish, wider than the fish itself, which is 0.36 long.
    Collider& sense = fish.Add<Collider>(SphereShape{0.5f}, Vec3{0, 0.1f, 0});
    sense.SetTrigger(true);
    brain.m_SphereCollider = sense;
    // A capsule lying along the fish's length, switched off to begin with; the brain holds it and
    // can switch it on.
    Collider& perch = fish.Add<Collider>(CapsuleShape{.radius = 0.1f, .height = 0.4f, .axis = CapsuleShape::Axis::Z});
    perch.SetTrigger(true);
    perch.SetEnabled(false);
    brain.m_CapsuleCollider = perch;
    AddHeldBodyAndHealth(fish, 2, 30, false);
    // Made after its brain, which would not find them when it wakes at once.
    brain.m_Rigidbody = fish.Get<PhysicsBody>();
    brain.m_Health = fish.Get<Health>();
    fish.Add<BlobShadow>().size = Vec2{0.3f};
    fish.SetLayerWithChildren(GameLayers::kEnemy);
    fish.tag = "Enemy";
    return fish;
}

// The model faces +z with its origin at the height of the rim. Section 0 holds the hull, dome and
// legs, and section 1 the glowing lamps, in the order of the two materials.
SceneObject& BuildUfo(std::string name) {
    SceneObject& ufo = SceneObject::Create(std::move(name));
    // A lathed saucer: a wide thin hull with a rim, a darker belly, and a glass dome on top.
    MeshBuilder hull =
        Solids::Lathe({{0, -0.55f}, {1.2f, -0.5f}, {2.6f, -0.2f}, {3.0f, 0}, {2.6f, 0.2f}, {1.4f, 0.45f}, {0, 0.5f}},
                      24, 40)
            .Paint([](const Vec3& at) {
                // Of the profile's heights, -0.55 and -0.5 fall to the belly, 0 to the rim, and
                // the rest, from -0.2 up to 0.5, to the hull.
                if (at.y < -0.3f) return kUfoBelly;
                return std::abs(at.y) < 0.08f ? kUfoRim : kUfoHull;
            });
    // Centred at 0.45 and 0.8 high from there, the dome tops out at 1.25, just under the upper
    // turret at 1.3.
    hull.Append(Solids::Sphere(1, 16, 8).Scale({1.2f, 0.8f, 1.2f}).Move({0, 0.45f, 0}).Paint(kUfoDome));
    // Twelve lamps, 30 degrees apart, go through the four colours three times, so no two
    // neighbours match, even where the ring closes. At 2.9 out and 0.14 in radius they stand
    // slightly proud of the rim at 3.0.
    for (int lamp = 0; lamp < 12; ++lamp) {
        const float a = 2 * kPi * static_cast<float>(lamp) / 12;
        hull.Append(Solids::Sphere(0.14f, 6, 4)
                        .Move({std::sin(a) * 2.9f, 0.02f, std::cos(a) * 2.9f})
                        .Paint(kUfoLamps[lamp % 4])
                        .SetSection(1));
    }
    // Three legs, 120 degrees apart, spread from 1.3 at the belly to 1.9 at the feet. The feet
    // stand at -1.1, lower than the belly turret's ball, which ends at -0.95.
    for (int leg = 0; leg < 3; ++leg) {
        const float a = 2 * kPi * static_cast<float>(leg) / 3;
        const Vec3 from{std::sin(a) * 1.3f, -0.45f, std::cos(a) * 1.3f};
        const Vec3 to{std::sin(a) * 1.9f, -1.1f, std::cos(a) * 1.9f};
        MeshBuilder part = Solids::Cylinder(0.06f, glm::length(to - from), 6);
        part.Apply(Compose(from, RotationBetween(kUp, Normalized(to - from))));
        hull.Append(part.Paint(kUfoRim));
        hull.Append(Solids::Sphere(1, 8, 4).Scale({0.25f, 0.06f, 0.25f}).Move(to).Paint(kUfoRim));
    }
    ufo.Add<Model>(hull.Build(), std::vector<MaterialPtr>{CreatureMaterial(), GlowMaterial()});
    // Two crossed capsules stand in for the round hull, each as long as the saucer is wide: 6,
    // twice the rim's radius of 3.0.
    ufo.Add<Collider>(CapsuleShape{.radius = 0.6f, .height = 6, .axis = CapsuleShape::Axis::X});
    ufo.Add<Collider>(CapsuleShape{.radius = 0.6f, .height = 6, .axis = CapsuleShape::Axis::Z});
    // A person's kind of health, so that what it carries hears its blows: its fight music.
    AddHeldBodyAndHealth<CharacterHealth>(ufo, 500, 1200, true);

    // The turret under the belly, which the UFO's own Turret turns and fires; a second, smaller one on the dome.
    const auto turret = [&](const char* part, const Vec3& at) -> SceneObject& {
        SceneObject& head = ufo.AddChild(part, at);
        MeshBuilder barrel = Solids::Sphere(0.3f, 8, 5).Paint(kUfoBelly);
        // Cylinders are made along the up axis; a quarter turn about x lays the barrel along +z,
        // the way its head faces.
        barrel.Append(Solids::Cylinder(0.06f, 0.7f, 6).Turn({90, 0, 0}).Paint(kUfoRim));
        head.Add<Model>(barrel.Build(), CreatureMaterial());
        Gun& gun = head.Add<Gun>();
        // Five points of damage twice a second make ten a second for each gun.
        gun.damage = 5;
        gun.shotsPerSecond = 2;
        gun.range = 40;
        return head;
    };
    SceneObject& belly = turret("Turret", {0, -0.65f, 0});
    // This component sits on the UFO itself, so it is told which object to turn and which gun to
    // fire. It starts switched off, and the flight component gets a reference to it.
    Turret& own = ufo.Add<Turret>();
    own.head = belly.transform;
    own.gun = belly.Get<Gun>();
    own.SetEnabled(false);
    SceneObject& top = turret("Dome turret", {0, 1.3f, 0});
    // The dome's turret sits on the very object it belongs to, so no separate head is named, and
    // it is left switched on.
    Turret& second = top.Add<Turret>();
    second.gun = top.Get<Gun>();
    UFO_AI& flight = ufo.Add<UFO_AI>();
    flight.m_SimpleTurret = own;
    flight.m_SimpleTurret2 = second;
    // Comes after both turrets are made, so that they are put on the enemy layer along with the
    // hull.
    ufo.SetLayerWithChildren(GameLayers::kEnemy);
    ufo.tag = "Enemy";
    return ufo;
}

}  // namespace kiramo::Creatures
