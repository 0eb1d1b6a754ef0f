// The character switch, the camera's modes, the warp and the respawn.
//
// A body in this town is played through its CharacterMover with a CharacterPlayerInput (the handler that takes the
// sticks and buttons), a PathAgent and its PathAgentBridge (how a body is walked when no one plays it), a HeadAim (its
// look), a FootPlacement (its feet) and its AnimationPlayer. What a body lacks is passed over.
#include <string>

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "core/camera/camera_look_at_target_freeze.h"
#include "core/camera/camera_rotate.h"
#include "core/hub/shown.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/follow_camera.h"
#include "platform/character/foot_placement.h"
#include "platform/character/health.h"
#include "platform/character/health_monitor.h"
#include "platform/character/inventory.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/character/respawner.h"
#include "platform/character/rideable_object.h"
#include "platform/motion/head_aim.h"
#include "platform/navigation/path_agent.h"
#include "platform/navigation/path_obstacle.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/driving_camera_rig.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/segway/segway_ride.h"
#include "world/doors/enemy_hit_trigger.h"
#include "world/events/yakuza_event_manager.h"
#include "world/shows/teddy_show.h"

namespace kiramo {

using namespace Hub;

namespace {
/// The view from behind: where the camera stands from the character, along the character's own axes, so that it is
/// behind whichever way the seat faces when the view starts, on a lift or upside down in a roll too. Near enough that
/// a train's next car back is under the lens rather than in front of it, and high enough to look over the seat's back
/// at the rider and the one beside, with the way ahead above them. A seat whose rider has her back to something says
/// where else it stands.
const Vec3 kBehindOffset{0, 1.6f, -1.9f};
/// The look-at view always eases at this speed to this height over and distance south of its target.
constexpr float kLookAtSpeed = 0.8f;
constexpr float kLookAtHeight = 0.8f, kLookAtBack = -0.5f;
/// The look of a character that is left keeps a little of its eyes' turn.
constexpr float kLeftEyesWeight = 0.1f;
/// How far below a flier left in the air the ground is looked for.
constexpr float kLandingSearch = 200;
/// How far up a switched-to character that is not in the scene may be switched off: its parent and three more.
constexpr int kInactiveAncestorsLooked = 4;
/// A child who is not played cannot be hurt; a played one can.
constexpr std::string_view kChildMark = "Child", kCatButlerMark = "nekoS";

template <class T>
void Switch(const Ref<T>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

bool Contains(const SceneObject& object, std::string_view mark) {
    return object.name.find(mark) != std::string::npos;
}

Ref<Transform> BoneOf(const SceneObject& character, Bone bone) {
    const Ref<Skeleton> skeleton = character.Get<Skeleton>();
    return skeleton ? skeleton->Find(bone) : Ref<Transform>{};
}

Ref<RideableObject> Ridden(const SceneObject& character) {
    const Ref<Ride> ride = character.Get<Ride>();
    return ride && ride->IsActive() ? ride->Ridden() : Ref<RideableObject>{};
}

/// The hideout's upper floor, where the gang keeps its weapons.
bool InHideoutOffice(const Vec3& at) {
    return at.x > -44.012f && at.x < -4.75f && at.y > 4.23f && at.y < 13.55f && at.z > 163.549f && at.z < 176.5f;
}
}  // namespace

void SystemManager::ChangeSelectCharacter(int ci) {
    CharaChange(ci);
    Clock::SetTimeScale(1);
    CallLater("CharaChangeInvoke", 0.1f, [this] {
        CharaChange(m_CharaNum);
        if (m_CanvasGameSetting && m_CanvasGameSetting->IsActive()) Clock::SetTimeScale(0.01f);
    });
    if (!IsStanding(*m_Character)) Tpad_HideButtonOnDie();
    // In the hideout's office, its weapon pickups show what this one lacks.
    if (InHideoutOffice(m_Character->transform.Position()))
        if (const Ref<YakuzaEventManager>& hideout = YakuzaEventManager::Instance) hideout->WeaponYakuzaRespawn();
    // The new character's own popularity and fights.
    PopCalcBegin();
    BattleCntAdd({}, true);
    // Leaving the bear show by a switch gives the town its light back.
    if (const Ref<Event_TeddyShowBegin>& show = Event_TeddyShowBegin::Instance;
        LightChanged && show && show->TeddyShowed)
        if (const Ref<Event_TeddyShowExitLightReset>& exit = Event_TeddyShowExitLightReset::Instance)
            exit->LightReset();
    // Its sphere, by which the town's triggers know it, is on again.
    for (const Ref<Collider>& collider : m_Character->GetAll<Collider>())
        if (collider->ShapeAs<SphereShape>()) collider->SetEnabled(true);
    if (const Ref<RagdollGenerater> ragdoll = m_Character->Get<RagdollGenerater>())
        ragdoll->IsNAN_and_IsInfinityReset();
    FogOFF();
    for (bool SystemManager::*notice :
         {&SystemManager::Notice_Jugyou_Taiiku_Marathon, &SystemManager::Notice_Jugyou_Taiiku_Ballet,
          &SystemManager::Notice_Jugyou_PC, &SystemManager::Notice_Jugyou_Kokugo,
          &SystemManager::Notice_Jugyou_Kateika_Ankou, &SystemManager::Notice_Jugyou_Eigo})
        this->*notice = false;
}

void SystemManager::CharaChange(int ci) {
    if (m_Character) LeaveCharacter(*m_Character);
    m_CharaNum = ci;
    m_Character = ChangeCharacter[ci];
    TakeOverCharacter(*m_Character);
}

void SystemManager::LeaveCharacter(SceneObject& character) {
    // A stand-in keeps the triggers it stood in from hearing it go, until the new one has arrived.
    if (PlayerTriggerDummy) {
        PlayerTriggerDummy->SetActive(true);
        PlayerTriggerDummy->transform.SetPosition(character.transform.Position());
    }
    const bool alive = IsStanding(character);
    const Ref<PathAgentBridge> bridge = character.Get<PathAgentBridge>();
    if (alive && bridge) {
        Switch(character.Get<PathObstacle>(), false);
        if (ChangeCharaAION) {
            bridge->SetEnabled(true);
            Switch(character.Get<PathAgent>(), true);
        }
    }
    // The character left behind lives on its brain, or stands still where it is.
    const Ref<CharacterAI> brain = character.Get<CharacterAI>();
    if (alive && brain) {
        if (!ChangeCharaAION) {
            brain->StopMove(true);
            brain->ResetAI();
        }
        brain->SetEnabled(ChangeCharaAION);
    }

    // Nobody steers a jet pack or a segway for the one left behind, who stands still from now on: off the segway,
    // and down on the ground below rather than in the air.
    if (const Ref<CharacterMover> mover = character.Get<CharacterMover>()) {
        mover->ForceStop(mover->Ability<SegwayRide>());
        if (const Ref<Fly> flight = mover->Ability<Fly>(); flight && flight->IsActive()) {
            mover->TryStopAbility(*flight, true);
            const Vec3 at = character.transform.Position();
            if (const auto ground = Physics::CastRay({at, -kUp}, kLandingSearch, {.layers = mover->groundLayers}))
                mover->SetPosition(ground->point);
        }
    }
    Raise(character, CharacterEvents::kOnAllowGameplayInput, false);
    StopListening(character, CharacterEvents::kOnRespawn, *this);
    if (const Ref<RideableObject> mount = Ridden(character)) mount->PlayerInput(false);
    Switch(character.Get<CharacterPlayerInput>(), false);

    if (const Ref<AnimationPlayer> animator = character.Get<AnimationPlayer>()) animator->posesOffScreen = false;
    character.tag = "Character 1";

    const Ref<CharacterStatus> status = character.Get<CharacterStatus>();
    if (status && status->LookAt && status->lookatIK) {
        status->lookatIK->SetEnabled(true);
        status->lookatIK->eyesWeight = kLeftEyesWeight;
    }
    const bool behind = Shown(m_CameraBehind);
    if (behind || isCharacterSitting) {
        if (behind) {
            CameraResetFromBehind();
            // Taking it over again brings the view from behind back.
            if (status) status->m_CameraMode = CharacterStatus::CameraMode::JetCoaster;
        }
        Switch(brain, false);
        Switch(bridge, false);
        Switch(character.Get<PathAgent>(), false);
    }
    // Whoever is left at the wheel gets out.
    if (const Ref<CharacterMover> mover = character.Get<CharacterMover>())
        if (const Ref<DriveVehicle> drive = mover->Ability<DriveVehicle>(); drive && drive->IsActive())
            mover->TryStopAbility(*drive, true);
    m_Vehicle = nullptr;
    if (status && isChild(character)) status->SetMuteki(true);
    if (const Ref<IsRendered> visibility = character.GetInChildren<IsRendered>()) visibility->StartBecame();
}

void SystemManager::TakeOverCharacter(SceneObject& character) {
    // The player's hands take over from the brain.
    const Ref<CharacterAI> brain = character.Get<CharacterAI>();
    if (brain) brain->NavMeshOFF();
    Switch(brain, false);
    if (!character.IsActiveSelf()) character.SetActive(true);
    m_CharacterController = character.Get<CharacterMover>();
    m_CharacterInventory = character.Get<Inventory>();
    m_CharacterAnimatorMonitor = character.Get<AnimationPlayer>();
    m_Fly = character.Get<Fly>();
    if (m_CameraController)
        m_CameraController->Follow(character, character.transform, BoneOf(character, Bone::Head),
                                   BoneOf(character, Bone::Chest));
    character.tag = "Player";
    // Seated or not, as its sit ability has it.
    const Ref<Sit> sit = character.Get<Sit>();
    isCharacterSitting = sit && sit->IsActive();
    isCharacterSat = sit && sit->isSat;

    // Under a switched-off group, the nearest of its ancestors that is off comes on.
    Ref<SceneObject> ancestor = character.Parent();
    for (int level = 0; !character.IsActive() && ancestor && level < kInactiveAncestorsLooked; ++level) {
        if (!ancestor->IsActiveSelf()) {
            ancestor->SetActive(true);
            break;
        }
        ancestor = ancestor->Parent();
    }
    // A seated body sits down again on being taken over.
    if (sit && sit->IsActive() && m_CharacterController) {
        m_CharacterController->TryStopAbility(*sit, true);
        if (sit->m_SitObject) sit->SetSitObject(*sit->m_SitObject);
        m_CharacterController->TryStartAbility(*sit);
    }

    const Ref<CharacterStatus> status = character.Get<CharacterStatus>();
    if (status && status->lookatIK) {
        status->lookatIK->eyesWeight = 0;
        CallLater("LookAtIKOFFInvoke", 0.1f, [this] {
            if (!m_Character) return;
            if (const Ref<CharacterStatus> played = m_Character->Get<CharacterStatus>(); played && played->lookatIK)
                played->lookatIK->SetEnabled(false);
        });
    }
    if (brain && brain->isDucking) {
        if (m_CharacterController) m_CharacterController->TryStopGenericAnime();
        brain->isDucking = false;
    }
    if (brain) brain->VisibleMesh(true);
    SnapCameraBehind(character);

    m_CharacterStatus = status;
    if (status) status->Money = Money();

    Switch(character.Get<PathAgent>(), false);
    Switch(character.Get<PathAgentBridge>(), false);
    Raise(character, CharacterEvents::kOnAllowGameplayInput, true);

    const bool alive = IsStanding(character);
    if (m_CameraController) m_CameraController->characterDied = !alive;
    if (m_HealthMonitor) m_HealthMonitor->Attach(character.Get<Health>());
    CameraStateReset();
    GetSkinnedMeshRenderer();

    CallLater("TriggerDummyMove", 0.5f, [this] {
        if (!PlayerTriggerDummy) return;
        if (m_Character) PlayerTriggerDummy->transform.SetPosition(m_Character->transform.Position());
        CallLater("TriggerDummyDisable", 0.5f, [this] {
            if (PlayerTriggerDummy) PlayerTriggerDummy->SetActive(false);
        });
    });

    if (alive) {
        if (m_CharacterController && m_CharacterController->IsAbilityActive<SwimAbility>()) {
            Tpad_ChangeButtonVisible_Swim();
            *SwimModeNow = true;
        } else if (*SwimModeNow || !Shown(Tpad_ButtonFire)) {
            Tpad_ChangeButtonVisible_Adventure();
            *SwimModeNow = false;
        }
    }
    if (status && status->m_CameraMode == CharacterStatus::CameraMode::JetCoaster) CameraChangeBehind(true);

    if (BlobShadow)
        if (const Ref<SceneObject> root = GetRoot(character)) {
            BlobShadow->SetParent(root, Keep::LocalPose);
            BlobShadow->transform.SetLocalPosition({0, (status ? status->Stature : 165.0f) / 100, 0});
            BlobShadow->transform.SetLocalEuler({90, 0, 0});
            BlobShadow->transform.SetLocalScale({0, 0, 0});
        }

    if (m_CharacterAnimatorMonitor && m_CharacterAnimatorMonitor->IsEnabled())
        if (const Ref<PhysicsBody> body = character.Get<PhysicsBody>()) body->SetKinematic(false);
    // A body taken over while it lies dead takes the player's input only once it is up again.
    Switch(character.Get<CharacterPlayerInput>(), alive);
    StopListening(character, CharacterEvents::kOnRespawn, *this);
    if (!alive)
        Listen(character, CharacterEvents::kOnRespawn, *this, [this, body = Ref<SceneObject>(character)] {
            if (!body) return;
            StopListening(*body, CharacterEvents::kOnRespawn, *this);
            if (m_Character == body) Switch(body->Get<CharacterPlayerInput>(), true);
        });

    if (m_AbilityIndicatorTexts)
        for (const Ref<SceneObject>& hint : m_AbilityIndicatorTexts->Children())
            if (hint->IsActiveSelf()) hint->SetActive(false);
    Tpad_ChangeButtonVisible_Buy(false);

    if (const Ref<RideableObject> mount = Ridden(character)) mount->PlayerInput(true);
    if (!isCatButler(character)) Switch(character.Get<FootPlacement>(), true);
    if (status && isChild(character)) status->SetMuteki(false);

    if (CanvasMark_MySeat[0]) CanvasMark_MySeat[0]->SetActive(m_CharaNum == 0);
    if (CanvasMark_MySeat[1]) CanvasMark_MySeat[1]->SetActive(m_CharaNum == 1);
    if (const Ref<IsRendered> visibility = character.GetInChildren<IsRendered>()) visibility->StopBecame();

    // Posed whether seen or not, and on the physics steps, but for a moment between.
    if (m_CharacterAnimatorMonitor) {
        m_CharacterAnimatorMonitor->posesOffScreen = true;
        m_CharacterAnimatorMonitor->followsPhysicsSteps = true;
    }
    CallLater("AnimatorNormalInvoke", 0.2f, [this] {
        if (m_CharacterAnimatorMonitor) m_CharacterAnimatorMonitor->followsPhysicsSteps = false;
    });
    CallLater("AnimatorPhisicsInvoke", 0.5f, [this] {
        if (m_CharacterAnimatorMonitor) m_CharacterAnimatorMonitor->followsPhysicsSteps = true;
    });
}

void SystemManager::Warp(const Ref<Transform>& WarpPoint) {
    Tpad_ChangeButtonVisible_Buy(false);
    SceneObject& character = *m_Character;
    CharacterMover& mover = *character.Get<CharacterMover>();
    mover.ForceStop(mover.Ability<DriveVehicle>());
    mover.ForceStop(mover.Ability<SegwayRide>());
    mover.ForceStop(mover.Ability<SwimAbility>());
    mover.ForceStop(mover.Ability<DiveAbility>());

    character.SetParent({});
    if (const Ref<PhysicsBody> body = character.Get<PhysicsBody>()) body->SetKinematic(false);
    // A show's dimmed light stays behind in the hall: the light of the time of day comes with the player.
    if (LightChanged) LightUpDown(GetLightTimeColor(), 1);
    LightChanged = false;
    if (isCharacterSitting) mover.StopAllAbilities();
    if (Shown(m_CameraBehind)) CameraResetFromBehind();

    mover.SetPosition(WarpPoint->Position());
    mover.SetRotation(WarpPoint->Rotation());
    if (const Ref<Camera> camera = MainCamera()) camera->GetTransform().SetPosition(WarpPoint->Position());
    SnapCameraBehind(character);

    if (const Ref<EnemyHitTrigger> tracker = character.Get<EnemyHitTrigger>()) tracker->DeleteAll();
    FogOFF();
}

void SystemManager::RespawnPlayer() {
    if (const Ref<Respawner> respawner = m_Character->Get<Respawner>()) respawner->RespawnAtStart();
    if (m_CameraController) m_CameraController->characterDied = false;
    Tpad_ChangeButtonVisible_Adventure();
}

void SystemManager::SnapCameraBehind(const SceneObject& character) {
    if (!m_CameraController) return;
    // Behind the character, looking the way the point faces, rather than wherever the view last was: every warp
    // point has room behind it for the camera.
    m_CameraController->SetView(character.transform.Euler().y, m_CameraController->Pitch());
    m_CameraController->Snap();
}

Ref<Camera> SystemManager::MainCamera() const {
    if (m_Camera) return m_Camera;
    return m_CameraController ? m_CameraController->Object().Get<Camera>() : Ref<Camera>{};
}

void SystemManager::CameraStateReset() {
    if (!m_CameraController) return;
    const bool child = m_CharacterStatus && m_CharacterStatus->Age <= 11;
    m_CameraController->ChangeState(child ? "Default_Child" : "Default");
}

void SystemManager::CameraChangeFreeFall() {
    m_CameraController->ChangeState("FreeFall");
}

void SystemManager::CameraChangeBehind(bool Zrotate) {
    SceneObject& behind = *m_CameraBehind;
    SceneObject& character = *m_Character;
    const Quat facing = character.transform.Rotation();
    Vec3 offset = kBehindOffset;
    if (const Ref<Sit> sit = character.Get<Sit>(); sit && sit->m_SitObject && sit->m_SitObject->CameraBehindOffset)
        offset = *sit->m_SitObject->CameraBehindOffset;
    behind.transform.SetPose(character.transform.Position() + facing * offset, facing);
    const Ref<Transform> head = BoneOf(character, Bone::Head);
    behind.transform.LookAt(head ? head->Position() : character.transform.Position(), facing * kUp);
    behind.SetParent(character);
    m_CameraController->SetEnabled(false);
    const Ref<Camera> main = MainCamera();
    Switch(main, false);
    behind.tag = "MainCamera";
    if (main) main->Object().tag = "SubCamera";
    const Vec3 euler = behind.transform.LocalEuler();
    behind.transform.SetLocalEuler({euler.x, euler.y, 0});
    behind.SetActive(true);
    if (const Ref<CameraRotate> rotate = behind.Get<CameraRotate>()) rotate->Zrotate = Zrotate;
}

void SystemManager::CameraResetFromBehind() {
    m_CameraBehind->SetActive(false);
    m_CameraBehind->SetParent({});
    m_CameraController->SetEnabled(true);
    const Ref<Camera> main = MainCamera();
    Switch(main, true);
    m_CameraBehind->tag = "SubCamera";
    if (main) main->Object().tag = "MainCamera";
    if (m_Character)
        if (const Ref<CharacterStatus> status = m_Character->Get<CharacterStatus>())
            status->m_CameraMode = CharacterStatus::CameraMode::Main;
}

void SystemManager::CameraChangeLookatTarget(const Ref<Transform>& tfm, float /*speed*/, const Vec3& /*zoomOffset*/) {
    m_CameraController->SetEnabled(false);
    CameraLookAtTargetFreeze& freeze = *MainCamera()->Object().Get<CameraLookAtTargetFreeze>();
    freeze.target = tfm;
    freeze.speed = kLookAtSpeed;
    freeze.Zoom_offset.y = kLookAtHeight;
    freeze.Zoom_offset.z = kLookAtBack;
    freeze.SetEnabled(true);
}

void SystemManager::CameraReset() {
    // At the wheel the driving camera keeps the view: a panel closed on the way hands it back to the car, and the
    // follow camera comes back when she gets out.
    const bool driving = m_VehicleCameracontroller && m_VehicleCameracontroller->IsEnabled();
    m_CameraController->SetEnabled(!driving);
    if (const Ref<Camera> main = MainCamera()) Switch(main->Object().Get<CameraLookAtTargetFreeze>(), false);
}

void SystemManager::CameraOFF() {
    m_CameraController->SetEnabled(false);
    if (const Ref<Camera> main = MainCamera()) Switch(main->Object().Get<CameraLookAtTargetFreeze>(), false);
}

Ref<SceneObject> SystemManager::GetRoot(const SceneObject& obj) {
    if (Ref<SceneObject> root = obj.FindChild("root")) return root;
    return obj.FindChild("altrig:Hips");
}

bool SystemManager::isAltRigModel(const SceneObject& obj) {
    return static_cast<bool>(obj.FindChild("altrig:Hips"));
}

bool SystemManager::isCatButler(const SceneObject& obj) {
    return Contains(obj, kCatButlerMark);
}

bool SystemManager::isChild(const SceneObject& obj) {
    return Contains(obj, kChildMark);
}

}  // namespace kiramo
