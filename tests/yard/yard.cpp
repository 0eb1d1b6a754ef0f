/*
 * Lays out an outdoor scene of simple solids in which a character can be driven about, and
 * registers it under the name "Yard". Registering only hands over the build function; the scene
 * takes shape when that function runs: sky and ground first, then the student and the pony, then
 * the camera, the touch controls, the bell, the car park and the armoury. The order matters,
 * because the camera follows bones of the finished student, the bell writes to a label made with
 * the controls, and the car park needs student, camera and controls together. Small components
 * then keep the platforms moving, the bell counting and the action hint up to date.
 */
#include "yard/yard.h"

#include <cmath>

#include <fmt/core.h>

#include "content/content.h"
#include "content/kits/solids.h"
#include "content/screens/hud/touch_layer.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/pieces.h"
#include "platform/character/abilities/interact_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/follow_camera.h"
#include "platform/character/interactable.h"
#include "platform/character/water.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/sun.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/touch_button.h"
#include "yard/armoury.h"

namespace kiramo {

namespace {
using namespace YardPlaces;

constexpr Color kLawn = Color::Hex(0xA5D67B), kPaving = Color::Hex(0xE9E1D0), kBrick = Color::Hex(0xE8A87C),
                kConcrete = Color::Hex(0xCFD6DE), kTile = Color::Hex(0x9ED8E8), kWood = Color::Hex(0xD9A066),
                kWater = Color::Hex(0x4FB3E8), kBrass = Color::Hex(0xF2C14E), kRed = Color::Hex(0xE8566C);
// With the pool's floor at -2.4 m this leaves a slab 0.6 m thick under the water.
constexpr float kGroundDepth = 3;  ///< Below the pool's floor.
// Half the side of the square lawn, which is 60 m across and centred on the origin. The runway
// starts at x = 30, so the two must change together.
constexpr float kYardHalf = 30;

// Colours are painted into the meshes, so blocks of every colour here can share this one named
// material.
MaterialPtr Scenery() {
    return Materials::Named("Yard", {});
}

/// A solid block that stands from `min` to `max`, seen and walked on.
SceneObject& AddBlock(SceneObject& parent, std::string name, const Box& box, const Color& color) {
    // The child sits at the middle of the box, since the collider and the mesh are given only a
    // size and reach equally far to each side of it.
    SceneObject& block = parent.AddChild(std::move(name), box.Center());
    block.Add<Collider>(BoxShape{box.Size()});
    block.Add<Model>(Solids::BevelledCuboid(box.Size(), 0.015f).Paint(color).Build(), Scenery());
    return block;
}

/// A slab tilted up toward the north by `degrees`, its low edge along the ground at `foot`, rising `height`.
void AddRamp(SceneObject& parent, std::string name, const Vec3& foot, float width, float height, float degrees,
             const Color& color) {
    constexpr float kThickness = 0.4f;
    // The slab is the hypotenuse of the climb: a rise of 1.2 m at 25 degrees needs about 2.84 m of
    // slab. An angle of zero would divide by zero.
    const float length = height / std::sin(Radians(degrees));
    // The pitch is negative because a positive turn about x would dip the north end instead of
    // raising it.
    const Quat tilt = FromEuler(-degrees, 0, 0);
    // The top face's low edge lies on the foot; the slab hangs below its top face.
    const Vec3 center = foot + tilt * Vec3{0, -kThickness / 2, length / 2};
    SceneObject& ramp = parent.AddChild(std::move(name), center, tilt);
    ramp.Add<Collider>(BoxShape{{width, kThickness, length}});
    ramp.Add<Model>(Solids::Cuboid({width, kThickness, length}).Paint(color).Build(), Scenery());
    // The ground covered by the slope, about 2.57 m for a rise of 1.2 m at 25 degrees. The level
    // block begins there, where the slab's top edge reaches full height, and goes on for 2 m so
    // that there is somewhere to stand.
    const float run = length * std::cos(Radians(degrees));
    AddBlock(parent, name + " top", {foot + Vec3{-width / 2, 0, run}, foot + Vec3{width / 2, height, run + 2}}, color);
}

/// The lawn, with a hole for the pool.
void AddLawn(SceneObject& yard) {
    // The hole spans x 5 to 11 and z -18 to -6. The lawn pieces, the floor, the slope and the
    // water are all measured from this box, so the pool can be moved here; kPoolEdge and
    // kPoolMiddle have to follow by hand.
    const Box pool{{5, kPoolFloor, -18}, {11, 0, -6}};
    const float below = -kGroundDepth;
    // West and east strips run the full length of the yard, and the south and north pieces fill
    // only the pool's width between them, so that the four meet without overlapping.
    const Box pieces[] = {
        {{-kYardHalf, below, -kYardHalf}, {pool.min.x, 0, kYardHalf}},
        {{pool.max.x, below, -kYardHalf}, {kYardHalf, 0, kYardHalf}},
        {{pool.min.x, below, -kYardHalf}, {pool.max.x, 0, pool.min.z}},
        {{pool.min.x, below, pool.max.z}, {pool.max.x, 0, kYardHalf}},
    };
    for (const Box& piece : pieces) AddBlock(yard, "Lawn", piece, kLawn).Get<Model>()->SetCastsShadow(false);
    AddBlock(yard, "Pool floor", {{pool.min.x, below, pool.min.z}, {pool.max.x, kPoolFloor, pool.max.z}}, kTile);
    // A gentle ramp down into the deep end, from the shallow north edge.
    const float rampRun = 6;
    // The angle is worked out from the run so that the slope ends exactly at the north edge: 2.4 m
    // over 6 m is about 21.8 degrees, from z = -12 up to z = -6.
    const float degrees = Degrees(std::atan(-kPoolFloor / rampRun));
    const Vec3 deepFoot{8, kPoolFloor, pool.max.z - rampRun};
    AddRamp(yard, "Pool slope", deepFoot, pool.Size().x, -kPoolFloor, degrees, kTile);
    // The volume reaches from the floor at -2.4 m to the surface at -0.15 m, so its centre lies at
    // -1.275 m. It is a trigger, so bodies pass into it instead of standing on top.
    SceneObject& water = yard.AddChild("Water", {pool.Center().x, (kPoolFloor + kPoolSurface) / 2, pool.Center().z});
    water.Add<Collider>(BoxShape{{pool.Size().x, kPoolSurface - kPoolFloor, pool.Size().z}}).SetTrigger(true);
    water.Add<Water>();
    // Only to be seen: it has no collider, and the volume above does the work of the water.
    SceneObject& surface = yard.AddChild("Water surface", {pool.Center().x, kPoolSurface, pool.Center().z});
    surface
        .Add<Model>(Solids::Cuboid({pool.Size().x, 0.01f, pool.Size().z}).Paint(kWater).Build(),
                    Materials::Make({.color = kWhite.WithAlpha(0.55f), .blend = Material::Blend::Transparent}))
        .SetCastsShadow(false);
}

/// Eight steps of 0.2 m up to a platform 1.6 m high.
void AddStairAndPlatform(SceneObject& yard) {
    constexpr int kSteps = 8;
    constexpr float kRise = 0.2f, kTread = 0.32f, kWidth = 3;
    for (int step = 0; step < kSteps; ++step) {
        const float z = kStairFoot.z + step * kTread;
        // Each step is a full block from the ground up, not a thin tread, so there are no gaps
        // beneath. The first is 0.2 m high, the eighth 1.6 m, level with the platform.
        AddBlock(yard, "Stair", {{-kWidth / 2, 0, z}, {kWidth / 2, kRise * (step + 1), z + kTread}},
                 step % 2 ? kPaving : kConcrete);
    }
    // Eight treads of 0.32 m from z = 3 bring the platform's front edge to 5.56; it ends at 9.06,
    // so kPlatformTop at 8.6 lies on it.
    const float platformFrom = kStairFoot.z + kSteps * kTread;
    AddBlock(yard, "Platform", {{-kWidth / 2, 0, platformFrom}, {kWidth / 2, kRise * kSteps, platformFrom + 3.5f}},
             kBrick);
}

/// Moves a kinematic body: along x back and forth, or round about y.
struct PlatformMotion : Component {
    // The middle of the swing, in world space. It must be set by whoever adds the component, as
    // every physics step places the body relative to it.
    Vec3 origin;
    float sway = 0;         ///< Metres to either side along x.
    float swaySeconds = 6;  ///< For a whole swing there and back.
    float degreesPerSecond = 0;
    double startTime = 0;

    // Time counts from here, so the swing starts at its middle and the turn at zero degrees.
    void OnFirstFrame() override { startTime = Clock::Now(); }

    // The pose is worked out afresh from the time elapsed, not added up step by step, so no error
    // builds up. With a sway of 2.5 m and 6 s a swing, the body is 2.5 m to the right after 1.5 s,
    // back in the middle after 3 s and 2.5 m to the left after 4.5 s.
    void OnPhysicsStep() override {
        const float t = static_cast<float>(Clock::Now() - startTime);
        const Vec3 position = origin + kRight * (sway * std::sin(t * 2 * kPi / swaySeconds));
        Object().Get<PhysicsBody>()->MoveTo(position, FromEuler(0, degreesPerSecond * t, 0));
    }
};

// `at` is a point on the ground: the slab rests on it and its top is 0.2 m up. A sway or a turn of
// zero leaves that motion out.
void AddPlatform(SceneObject& yard, std::string name, const Vec3& at, float sway, float degreesPerSecond,
                 const Color& color) {
    const Vec3 size{3, 0.2f, 3};
    SceneObject& platform = yard.AddChild(std::move(name), at + Vec3{0, size.y / 2, 0});
    platform.Add<Collider>(BoxShape{size});
    MeshBuilder slab = Solids::BevelledCuboid(size, 0.03f).Paint(color);
    // A white stripe, 1 cm proud of the top, without which a turning slab of one colour would be
    // hard to see turning. The collider leaves it out.
    slab.Append(Solids::Cuboid({0.3f, 0.02f, 2.4f}).Move({0, size.y / 2, 0}).Paint(kWhite));
    platform.Add<Model>(slab.Build(), Scenery());
    PhysicsBody& body = platform.Add<PhysicsBody>();
    body.SetKinematic(true);
    body.smoothed = true;
    PlatformMotion& motion = platform.Add<PlatformMotion>();
    // The raised centre, not `at`, or the slab would sink 0.1 m into the lawn at the first step.
    motion.origin = platform.transform.Position();
    motion.sway = sway;
    motion.degreesPerSecond = degreesPerSecond;
}

/// Rings when used, and says how often it has been.
struct Bell : Component {
    Ref<Label> counter;
    Ref<Transform> cup;
    int rings = 0;

    // Needs an Interactable on the same object, which is why AddBell adds that first.
    void OnWake() override {
        const Ref<Interactable> interactable = Object().Get<Interactable>();
        Listen(Object(), interactable->UseEvent(), *this, [this](const Ref<SceneObject>&) { Ring(); });
    }
    void Ring() {
        counter->text = fmt::format("Rings: {}", ++rings);
        // Odd rings tip the cup one way and even ones the other; 0.4 s later it hangs straight
        // again.
        cup->SetLocalEuler({0, 0, rings % 2 ? 25.0f : -25.0f});
        CallLater("Settle", 0.4f, [this] { cup->SetLocalEuler({}); });
    }
};

void AddBell(SceneObject& yard, Label& counter) {
    SceneObject& post = yard.AddChild("Bell", kBell);
    MeshBuilder frame = Solids::Cylinder(0.06f, 2).Paint(kWood);
    frame.Append(Solids::Cuboid({0.7f, 0.08f, 0.08f}).Move({0.3f, 2, 0}).Paint(kWood));
    post.Add<Model>(frame.Build(), Scenery());
    post.Add<Collider>(BoxShape{{0.3f, 2, 0.3f}}, Vec3{0, 1, 0});
    // The cup's profile runs down from its own origin, so tilting it swings it from the bar and
    // not about its middle.
    SceneObject& cup = post.AddChild("Cup", {0.55f, 1.96f, 0});
    cup.Add<Model>(
        Solids::Lathe({{0, -0.3f}, {0.16f, -0.3f}, {0.1f, -0.12f}, {0.06f, 0}, {0, 0}}, 14).Paint(kBrass).Build(),
        Scenery());
    post.Add<Interactable>().eventName = "OnRing";
    Bell& bell = post.Add<Bell>();
    bell.counter = counter;
    bell.cup = cup.transform;
}

/// Says which action the button would do now.
struct ActionHint : Component {
    Ref<CharacterMover> student;
    Ref<Label> label;

    void OnFrame() override {
        // Stays empty if no ability has anything to offer, which clears the label. If several do,
        // the last in the list is shown.
        std::string hint;
        for (const Ref<CharacterAbility>& ability : student->Abilities())
            if (ability->IndicatorShown()) hint = fmt::format("Action: {}", ability->indicatorName);
        label->text = hint;
    }
};

/// The touch controls as they are on foot, the rings rung, and a hint of what Action would do.
TouchLayer AddControls(CharacterMover& student, Label*& counter) {
    using namespace Widgets;
    const TouchLayer layer = BuildTouchLayer(SceneObject::Create("Controls"));
    SceneObject& canvas = *layer.root;
    // The armoury has guns and grenades to use them on.
    layer.reload->Object().SetActive(true);
    layer.throwGrenade->Object().SetActive(true);
    // Handed back through the reference for the bell to write to.
    counter = &AddLabel(canvas, "Rings", "Rings: 0", Theme::kHudText, Theme::kAmber);
    Of(*counter).Dock(Anchor::kTopRight, {-16, -48});
    ActionHint& hint = canvas.Add<ActionHint>();
    hint.student = student;
    hint.label = AddLabel(canvas, "Hint", "", Theme::kHudText, kWhite);
    Of(*hint.label).Dock(Anchor::kBottom, {0, 40});
    return layer;
}

void BuildYard() {
    SceneObject& sky = SceneObject::Create("Sky", {}, FromEuler(48, 140, 0));
    sky.Add<Sun>().castsShadows = true;
    sky.Add<Atmosphere>().fog = {.on = true, .color = Color::Hex(0xE6F0FA), .start = 20, .end = 90};

    SceneObject& yard = SceneObject::Create("Yard");
    AddLawn(yard);
    AddStairAndPlatform(yard);
    AddBlock(yard, "Low step", {kLowStep + Vec3{-1, 0, 0}, kLowStep + Vec3{1, 0.25f, 2}}, kConcrete);
    AddBlock(yard, "High step", {kHighStep + Vec3{-1, 0, 0}, kHighStep + Vec3{1, 0.4f, 2}}, kBrick);
    AddRamp(yard, "Slope", kSlopeFoot, 2.5f, 1.2f, 25, kPaving);
    AddRamp(yard, "Steep ramp", kSteepFoot, 2.5f, 2, 55, kRed);
    AddPlatform(yard, "Moving platform", kMovingPlatform, 2.5f, 0, kTile);
    AddPlatform(yard, "Turning platform", kTurningPlatform, 0, 30, kBrass);

    SceneObject& student = BuildStudent();
    student.transform.SetPose(kStart, {});
    BuildPony().transform.SetPose(kPony, FromEuler(0, 90, 0));

    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.tag = "MainCamera";
    // The fog is full at 90 m, so the cut at 120 m falls where things have already faded out.
    cameraObject.Add<Camera>().farClip = 120;
    const Ref<Skeleton> skeleton = student.Get<Skeleton>();
    cameraObject.Add<FollowCamera>().Follow(student, student.transform, skeleton->Find(Bone::Head),
                                            skeleton->Find(Bone::Chest));
    // The settings' camera speeds for the look pad.
    Input::SetAxisScale("Mouse X", 0.14f);
    Input::SetAxisScale("Mouse Y", 0.1f);
    // Filled in by AddControls, which therefore has to run before AddBell dereferences it.
    Label* counter = nullptr;
    const TouchLayer layer = AddControls(*student.Get<CharacterMover>(), counter);
    AddBell(yard, *counter);
    AddCarPark(yard, student, cameraObject, layer);
    BuildArmoury(student);
}
}  // namespace

void RegisterYard() {
    Scenes::Register("Yard", BuildYard);
    StartServices();
}

}  // namespace kiramo
