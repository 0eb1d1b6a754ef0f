/*
 * Builds the four ragdoll templates that a RagdollManager holds, and gives living bodies what they
 * need to go limp, punch and kick. Each template is a child of the manager's object and carries a
 * list of body parts, with sizes, weights and joint limits scaled by one build factor. ArmPlayable
 * goes through GiveRagdoll first, then adds carrying, a fist on the right hand and a hit collider
 * on the right shin. Components already on a body are looked for before adding, so a repeated call
 * does not double them.
 */
#include "content/town/ragdolls.h"

#include <memory>
#include <string>

#include "characters/controller/carry.h"
#include "characters/controller/die.h"
#include "characters/kick_attack.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/ragdoll/ragdoll_manager.h"
#include "conversation/weapons/town_melee_weapon.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/melee_ability.h"
#include "platform/character/motion_states.h"
#include "platform/character/ragdoll.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using Solid = RagdollShape::Solid;
using Limits = SwingTwistJoint::Limits;

constexpr Limits kLoose{.lowTwist = -30, .highTwist = 30, .swing = 60, .crossSwing = 60};
constexpr Limits kSpine{.lowTwist = -15, .highTwist = 15, .swing = 30, .crossSwing = 20};
// For elbows and knees: nearly all the movement is in the twist, 110 one way and 5 the other, and
// a swing of 5 keeps the joint from folding sideways.
constexpr Limits kHinge{.lowTwist = -5, .highTwist = 110, .swing = 5, .crossSwing = 5};

/// A body's parts, sized in the standard body's metres and weighed in kilograms; `build` widens (above 1) or slims
/// the limbs and weighs them to match.
std::shared_ptr<RagdollShape> Shape(float build) {
    auto shape = std::make_shared<RagdollShape>();
    // Mass goes with the square of the build because only the thickness changes, not the length.
    // At 0.93 an upper leg of radius 0.065 and 3 kg becomes about 0.060 and 2.6 kg.
    const auto part = [&](Bone bone, Solid solid, float radius, float mass, const Limits& limits) {
        shape->parts.push_back(
            {.bone = bone, .solid = solid, .radius = radius * build, .mass = mass * build * build, .limits = limits});
    };
    part(Bone::Head, Solid::Ball, 0.11f, 3, kSpine);
    part(Bone::Spine, Solid::Box, 0.085f, 4, kSpine);
    part(Bone::Hips, Solid::Box, 0.095f, 3, {});
    part(Bone::LeftUpperArm, Solid::Capsule, 0.045f, 1.2f, kLoose);
    part(Bone::LeftLowerArm, Solid::Capsule, 0.04f, 0.8f, kHinge);
    part(Bone::RightUpperArm, Solid::Capsule, 0.045f, 1.2f, kLoose);
    part(Bone::RightLowerArm, Solid::Capsule, 0.04f, 0.8f, kHinge);
    part(Bone::LeftUpperLeg, Solid::Capsule, 0.065f, 3, kLoose);
    part(Bone::LeftLowerLeg, Solid::Capsule, 0.05f, 2, kHinge);
    part(Bone::RightUpperLeg, Solid::Capsule, 0.065f, 3, kLoose);
    part(Bone::RightLowerLeg, Solid::Capsule, 0.05f, 2, kHinge);
    return shape;
}

constexpr float kGirlBuild = 0.93f, kBoyBuild = 1;

// Every call makes a shape of its own, so changing one template's parts leaves the others as they
// were.
Ref<SceneObject> Template(SceneObject& parent, std::string name, float build) {
    SceneObject& body = parent.AddChild(std::move(name));
    body.Add<RagdollTemplate>().shape = Shape(build);
    return body;
}

/// The punch: a hit box in the right hand, thrown by "Fire". A blow hard enough to knock a person down.
constexpr float kFistRadius = 0.1f, kPunchDamage = 34, kPunchForce = 8;
constexpr float kShinRadius = 0.06f;

/// The kick's hit collider down the right shin: solid, on a body of its own that goes where the leg puts it, and
/// switched on only while a kick is under way (its clip's start and end).
void AddKickingShin(Transform& knee, const Transform& ankle) {
    SceneObject& shin = knee.Object();
    // The hit component doubles as the mark that this shin is done; without the check a second
    // call would add another collider and body.
    if (shin.Get<KickAttackHitCollider>()) return;
    // The ankle has to be a direct child of the knee, since its local position is read as the
    // shin's direction and length in the knee's space.
    const Vec3 down = ankle.LocalPosition();
    const Vec3 size = glm::abs(down);
    // Rigs differ in which local axis runs along the bone, so the capsule takes the longest one:
    // an ankle at (0.02, -0.4, 0.03) gives Y. The absolute values make the sign irrelevant.
    const CapsuleShape::Axis axis = size.x > size.y && size.x > size.z ? CapsuleShape::Axis::X
                                    : size.z > size.y                  ? CapsuleShape::Axis::Z
                                                                       : CapsuleShape::Axis::Y;
    // Centred halfway to the ankle, with a radius added at each end: a shin of 0.4 m gets a height
    // of 0.52 m.
    Collider& collider = shin.Add<Collider>(
        CapsuleShape{.radius = kShinRadius, .height = glm::length(down) + 2 * kShinRadius, .axis = axis}, down * 0.5f);
    collider.SetEnabled(false);
    PhysicsBody& body = shin.Add<PhysicsBody>();
    body.SetKinematic(true);
    body.SetUsesGravity(false);
    body.SetFrozen(Freeze::All);
    shin.Add<KickAttackHitCollider>();
}
}  // namespace

void BuildRagdollManager() {
    SceneObject& object = SceneObject::Create("RagdollManager");
    RagdollManager& manager = object.Add<RagdollManager>();
    manager.RagdollGirl = Template(object, "RagdollGirl", kGirlBuild);
    manager.RagdollBoy = Template(object, "RagdollBoy", kBoyBuild);
    manager.RagdollGirlAltRig = Template(object, "RagdollGirlAltRig", kGirlBuild);
    manager.RagdollBoyAltRig = Template(object, "RagdollBoyAltRig", kBoyBuild);
}

void GiveRagdoll(SceneObject& body) {
    if (!body.Get<RagdollGenerater>()) body.Add<RagdollGenerater>();
    // The flag is set only on a Die that is already there, so add Die before calling this.
    if (const Ref<Die> die = body.Get<Die>()) die->ragdollDeath = true;
}

void ArmPlayable(SceneObject& body) {
    GiveRagdoll(body);
    if (!body.Get<Carry>()) body.Add<Carry>();
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    const Ref<Transform> hand = skeleton ? skeleton->Find(Bone::RightHand) : Ref<Transform>{};
    // A body without a right hand, or with a melee ability already, stops here and gets no shin
    // collider either. Past this point the skeleton is known to exist, because the hand was found
    // through it.
    if (!hand || body.Get<MeleeAbility>()) return;
    SceneObject& fist = hand->Object().AddChild("Fist");
    fist.Add<Collider>(SphereShape{kFistRadius});
    TownMeleeWeapon& punch = fist.Add<TownMeleeWeapon>();
    punch.damage = kPunchDamage;
    punch.impactForce = kPunchForce;
    punch.kickState = MotionStates::kKick;
    body.Add<MeleeAbility>().weapon = punch;
    const Ref<Transform> knee = skeleton->Find(Bone::RightLowerLeg), ankle = skeleton->Find(Bone::RightFoot);
    if (knee && ankle) AddKickingShin(*knee, *ankle);
}

}  // namespace kiramo::TownParts
