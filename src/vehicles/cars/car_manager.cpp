/*
 * Puts cars back in order, and wrecks those that touch water. The reset methods all lead to
 * CarRepair, which mends one car, moves it to its parking spot if it has one, and stills it. The
 * player's cars are done at once, the patrol cars one per frame in a routine that also gives each
 * its driver back. CarRepairTrigger mends a car where it stands and takes money for the dents,
 * while the two water components share Sink, which deals its damage through CarHealth.
 */
#include "vehicles/cars/car_manager.h"

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_mesh_damage.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/cars/car_health.h"
#include "vehicles/cars/drive_vehicle.h"

namespace kiramo {

namespace {
constexpr float kWaterDamage = 100000;
// An index into PatrolCars, so this car has to stay third in that list.
constexpr std::size_t kMinibanSlot = 2;

std::string Word(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindKey(key) : std::string(key);
}
/// The car health of a car collider, in it or above it.
void Sink(const Collider& collider, const Vec3& water) {
    if (collider.Object().tag != "Car") return;
    const Ref<CarHealth> health = collider.Object().GetInParents<CarHealth>();
    // A wreck is left alone, so it does not break down a second time. The blow goes through
    // CarHealth::Damage, which ignores a car that is off screen.
    if (health && health->CurrentHealth() > 0) health->Damage(kWaterDamage, water, {});
}
}  // namespace

// The white compact and the blue one share the patrol compact's spot with it, turned across it.
const std::vector<CarManager::ParkingSpot> CarManager::kParkingSpots = {
    {"CompactCar (White", {30.35f, 0.1f, -80.39f}, 0},
    {"Car_SportsCar1", {43.39f, 0.14f, -67.59f}, 90},
    {"SedanCar1", {288.2f, -0.015f, 4.3f}, -90},
    {"KeitoraCar1", {242.13f, 0, 339.68f}, -180},
    {"MiniBanCar1", {315.61f, -0.015f, 339.85f}, -92.7f},
    {"KyukyuSyaNew1", {198.5f, 0.31f, -180.46f}, 90},
    {"PatoCar(Compact)1", {236.65f, -0.015f, -229.42f}, -180},
    {"CompactCar (Blue)", {236.65f, -0.015f, -229.42f}, -90},
    {"SedanCar (2)", {110.41f, -0.015f, 23.94f}, -90},
    {"SedanCar (yakuza)", {-33.32f, -0.015f, 119.66f}, -180},
};

// Matches by part of the name, so a suffix on the object's name does no harm: "SedanCar (2)"
// passes over "SedanCar1" and finds its own entry. The loop does not stop at a match, so the last
// fitting entry wins. Null means the car has no spot, and CarRepair then leaves it where it is.
const CarManager::ParkingSpot* CarManager::SpotFor(std::string_view carName) {
    const ParkingSpot* found = nullptr;
    for (const ParkingSpot& spot : kParkingSpots)
        if (carName.find(spot.namePart) != std::string_view::npos) found = &spot;
    return found;
}

void CarManager::OnWake() {
    Instance = this;
    if (SpotLight) {
        SpotLightPos = SpotLight->transform.LocalPosition();
        SpotLightRotate = SpotLight->transform.LocalRotation();
    }
}

void CarManager::OnDestroy() {
    // Another manager may have woken since and taken Instance; only the one still registered
    // clears it.
    if (Instance.Get() == this) Instance = nullptr;
}

void CarManager::CarRepair(Ref<SceneObject> CarObj) {
    if (!CarObj) return;
    SceneObject& car = *CarObj;
    if (const Ref<CarMeshDamage> dents = car.Get<CarMeshDamage>()) dents->Repair();
    if (const ParkingSpot* spot = SpotFor(car.name)) car.transform.SetPose(spot->position, FromEuler(0, spot->yaw, 0));
    if (const Ref<CarHealth> health = car.Get<CarHealth>()) health->Heal(health->maxHealth);
    if (const Ref<PhysicsBody> body = car.Get<PhysicsBody>()) {
        // Without this the car would carry its old speed and spin into the parking spot it has
        // just been moved to.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->ResetInertia();
    }
    if (const Ref<CarController> controller = car.Get<CarController>()) controller->SetEnabled(true);
    if (const Ref<CarAttack> attack = car.Get<CarAttack>()) attack->SetEnabled(true);
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character) return;
    // Asks whether the character is driving at all, not whether it is driving this car.
    if (const Ref<DriveVehicle> drive = hub->m_Character->Get<DriveVehicle>(); drive && drive->IsActive()) {
        drive->ColliderOFF();
        hub->FogOFF();
    }
}

void CarManager::ResetMyCars() {
    for (const Ref<SceneObject>& car : MyCars) CarRepair(car);
}

void CarManager::ResetMyCars(int num) {
    // The sign is tested before the cast, since -1 as a size_t would become a huge index. A number
    // out of range does nothing.
    if (num >= 0 && num < std::ssize(MyCars)) CarRepair(MyCars[static_cast<std::size_t>(num)]);
}

void CarManager::ResetPatrolCars() {
    StartRoutine("ResetPatrolCarsStart", ResetPatrolCarsStart());
}

void CarManager::ResetAll() {
    StartRoutine("ResetPatrolCarsStart", ResetPatrolCarsStart());
    // These are all repaired within this call, while the patrol cars are spread over frames.
    ResetMyCars();
}

Routine CarManager::ResetPatrolCarsStart() {
    // The loop goes by index and reads the size anew after each wait, so a list changed between
    // frames does not leave it with a stale iterator.
    for (std::size_t i = 0; i < PatrolCars.size(); ++i) {
        // The minivan's slot is empty on a device that dropped it.
        const Ref<SceneObject> car = PatrolCars[i];
        if (!car) continue;
        const Ref<CarAttack> attack = car->Get<CarAttack>();
        if (!attack || !attack->m_Originator) continue;
        // Cars and drivers are paired by position: the car in slot 1 gets Driver[1].
        attack->SetAttacker(i < Driver.size() ? Driver[i] : Ref<SceneObject>{});
        CarRepair(car);
        // Only a repaired car costs a frame; the skipped ones are passed within the same one.
        co_await NextFrame();
    }
}

void CarManager::VisibleMinibanObj(bool bl) {
    if (kMinibanSlot < PatrolCars.size() && PatrolCars[kMinibanSlot]) PatrolCars[kMinibanSlot]->SetActive(bl);
}

void CarManager::DestroyMinibanObj(bool /*bl*/) {
    if (kMinibanSlot >= PatrolCars.size()) return;
    if (PatrolCars[kMinibanSlot]) Destroy(*PatrolCars[kMinibanSlot]);
    // The slot is emptied, not erased, so the cars after it keep their index and with it their
    // driver.
    PatrolCars[kMinibanSlot] = nullptr;
}

void CarRepairTrigger::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag != "Car") return;
    // The car is taken to be two levels above the collider that touched the trigger; with fewer
    // levels nothing happens.
    const Ref<SceneObject> parent = other.Object().Parent();
    const Ref<SceneObject> carRef = parent ? parent->Parent() : Ref<SceneObject>{};
    if (!carRef) return;
    if (Clock::Now() - LastTime < kRetrySeconds) return;
    // Stamped before the checks below, so a visit that ends without a repair starts the wait too.
    LastTime = Clock::Now();
    SceneObject& car = *carRef;
    if (const Ref<CarHealth> health = car.Get<CarHealth>()) {
        // A car at full health leaves here without paying, even if it is dented.
        if (health->CurrentHealth() == health->maxHealth) return;
        if (health->DamagedEffectON) health->Heal(health->maxHealth);
    }
    const Ref<CarMeshDamage> dents = car.Get<CarMeshDamage>();
    if (!dents) return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    const Ref<CharacterStatus> status = hub->m_Character ? hub->m_Character->Get<CharacterStatus>() : nullptr;
    // Having exactly the price is enough.
    if (!status || status->Money < Price_CarRepair) {
        hub->MessageAdd(Word("You dont have enough money"));
        if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("buis");
        return;
    }
    dents->Repair();
    // At a price of 500 the second line of the message reads "-￥500".
    hub->MessageAdd(Word("Car Repaired!") + "\n-￥" + std::to_string(Price_CarRepair));
    hub->MoneyAddPay(-Price_CarRepair, false);
}

void CarWaterCollider::OnCollisionEnter(const Contact& contact) {
    // The blow is placed at the water object's own position, not at the point of contact.
    if (contact.other) Sink(*contact.other, GetTransform().Position());
}

void CarWaterTrigger::OnTriggerEnter(const Collider& other) {
    Sink(other, GetTransform().Position());
}

}  // namespace kiramo
