/*
 * Makes a fighter of a student already in the scene and sets out a practice yard: a dummy that
 * falls and gets up, three pickups, a post that punches, and a readout with a kick button.
 * BuildArmoury is the way in, and Arm and AddDummy must come before AddControls, which shows the
 * inventory and the health they make. The names of the item kinds tie pickups, gun, throwing and
 * readout together. Effects, blast and grenade are templates, registered under a path when first
 * asked for and found there afterwards.
 */
#include "yard/armoury.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "content/kits/solids.h"
#include "content/props/weapons.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/pieces.h"
#include "content/screens/kit/touch_controls.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/aim_ability.h"
#include "platform/character/abilities/damage_reaction.h"
#include "platform/character/abilities/die_ability.h"
#include "platform/character/abilities/melee_ability.h"
#include "platform/character/abilities/next_weapon_ability.h"
#include "platform/character/abilities/pick_up_ability.h"
#include "platform/character/abilities/reload_ability.h"
#include "platform/character/abilities/shoot_ability.h"
#include "platform/character/abilities/throw_ability.h"
#include "platform/character/abilities/zoom_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/character/item_pickup.h"
#include "platform/character/motion_states.h"
#include "platform/character/ragdoll.h"
#include "platform/character/respawner.h"
#include "platform/character/weapons/explosion.h"
#include "platform/character/weapons/gun.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/character/weapons/projectile.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/label.h"

namespace kiramo {

namespace {
using namespace ArmouryPlaces;

constexpr Color kCanvas = Color::Hex(0xF3E6C8), kRed = Color::Hex(0xE8566C), kPaving = Color::Hex(0xE9E1D0),
                kWood = Color::Hex(0xD9A066), kBrass = Color::Hex(0xF2C14E), kSteel = Color::Hex(0x6E7A8C),
                kInk = Color::Hex(0x3F4468), kGreen = Color::Hex(0x3DBE9C);

// One named material serves the yard's props, since their colours are painted into the meshes.
MaterialPtr Solid() {
    return Materials::Named("Yard", {});
}

const ItemKind kPistolKind{.name = "Pistol",
                           .category = ItemKind::Category::Weapon,
                           .ammunition = "PistolBullet",
                           .magazineSize = 6,
                           .capacity = 1};
// This name has to match kPistolKind's `ammunition`, which is how the pistol finds its rounds.
// Sixty rounds are ten full magazines of six.
const ItemKind kPistolRounds{.name = "PistolBullet", .capacity = 60};
const ItemKind kGrenade{.name = "Grenade", .capacity = 5};

// Motions for fighting, in the rig's terms: z -76 hangs the right arm down, y -90 points it forward, and y 90
// points the left one forward; x -90 lifts a thigh forward.

constexpr float kArmsDown = 76;

// Lays down one bone's rotation track from pairs of seconds and angles in degrees. The callers
// here give a key at 0 and another at the clip's full length, so the bone has a pose from end to
// end.
void Key(Clip& clip, Bone bone, std::vector<std::pair<float, Vec3>> poses) {
    Clip::Keys keys;
    for (const auto& [at, pose] : poses) keys.push_back({at, pose});
    clip.Rotate(bone, keys);
}

ClipPtr Punch() {
    const auto clip = std::make_shared<Clip>(0.45f);
    // The arm is out from 0.12 s and starts back at 0.3 s. Arm opens the fist's hit box at 0.08 s
    // for 0.22 s, so it closes at 0.3 s too; change the two together.
    Key(*clip, Bone::RightUpperArm,
        {{0, {0, 0, -kArmsDown}}, {0.12f, {0, -130, 0}}, {0.3f, {0, -130, 0}}, {0.45f, {0, 0, -kArmsDown}}});
    Key(*clip, Bone::RightLowerArm, {{0, {0, -40, 0}}, {0.12f, {}}, {0.3f, {}}, {0.45f, {0, -40, 0}}});
    Key(*clip, Bone::LeftUpperArm, {{0, {0, 40, 40}}, {0.45f, {0, 40, 40}}});
    Key(*clip, Bone::LeftLowerArm, {{0, {0, 100, 0}}, {0.45f, {0, 100, 0}}});
    Key(*clip, Bone::Spine, {{0, {}}, {0.12f, {0, 20, 0}}, {0.3f, {0, 20, 0}}, {0.45f, {}}});
    return clip;
}

ClipPtr Kick() {
    const auto clip = std::make_shared<Clip>(0.6f);
    Key(*clip, Bone::RightUpperLeg, {{0, {}}, {0.18f, {-85, 0, 0}}, {0.4f, {-85, 0, 0}}, {0.6f, {}}});
    // The knee folds to 60 degrees while the thigh is still rising, then snaps almost straight at
    // 0.18 s as the thigh reaches its height, and both hold until 0.4 s.
    Key(*clip, Bone::RightLowerLeg, {{0, {}}, {0.1f, {60, 0, 0}}, {0.18f, {5, 0, 0}}, {0.4f, {5, 0, 0}}, {0.6f, {}}});
    Key(*clip, Bone::Spine, {{0, {}}, {0.18f, {-12, 0, 0}}, {0.4f, {-12, 0, 0}}, {0.6f, {}}});
    Key(*clip, Bone::LeftUpperArm,
        {{0, {0, 0, kArmsDown}}, {0.18f, {0, 0, 55}}, {0.4f, {0, 0, 55}}, {0.6f, {0, 0, kArmsDown}}});
    Key(*clip, Bone::RightUpperArm,
        {{0, {0, 0, -kArmsDown}}, {0.18f, {0, 0, -55}}, {0.4f, {0, 0, -55}}, {0.6f, {0, 0, -kArmsDown}}});
    // These two events open and close the foot's hit box, through openEvent and closeEvent in Arm.
    // They bracket the stretched leg: 0.12 s is just before it is out, 0.42 s just after it starts
    // back.
    clip->AddEvent(0.12f, std::string(MotionStates::kOnKickAttackStart));
    clip->AddEvent(0.42f, std::string(MotionStates::kOnKickAttackEnd));
    return clip;
}

/// Both arms forward, the pistol held out at the eyes.
const std::vector<std::pair<Bone, Vec3>> kAiming{
    {Bone::RightUpperArm, {0, -88, 4}}, {Bone::LeftUpperArm, {0, 62, 4}}, {Bone::LeftLowerArm, {0, 30, 0}}};

ClipPtr Aim() {
    const auto clip = std::make_shared<Clip>(1, Clip::Ending::Loop);
    // Two equal keys a second apart hold the pose still for as long as the clip loops.
    for (const auto& [bone, pose] : kAiming) Key(*clip, bone, {{0, pose}, {1, pose}});
    return clip;
}

ClipPtr Reload() {
    const auto clip = std::make_shared<Clip>(1.2f);
    // Starts and ends on the angles of kAiming, so the arms go into and out of the reload without
    // a jump. A change to kAiming has to be made here too. Between them the left hand drops to the
    // side by 0.3 s and is up at the pistol from 0.55 to 0.8 s.
    Key(*clip, Bone::RightUpperArm,
        {{0, {0, -88, 4}}, {0.25f, {0, -60, -30}}, {0.95f, {0, -60, -30}}, {1.2f, {0, -88, 4}}});
    Key(*clip, Bone::RightLowerArm, {{0, {}}, {0.25f, {0, -50, 0}}, {0.95f, {0, -50, 0}}, {1.2f, {}}});
    Key(*clip, Bone::LeftUpperArm,
        {{0, {0, 62, 4}}, {0.3f, {0, 0, kArmsDown}}, {0.55f, {0, 40, 20}}, {0.8f, {0, 40, 20}}, {1.2f, {0, 62, 4}}});
    Key(*clip, Bone::LeftLowerArm, {{0, {0, 30, 0}}, {0.55f, {0, 90, 0}}, {0.8f, {0, 90, 0}}, {1.2f, {0, 30, 0}}});
    return clip;
}

ClipPtr Throw() {
    const auto clip = std::make_shared<Clip>(0.8f);
    Key(*clip, Bone::RightUpperArm,
        {{0, {0, 0, -kArmsDown}}, {0.25f, {0, 40, 60}}, {0.4f, {0, -110, 20}}, {0.8f, {0, 0, -kArmsDown}}});
    Key(*clip, Bone::RightLowerArm, {{0, {}}, {0.25f, {0, -90, 0}}, {0.4f, {}}, {0.8f, {}}});
    // The body winds back 20 degrees by 0.25 s and turns 20 the other way by 0.4 s, so 40 degrees
    // of twist go into the swing together with the arm.
    Key(*clip, Bone::Spine, {{0, {}}, {0.25f, {0, -20, 0}}, {0.4f, {8, 20, 0}}, {0.8f, {}}});
    return clip;
}

/// A flinch, added over whatever plays: back from a blow in front, forward from one behind.
ClipPtr Flinch(float lean) {
    const auto clip = std::make_shared<Clip>(0.4f);
    // Peaks early and dies away slowly. It has to end at no rotation, because it is added to
    // another motion and a remainder would vanish with a jerk. The head takes 0.6 of the lean: for
    // -18 that is -10.8 degrees on top of the spine's.
    Key(*clip, Bone::Spine, {{0, {}}, {0.08f, {lean, 0, 0}}, {0.4f, {}}});
    Key(*clip, Bone::Head, {{0, {}}, {0.08f, {lean * 0.6f, 0, 0}}, {0.4f, {}}});
    clip->AddEvent(0.4f, std::string(MotionStates::kOnDamageComplete));
    return clip;
}

/// The student's motions with those for fighting added, where it has none of its own yet.
void AddFightingMotions(SceneObject& student) {
    using namespace MotionStates;
    struct Motion {
        AnimationLayer layer;
        std::string_view state;
        ClipPtr clip;
    };
    // Punch, aim, reload and throw sit on the upper body, which leaves the legs to the motion
    // below. The kick needs the legs and takes the base layer.
    const Motion motions[] = {
        {AnimationLayer::UpperBody, kPunch, Punch()},        {AnimationLayer::Base, kKick, Kick()},
        {AnimationLayer::UpperBody, kAimPistol, Aim()},      {AnimationLayer::UpperBody, kReload, Reload()},
        {AnimationLayer::UpperBody, kThrow, Throw()},        {AnimationLayer::Additive, kFrontDamage, Flinch(-18)},
        {AnimationLayer::Additive, kBackDamage, Flinch(18)},
    };
    const Ref<AnimationPlayer> old = student.Get<AnimationPlayer>();
    // Works on a copy, so the set the old player is still using does not change under it.
    const auto set = std::make_shared<AnimationSet>(old->Set());
    bool added = false;
    for (const Motion& motion : motions) {
        if (set->HasState(motion.layer, motion.state)) continue;
        set->AddState(motion.layer, std::string(motion.state), motion.clip);
        added = true;
    }
    // With all the states there already, the player is left alone. A second call for the same
    // student therefore changes nothing.
    if (!added) return;
    // A player is given its set when it is made: this one takes over from the old one at the end of the frame.
    Destroy(Ref<Component>(old));
    student.Add<AnimationPlayer>(set);
}

/// A spark or a hit: bursts out and shrinks away, each time it is taken from the pool.
struct Burst : Component {
    float seconds = 0.25f;
    float age = 0;

    // A pooled effect is switched on again rather than made anew, so without this it would come
    // back already shrunk.
    void OnEnable() override { age = 0; }
    void OnFrame() override {
        age += Clock::Delta();
        // Grows to full size in the first 0.3 of its time and shrinks over the rest. With 0.25 s
        // that is 0.075 s up and 0.175 s down, to a scale of 0.01 rather than zero. The min holds
        // it there if the object outlives its time; without it the scale would go negative.
        const float share = std::min(1.0f, age / seconds);
        GetTransform().SetLocalScale(Vec3{share < 0.3f ? share / 0.3f : 1 - (share - 0.3f) / 0.7f + 0.01f});
    }
};

/// The templates of the effects that the armoury's blows and shots leave, made once for the whole run.
Ref<SceneObject> EffectTemplate(const std::string& path, const Color& color, float size) {
    // The path alone decides: a later call with the same path gets the first colour and size back,
    // whatever it passes. The recipe captures both by value, because it can be run after this call
    // has returned.
    if (!Templates::Find(path))
        Templates::Register(path, [color, size](SceneObject& effect) {
            MeshBuilder star = Solids::Sphere(size * 0.35f, 8, 6).Paint(color);
            // Each spike is built along z and moved out by half its length, so that it starts at
            // the centre, and only then turned to its direction. Turning it first would leave the
            // move pointing along z for all six. The directions are not of length one, hence the
            // Normalized.
            for (const Vec3& spike : {Vec3{0, 0, 1}, Vec3{0.7f, 0.5f, 0.5f}, Vec3{-0.7f, 0.5f, 0.5f},
                                      Vec3{0.5f, -0.6f, 0.6f}, Vec3{-0.5f, -0.6f, 0.6f}, Vec3{0, 0.9f, 0.4f}})
                star.Append(Solids::Cuboid({size * 0.12f, size * 0.12f, size})
                                .Move({0, 0, size / 2})
                                .Apply(Compose({}, RotationBetween(kForward, Normalized(spike))))
                                .Paint(color));
            effect.Add<Model>(star.Build(), Materials::Make({.color = kWhite, .shading = Material::Shading::Unlit}));
            effect.Add<Burst>();
        });
    return Templates::Find(path);
}

/// A cartoon puff: a ball of cloud that swells and shrinks away, pushing and hurting what is near.
Ref<SceneObject> BlastTemplate() {
    constexpr std::string_view kPath = "Yard/Blast";
    if (!Templates::Find(kPath))
        Templates::Register(std::string(kPath), [](SceneObject& blast) {
            Props::MakeBlast(blast, 0.7f);
            // Full size at 0.18 s and gone by 0.6 s, slower than a spark.
            blast.Add<Burst>().seconds = 0.6f;
        });
    return Templates::Find(kPath);
}

MeshBuilder GrenadeMesh() {
    MeshBuilder grenade = Solids::Sphere(0.07f, 12, 8).Scale({1, 1.15f, 1}).Paint(kGreen);
    grenade.Append(Solids::Cylinder(0.025f, 0.04f).Move({0, 0.07f, 0}).Paint(kSteel));
    grenade.Append(Solids::Cuboid({0.012f, 0.05f, 0.03f}).Move({0.03f, 0.08f, 0}).Paint(kSteel));
    return grenade;
}

Ref<SceneObject> GrenadeTemplate() {
    constexpr std::string_view kPath = "Yard/Grenade";
    if (!Templates::Find(kPath))
        Templates::Register(std::string(kPath), [](SceneObject& grenade) {
            grenade.Add<Model>(GrenadeMesh().Build(), Solid());
            grenade.Add<Collider>(SphereShape{0.08f});
            PhysicsBody& body = grenade.Add<PhysicsBody>();
            body.mass = 0.4f;
            // Takes the spin out of a rolling grenade, so it slows down while its 1.6 s fuse
            // burns.
            body.angularDrag = 1;
            Projectile& projectile = grenade.Add<Projectile>();
            projectile.fuseSeconds = 1.6f;
            projectile.explosionTemplate = BlastTemplate();
        });
    return Templates::Find(kPath);
}

MeshBuilder PistolMesh() {
    // Modelled with the grip at the origin and the barrel along z, so placing the object places
    // the grip. The barrel's tip ends near y 0.025, z 0.155, and the Muzzle child in Arm sits just
    // inside it; move the two together.
    MeshBuilder pistol = Solids::BevelledCuboid({0.035f, 0.045f, 0.17f}, 0.006f).Move({0, 0.02f, 0.05f}).Paint(kSteel);
    pistol.Append(
        Solids::BevelledCuboid({0.03f, 0.09f, 0.045f}, 0.006f).Turn({-12, 0, 0}).Move({0, -0.03f, 0}).Paint(kInk));
    pistol.Append(Solids::Cylinder(0.009f, 0.02f).Turn({90, 0, 0}).Move({0, 0.025f, 0.135f}).Paint(kInk));
    return pistol;
}

/// Fists, a kicking foot and a pistol in the right hand, which the inventory shows once it holds one.
void Arm(SceneObject& student) {
    // The student must come with a skeleton that has a right hand and a right foot, and with a
    // Respawner and a DieAbility, for these are used below without asking whether they are there.
    const Ref<Skeleton> skeleton = student.Get<Skeleton>();
    SceneObject& hand = skeleton->Find(Bone::RightHand)->Object();
    SceneObject& fist = hand.AddChild("Fist");
    fist.Add<Collider>(SphereShape{0.1f});
    MeleeWeapon& punch = fist.Add<MeleeWeapon>();
    punch.openAfter = 0.08f;
    punch.openFor = 0.22f;
    punch.hitEffectTemplate = EffectTemplate("Yard/Bop", kWhite, 0.22f);

    SceneObject& foot = skeleton->Find(Bone::RightFoot)->Object().AddChild("Kicking foot");
    foot.Add<Collider>(SphereShape{0.13f});
    MeleeWeapon& kick = foot.Add<MeleeWeapon>();
    kick.layer = AnimationLayer::Base;
    kick.state = MotionStates::kKick;
    kick.attackDelay = 0.7f;
    // The length of the Kick clip; a longer clip needs a longer time here.
    kick.attackSeconds = 0.6f;
    kick.openEvent = MotionStates::kOnKickAttackStart;
    kick.closeEvent = MotionStates::kOnKickAttackEnd;
    kick.damage = 15;
    kick.impactForce = 3;
    kick.hitEffectTemplate = punch.hitEffectTemplate;

    // The grip lies in the curled fingers, the barrel along the forearm's reach.
    SceneObject& pistol = hand.AddChild("Pistol", {0, -0.03f, 0.02f}, FromEuler(0, -90, 0));
    pistol.Add<Model>(PistolMesh().Build(), Solid());
    Gun& gun = pistol.Add<Gun>();
    gun.kind = kPistolKind.name;
    gun.muzzle = pistol.AddChild("Muzzle", {0, 0.025f, 0.15f}).transform;
    gun.shotsPerSecond = 3;
    gun.damage = 25;
    gun.sparkTemplate = EffectTemplate("Yard/Spark", kBrass, 0.12f);
    gun.effectSeconds = 0.3f;

    // The student's health, flinch, knock-out and respawner come with the playable body.
    student.Add<Inventory>();
    // Wherever the student stands at this moment becomes the place to start again, so it has to be
    // put in position before the armoury is built.
    student.Get<Respawner>()->SetStart(student.transform.Position(), student.transform.Rotation());
    student.Add<PickUpAbility>();
    student.Add<MeleeAbility>().weapon = punch;
    MeleeAbility& kicking = student.Add<MeleeAbility>();
    // Sets this ability apart from the punching one above, which keeps the default input. The HUD
    // button in AddControls carries the same name.
    kicking.inputName = "Kick";
    kicking.weapon = kick;
    student.Add<AimAbility>();
    student.Add<ShootAbility>();
    student.Add<ReloadAbility>();
    student.Add<NextWeaponAbility>();
    ThrowAbility& throwing = student.Add<ThrowAbility>();
    throwing.kind = kGrenade.name;
    throwing.grenadeTemplate = GrenadeTemplate();
    throwing.hand = hand.transform;
    throwing.speed = 6;
    throwing.upward = 0.6f;
    student.Add<ZoomAbility>();
    student.Get<DieAbility>()->ragdollDeath = true;
    student.Add<Ragdoll>();
}

/// Lies down when it is beaten and stands up when it is set up again.
struct Toppling : Component {
    float degrees = 0;
    bool down = false;

    void OnWake() override {
        Listen(Object(), CharacterEvents::kOnDeathDetails, *this,
               [this](Vec3, Vec3, Ref<SceneObject>) { down = true; });
        Listen(Object(), CharacterEvents::kOnRespawn, *this, [this] { down = false; });
    }
    void OnFrame() override {
        constexpr float kDegreesPerSecond = 240, kLying = 82;
        // The listeners only set `down`; the turning happens here, a little each frame. At 240
        // degrees a second the 82 degrees take about a third of a second, both falling and rising,
        // and a respawn halfway down turns it back from where it is.
        degrees = MoveToward(degrees, down ? kLying : 0, kDegreesPerSecond * Clock::Delta());
        // Tips the child and not the dummy itself, so the base and the shadow stay flat. The owner
        // must therefore have a child called "Figure".
        Object().FindChild("Figure")->transform.SetLocalEuler({degrees, 0, 0});
    }
};

Health& AddDummy() {
    SceneObject& dummy = SceneObject::Create("Dummy", kDummy, FromEuler(0, 0, 0));
    dummy.Add<Model>(Solids::Cylinder(0.36f, 0.08f).Paint(kWood).Build(), Solid());
    SceneObject& figure = dummy.AddChild("Figure", {0, 0.08f, 0});
    MeshBuilder body = Solids::Cylinder(0.05f, 0.55f).Paint(kWood);
    body.Append(Solids::Lathe({{0, 0.5f}, {0.26f, 0.58f}, {0.3f, 0.9f}, {0.27f, 1.25f}, {0.12f, 1.38f}, {0, 1.38f}}, 18)
                    .Paint(kCanvas));
    body.Append(Solids::Cylinder(0.31f, 0.06f, 18).Move({0, 0.98f, 0}).Paint(kRed));
    body.Append(Solids::Sphere(0.17f, 14, 10).Move({0, 1.52f, 0}).Paint(kCanvas));
    for (const float side : {-1.0f, 1.0f})
        body.Append(Solids::Sphere(0.07f).Scale({1, 1, 1.4f}).Move({0.33f * side, 1.16f, 0}).Paint(kRed));
    figure.Add<Model>(body.Build(), Solid());
    // The collider is on the figure, so it goes down with it and a beaten dummy no longer stands
    // in the way of shots.
    figure.Add<Collider>(CapsuleShape{0.3f, 1.7f}, Vec3{0, 0.85f, 0});
    dummy.AddChild("Shadow", {0, 0.5f, 0}).Add<BlobShadow>();
    // Taken at face value, four pistol shots of 25 empty this, or seven kicks of 15.
    dummy.Add<Health>().maxHealth = 100;
    Respawner& respawner = dummy.Add<Respawner>();
    respawner.respawnDelay = 3;
    dummy.Add<Toppling>();
    return *dummy.Get<Health>();
}

/// Turns slowly on its spot, so that it catches the eye.
struct Spinning : Component {
    float degrees = 0;

    void OnFrame() override {
        constexpr float kDegreesPerSecond = 60;
        // Wrapping at 360 keeps the number small however long the yard runs, so small steps are
        // not lost to rounding. One turn takes 6 s.
        degrees = std::fmod(degrees + kDegreesPerSecond * Clock::Delta(), 360.0f);
        GetTransform().SetLocalEuler({0, degrees, 0});
    }
};

/// A stand with something hovering over it, which goes once it is taken.
void AddPickup(std::string name, const Vec3& at, MeshBuilder item, std::vector<ItemPickup::Entry> entries) {
    SceneObject& stand = SceneObject::Create(name + " stand", at);
    MeshBuilder pedestal = Solids::Cylinder(0.3f, 0.06f, 18).Paint(kWood);
    pedestal.Append(Solids::Cylinder(0.2f, 0.34f, 18).Paint(kPaving));
    pedestal.Append(Solids::Cylinder(0.24f, 0.04f, 18).Move({0, 0.34f, 0}).Paint(kWood));
    stand.Add<Model>(pedestal.Build(), Solid());
    stand.Add<Collider>(BoxShape{{0.4f, 0.38f, 0.4f}}, Vec3{0, 0.19f, 0});
    // An object apart from its stand, so that it can go while the stand remains. `name` is given
    // away here, which is why the stand's name is made first.
    SceneObject& pickup = SceneObject::Create(std::move(name), at);
    // Reaches 0.6 m from the middle while the solid stand reaches only 0.2 m to a side, so the
    // student touches the item before bumping into the stand.
    pickup.Add<Collider>(SphereShape{0.6f}, Vec3{0, 0.45f, 0}).SetTrigger(true);
    pickup.Add<ItemPickup>().entries = std::move(entries);
    SceneObject& shown = pickup.AddChild("Item", {0, 0.55f, 0});
    shown.Add<Model>(item.Build(), Solid());
    shown.Add<Spinning>();
}

MeshBuilder RoundsMesh() {
    MeshBuilder box = Solids::BevelledCuboid({0.24f, 0.12f, 0.16f}, 0.01f).Paint(kGreen);
    // Four rounds set evenly about the middle, at x -0.075, -0.025, 0.025 and 0.075.
    for (int i = 0; i < 4; ++i)
        box.Append(Solids::Cylinder(0.018f, 0.07f).Move({-0.075f + 0.05f * i, 0.06f, 0}).Paint(kBrass));
    return box;
}

/// Punches whatever stands in front of it, every couple of seconds.
struct GlovePost : Component {
    Ref<MeleeWeapon> glove;
    Ref<Transform> arm;
    float interval = 2;

    void OnFirstFrame() override {
        // The first blow comes after 1 s and the next ones 2 s apart. An attack lasts 0.6 s, so
        // the glove is done with one before the next is due.
        CallRepeatedly("Punch", 1, interval, [this] { glove->Attack(); });
    }
    void OnFrame() override {
        constexpr float kRest = 0.2f, kReach = 0.75f;
        float out = 0;
        // Three places for the glove: 0.2 at rest, 0.365 while an attack runs with the hit box
        // closed, and 0.75 while it is open. The arm follows the weapon's state, so the glove is
        // seen to strike when it can hurt. At 6 m a second the last stretch takes about 0.06 s.
        if (glove->IsAttacking()) out = glove->IsHitBoxOpen() ? 1 : 0.3f;
        const Vec3 at = arm->LocalPosition();
        arm->SetLocalPosition({at.x, at.y, MoveToward(at.z, Lerp(kRest, kReach, out), 6 * Clock::Delta())});
    }
};

void AddGlovePost() {
    SceneObject& post = SceneObject::Create("Glove post", kGlovePost, FromEuler(0, 90, 0));
    MeshBuilder stand = Solids::Cylinder(0.3f, 0.06f, 16).Paint(kSteel);
    stand.Append(Solids::Cylinder(0.06f, 1.1f).Paint(kSteel));
    stand.Append(Solids::BevelledCuboid({0.3f, 0.3f, 0.34f}, 0.03f).Move({0, 1.2f, 0}).Paint(kBrass));
    post.Add<Model>(stand.Build(), Solid());
    post.Add<Collider>(BoxShape{{0.3f, 1.35f, 0.34f}}, Vec3{0, 0.68f, 0});
    // The z of 0.2 is GlovePost's kRest, so the arm does not slide on the first frame.
    SceneObject& arm = post.AddChild("Glove", {0, 1.2f, 0.2f});
    MeshBuilder glove = Solids::Cylinder(0.03f, 0.4f).Turn({90, 0, 0}).Move({0, 0, -0.4f}).Paint(kSteel);
    glove.Append(Solids::Sphere(0.14f, 14, 10).Scale({1, 1, 1.15f}).Move({0, 0, 0.08f}).Paint(kRed));
    glove.Append(Solids::Sphere(0.06f).Move({0.12f, 0.02f, 0.04f}).Paint(kRed));
    arm.Add<Model>(glove.Build(), Solid());
    arm.Add<Collider>(SphereShape{0.2f}, Vec3{0, 0, 0.08f});
    MeleeWeapon& weapon = arm.Add<MeleeWeapon>();
    weapon.attackDelay = 1;
    weapon.attackSeconds = 0.6f;
    weapon.openAfter = 0.15f;
    weapon.openFor = 0.25f;
    weapon.damage = 50;
    weapon.impactForce = 4;
    weapon.hitEffectTemplate = EffectTemplate("Yard/Bop", kWhite, 0.22f);
    GlovePost& puncher = post.Add<GlovePost>();
    puncher.glove = weapon;
    puncher.arm = arm.transform;
}

/// Health, the dummy's health and the rounds, kept up to date.
struct Readout : Component {
    Ref<Health> student, dummy;
    Ref<Inventory> inventory;
    Ref<Label> label;

    void OnFrame() override {
        // Built anew each frame. Pistol and grenades join the line only while the inventory has
        // them, for example "Health 100   Dummy 75   Pistol 6 | 12", with the loaded rounds before
        // the bar and the reserve after it.
        std::string text =
            fmt::format("Health {:.0f}   Dummy {:.0f}", student->CurrentHealth(), dummy->CurrentHealth());
        if (inventory->Has(kPistolKind.name))
            text += fmt::format("   Pistol {} | {}", inventory->Loaded(kPistolKind.name),
                                inventory->Reserve(kPistolKind.name));
        if (inventory->Has(kGrenade.name)) text += fmt::format("   Grenades {}", inventory->Count(kGrenade.name));
        label->text = text;
    }
};

void AddControls(SceneObject& student, Health& dummy) {
    using namespace Widgets;
    SceneObject& canvas = MakeCanvas(SceneObject::Create("Armoury controls"));
    const HudButton kick{"Kick", Icon::Punch, "Kick", "K", Theme::kPink};
    Of(AddHudButton(canvas, kick.button, kick)).Pin(Anchor::kBottomRight, {-360, 130});
    Readout& readout = canvas.Add<Readout>();
    readout.student = student.Get<Health>();
    readout.dummy = dummy;
    readout.inventory = student.Get<Inventory>();
    // Left empty here; the Readout writes the text from its first frame on.
    readout.label = AddLabel(canvas, "Readout", "", Theme::kHudText, kWhite);
    Of(*readout.label).Dock(Anchor::kTopRight, {-16, -14});
}
}  // namespace

void BuildArmoury(SceneObject& student) {
    // Comes first, so that the punch, kick and aim states are in the student's set before Arm adds
    // the abilities and weapons that call for them.
    AddFightingMotions(student);
    Arm(student);
    Health& dummy = AddDummy();
    // Six rounds come with the pistol, as many as its magazine holds. The rounds pickup adds
    // twelve, and eighteen is well under the capacity of 60.
    AddPickup("Pistol pickup", kPistol, PistolMesh().Scale(Vec3{1.8f}),
              {{kPistolKind, 1, true}, {kPistolRounds, 6, false}});
    AddPickup("Rounds pickup", kRounds, RoundsMesh(), {{kPistolRounds, 12, false}});
    // Three grenades in a triangle, to match the three that the pickup gives.
    MeshBuilder grenades = GrenadeMesh().Move({-0.09f, 0, 0});
    grenades.Append(GrenadeMesh().Move({0.09f, 0, 0}));
    grenades.Append(GrenadeMesh().Move({0, 0, 0.1f}));
    AddPickup("Grenade pickup", kGrenades, std::move(grenades), {{kGrenade, 3, false}});
    AddGlovePost();
    AddControls(student, dummy);
}

}  // namespace kiramo
