/*
 * Keeps track of the segway whose trigger the character stands in, and swaps the character between
 * walking and being carried. The trigger callbacks fill m_SegwayController and inside_, CanStart
 * reads the result, and Started and Stopped then work as a pair: what one switches off, reparents
 * or ignores, the other puts back. The hand collider and its earlier state are kept between the
 * two for that purpose.
 */
#include "vehicles/segway/segway_ride.h"

#include "characters/character_status.h"
#include "core/game_layers.h"
#include "platform/character/character_mover.h"
#include "platform/character/foot_placement.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "vehicles/segway/segway_controller.h"
#include "world/minigames/syogaibutu_manager.h"

namespace kiramo {

void SegwayRide::OnWake() {
    if (m_VehicleLayer == LayerSet{}) m_VehicleLayer = {GameLayers::kVehicle};
    m_Rigidbody = Object().Get<PhysicsBody>();
    m_CharacterIK = Object().Get<FootPlacement>();
}

Ref<SegwayController> SegwayRide::SegwayOf(const Collider& other) const {
    if (!m_VehicleLayer.Has(other.Object().Layer())) return {};
    // The collider's own object is tried first, then the object of the body it belongs to, so a
    // trigger on a child of the segway is recognised too.
    if (Ref<SegwayController> segway = other.Object().Get<SegwayController>()) return segway;
    if (const Ref<PhysicsBody> body = other.Body()) return body->Object().Get<SegwayController>();
    return {};
}

void SegwayRide::OnTriggerEnter(const Collider& other) {
    const Ref<SegwayController> segway = SegwayOf(other);
    if (!segway) return;
    // The count belongs to one segway, so entering another starts it afresh.
    if (segway != m_SegwayController) inside_ = 0;
    m_SegwayController = segway;
    ++inside_;
    m_TriggerEnter = true;
}

void SegwayRide::OnTriggerExit(const Collider& other) {
    const Ref<SegwayController> segway = SegwayOf(other);
    // Leaving a segway that is no longer the remembered one must not lower the count of the
    // current one.
    if (!segway || segway != m_SegwayController) return;
    if (inside_ > 0) --inside_;
    m_TriggerEnter = inside_ > 0;
}

bool SegwayRide::CanStart() {
    // The segway stays remembered after the character has left its trigger, so the pointer alone
    // is not enough and m_TriggerEnter is asked as well.
    return m_CanStartAbility && m_TriggerEnter && Mover().IsGrounded() && m_SegwayController;
}

std::string_view SegwayRide::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::Base || layer == AnimationLayer::UpperBody ? kRideState : std::string_view{};
}

void SegwayRide::ChangeIndicator(bool shown) {
    CharacterAbility::ChangeIndicator(shown);
    if (m_TextIndicator) m_TextIndicator->SetActive(shown);
}

Ref<Collider> SegwayRide::HandCollider() const {
    const Ref<CharacterStatus> status = Object().Get<CharacterStatus>();
    if (!status || !status->HandRtrm) return {};
    for (const Ref<Collider>& collider : status->HandRtrm->Object().GetAllInChildren<Collider>(Search::IncludeInactive))
        if (collider->ShapeAs<SphereShape>()) return collider;
    return {};
}

void SegwayRide::Started() {
    // Relies on CanStart having found a segway; Stopped checks again, as it may be gone by then.
    SegwayController& segway = *m_SegwayController;
    CharacterMover& mover = Mover();
    segway.SetEnabled(true);
    if (m_CharacterIK) m_CharacterIK->SetEnabled(false);
    segway.RidingCharacter = Object();
    if (const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance) course->SegwayRide(true);
    // The rider and the deck would push each other about; so would whatever the body still has about it.
    Physics::IgnoreLayers(GameLayers::kVehicle, GameLayers::kPlayer);
    // Ignoring the layers ends the trigger's contact without a word: the body is plainly still on it.
    inside_ = 1;
    handCollider_ = HandCollider();
    if (handCollider_) {
        // Remembered so that a collider that was already off is not switched on by getting off.
        handColliderWasOn_ = handCollider_->IsEnabled();
        handCollider_->SetEnabled(false);
    }
    mover.SetCapsuleMode(CapsuleMode::Off);
    const Transform& point = segway.RidePoint ? *segway.RidePoint : segway.GetTransform();
    mover.Stop();
    Object().SetParent(point.Object());
    // Has to follow the reparenting: only then does the empty local pose mean the ride point's own
    // place and heading.
    GetTransform().SetLocalPose({}, {});
    mover.Body().SetKinematic(true);
}

void SegwayRide::Stopped() {
    CharacterMover& mover = Mover();
    if (m_SegwayController) {
        m_SegwayController->SetEnabled(false);
        m_SegwayController->RidingCharacter = nullptr;
    }
    if (const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance) course->SegwayRide(false);
    if (m_CharacterIK) m_CharacterIK->SetEnabled(true);
    mover.SetCapsuleMode(CapsuleMode::Solid);
    const Ref<CharacterStatus> status = Object().Get<CharacterStatus>();
    Object().SetParent(status && status->DefaultParent ? status->DefaultParent : Ref<SceneObject>{});
    // Flattened so that a tilted deck does not leave the character leaning. The step back below
    // normalises it, because flattening shortens a tilted direction: a body of size 2 moves the
    // full 1.1 metres.
    const Vec3 facing = Flat(GetTransform().Forward());
    mover.SetRotation(AroundAxis(kUp, YawOf(facing)));
    // Off the back of the deck, onto the ground, rather than left standing on the segway.
    mover.SetPosition(GetTransform().Position() - Normalized(facing) * kStepOffBehind * mover.Size());
    // Comes after the move, since the two would push each other apart if they could collide while
    // the character still stood on the deck.
    Physics::IgnoreLayers(GameLayers::kVehicle, GameLayers::kPlayer, false);
    mover.Body().SetKinematic(false);
    // The hand's collider is as it was before getting on.
    if (handCollider_) handCollider_->SetEnabled(handColliderWasOn_);
    handCollider_ = nullptr;
    // The same button gets on and off, so without this pause the press that ends the ride could
    // begin the next one.
    m_CanStartAbility = false;
    CallLater("AllowAbilityStart", kRemountSeconds, [this] { AllowAbilityStart(); });
}

}  // namespace kiramo
