/*
 * Turns the start and stop of a body's abilities into changes to its mount, the hub and the touch
 * controls. AbilityChanged sorts each event by the ability's type into a pair of start and stop
 * handlers. A ride has a middle step: RideStarted notes the mount in `ridden_`, Mounted arms it
 * once the rider is in the saddle, and RideStopped takes both back. What a ride changes is saved
 * in this component, so starts and stops have to come in pairs.
 */
#include "characters/controller/controller_additions.h"

#include <string_view>

#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/jump_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/rideable_object.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/car_attack.h"

namespace kiramo {

namespace {
/// The size point that a rider of `chID` takes on `rideable`.
int SizeClassOn(const RideableObject& rideable, CharacterHeightTypeID chID) {
    // Only Small2 is swapped here: without a point of its own it yields Small1's index. Other
    // sizes keep their index even where the point is missing, and SeatFor deals with that.
    const int size = static_cast<int>(chID);
    return chID == CharacterHeightTypeID::Small2 && !rideable.sizePoints[size]
               ? static_cast<int>(CharacterHeightTypeID::Small1)
               : size;
}

// The search minds case, hence the two spellings; "SWIM" would not match.
bool IsSwimsuit(std::string_view name) {
    return name.find("Swim") != std::string_view::npos || name.find("swim") != std::string_view::npos;
}
}  // namespace

Transform& GetSitPosition(const RideableObject& rideable, CharacterHeightTypeID chID) {
    return rideable.SeatFor(SizeClassOn(rideable, chID));
}

void ControllerAdditions::OnWake() {
    Listen(Object(), CharacterEvents::kOnAbilityActive, *this,
           [this](Ref<CharacterAbility> ability, bool active) { AbilityChanged(ability, active); });
    Listen(Object(), CharacterEvents::kOnMounted, *this, [this] { Mounted(); });
    if (const Ref<JumpAbility> jump = Object().Get<JumpAbility>())
        jump->heldOff = [] {
            // The hub is looked up at each call, not kept from waking, so a hub that comes later
            // or is replaced is still found; without one the jump is not held off.
            const Ref<SystemManager> hub = SystemManager::Instance;
            return hub && hub->b_isRideHose;
        };
}

void ControllerAdditions::OnDestroy() {
    // A body destroyed in the saddle is a ride that has ended.
    if (ridden_) RideStopped();
}

bool ControllerAdditions::IsPlayer() const {
    return Object().tag == "Player";
}

void ControllerAdditions::AbilityChanged(const Ref<CharacterAbility>& ability, bool active) {
    CharacterAbility* const changed = ability.Get();
    // A cast that does not fit gives null, so abilities of other kinds, and an empty reference,
    // pass through all three tests without effect.
    if (dynamic_cast<Ride*>(changed)) {
        if (active)
            RideStarted();
        else
            RideStopped();
    } else if (dynamic_cast<DiveAbility*>(changed)) {
        if (active)
            DiveStarted();
        else
            DiveStopped();
    } else if (dynamic_cast<SwimAbility*>(changed)) {
        if (active)
            SwimStarted();
        else
            SwimStopped();
    }
}

void ControllerAdditions::RideStarted() {
    const Ref<Ride> ride = Object().Get<Ride>();
    if (!ride || !ride->Ridden()) return;
    ridden_ = ride->Ridden();
    // The same choice as GetSitPosition makes, so that both name one seat. It has to be set before
    // Reseat below, which seats the rider anew.
    if (const Ref<Sit> sit = Object().Get<Sit>()) ride->riderSize = SizeClassOn(*ridden_, sit->GetHeight());
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (IsPlayer() && hub) {
        hub->b_isRideHose = true;
        // Remembered here because the tag may have moved to another body by the time the ride
        // ends.
        setRideHose_ = true;
    }
    if (const Ref<AnimationPlayer> mount = ridden_->Object().Get<AnimationPlayer>()) mount->followsPhysicsSteps = true;
    if (const Ref<IsRendered> visibility = Object().GetInChildren<IsRendered>()) {
        // Saved before it is overwritten. A second start without a stop between would save the
        // false set here, and the switch's own value would be lost.
        AnimeStopBU = visibility->AnimatorStop;
        visibility->AnimatorStop = false;
    }
    // One whom someone else steers gets on at once, before this is heard: it takes its seat and the mount now.
    if (ride->IsMounted()) {
        ride->Reseat();
        Mounted();
    }
}

void ControllerAdditions::Mounted() {
    // When this event comes before the ride's start is heard, there is no mount to arm yet;
    // RideStarted then calls here itself.
    if (!ridden_) return;
    // In the saddle, the mount's blows are the rider's. Its colliders are its own body and stay on.
    if (const Ref<CarAttack> attack = ridden_->Object().Get<CarAttack>()) {
        // The attacker is named before the blows are switched on, so that the first one already
        // counts as the rider's.
        attack->SetAttacker(Object());
        attack->AttackSwitch(true, true);
    }
}

void ControllerAdditions::RideStopped() {
    const Ref<RideableObject> ridden = ridden_;
    // Cleared first, with the mount kept in the local copy: OnDestroy takes a set `ridden_` for a
    // ride still under way and would end it a second time.
    ridden_ = nullptr;
    if (ridden)
        if (const Ref<CarAttack> attack = ridden->Object().Get<CarAttack>()) {
            attack->SetAttacker(ridden->Object());
            attack->AttackSwitch(false, true);
        }
    // Cleared by the body that set it, even if the player has switched to another since.
    if (setRideHose_)
        if (const Ref<SystemManager> hub = SystemManager::Instance) hub->b_isRideHose = false;
    setRideHose_ = false;
    if (ridden)
        if (const Ref<AnimationPlayer> mount = ridden->Object().Get<AnimationPlayer>())
            mount->followsPhysicsSteps = false;
    // This goes by the tag as it is now, unlike the flag above, which goes by who set it.
    if (IsPlayer()) Raise(Object(), CharacterEvents::kOnAllowGameplayInput, true);
    if (const Ref<IsRendered> visibility = Object().GetInChildren<IsRendered>()) visibility->AnimatorStop = AnimeStopBU;
}

void ControllerAdditions::SwimStarted() {
    if (!IsPlayer()) return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    // Without a hub the swim goes unmarked: SwimModeNow stays as it was. A dive sets its flag
    // either way.
    if (!hub) return;
    hub->Tpad_ChangeButtonVisible_Swim();
    *SystemManager::SwimModeNow = true;
    if (IsSwimsuit(Object().name) && hub->m_CharaPlace == Places::PlaceID::SchoolOut)
        if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
            trophies->MissionClear(Trophy::ID::Jugyou_Taiiku_Swim);
}

void ControllerAdditions::SwimStopped() {
    if (!IsPlayer()) return;
    *SystemManager::SwimModeNow = false;
    *SystemManager::SwimModeCancel = true;
}

void ControllerAdditions::DiveStarted() {
    if (!IsPlayer()) return;
    *SystemManager::DiveModeNow = true;
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->Tpad_ChangeButtonVisible_Dive();
}

void ControllerAdditions::DiveStopped() {
    if (!IsPlayer()) return;
    *SystemManager::DiveModeNow = false;
    *SystemManager::SwimModeCancel = true;
}

}  // namespace kiramo
