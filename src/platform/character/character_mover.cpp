#include "platform/character/character_mover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/generic_ability.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/character_player_input.h"
#include "platform/character/motion_states.h"
#include "platform/character/water.h"
#include "platform/physics/casts.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"

namespace kiramo {

namespace {
/// The ground is felt for by a ray under the middle of the feet and a ring of them around it, this share of the
/// radius out, so that a step is noticed a little before the middle reaches it.
constexpr float kRingShare = 0.8f;
constexpr int kRingRays = 6;
/// A height error under the feet closes over about this long: stairs are climbed as a smooth rise.
constexpr float kSettleSeconds = 0.06f;
constexpr float kMaxRiseSpeed = 5;  ///< Metres a second.
constexpr float kMaxSinkSpeed = 8;
/// Steep ground this far above the feet counts as a wall to the wish.
constexpr float kSteepRise = 0.02f;
/// Where a ground ray meets the edge of a step, its tread is looked for this far further out, from this far above.
constexpr float kTreadLookBeyond = 0.03f, kTreadLookAbove = 0.02f;
/// The rays start just under the top of a step, so that one exactly stepHeight tall is still found.
constexpr float kRayStartBelowStep = 0.005f;
constexpr float kCapsuleSkin = 0.005f;
/// Of a walk to a point: close enough to count as there.
constexpr float kArrivalDistance = 0.06f;
constexpr float kWalkToPointSpeed = 1.5f;  ///< Metres a second, slowing down near the end.
constexpr float kWalkSlowingDistance = 0.5f;
/// Below these the body counts as standing and as turning on the spot.
constexpr float kStillSpeed = 0.1f;
constexpr float kTurnOnSpotDegreesPerSecond = 45;

/// Metres beyond the capsule within which what it passes through still counts as in the way.
constexpr float kPassingMargin = 0.05f;
/// What a blocked body passes through is another body or, no higher than this over its feet, furniture.
constexpr float kFurnitureHeight = 1.2f;
/// A walking body that gets on at less than this share of the speed it wishes for is blocked.
constexpr float kBlockedShare = 0.1f;

/// The mover's capsule in the world, `grown` metres wider.
Physics::Capsule WorldCapsule(const CharacterMover& mover, float grown) {
    const Vec3 feet = mover.GetTransform().Position();
    const float scaledRadius = mover.radius * mover.Size();
    const float height = std::max(mover.CapsuleHeight(), 2 * scaledRadius);
    return {feet + kUp * scaledRadius, feet + kUp * (height - scaledRadius), scaledRadius + grown};
}

Vec3 RingOffset(int ray, float radius) {
    const float angle = Radians(360.0f * ray / kRingRays);
    return Vec3{std::sin(angle), 0, std::cos(angle)} * radius * kRingShare;
}

/// A ray's hit on the ground, with the height that its plane has under the middle of the feet.
struct Sample {
    CharacterMover::Ground ground;
    Vec3 offset;
    float heightAtMiddle = 0;
};
}  // namespace

// The wish.

void CharacterMover::Move(float sideways, float forward, const Quat& look) {
    wish_ = {sideways, 0, forward};
    look_ = look;
}

void CharacterMover::Stop() {
    wish_ = {};
    velocity_.x = velocity_.z = 0;
    if (*body_) (*body_)->SetVelocity({0, (*body_)->Velocity().y, 0});
}

Vec3 CharacterMover::RelativeInput() const {
    const Vec3 world = AroundAxis(kUp, YawOf(look_ * kForward)) * wish_;
    return GetTransform().DirectionToLocal(world);
}

// Where the body is.

void CharacterMover::SetPosition(const Vec3& position) {
    GetTransform().SetPosition(position);
    velocity_ = {};
    if (*body_) (*body_)->SetVelocity({});
    carrier_->reset();
    ground_->reset();
}

void CharacterMover::SetRotation(const Quat& rotation) {
    GetTransform().SetRotation(rotation);
}

void CharacterMover::Launch(float upwardSpeed) {
    velocity_.y = upwardSpeed;
    if (*body_) (*body_)->SetVelocity({velocity_.x, upwardSpeed, velocity_.z});
    launched_ = true;
    grounded_ = false;
    carrier_->reset();
}

bool CharacterMover::IsMoving() const {
    return LengthSquared(wish_) > kStillSpeed * kStillSpeed ||
           LengthSquared(Flat(velocity_)) > kStillSpeed * kStillSpeed || IsWalkingToPoint();
}

float CharacterMover::Size() const {
    const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
    return (skeleton ? skeleton->Size() : 1) * GetTransform().Scale().y;
}

// The body.

PhysicsBody& CharacterMover::Body() const {
    return **body_;
}

Collider& CharacterMover::Capsule() const {
    return **capsule_;
}

CapsuleMode CharacterMover::GetCapsuleMode() const {
    const Collider& capsule = Capsule();
    return !capsule.IsEnabled() ? CapsuleMode::Off : capsule.IsTrigger() ? CapsuleMode::Trigger : CapsuleMode::Solid;
}

void CharacterMover::SetCapsuleMode(CapsuleMode mode) {
    Collider& capsule = Capsule();
    const bool wasSolid = GetCapsuleMode() == CapsuleMode::Solid;
    capsule.SetEnabled(mode != CapsuleMode::Off);
    capsule.SetTrigger(mode == CapsuleMode::Trigger);
    if (mode == CapsuleMode::Solid && !wasSolid) PassThroughWhatItStandsIn();
}

void CharacterMover::PassThroughWhatItStandsIn() {
    if (!*capsule_) return;
    Collider& capsule = **capsule_;
    // What does not rise above a step under the feet is floor, and holds them up.
    const float floor = GetTransform().Position().y + stepHeight;
    for (const Ref<Collider>& other : Physics::InCapsule(WorldCapsule(*this, -kCapsuleSkin), {groundLayers})) {
        if (!other || IsOwn(*other) || PassesThrough(*other) || other->Bounds().max.y <= floor) continue;
        StartPassing(*other, capsule);
    }
}

void CharacterMover::LeaveWhatItPassedThrough() {
    if (passing_->empty()) return;
    const std::vector<Ref<Collider>> still = Physics::InCapsule(WorldCapsule(*this, kPassingMargin), {groundLayers});
    // A body is left whole, once the capsule is clear of every part of it.
    std::vector<const PhysicsBody*> bodiesStill;
    for (const Ref<Collider>& other : still)
        if (other && other->Body()) bodiesStill.push_back(other->Body().Get());
    std::erase_if(*passing_, [&](const Ref<Collider>& other) {
        if (!other) return true;
        if (std::ranges::find(still, other) != still.end()) return false;
        if (const Ref<PhysicsBody> body = other->Body();
            body && std::ranges::find(bodiesStill, body.Get()) != bodiesStill.end())
            return false;
        if (*capsule_) other->Ignore(**capsule_, false);
        return true;
    });
}

void CharacterMover::PassBodiesInTheWay(const Vec3& moved) {
    const float wished = glm::length(Flat(velocity_));
    const float got = glm::length(Flat(moved));
    if (!grounded_ || wished < kStillSpeed || got >= wished * kBlockedShare || !*capsule_) {
        blockedSeconds_ = 0;
        return;
    }
    blockedSeconds_ += Step();
    if (blockedSeconds_ < kPassBodiesAfterSeconds) return;
    blockedSeconds_ = 0;
    Collider& capsule = **capsule_;
    const float feet = GetTransform().Position().y;
    for (const Ref<Collider>& other : Physics::InCapsule(WorldCapsule(*this, kPassingMargin), {groundLayers})) {
        if (!other || IsOwn(*other) || PassesThrough(*other)) continue;
        // The player's body stays solid to the others: nobody walks into the one she plays and stands there inside
        // her. She may still get by someone who holds her up, as out of a full basket.
        if (other->Body() && IsPlayed(other->Body()->Object())) continue;
        // Nor does she walk into a car and stand inside it: she goes round.
        if (other->Body() && other->Body()->Object().Get<CarController>() && IsPlayed(Object())) continue;
        // Other bodies, and furniture; never the floor, walls or doors.
        const float top = other->Bounds().max.y;
        if (!other->Body() && (top <= feet + stepHeight || top > feet + kFurnitureHeight)) continue;
        StartPassing(*other, capsule);
    }
}

bool CharacterMover::IsPlayed(const SceneObject& body) {
    const Ref<CharacterPlayerInput> input = body.Get<CharacterPlayerInput>();
    return input && input->IsEnabled();
}

bool CharacterMover::IsOwn(const Collider& collider) const {
    return &collider == capsule_->Get() || (collider.Body() && collider.Body() == *body_);
}

void CharacterMover::StartPassing(Collider& other, Collider& capsule) {
    const Ref<PhysicsBody> body = other.Body();
    if (!body) {
        other.Ignore(capsule);
        passing_->push_back(Ref<Collider>(other));
        return;
    }
    // A body is passed whole, but for what holds the feet up (the floor of a ride): the cabin of a car whose lower
    // body alone were passed would press the walker down into the road.
    const float floor = GetTransform().Position().y + stepHeight;
    for (const Ref<Collider>& part : body->Object().GetAllInChildren<Collider>()) {
        if (!part->IsOn(*body) || part->IsTrigger() || PassesThrough(*part)) continue;
        if (part.Get() != &other && part->Bounds().max.y <= floor) continue;
        part->Ignore(capsule);
        passing_->push_back(part);
    }
}

bool CharacterMover::IsOnBody(const Collider& collider) const {
    const Ref<PhysicsBody>& body = *body_;
    return body ? collider.IsOn(*body) : !collider.Body();
}

bool CharacterMover::PassesThrough(const Collider& collider) const {
    return std::ranges::any_of(*passing_, [&](const Ref<Collider>& other) { return other.Get() == &collider; });
}

void CharacterMover::SetCapsuleHeight(float metres) {
    capsuleHeight_ = metres;
    ShapeCapsule();
}

bool CharacterMover::HasHeadroom(float metres) const {
    if (metres <= capsuleHeight_) return true;
    const Transform& transform = GetTransform();
    const float scaledRadius = radius * Size();
    const Ray up{transform.Position() + kUp * (capsuleHeight_ - scaledRadius), kUp};
    const float distance = metres - capsuleHeight_;
    for (const CastHit& hit : Physics::CastSphereAll(up, scaledRadius - kCapsuleSkin, distance, {groundLayers}))
        if (hit.collider->Body() != *body_) return false;
    return true;
}

void CharacterMover::EnsureBodyParts() {
    SceneObject& object = Object();
    *body_ = object.Get<PhysicsBody>();
    if (!*body_) *body_ = object.Add<PhysicsBody>();
    PhysicsBody& body = **body_;
    body.SetFrozen(Freeze::Rotation);
    body.SetUsesGravity(false);
    *capsule_ = FindCollider<CapsuleShape>(object);
    if (!*capsule_) *capsule_ = object.Add<Collider>(CapsuleShape{});
    (*capsule_)->SetSurface(kFrictionless);
    if (capsuleHeight_ <= 0) capsuleHeight_ = height * Size();
    ShapeCapsule();
}

/// The capsule starts a step's height above the feet: the feet are held to the ground by the rays, and a step that
/// the capsule clears is a step that can be climbed.
void CharacterMover::ShapeCapsule() {
    const float scale = GetTransform().Scale().y;
    const float local = capsuleHeight_ / scale;
    const float gap = std::min(stepHeight / scale, local / 2);
    const float length = local - gap;
    const float capsuleRadius = std::min(radius * Size() / scale, length / 2);
    (*capsule_)->SetShape(CapsuleShape{capsuleRadius, length});
    (*capsule_)->SetCenter({0, gap + length / 2, 0});
}

bool CharacterMover::CanMoveItself() const {
    const Ref<PhysicsBody>& body = *body_;
    return body && body->IsRunning() && !body->IsKinematic() && body->Frozen() != Freeze::All;
}

// Abilities.

std::vector<Ref<CharacterAbility>> CharacterMover::Abilities() const {
    const SceneObject& object = Object();
    if (*abilitiesVersion_ != object.ComponentsVersion()) {
        *abilities_ = object.GetAll<CharacterAbility>();
        *abilitiesVersion_ = object.ComponentsVersion();
    }
    return *abilities_;
}

bool CharacterMover::TryStartAbility(CharacterAbility& ability) {
    if (ability.IsActive()) return true;
    if (!ability.IsEnabled() || !Object().IsActive()) return false;
    const std::vector<Ref<CharacterAbility>> all = Abilities();
    std::vector<Ref<CharacterAbility>> beaten;
    if (std::ranges::any_of(all, [&](const auto& other) {
            return other.Get() != &ability && other->IsActive() && other->HoldsOthersOff();
        }))
        return false;
    if (!ability.IsConcurrent()) {
        bool below = false;
        for (const Ref<CharacterAbility>& other : all) {
            if (other.Get() == &ability) {
                below = true;
            } else if (other->IsActive() && !other->IsConcurrent()) {
                if (!below) return false;
                beaten.push_back(other);
            }
        }
    }
    if (!ability.CanStart()) return false;
    for (const Ref<CharacterAbility>& other : beaten) TryStopAbility(*other, true);
    *ability.active_ = true;
    *ability.startedAs_ = ++*starts_;
    ability.Started();
    if (!ability.IsActive()) return false;
    PlayAbilityStates(ability, true);
    Raise(Object(), CharacterEvents::kOnAbilityActive, Ref<CharacterAbility>(ability), true);
    return true;
}

void CharacterMover::ForceStop(const Ref<CharacterAbility>& ability) {
    if (ability) TryStopAbility(*ability, true);
}

bool CharacterMover::TryStopAbility(CharacterAbility& ability, bool force) {
    if (!ability.IsActive()) return true;
    if (!force && !ability.CanStop()) return false;
    *ability.active_ = false;
    if (*ability.walking_) {
        *ability.walking_ = false;
        CancelWalk();
    }
    ability.Stopped();
    Raise(Object(), CharacterEvents::kOnAbilityActive, Ref<CharacterAbility>(ability), false);
    return true;
}

void CharacterMover::StopAllAbilities(bool force) {
    for (const Ref<CharacterAbility>& ability : Abilities())
        if (ability) TryStopAbility(*ability, force);
}

bool CharacterMover::IsMovementHeld() const {
    const std::vector<Ref<CharacterAbility>> all = Abilities();
    return std::ranges::any_of(all,
                               [](const auto& ability) { return ability->IsActive() && !ability->AllowsMovement(); });
}

bool CharacterMover::IsPlayerInputBlocked() const {
    const std::vector<Ref<CharacterAbility>> all = Abilities();
    return std::ranges::any_of(all,
                               [](const auto& ability) { return ability->IsActive() && ability->BlocksPlayerInput(); });
}

bool CharacterMover::AllowsItems() const {
    const std::vector<Ref<CharacterAbility>> all = Abilities();
    return std::ranges::none_of(all,
                                [](const auto& ability) { return ability->IsActive() && !ability->AllowsItems(); });
}

void CharacterMover::WalkTo(const Vec3& position, const Quat& rotation, float minimumSpeed,
                            std::function<void()> arrived) {
    *target_ = Target{position, rotation, minimumSpeed, std::move(arrived)};
}

void CharacterMover::CancelWalk() {
    target_->reset();
}

void CharacterMover::StartAutomaticAbilities(const std::vector<Ref<CharacterAbility>>& abilities) {
    for (const Ref<CharacterAbility>& ability : abilities)
        if (ability->startType == AbilityStart::Automatic && !ability->IsActive() && ability->IsEnabled())
            TryStartAbility(*ability);
}

// Generic abilities and generic animations.

void CharacterMover::TryStartGenericAnime(std::string baseState, std::string upperBodyState, bool canHaveItem,
                                          bool canMove, bool autoStop) {
    if (const Ref<FallAbility> fall = Ability<FallAbility>()) TryStopAbility(*fall, true);
    if (const Ref<GenericAnimation> animation = Ability<GenericAnimation>())
        animation->Play(std::move(baseState), std::move(upperBodyState), canHaveItem, canMove, autoStop);
}

void CharacterMover::TryStopGenericAnime() {
    if (const Ref<GenericAnimation> animation = Ability<GenericAnimation>()) TryStopAbility(*animation);
}

bool CharacterMover::TryStartGeneric(std::string_view genericName) {
    for (const Ref<GenericAbility>& ability : Object().GetAll<GenericAbility>())
        if (ability->genericName == genericName) return TryStartAbility(*ability);
    return false;
}

void CharacterMover::TryStopGeneric(std::string_view genericName) {
    for (const Ref<GenericAbility>& ability : Object().GetAll<GenericAbility>())
        if (ability->genericName == genericName) TryStopAbility(*ability);
}

void CharacterMover::TryStopAllGeneric() {
    for (const Ref<GenericAbility>& ability : Object().GetAll<GenericAbility>()) TryStopAbility(*ability);
}

// Water.

void CharacterMover::EnterWater(Water& water) {
    if (std::ranges::find(*waters_, Ref<Water>(water)) == waters_->end()) waters_->push_back(water);
}

void CharacterMover::LeaveWater(const Water& water) {
    std::erase(*waters_, Ref<Water>(water));
}

Ref<Water> CharacterMover::InWater() const {
    const Vec3 feet = GetTransform().Position();
    for (const Ref<Water>& water : *waters_)
        if (water && water->IsEnabled() && water->Contains(feet)) return water;
    return {};
}

// The step.

void CharacterMover::OnWake() {
    EnsureBodyParts();
}

void CharacterMover::OnDisable() {
    grounded_ = false;
    carrier_->reset();
}

float CharacterMover::Step() const {
    return Clock::kPhysicsStep;
}

void CharacterMover::OnPhysicsStep() {
    LeaveWhatItPassedThrough();
    if (!CanMoveItself()) {
        const Vec3 position = GetTransform().Position();
        velocity_ = *lastPosition_ ? (position - **lastPosition_) / Step() : Vec3{};
        *lastPosition_ = position;
        Animate(ActiveAbilities());
        return;
    }
    if (*lastPosition_) PassBodiesInTheWay((GetTransform().Position() - **lastPosition_) / Step());
    RideCarrier();
    const bool wasGrounded = grounded_;
    // The body's abilities, looked up once for the step; which of them run is asked of each as it goes.
    const std::vector<Ref<CharacterAbility>> abilities = Abilities();
    if (!std::ranges::any_of(abilities,
                             [](const auto& ability) { return ability->IsActive() && ability->PlacesBody(); }))
        FindGround();
    StartAutomaticAbilities(abilities);
    bool movesItself = true;
    for (const Ref<CharacterAbility>& ability : abilities)
        if (ability->IsActive() && !ability->MoveStep()) movesItself = false;
    std::vector<Ref<CharacterAbility>> active = ActiveAbilities();
    if (!movesItself || !CanMoveItself()) {
        velocity_ = {};
        if (CanMoveItself()) Body().SetVelocity({});
        *lastPosition_ = GetTransform().Position();
        Animate(active);
        return;
    }
    const Vec3 wished = WishedVelocity(active);
    // A body held still may have been given a gripping surface; one that walks again slides past what it touches.
    if (LengthSquared(wished) > kStillSpeed * kStillSpeed && *capsule_ && (*capsule_)->GetSurface() != kFrictionless)
        (*capsule_)->SetSurface(kFrictionless);
    TurnToward(wished);
    Vec3 next = NextVelocity(wished, HoldsHeight(active));
    for (const Ref<CharacterAbility>& ability : active) ability->ShapeVelocity(next);
    velocity_ = next;
    Body().SetVelocity(next);
    *lastPosition_ = GetTransform().Position();
    Settle(wasGrounded);
    Animate(active);
}

std::optional<CastHit> CharacterMover::TopOfWhatTheFeetAreIn(const Vec3& feet) const {
    const std::vector<Ref<Collider>> inside =
        Physics::InSphere(feet + kUp * kCapsuleSkin, kCapsuleSkin, {groundLayers});
    const auto isIn = [&](const Ref<Collider>& collider) {
        return collider && !IsOnBody(*collider) && !PassesThrough(*collider) &&
               std::ranges::find(inside, collider) != inside.end();
    };
    if (std::ranges::none_of(inside, isIn)) return std::nullopt;
    const float above = std::max(capsuleHeight_, 2 * radius * Size());
    for (CastHit& hit : Physics::CastRayAll({feet + kUp * above, -kUp}, above, {groundLayers}))
        if (isIn(hit.collider)) return std::move(hit);
    return std::nullopt;
}

std::vector<Ref<CharacterAbility>> CharacterMover::ActiveAbilities() const {
    std::vector<Ref<CharacterAbility>> active = Abilities();
    std::erase_if(active, [](const Ref<CharacterAbility>& ability) { return !ability->IsActive(); });
    return active;
}

bool CharacterMover::HoldsHeight(const std::vector<Ref<CharacterAbility>>& active) {
    return std::ranges::any_of(active, [](const auto& ability) { return ability->HoldsHeight(); });
}

/// Whatever the feet stood on in the last step has moved since: the body goes along, turning as it turns.
void CharacterMover::RideCarrier() {
    if (!*carrier_) return;
    const Carrier carrier = **carrier_;
    carrier_->reset();
    if (!carrier.transform) return;
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Transform> parentTransform = parent ? parent->transform : Ref<Transform>{};
    // Put under something else since: the pose taken is of no use.
    if (parentTransform != carrier.parent) return;
    const Mat4 parentPose = parentTransform ? parentTransform->LocalToWorld() : Mat4(1);
    const Mat4 within = glm::inverse(parentPose) * carrier.transform->LocalToWorld();
    const Mat4 change = parentPose * within * glm::inverse(carrier.lastPose) * glm::inverse(parentPose);
    Transform& transform = GetTransform();
    const Vec3 position = ApplyToPoint(change, transform.Position());
    const Vec3 forward = Vec3{change * glm::vec4(transform.Forward(), 0)};
    const float turn = TurnBetween(YawOf(transform.Forward()), YawOf(forward));
    if (LengthSquared(position - transform.Position()) < 1e-12f && std::abs(turn) < 1e-4f) return;
    transform.SetPose(position, AroundAxis(kUp, turn) * transform.Rotation());
}

void CharacterMover::FindGround() {
    const Transform& transform = GetTransform();
    const Vec3 feet = transform.Position();
    const float scaledRadius = radius * Size();
    const float fall = std::max(0.0f, -velocity_.y * Step());
    const float below = grounded_ ? groundSnap : fall + kRayStartBelowStep * 4;
    const float top = stepHeight - kRayStartBelowStep;
    const float walkableY = std::cos(Radians(maxSlopeDegrees)) - 1e-4f;

    // The tread of a step whose edge a ground ray met, `offset` from the middle of the feet; none where there is no
    // level ground just beyond.
    const auto treadBeyond = [&](const CastHit& edge, const Vec3& offset) -> std::optional<CastHit> {
        const Ray down{edge.point + glm::normalize(offset) * kTreadLookBeyond + kUp * kTreadLookAbove, -kUp};
        for (const CastHit& hit : Physics::CastRayAll(down, 2 * kTreadLookAbove, {groundLayers}))
            if (!IsOnBody(*hit.collider) && !PassesThrough(*hit.collider))
                return hit.normal.y >= walkableY ? std::optional(hit) : std::nullopt;
        return std::nullopt;
    };
    std::optional<Sample> bestWalkable, bestSteep;
    float highestPoint = -std::numeric_limits<float>::max();
    steepRises_->clear();
    std::vector<Sample> samples;
    std::array<Vec3, kRingRays + 1> offsets;
    std::array<Ray, kRingRays + 1> downs;
    for (int ray = -1; ray < kRingRays; ++ray) {
        const auto at = static_cast<std::size_t>(ray + 1);
        offsets[at] = ray < 0 ? Vec3{} : RingOffset(ray, scaledRadius);
        downs[at] = Ray{feet + offsets[at] + kUp * top, -kUp};
    }
    const std::vector<std::vector<CastHit>> found = Physics::CastRaysAll(downs, top + below, {groundLayers});
    for (std::size_t at = 0; at < downs.size(); ++at) {
        const Vec3& offset = offsets[at];
        for (CastHit hit : found[at]) {
            if (IsOnBody(*hit.collider) || PassesThrough(*hit.collider)) continue;
            // A ray that meets the very edge of a step ahead finds it sloping; a step's tread is looked for a
            // little further on, or the feet would stand before the step for good.
            if (hit.normal.y < walkableY && offset != Vec3{} && hit.point.y <= feet.y + stepHeight)
                if (const std::optional<CastHit> tread = treadBeyond(hit, offset)) hit = *tread;
            Sample sample{{hit.collider, hit.point, hit.normal, hit.normal.y >= walkableY}, offset, hit.point.y};
            if (hit.normal.y > 0.05f)
                sample.heightAtMiddle += (hit.normal.x * offset.x + hit.normal.z * offset.z) / hit.normal.y;
            highestPoint = std::max(highestPoint, hit.point.y);
            samples.push_back(sample);
            break;
        }
    }
    // Feet pressed down into what they stood on start the rays inside it, where they find nothing, and would hang
    // there for good, or be pushed on out through its underside: they are put back on its top.
    if (samples.empty())
        if (const std::optional<CastHit> top = TopOfWhatTheFeetAreIn(feet); top && top->normal.y >= walkableY) {
            SetPosition({feet.x, top->point.y, feet.z});
            samples.push_back({{top->collider, top->point, top->normal, true}, {}, top->point.y});
            highestPoint = top->point.y;
        }
    // A slope's plane, carried on past its top, would float the feet over the crest: nothing under them is higher
    // than the highest point the rays touched.
    for (Sample& sample : samples) {
        sample.heightAtMiddle = std::min(sample.heightAtMiddle, highestPoint);
        std::optional<Sample>& best = sample.ground.walkable ? bestWalkable : bestSteep;
        if (!best || sample.heightAtMiddle > best->heightAtMiddle) best = sample;
        if (!sample.ground.walkable && sample.offset != Vec3{} && sample.ground.point.y > feet.y + kSteepRise)
            steepRises_->push_back(glm::normalize(sample.offset));
    }
    const bool rising = launched_ && velocity_.y > 0;
    if (!rising) launched_ = false;
    if (bestWalkable && (!bestSteep || bestWalkable->heightAtMiddle >= bestSteep->heightAtMiddle - kSteepRise)) {
        *ground_ = bestWalkable->ground;
        groundHeight_ = bestWalkable->heightAtMiddle;
    } else if (bestSteep) {
        *ground_ = bestSteep->ground;
        groundHeight_ = bestSteep->heightAtMiddle;
    } else {
        ground_->reset();
    }
    grounded_ = !rising && *ground_ && (*ground_)->walkable;
    sliding_ = !rising && *ground_ && !(*ground_)->walkable;
}

Vec3 CharacterMover::WishedVelocity(std::vector<Ref<CharacterAbility>>& active) {
    if (*target_) {
        const Vec3 toward = Flat((*target_)->position - GetTransform().Position());
        const float distance = glm::length(toward);
        if (distance <= kArrivalDistance) {
            Target arrived = std::move(**target_);
            target_->reset();
            GetTransform().SetRotation(arrived.rotation);
            if (arrived.arrived) arrived.arrived();
            active = ActiveAbilities();
            return {};
        }
        const float slowing = kWalkToPointSpeed * std::min(1.0f, distance / kWalkSlowingDistance);
        const float speed = std::max(slowing, (*target_)->minimumSpeed);
        return toward / distance * speed;
    }
    if (IsMovementHeld()) return {};
    Vec3 wish = AroundAxis(kUp, YawOf(look_ * kForward)) * wish_;
    const float speed = glm::length(wish);
    if (speed > maxSpeed) wish *= maxSpeed / speed;
    for (const Ref<CharacterAbility>& ability : active) wish *= ability->SpeedFactor();
    return wish;
}

void CharacterMover::TurnToward(const Vec3& direction) {
    Transform& transform = GetTransform();
    if (LengthSquared(direction) < kStillSpeed * kStillSpeed) {
        yawRate_ = 0;
        return;
    }
    const float yaw = YawOf(transform.Forward());
    const float turn =
        std::clamp(TurnBetween(yaw, YawOf(direction)), -turnDegreesPerSecond * Step(), turnDegreesPerSecond * Step());
    yawRate_ = turn / Step();
    transform.SetRotation(AroundAxis(kUp, yaw + turn));
}

Vec3 CharacterMover::NextVelocity(const Vec3& wished, bool heightHeld) {
    const float step = Step();
    const Vec3 now = Body().Velocity();
    Vec3 level = MoveToward(Flat(now), wished, (grounded_ ? acceleration : airAcceleration) * step);
    for (const Vec3& rise : *steepRises_)
        if (const float into = glm::dot(level, rise); into > 0) level -= rise * into;
    if (heightHeld) return level;

    const float feet = GetTransform().Position().y;
    if (sliding_) {
        const Vec3& normal = (*ground_)->normal;
        const Vec3 downhill = Normalized(Flat(normal));
        if (const float uphill = -glm::dot(level, downhill); uphill > 0) level += downhill * uphill;
        level += downhill * gravity * glm::length(Flat(normal)) * step;
    }
    if (grounded_ || sliding_) {
        const float rise = std::clamp((groundHeight_ - feet) / kSettleSeconds, -kMaxSinkSpeed, kMaxRiseSpeed);
        return level + kUp * rise;
    }
    return level + kUp * (now.y - (usesGravity_ ? gravity * step : 0));
}

void CharacterMover::Settle(bool wasGrounded) {
    airborneSeconds_ = grounded_ ? 0 : airborneSeconds_ + Step();
    if (grounded_ && *ground_) {
        const Ref<Transform> under = (*ground_)->collider->GetTransform();
        const Ref<SceneObject> parent = Object().Parent();
        const Ref<Transform> parentTransform = parent ? parent->transform : Ref<Transform>{};
        const Mat4 parentPose = parentTransform ? parentTransform->LocalToWorld() : Mat4(1);
        *carrier_ = Carrier{under, glm::inverse(parentPose) * under->LocalToWorld(), parentTransform};
    }
    if (grounded_ != wasGrounded) Raise(Object(), CharacterEvents::kOnGrounded, grounded_);
}

// Animation.

Ref<AnimationPlayer> CharacterMover::Player() const {
    return Object().Get<AnimationPlayer>();
}

void CharacterMover::PlayAbilityStates(const CharacterAbility& ability, bool restart) {
    const Ref<AnimationPlayer> player = Player();
    if (!player) return;
    for (const AnimationLayer layer : kAnimationLayers) {
        const std::string_view state = ability.StateFor(layer);
        if (state.empty()) continue;
        if (restart)
            player->Replay(layer, state);
        else
            player->Play(layer, state);
        (*playing_)[static_cast<int>(layer)] = state;
    }
}

void CharacterMover::Animate(const std::vector<Ref<CharacterAbility>>& active) {
    const Ref<AnimationPlayer> player = Player();
    if (!player) return;
    const float size = Size();
    const Vec3 local = GetTransform().DirectionToLocal(velocity_) / size;
    player->SetFloat(MotionStates::kForward, local.z);
    player->SetFloat(MotionStates::kHorizontal, local.x);
    player->SetFloat(MotionStates::kYaw, yawRate_);
    player->SetBool(MotionStates::kGrounded, grounded_);
    player->SetFloat(MotionStates::kHeight, velocity_.y / size);

    for (const AnimationLayer layer : kAnimationLayers) {
        std::string_view wanted;
        int latest = -1;
        for (const Ref<CharacterAbility>& ability : active) {
            const std::string_view state = ability->StateFor(layer);
            if (!state.empty() && *ability->startedAs_ > latest) wanted = state, latest = *ability->startedAs_;
        }
        std::string& playing = (*playing_)[static_cast<int>(layer)];
        if (wanted.empty() && layer == AnimationLayer::Base) {
            const bool turning = LengthSquared(Flat(velocity_)) < kStillSpeed * kStillSpeed &&
                                 std::abs(yawRate_) > kTurnOnSpotDegreesPerSecond &&
                                 player->Set().HasState(layer, MotionStates::kTurn);
            wanted = turning ? MotionStates::kTurn : MotionStates::kMovement;
        }
        // Only changes are played, so that a missing state is one fault rather than one in every step.
        if (wanted == playing) continue;
        playing = wanted;
        if (!wanted.empty())
            player->Play(layer, wanted);
        else
            player->Clear(layer);
    }
}

}  // namespace kiramo
