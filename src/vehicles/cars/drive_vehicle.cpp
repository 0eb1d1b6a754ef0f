/*
 * Tracks the car whose trigger the player stands in, then carries the character through getting
 * in, driving and getting out. The trigger events pick m_VehicleController and CanStart checks it.
 * Started hands control to the car through SwitchControllers(false), which calls GetIn; Stopped
 * goes through SwitchControllers(true), which calls GetOut, and only then forgets the car. GetIn
 * records what was already off and what the hands held, and GetOut restores the body from those
 * records, so the two belong in pairs.
 */
#include "vehicles/cars/drive_vehicle.h"

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/foot_placement.h"
#include "platform/character/inventory.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_engine_audio.h"
#include "platform/vehicle/car_input.h"
#include "platform/vehicle/driving_camera_rig.h"
#include "platform/vehicle/steering_agent.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/cars/car_sit_point.h"
#include "vehicles/cars/vehicle_tire_effects.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/patrol/ai_car_driver.h"
#include "vehicles/police/police_manager.h"
#include "vehicles/traffic/ai_car.h"

namespace kiramo {

namespace {
constexpr float kRobbedHearing = 4;
constexpr float kWeaponButtonDelay = 0.5f;

bool Contains(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}
template <class T>
void Switch(const Ref<T>& part, bool on) {
    if (part) part->SetEnabled(on);
}
void SetFieldOfView(float degrees) {
    if (const Ref<Camera> camera = Camera::Main()) camera->fieldOfView = degrees;
}
}  // namespace

void DriveVehicle::OnWake() {
    m_Rigidbody = Object().Get<PhysicsBody>();
    m_Inventory = Object().Get<Inventory>();
    m_Sit = Object().Get<Sit>();
    m_CharacterStatus = Object().Get<CharacterStatus>();
    m_RagdollGenerater = Object().Get<RagdollGenerater>();
    m_Fly = Object().Get<Fly>();
}

// Needs m_VehicleController to be set: callers either test it first or run after CanStart has done
// so.
SceneObject& DriveVehicle::Car() const {
    return m_VehicleController->Object();
}

// TriggerCnt counts the triggers of one car that the player is inside. With two overlapping
// triggers it goes 1, 2 on the way in and 1, 0 on the way out, and the car is forgotten only at 0.
void DriveVehicle::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag != "Car" || Object().tag != "Player") return;
    const Ref<CarController> controller = other.Object().GetInParents<CarController>();
    if (!controller) return;
    // Another car's trigger takes over from the last one's.
    if (controller != m_VehicleController) TriggerCnt = 0;
    m_VehicleController = controller;
    m_VehicleAudio = controller->Object().Get<CarEngineAudio>();
    if (m_VehicleAudio) ++TriggerCnt;
}

void DriveVehicle::OnTriggerExit(const Collider& other) {
    // Exits during a drive are ignored: the body's colliders are off by then, and losing contact
    // must not clear the car being driven.
    if (other.Object().tag != "Car" || IsActive()) return;
    // Leaving a car that is not the current one must not lower the current one's count.
    if (m_VehicleController && other.Object().GetInParents<CarController>() != m_VehicleController) return;
    if (--TriggerCnt > 0) return;
    TriggerCnt = 0;
    m_VehicleController = nullptr;
    m_VehicleAudio = nullptr;
}

// A broken car cannot be entered until its BrokenFlag is cleared, and a character that is a
// ragdoll cannot get in.
bool DriveVehicle::CanStart() {
    if (!m_CanStartAbility) return false;
    if (m_RagdollGenerater && m_RagdollGenerater->isRagDoll) return false;
    if (!m_VehicleController) return false;
    return !m_VehicleController->BrokenFlag;
}

std::string_view DriveVehicle::StateFor(AnimationLayer layer) const {
    if (layer != AnimationLayer::Base && layer != AnimationLayer::UpperBody) return {};
    if (!m_VehicleController) return kDriveMovement;
    const std::string_view carName = Car().name, own = Object().name;
    const Ref<VehicleTireEffects> effects = Car().Get<VehicleTireEffects>();
    // These bodies keep the default pose in every car, and so does everyone in a car without
    // VehicleTireEffects, whatever its name.
    if (!effects || Contains(own, "nekoS") || Contains(own, "Child")) return kDriveMovement;
    using Seat = VehicleTireEffects::SeatType;
    // Either the seat type or the car's name is enough, and the first match wins: a car of seat
    // type Sports with "Keitora" in its name gets the Keitora pose.
    if (effects->seatType == Seat::Keitora || Contains(carName, "Keitora")) return kDriveKeitora;
    if (effects->seatType == Seat::Miniban || Contains(carName, "Miniban")) return kDriveKyukyu;
    if (effects->seatType == Seat::Sports || Contains(carName, "Sports")) return kDriveSports;
    return kDriveMovement;
}

void DriveVehicle::ChangeIndicator(bool shown) {
    CharacterAbility::ChangeIndicator(shown);
    if (m_TextIndicator) m_TextIndicator->SetActive(shown);
}

// Undoes the seated state of the driver. The body is moved out before its collider and mover come
// back on, since a solid body inside the car would collide with it.
void DriveVehicle::TakeFromDriver(SceneObject& driver) {
    // Out by the passenger's door, clear of the car and of whoever stands at the driver's.
    if (const Ref<CarSitPoint> seats = Car().Get<CarSitPoint>())
        seats->PutOut(driver);
    else
        driver.SetParent({});
    Switch(driver.Get<AnimationPlayer>(), true);
    Switch(driver.Get<Collider>(), true);
    Switch(driver.Get<CharacterMover>(), true);
    if (const Ref<PhysicsBody> body = driver.Get<PhysicsBody>()) body->SetKinematic(false);
    if (const Ref<ChatEvent> chat = driver.Get<ChatEvent>()) {
        const Ref<Localize> texts = Localize::Instance();
        // The English line is both the lookup key and the text spoken when there is no Localize.
        const std::string_view key = "I had my car robbed!";
        chat->Chat(texts ? texts->FindChat(key) : std::string(key), kRobbedHearing);
    }
    if (const Ref<CharacterAI> brain = driver.Get<CharacterAI>()) {
        // The brain is switched on and told who its attacker is before the flight starts.
        brain->SetEnabled(true);
        brain->AttackerAdd(Object());
        brain->RunawayStart();
    }
    if (const Ref<CharacterStatus> status = driver.Get<CharacterStatus>()) status->SetShapeEyeSmall(0);
    if (const Ref<AnimationPlayer> animator = driver.Get<AnimationPlayer>()) animator->posesOffScreen = false;
}

// Runs when the ability starts, so CanStart has already found an unbroken car. The old driver is
// dealt with before SwitchControllers, because that call registers this character as the car's
// attacker and seats it at the wheel.
void DriveVehicle::Started() {
    // A flight still in progress is ended first, so that two abilities do not both place the body.
    if (m_Fly && m_Fly->IsActive())
        if (const Ref<CharacterMover> mover = Object().Get<CharacterMover>()) mover->TryStopAbility(*m_Fly, true);
    SceneObject& car = Car();
    if (const Ref<CarAttack> attack = car.Get<CarAttack>()) {
        // Only someone else at this car's wheel is put out: the player stays a parked car's driver after getting
        // out, and must not be thrown out of the car it gets back into.
        const Ref<SceneObject> driver = attack->m_Originator;
        if (driver && driver->tag != "Car" && driver != Ref<SceneObject>(Object()) && driver->IsWithin(car))
            TakeFromDriver(*driver);
        attack->isPlayer = true;
    }
    SwitchControllers(false);
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (hub) {
        hub->ShowCarSpeed(true);
        hub->m_Vehicle = m_VehicleController;
        // SwitchControllers has to come before this: it is what looks up m_VehicleCamera on the
        // first drive.
        hub->m_VehicleCameracontroller = m_VehicleCamera;
    }
    SetFieldOfView(kDrivingFieldOfView);
    // The name decides the extras. "Sports" is tested before "PatoCar", so a name with both does
    // not call the police; "Syoubou" is tested on its own and can add the water jet button to
    // either.
    if (Contains(car.name, "Sports")) {
        if (hub) hub->isSportsCar = true;
    } else if (Contains(car.name, "PatoCar")) {
        if (const Ref<PoliceManager> police = PoliceManager::Instance) police->KeikanChase(true, Object());
    }
    if (hub && Contains(car.name, "Syoubou") && hub->Tpad_WaterJet) hub->Tpad_WaterJet->SetActive(true);
    MountSpotLight();
    if (hub) {
        if (hub->isMidnight() && hub->Tpad_CarLight) hub->Tpad_CarLight->SetActive(true);
        hub->Tpad_ChangeButtonVisible_Car();
    }
    CallLater("WeaponUnVisibleInvoke", kWeaponButtonDelay, [this] { WeaponUnVisibleInvoke(); });
}

// There is one headlight spot for all cars, and it moves to whichever car is entered.
void DriveVehicle::MountSpotLight() {
    const Ref<CarManager> cars = CarManager::Instance;
    if (!cars || !cars->SpotLight) return;
    SceneObject& spot = *cars->SpotLight;
    // A copy, so the sedan's shift does not pile up: a stored z of 1 gives 1.18 on each sedan and
    // stays 1 for the next car.
    Vec3 position = cars->SpotLightPos;
    if (Contains(Car().name, "sedan") || Contains(Car().name, "Sedan")) position.z += kSedanSpotForward;
    spot.SetParent(Car(), Keep::LocalPose);
    spot.transform.SetLocalPose(position, cars->SpotLightRotate);
}

void DriveVehicle::WeaponUnVisibleInvoke() {
    // The call comes half a second after getting in. A player who got out again after 0.3 seconds
    // is walking by then and must keep the weapon button.
    if (!IsActive()) return;
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->TPCCanvas_RightHandWeapon)
        hub->TPCCanvas_RightHandWeapon->SetActive(false);
}

// Works backwards from Started. SwitchControllers, the siren and the attack flag all need the car,
// so m_VehicleController is cleared after them; the next start then waits for OnTriggerEnter to
// name a car.
void DriveVehicle::Stopped() {
    TriggerCnt = 0;
    SwitchControllers(true);
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (hub) {
        hub->Tpad_ChangeButtonVisible_Adventure();
        hub->ShowCarSpeed(false);
    }
    // Without a car SwitchControllers has returned at once as well, and only the HUD, the
    // inventory, the field of view and the layer are put back.
    if (m_VehicleController) {
        SceneObject& car = Car();
        if (const Ref<VehicleTireEffects> effects = car.Get<VehicleTireEffects>()) effects->SirenOFF();
        if (const Ref<CarAttack> attack = car.Get<CarAttack>()) attack->isPlayer = false;
    }
    Switch(m_Inventory, true);
    SetFieldOfView(kWalkingFieldOfView);
    m_VehicleController = nullptr;
    m_VehicleAudio = nullptr;
    if (Object().tag == "Player") Object().SetLayer(GameLayers::kPlayer);
}

// Inactive children are included, so that one switched on during the drive does not bring a live
// collider into the car. GetIn must take its list of disabled colliders before this call.
void DriveVehicle::ColliderOFF() {
    if (const Ref<CharacterMover> mover = Object().Get<CharacterMover>()) mover->SetCapsuleMode(CapsuleMode::Off);
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>(Search::IncludeInactive))
        if (collider) collider->SetEnabled(false);
}

// Moves every switch between walking and driving in one pass, for the character, its companions,
// the car and the cameras. It does nothing without a car.
void DriveVehicle::SwitchControllers(bool characterActive) {
    const bool driving = !characterActive;
    if (!m_VehicleController) return;
    SceneObject& car = Car();
    if (m_CharacterStatus)
        for (const Ref<SceneObject>& companion : *m_CharacterStatus->DefenderChara)
            if (companion)
                if (const Ref<CharacterAI> brain = companion->Get<CharacterAI>()) brain->isDefendCharaDrive = driving;
    // A town car that is left unbroken drives on by itself: it keeps its body moving and its controller on, and the
    // player's pedals leave it.
    const Ref<TRFX_AICar> traffic = car.Get<TRFX_AICar>();
    // True only on getting out of an unbroken traffic car. Such a car keeps a moving body, its
    // controller and its sound; a parked or broken one is held still with all three off. On
    // getting in it is false, and `driving` turns the controller on instead.
    const bool drivesItself = traffic && characterActive && !m_VehicleController->BrokenFlag;
    if (const Ref<PhysicsBody> body = car.Get<PhysicsBody>()) body->SetKinematic(characterActive && !drivesItself);
    Switch(car.Get<CarInput>(), driving);
    // The player stays the car's driver after getting out.
    const Ref<CarAttack> attack = car.Get<CarAttack>();
    if (attack) attack->SetAttacker(Object());
    // The cameras are looked up once and kept: the follow camera sits on the main camera itself,
    // the driving rig on it or one of its parents.
    if (!m_CameraController)
        if (const Ref<Camera> camera = Camera::Main()) {
            m_CameraController = camera->Object().Get<FollowCamera>();
            m_VehicleCamera = camera->Object().GetInParents<DrivingCameraRig>();
        }
    Switch(m_CameraController, characterActive);
    if (traffic) {
        if (driving) traffic->ResetSpeed();
        traffic->SetEnabled(drivesItself);
    }
    // A car the computer drives gives the player its wheels, and the computer has them back, switched off, when the
    // player gets out: the car stays where it was left until it is sent out again.
    if (const Ref<AICarDriver> computer = car.Get<AICarDriver>()) {
        if (driving) {
            computer->SetEnabled(false);
            Switch(car.Get<SteeringAgent>(), false);
            computer->GiveWheelsTo(*m_VehicleController);
        } else {
            computer->TakeWheelsFrom(*m_VehicleController);
        }
    }
    if (attack) {
        // Hits count only while she drives, also in a town car that drives on without her; the colliders stay, so
        // that the car is solid.
        attack->AttackSwitch(driving, true);
        attack->SetEnabled(true);
    }
    // Must be set before GetIn, whose DriverSeat reads it.
    m_CarSitPoint = car.Get<CarSitPoint>();
    if (m_CharacterStatus && m_CharacterStatus->m_MeleeWeapon)
        if (const Ref<Collider> blade = m_CharacterStatus->m_MeleeWeapon->Object().Get<Collider>())
            blade->SetTrigger(driving);

    if (characterActive)
        GetOut();
    else
        GetIn();

    // Kinematic while seated, so that gravity and impacts do not pull the body away from the car
    // it is parented to.
    if (m_Rigidbody) m_Rigidbody->SetKinematic(driving);
    Switch(Object().Get<FootPlacement>(), characterActive);
    Switch(m_VehicleCamera, driving);
    Switch(m_VehicleController, driving || drivesItself);
    Switch(m_VehicleAudio, driving || drivesItself);
    SystemManager::HairPhysicsONOFF(characterActive);
}

// Picks the seat by body height, taking Middle1 when there is no Sit. A size whose own seat is
// left empty uses m_SitPosR, so a car needs only that one; without a CarSitPoint the result is
// none.
Ref<Transform> DriveVehicle::DriverSeat() const {
    if (!m_CarSitPoint) return {};
    const CharacterHeightTypeID height = m_Sit ? m_Sit->GetHeight() : CharacterHeightTypeID::Middle1;
    Ref<Transform> seat;
    if (height == CharacterHeightTypeID::Middle2) seat = m_CarSitPoint->m_SitPosR_Girl;
    if (height == CharacterHeightTypeID::Small1) seat = m_CarSitPoint->m_SitPosR_Child;
    if (height == CharacterHeightTypeID::CatButler) seat = m_CarSitPoint->m_SitPosR_CatButler;
    return seat ? seat : m_CarSitPoint->m_SitPosR;
}

// Records the body's state, then strips and seats it. The order matters: recorded after
// ColliderOFF, every collider would count as off before the drive and none would come back.
void DriveVehicle::GetIn() {
    SceneObject& body = Object();
    // What is off below the body now stays off when it gets out again.
    offChildren_.clear();
    offColliders_.clear();
    body.Walk(Search::IncludeInactive, [&](SceneObject& part) {
        if (&part != &body && !part.IsActiveSelf()) offChildren_.push_back(part);
        for (const Ref<Collider>& collider : part.GetAll<Collider>())
            if (!collider->IsEnabled()) offColliders_.push_back(collider);
        return true;
    });
    ColliderOFF();
    // Cleared first, so that an empty name means empty hands and GetOut equips nothing.
    primaryBefore_.clear();
    if (m_Inventory && m_Inventory->Primary()) {
        primaryBefore_ = m_Inventory->PrimaryName();
        m_Inventory->Unequip();
    }
    const Ref<CharacterMover> mover = body.Get<CharacterMover>();
    if (mover) mover->Stop();
    const Ref<Transform> seat = DriverSeat();
    body.SetParent(seat ? Ref<SceneObject>(seat->Object()) : Ref<SceneObject>(Car()));
    // A zero local pose puts the body exactly on the seat, or on the car's origin when there is no
    // seat.
    GetTransform().SetLocalPose({}, {});
    if (const Ref<Camera> camera = Camera::Main()) camera->Object().transform.SetPose({}, {});
    if (m_VehicleCamera) m_VehicleCamera->target = Car().transform;
}

// Expects the car to be set still, as it reads the passenger seat and the attack from it.
void DriveVehicle::GetOut() {
    SceneObject& body = Object();
    const Ref<CharacterMover> mover = body.Get<CharacterMover>();
    // Measured while the body is still in the seat. Facing along the car from a seat 0.4 m right
    // of its middle, the character lands 1.4 m right of it.
    const Vec3 door = GetTransform().Position() + GetTransform().Right() * kExitSideways;
    const auto wasOff = [](const auto& list, const auto& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    // Only direct children are switched back on; one that was off before the drive stays off.
    for (const Ref<SceneObject>& child : body.Children())
        if (!wasOff(offChildren_, child)) child->SetActive(true);
    const Ref<CharacterStatus> status = m_CharacterStatus;
    body.SetParent(status && status->DefaultParent ? status->DefaultParent : Ref<SceneObject>{});
    // Only the heading is kept, so that a character leaving a car on a slope stands upright.
    const float yaw = YawOf(Flat(GetTransform().Forward()));
    if (mover) {
        mover->SetCapsuleMode(CapsuleMode::Solid);
        mover->SetPosition(door);
        mover->SetRotation(AroundAxis(kUp, yaw));
    } else {
        GetTransform().SetPose(door, AroundAxis(kUp, yaw));
    }
    if (m_VehicleCamera) m_VehicleCamera->GetTransform().SetLocalPose({}, {});
    if (m_CameraController) m_CameraController->Snap();
    // Runs after the body has been moved to the door, so its colliders come back outside the seat.
    for (const Ref<Collider>& collider : body.GetAllInChildren<Collider>(Search::IncludeInactive))
        if (!wasOff(offColliders_, collider)) collider->SetEnabled(true);
    if (m_Inventory && !primaryBefore_.empty()) m_Inventory->Equip(primaryBefore_);
    primaryBefore_.clear();
    // The passengers leave with the driver: each active Sit below the passenger seat is stopped
    // through its own character's mover.
    if (const Ref<SceneObject> seat = m_VehicleController->passengerSeat)
        for (const Ref<Sit>& sitter : seat->GetAllInChildren<Sit>(Search::IncludeInactive))
            if (sitter->IsActive())
                if (const Ref<CharacterMover> other = sitter->Object().Get<CharacterMover>())
                    other->TryStopAbility(*sitter, true);
    if (const Ref<CarAttack> attack = Car().Get<CarAttack>()) attack->ChatOFF();
}

}  // namespace kiramo
