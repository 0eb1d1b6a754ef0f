/*
 * Gives the bones of a skeleton colliders, bodies and joints when it first goes limp, and keeps
 * them switched off between falls. SetLimp and Freeze move it between three states: upright, where
 * the AnimationPlayer poses the bones; limp, where physics does; and frozen, where the parts are
 * kinematic but still solid. Build must come before poses are recorded, because it fills the list
 * of parts that the other methods walk. While limp, OnPhysicsStep measures how far the parts moved
 * in the last step. A part may vanish with its bone, so the walks test each reference.
 */
#include "platform/character/ragdoll.h"

#include <cmath>
#include <optional>

#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/swing_twist_joint.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// A part: the bone, the bone it hangs from, the bone its solid reaches to (none for a ball), its radius in metres of
/// the standard body, and how it may turn.
struct PartPlan {
    Bone bone;
    std::optional<Bone> parent;
    std::optional<Bone> reachesTo;
    float radius;
    SwingTwistJoint::Limits limits;
};

constexpr SwingTwistJoint::Limits kLoose{.lowTwist = -30, .highTwist = 30, .swing = 60, .crossSwing = 60};
constexpr SwingTwistJoint::Limits kSpine{.lowTwist = -15, .highTwist = 15, .swing = 30, .crossSwing = 20};
// Elbows and knees: a wide twist to one side only, with hardly any swing, makes the joint bend
// like a hinge.
constexpr SwingTwistJoint::Limits kHinge{.lowTwist = -5, .highTwist = 110, .swing = 5, .crossSwing = 5};

// Parents stand before their children, because Build connects a joint to a parent body it has
// already made. A child listed first would hang loose.
const PartPlan kParts[] = {
    {Bone::Hips, std::nullopt, std::nullopt, 0.13f, {}},
    {Bone::Spine, Bone::Hips, Bone::Neck, 0.12f, kSpine},
    {Bone::Head, Bone::Spine, std::nullopt, 0.11f, kSpine},
    {Bone::LeftUpperArm, Bone::Spine, Bone::LeftLowerArm, 0.045f, kLoose},
    {Bone::LeftLowerArm, Bone::LeftUpperArm, Bone::LeftHand, 0.04f, kHinge},
    {Bone::RightUpperArm, Bone::Spine, Bone::RightLowerArm, 0.045f, kLoose},
    {Bone::RightLowerArm, Bone::RightUpperArm, Bone::RightHand, 0.04f, kHinge},
    {Bone::LeftUpperLeg, Bone::Hips, Bone::LeftLowerLeg, 0.065f, kLoose},
    {Bone::LeftLowerLeg, Bone::LeftUpperLeg, Bone::LeftFoot, 0.05f, kHinge},
    {Bone::RightUpperLeg, Bone::Hips, Bone::RightLowerLeg, 0.065f, kLoose},
    {Bone::RightLowerLeg, Bone::RightUpperLeg, Bone::RightFoot, 0.05f, kHinge},
};

/// A capsule from the bone's origin to a point in its own space, along whichever of its axes lies closest.
Collider& AddLimb(SceneObject& bone, const Vec3& to, float radius) {
    // The shape can only lie along an axis of the bone, so the longest component of the reach
    // picks it; a tie goes to X, then Y.
    const Vec3 along = glm::abs(to);
    const CapsuleShape::Axis axis = along.x >= along.y && along.x >= along.z ? CapsuleShape::Axis::X
                                    : along.y >= along.z                     ? CapsuleShape::Axis::Y
                                                                             : CapsuleShape::Axis::Z;
    const float length = glm::length(to);
    // The length adds a radius at each end, so the rounded ends are centred on the two joints: a
    // reach of 0.4 with radius 0.05 gives 0.5. The centre lies halfway along the reach.
    return bone.Add<Collider>(CapsuleShape{radius, length + 2 * radius, axis}, to / 2.0f);
}
}  // namespace

const RagdollShape::Part* RagdollShape::Find(Bone bone) const {
    for (const Part& part : parts)
        if (part.bone == bone) return &part;
    return nullptr;
}

namespace {
/// A box about the bone's origin, or from it to a point in its own space: as long as the reach, a little wider than
/// deep.
Collider& AddBlock(SceneObject& bone, std::optional<Vec3> to, float radius) {
    constexpr float kWidth = 2.8f, kDepth = 2;
    // Without a point to reach, this is the whole box, centred on the bone.
    Vec3 size{kWidth * radius, kDepth * radius, kDepth * radius};
    Vec3 center{};
    if (to) {
        const Vec3 along = glm::abs(*to);
        const float length = glm::length(*to) + radius;
        // The length replaces the side along the reach, and the wider side stays across it. With
        // radius 0.1 and a reach of 0.4 along Y, the box is 0.28 by 0.5 by 0.2. Along X the width
        // would be lost to the length, so it moves to Z.
        if (along.y >= along.x && along.y >= along.z)
            size.y = length;
        else if (along.x >= along.z)
            size = {length, kDepth * radius, kWidth * radius};
        else
            size.z = length;
        center = *to / 2.0f;
    }
    return bone.Add<Collider>(BoxShape{size}, center);
}
}  // namespace

void Ragdoll::Build() {
    const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
    if (!skeleton) return;
    const float size = skeleton->Size();
    // Indexed by bone, so that a child finds its parent's body at once; bones without a part stay
    // empty.
    std::vector<Ref<PhysicsBody>> bodies(kBoneCount);
    float volume = 0;
    std::vector<std::pair<Ref<PhysicsBody>, float>> weighed;
    for (const PartPlan& part : kParts) {
        const RagdollShape::Part* given = shape ? shape->Find(part.bone) : nullptr;
        // With a shape set, its list decides which parts exist, and a bone it leaves out gets
        // none. Without one, the whole plan is used.
        if (shape && !given) continue;
        const Ref<Transform> bone = skeleton->Find(part.bone);
        if (!bone) continue;
        SceneObject& object = bone->Object();
        // A copy of a body that had fallen already carries its parts.
        if (const Ref<PhysicsBody> made = object.Get<PhysicsBody>()) {
            // The body found is entered here as well, so that children made after it can still be
            // joined to it. Its collider and joint are not added a second time.
            bodies[static_cast<int>(part.bone)] = made;
            parts_->push_back(made);
            continue;
        }
        // Radii are given for the standard body, so both kinds are scaled by the skeleton's size.
        const float radius = (given ? given->radius : part.radius) * size;
        const RagdollShape::Solid solid = given            ? given->solid
                                          : part.reachesTo ? RagdollShape::Solid::Capsule
                                                           : RagdollShape::Solid::Ball;
        // Stays empty if the plan names no bone to reach or the skeleton lacks it; a capsule then
        // becomes a ball, and a box is centred on the bone.
        std::optional<Vec3> to;
        if (part.reachesTo && skeleton->Find(*part.reachesTo))
            to = bone->PointToLocal(skeleton->Find(*part.reachesTo)->Position());
        const float length = to ? glm::length(*to) : 0;
        if (solid == RagdollShape::Solid::Box)
            AddBlock(object, to, radius);
        else if (solid == RagdollShape::Solid::Capsule && to)
            AddLimb(object, *to, radius);
        else
            object.Add<Collider>(SphereShape{radius}, part.bone == Bone::Head ? Vec3{0, radius, 0} : Vec3{});
        PhysicsBody& body = object.Add<PhysicsBody>();
        body.angularDrag = 0.5f;
        bodies[static_cast<int>(part.bone)] = body;
        if (given) {
            body.mass = given->mass;
            body.maxDepenetrationSpeed = given->maxDepenetrationSpeed;
        } else {
            // A rough measure for sharing out the mass, not a true volume: radius 0.05 and length
            // 0.4 give 0.0025 times 0.45, or 0.001125. The added radius keeps a ball, whose length
            // is 0, from weighing nothing.
            const float partVolume = radius * radius * (length + radius);
            weighed.emplace_back(body, partVolume);
            volume += partVolume;
        }
        // A part whose parent has no body gets no joint.
        if (part.parent && bodies[static_cast<int>(*part.parent)]) {
            SwingTwistJoint& joint = object.Add<SwingTwistJoint>();
            joint.limits = given ? given->limits : part.limits;
            joint.Connect(bodies[static_cast<int>(*part.parent)]);
        }
        parts_->push_back(body);
    }
    // Shares can be worked out only once every part is measured. A part with a quarter of the
    // summed volume gets a quarter of the mass; parts from a shape keep their own and are not in
    // this list.
    for (auto& [body, partVolume] : weighed) body->mass = volume > 0 ? mass * partVolume / volume : body->mass;
}

// Sets the parts to one of three conditions: on, they are loose and jointed; off, they are out of
// the physics; off with solids kept, they hold still but can be touched.
void Ragdoll::SwitchParts(bool on, bool keepSolids) {
    for (const Ref<PhysicsBody>& part : *parts_) {
        if (!part) continue;
        SceneObject& bone = part->Object();
        for (const Ref<Collider>& collider : bone.GetAll<Collider>()) collider->SetEnabled(on || keepSolids);
        for (const Ref<SwingTwistJoint>& joint : bone.GetAll<SwingTwistJoint>()) joint->SetEnabled(on);
        // Speed is cleared in both directions, so that parts neither fall with speed left from an
        // earlier time nor carry it into a still pose.
        part->SetVelocity({});
        part->SetAngularVelocity({});
        part->SetKinematic(!on);
        part->SetEnabled(on || keepSolids);
    }
}

void Ragdoll::SetLimp(bool limp) {
    if (limp && limp_ && frozen_) {
        // Loose again from a frozen pose: it falls on from there, and still gets up into the pose it first fell from.
        frozen_ = false;
        SwitchParts(true);
        // Positions are taken afresh, so that the first step measures only movement since the
        // thaw. A missing part still gets an entry, which keeps the indices in line with the
        // parts.
        lastPositions_->clear();
        for (const Ref<PhysicsBody>& part : *parts_)
            lastPositions_->push_back(part ? part->GetTransform().Position() : Vec3{});
        if (const Ref<AnimationPlayer> player = Object().Get<AnimationPlayer>()) player->SetEnabled(false);
        return;
    }
    // Reached with limp true only from upright or already limp; the latter changes nothing. Going
    // upright from frozen passes on, as limp_ is still set then.
    if (limp_ == limp) return;
    limp_ = limp;
    frozen_ = false;
    if (limp && parts_->empty()) Build();
    // The player must be off while physics moves the bones, or both would write the same poses.
    if (const Ref<AnimationPlayer> player = Object().Get<AnimationPlayer>()) player->SetEnabled(!limp);
    lastPositions_->clear();
    // The poses are dropped only at a new fall, because getting up still has to read them below.
    if (limp) poses_->clear();
    for (std::size_t i = 0; i < parts_->size(); ++i) {
        const Ref<PhysicsBody>& part = (*parts_)[i];
        if (!part) continue;
        SceneObject& bone = part->Object();
        // The limbs come back to the pose they fell from; an animation takes over from there.
        if (limp)
            poses_->push_back({bone.transform.LocalPosition(), bone.transform.LocalRotation()});
        else if (i < poses_->size())
            bone.transform.SetLocalPose((*poses_)[i].first, (*poses_)[i].second);
        lastPositions_->push_back(bone.transform.Position());
    }
    // Comes last, so that the poses are recorded before the parts are let go, and put back before
    // they are switched off.
    SwitchParts(limp);
}

void Ragdoll::Freeze() {
    if (!limp_ || frozen_) return;
    frozen_ = true;
    // OnPhysicsStep skips a frozen body, so the last measured movement would otherwise remain.
    movement_ = 0;
    // Still solid where it lies, so that it can be found, stepped over and picked up.
    SwitchParts(false, true);
}

Ref<PhysicsBody> Ragdoll::Part(Bone bone) const {
    const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
    const Ref<Transform> transform = skeleton ? skeleton->Find(bone) : Ref<Transform>{};
    if (!transform) return {};
    // Matches by object, so a bone that exists but was given no part answers with nothing.
    for (const Ref<PhysicsBody>& part : *parts_)
        if (part && &part->Object() == &transform->Object()) return part;
    return {};
}

void Ragdoll::Push(const Vec3& force, const Vec3& point) {
    if (!limp_ || frozen_ || parts_->empty()) return;
    // The impulse is split, so that the body as a whole is not pushed harder for having more
    // parts: 110 over 11 parts is 10 each, all applied at the same point.
    const Vec3 share = force / static_cast<float>(parts_->size());
    for (const Ref<PhysicsBody>& part : *parts_)
        if (part) part->ApplyForceAt(share, point, Push::Impulse);
}

void Ragdoll::OnPhysicsStep() {
    if (!limp_ || frozen_) return;
    float squares = 0;
    for (std::size_t i = 0; i < parts_->size() && i < lastPositions_->size(); ++i) {
        if (!(*parts_)[i]) continue;
        const Vec3 now = (*parts_)[i]->GetTransform().Position();
        const Vec3 step = now - (*lastPositions_)[i];
        // Squares are summed over the parts and the root taken at the end: one part moving 3 cm
        // and another 4 cm give 5 cm. This is distance in one step, not speed, and it nears zero
        // as the body comes to rest.
        squares += glm::dot(step, step);
        (*lastPositions_)[i] = now;
    }
    movement_ = std::sqrt(squares);
}

}  // namespace kiramo
