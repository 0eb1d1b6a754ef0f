/*
 * Carries a car from its first smoke to a wreck and back. Damage lets the base class lower the
 * health, then ShowDamage starts the effects that the new level calls for, and BreakDown shuts the
 * car down once nothing is left. BreakDown finds the driver through the car's CarAttack, and
 * either ends the player's driving or hands a computer driver to ThrowOutDriver. Heal raises the
 * health first and then puts out the effects that no longer fit it.
 */
#include "vehicles/cars/car_health.h"

#include "characters/character_status.h"
#include "characters/is_rendered.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/emitter.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_engine_audio.h"
#include "platform/vehicle/car_input.h"
#include "platform/vehicle/car_tyre_effects.h"
#include "platform/vehicle/steering_agent.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/cars/car_sit_point.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/cars/is_my_car.h"
#include "vehicles/traffic/ai_car.h"

namespace kiramo {

namespace {
constexpr float kComplaintHearing = 4;

// A car need not have every part, so a missing one is passed over.
template <class T>
void Switch(const Ref<T>& part, bool on) {
    if (part) part->SetEnabled(on);
}
/// Plays `effect`, switching its object on first, unless it plays already.
void Start(const Ref<Emitter>& effect) {
    if (!effect || effect->IsPlaying()) return;
    if (!effect->Object().IsActiveSelf()) effect->Object().SetActive(true);
    effect->Play();
}
void StopIfPlaying(const Ref<Emitter>& effect, bool when) {
    if (effect && effect->IsPlaying() && when) effect->Stop();
}
}  // namespace

void CarHealth::OnWake() {
    Health::OnWake();
    m_Agent = Object().Get<SteeringAgent>();
    m_IsRender = Object().GetInChildren<IsRendered>(Search::IncludeInactive);
}

void CarHealth::Damage(float amount, const Vec3& position, const Vec3& force, float radius, Ref<SceneObject> attacker,
                       Ref<Collider> hit) {
    // An unseen car is spared before the base class hears of the blow, so neither its health nor
    // its effects change.
    if (m_IsRender && !m_IsRender->_isRendered) return;
    Health::Damage(amount, position, force, radius, attacker, hit);
    // With the effects off the health still falls, but the car neither smokes nor breaks down, and
    // its agent takes no new target from the blow.
    if (!DamagedEffectON) return;
    ShowDamage();
    if (CurrentHealth() <= 0) BreakDown();
    if (m_Agent && attacker && attacker->tag == "Player") m_Agent->target = attacker->transform;
}

void CarHealth::ShowDamage() {
    // With a maxHealth of 300, smoke starts below 100 and fire below 30. Under 30 both burn
    // together, as the two tests are separate.
    if (CurrentHealth() < maxHealth * kSmokeShare) Start(DamagedSmoke);
    if (CurrentHealth() < maxHealth * kFireShare) Start(DamagedFire);
}

void CarHealth::BreakDown() {
    if (BrokenFire) {
        BrokenFire->Object().SetActive(true);
        BrokenFire->Play();
    }
    const Ref<CarAttack> attack = Object().Get<CarAttack>();
    // The driver is known only through CarAttack; a car without one gets the fire and nothing
    // more.
    if (!attack) return;
    const Ref<CarController> controller = Object().Get<CarController>();
    if (controller) {
        controller->SetEnabled(false);
        controller->BrokenFlag = true;
    }
    // The originator may be the player, a computer driver, or the car itself when nobody drives.
    // The "Car" tag below keeps the car from being thrown out of itself.
    if (const Ref<SceneObject> driver = attack->m_Originator) {
        if (const Ref<DriveVehicle> drive = driver->Get<DriveVehicle>()) {
            // The player stays this car's driver after getting out, and may be at the wheel of another car by now:
            // only the one who drives this car is put out.
            if (drive->IsActive() && controller && drive->m_VehicleController == controller)
                if (const Ref<CharacterMover> mover = driver->Get<CharacterMover>())
                    mover->TryStopAbility(*drive, true);
        } else if (driver->tag != "Car") {
            ThrowOutDriver(*driver);
        }
    }
    if (m_Agent) {
        m_Agent->SetEnabled(false);
        Switch(attack->m_AICarDriver, false);
        if (const Ref<PoliceAgent> police = Object().Get<PoliceAgent>()) {
            // Stopping the siren is not enough: PoliceAgent calls StartSiren every frame while it
            // is enabled, so it has to be switched off as well.
            police->StopSiren();
            police->SetEnabled(false);
        }
        CallLater("HideAIPatoCar", kHidePatrolSeconds, [this] { HideAIPatoCar(); });
    } else if (!Object().Get<IsMyCar>()) {
        CallLater("HideCar", kHideSeconds, [this] { HideCar(); });
    }
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->BattleCntAdd(Object(), false);
    Switch(Object().Get<TRFX_AICar>(), false);
    // From here OnCollisionEnter passes on no blow from the wreck, as it checks whether the
    // component is enabled.
    attack->SetEnabled(false);
    if (const Ref<PhysicsBody> body = Object().Get<PhysicsBody>()) body->SetKinematic(true);
    Switch(Object().Get<CarInput>(), false);
    Switch(Object().Get<CarEngineAudio>(), false);
    Switch(Object().Get<CarTyreEffects>(), false);
}

void CarHealth::ThrowOutDriver(SceneObject& driver) const {
    // Out by the passenger's door, clear of the car and of whoever stands at the driver's.
    if (const Ref<CarSitPoint> seats = Object().Get<CarSitPoint>())
        seats->PutOut(driver);
    else
        driver.SetParent({});
    // A driver without a Health counts as alive. A dead one is still taken out of the car, but its
    // animation, collider, mover and brain are not switched on.
    const Ref<Health> health = driver.Get<Health>();
    const bool alive = !health || health->CurrentHealth() > 0;
    if (alive) {
        Switch(driver.Get<AnimationPlayer>(), true);
        Switch(driver.Get<Collider>(), true);
        Switch(driver.Get<CharacterMover>(), true);
        if (const Ref<PhysicsBody> body = driver.Get<PhysicsBody>()) body->SetKinematic(false);
    }
    if (const Ref<ChatEvent> chat = driver.Get<ChatEvent>()) {
        const Ref<Localize> texts = Localize::Instance();
        const std::string_view key = "Oh!My car was broken!";
        chat->Chat(texts ? texts->FindChat(key) : std::string(key), kComplaintHearing);
    }
    // A townsperson at a town car's wheel sat with its brain off.
    if (alive)
        if (const Ref<CharacterAI> brain = driver.Get<CharacterAI>()) {
            // The brain is switched on before it is told to run.
            brain->SetEnabled(true);
            brain->RunawayStart();
        }
}

void CarHealth::Heal(float amount) {
    // A wreck has no health to add to: it is mended whole again.
    if (!IsAlive()) {
        Refill();
        // Refill comes first because the wreck is dead; the amount then sets the level. With a
        // maxHealth of 100, Heal(40) asks for 40, not 100.
        SetHealth(std::min(amount, maxHealth));
    } else {
        Health::Heal(amount);
    }
    if (DamagedEffectON) {
        // Healed to 20 of 100, a car goes on smoking but its fire stops. The wreck's own fire
        // stops at any healing.
        StopIfPlaying(DamagedSmoke, CurrentHealth() > maxHealth * kSmokeShare);
        StopIfPlaying(DamagedFire, CurrentHealth() > maxHealth * kFireShare);
        StopIfPlaying(BrokenFire, true);
    }
    const Ref<CarController> controller = Object().Get<CarController>();
    if (controller) controller->BrokenFlag = false;
    // Healing does not switch the controller on, so the engine is heard again only if the
    // controller already runs. CarRepair switches on the controller and the attack itself, after
    // calling Heal.
    if (controller && controller->IsEnabled()) Switch(Object().Get<CarEngineAudio>(), true);
    Switch(Object().Get<CarTyreEffects>(), true);
}

void CarHealth::HideCar() {
    // Switched off rather than destroyed, so references to the car elsewhere stay good.
    Object().SetActive(false);
}

}  // namespace kiramo
