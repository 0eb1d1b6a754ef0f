#pragma once

#include <string_view>

#include "platform/character/character_ability.h"
#include "platform/physics/collider.h"

namespace kiramo {

class FootPlacement;
class PhysicsBody;
class SegwayController;

/// Stands the player on a segway and steps it off again, both on "Action". Standing in a segway's trigger (a
/// collider on the layer "Vehicle" whose object carries a SegwayController) lets it start while the body is on the
/// ground: the segway's drive is switched on, and the body, kinematic, without its capsule and out of the segway's
/// way, is put on the ride point and carried there, playing "Segway". Stepping off undoes all of it, puts the body
/// upright on the ground just behind the deck, and keeps it from getting straight back on for a tenth of a second.
class SegwayRide : public CharacterAbility {
public:
    SegwayRide() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
        stopType = AbilityStop::ButtonToggle;
        indicatorName = "Segway";
    }

    static constexpr std::string_view kRideState = "Segway";
    /// After getting off, this long before it may start again.
    static constexpr float kRemountSeconds = 0.1f;
    /// Metres behind the ride point that the standard body steps down.
    static constexpr float kStepOffBehind = 0.55f;

    bool m_CanStartAbility = true;
    /// The body stands in a segway's trigger.
    bool m_TriggerEnter = false;
    /// The last segway whose trigger it entered.
    Ref<SegwayController> m_SegwayController;
    /// Where segways are looked for: the layer "Vehicle" when left empty.
    LayerSet m_VehicleLayer;
    /// The HUD's hint, shown while the body could get on.
    Ref<SceneObject> m_TextIndicator;
    Ref<PhysicsBody> m_Rigidbody;
    Ref<FootPlacement> m_CharacterIK;

    /// Lets it start again.
    void AllowAbilityStart() { m_CanStartAbility = true; }

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool AllowsMovement() const override { return false; }
    bool HoldsHeight() const override { return true; }
    bool AllowsItems() const override { return false; }
    bool MoveStep() override { return false; }
    bool PlacesBody() const override { return true; }
    void ChangeIndicator(bool shown) override;

    void OnWake() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

protected:
    void Started() override;
    void Stopped() override;

private:
    /// The segway's controller when `other` belongs to one.
    Ref<SegwayController> SegwayOf(const Collider& other) const;
    /// The sphere collider under the right hand, if the body has one.
    Ref<Collider> HandCollider() const;

    /// How many of the body's colliders stand in the segway's trigger: one may leave while another is still in.
    int inside_ = 0;
    Ref<Collider> handCollider_;
    bool handColliderWasOn_ = false;
};

}  // namespace kiramo
