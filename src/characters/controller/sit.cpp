#include "characters/controller/sit.h"

#include "characters/character_status.h"
#include "characters/controller/generic_action.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "characters/is_rendered.h"
#include "conversation/chat_event.h"
#include "conversation/items/pickups.h"
#include "conversation/shops/shopping.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/foot_placement.h"
#include "platform/character/motion_states.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "vehicles/jet_pack/fly.h"
#include "world/actions/add_toruku.h"
#include "world/actions/eat_trigger.h"
#include "world/fairground/free_fall.h"

namespace kiramo {

namespace {
/// The seat's pose states, by its flags, in the order in which they are asked.
struct PoseFlag {
    bool SitObject::*flag;
    std::string_view state;
};
constexpr PoseFlag kPoseFlags[] = {
    {&SitObject::FreeFallPose, "FreeFallSit"},
    {&SitObject::SeizaPose, "sit_04"},
    {&SitObject::SankakuMokubaPose, "gomon_sankaku_man"},
    {&SitObject::DenkiIsuPose, "gomon_denki_sibire_man"},
    {&SitObject::HaritukePose, "gomon_harituke_man"},
    {&SitObject::KousokuPose, "gomon_kousoku_man"},
    {&SitObject::DrivePassengerSeatPose, "sit_drive_Passenger_seat"},
    {&SitObject::SisoPose, "action_siso"},
};

/// A small animal sits higher than a person: on a car's seat forward and down, on a sofa higher.
const Vec3 kKittenOnCarSeat{0, -0.08f, -0.1f};
const Vec3 kKittenOnSofa{0, 0.28f, 0};
const Vec3 kKittenElsewhere{0, 0.1f, 0};

/// How high over its origin the chair pose holds a standard body's hips.
constexpr float kSeatedHips = 0.5f;
/// How long a rider of the spinning cups smiles, and how far off her delight is heard.
constexpr float kCupsSmileSeconds = 10, kCupsHearing = 10;
/// Raised by the seesaw's riding clip with the push, as a torque.
constexpr Event<int> kOnAddTorque{"AddTorque"};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<Ref<Collider>> EnabledColliders(const SceneObject& object) {
    std::vector<Ref<Collider>> enabled;
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>())
        if (collider->IsEnabled()) enabled.push_back(collider);
    return enabled;
}
}  // namespace

std::string_view Sit::PoseState(const SitObject& seat) {
    for (const PoseFlag& pose : kPoseFlags)
        if (seat.*pose.flag) return pose.state;
    return MotionStates::kSit;
}

void Sit::OnWake() {
    SceneObject& body = Object();
    if (!m_Rigidbody) m_Rigidbody = body.Get<PhysicsBody>();
    if (m_Colliders.empty()) m_Colliders = body.GetAllInChildren<Collider>(Search::IncludeInactive);
    if (!m_Fall) m_Fall = body.Get<FallAbility>();
    if (!m_CharacterIK) m_CharacterIK = body.Get<FootPlacement>();
    if (!m_CharacterStatus) m_CharacterStatus = body.Get<CharacterStatus>();
    if (m_SitLayer < 0) m_SitLayer = GameLayers::kSit;
    // The seesaw's riding clip pushes the board off the ground and back.
    Listen(body, kOnAddTorque, *this, [this](int torque) { AddTorque(static_cast<float>(torque)); });
}

void Sit::SetSitObject(SitObject& obj) {
    m_SitObject = obj;
    m_SitEventObject = obj;
}

void Sit::SetSitObject(std::nullptr_t) {
    m_SitObject = nullptr;
    m_SitEventObject = nullptr;
}

bool Sit::IsPlayer() const {
    return Object().tag == "Player";
}

Ref<SitObject> Sit::FindInReach() const {
    const Transform& body = GetTransform();
    const Ray ray{body.Position() + body.Up() * 0.1f, body.Forward()};
    const std::optional<CastHit> hit = Physics::CastRay(ray, m_MountDistance, {.layers = {m_SitLayer}});
    if (!hit) return {};
    return hit->collider->Object().GetInParents<SitObject>();
}

bool Sit::CanStart() {
    if (m_SitEventObject) {
        m_SitObject = m_SitEventObject;
        // Handed over, it is taken without asking, unless it is a bench with no place left to hand out.
        return m_SitObject->HowManyChair <= 1 || m_SitObject->CanSit();
    }
    if (!IsEnabled() || !IsPlayer()) return false;
    // No sitting down in mid-air on the jet pack: land first.
    if (!m_Fly) m_Fly = Object().Get<Fly>();
    if (m_Fly && m_Fly->IsActive()) return false;
    const Ref<SitObject> seat = FindInReach();
    if (!seat) return false;
    m_SitObject = seat;
    return seat->CanSit();
}

void Sit::IgnoreSeat(bool ignore) {
    if (!m_SitObject) return;
    for (const Ref<Collider>& seatCollider : EnabledColliders(m_SitObject->Object()))
        for (const Ref<Collider>& own : m_Colliders)
            if (own && (!ignore || (own->IsEnabled() && own->Object().IsActive()))) seatCollider->Ignore(*own, ignore);
}

void Sit::Started() {
    SitObject& seat = *m_SitObject;
    CIK_ON = m_CharacterIK && m_CharacterIK->IsEnabled();
    if (m_CharacterIK) m_CharacterIK->SetEnabled(false);
    m_RideID = RideID::None;
    SatOnFlag = false;
    isSat = false;
    CharacterMover& mover = Mover();
    if (m_Fall && m_Fall->IsActive()) mover.TryStopAbility(*m_Fall, true);
    // A body off screen has its animator off; seated, it takes the seat's pose.
    if (const Ref<AnimationPlayer> animator = Object().Get<AnimationPlayer>(); animator && !animator->IsEnabled())
        animator->SetEnabled(true);

    IgnoreSeat(true);
    if (!seat.ColliderON) mover.SetCapsuleMode(CapsuleMode::Off);
    if (seat.ScaleReset) Cscale = GetTransform().LocalScale();
    if (IsPlayer() && seat.HairPhysicsOFF) {
        SystemManager::HairPhysicsONOFF(false);
        hairPhysicsStopped_ = true;
    }
    if (IsPlayer() && seat.SitEventInstantON) seat.SitEventStart();

    target_ = seat.GetSitPosition(CharacterHeightType, true, 0);
    if (!target_) {
        // A full bench: no place to sit on after all.
        CallLater("SitRefused", 0, [this] {
            if (IsActive()) Mover().TryStopAbility(*this, true);
        });
        return;
    }
    Sitting = seat.GetSittingNum();
    FallON = seat.FallON;
    ArmSeatAction(seat.ActionType);
    if (seat.Freeze && m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::All);
    if (!FallON && m_Fall) m_Fall->SetEnabled(false);
    // Nobody sees a body off screen walk the last steps: it is put on its seat.
    Settle({target_->Position(), target_->Rotation()}, seat.MoveInstant || OffScreen(m_CharacterStatus),
           m_MinMoveToTargetSpeed, [this] { InPosition(); });
    TellGuards(true);
}

void Sit::TellGuards(bool sitting) {
    if (!m_CharacterStatus) return;
    // A copy: a guard that sits down beside may change the list.
    const std::vector<Ref<SceneObject>> guards = *m_CharacterStatus->DefenderChara;
    for (const Ref<SceneObject>& guard : guards) {
        const Ref<CharacterAI> brain = guard ? guard->Get<CharacterAI>() : Ref<CharacterAI>{};
        if (!brain || !brain->IsEnabled()) continue;
        if (!sitting) {
            brain->isDefendCharaSit = brain->isDefendCharaOrder = false;
            continue;
        }
        brain->isDefendCharaSit = true;
        const Ref<Sit> guardSit = guard->Get<Sit>();
        const Ref<CharacterMover> guardMover = guard->Get<CharacterMover>();
        if (!m_SitObject || !m_SitObject->SitNearDefender || !guardSit || guardSit->IsActive() || !guardMover) continue;
        const float sqrDistance = LengthSquared(guard->transform.Position() - GetTransform().Position());
        if (sqrDistance >= kGuardJoinsDistance || !m_SitObject->CanSit()) continue;
        guardSit->SetSitObject(*m_SitObject);
        guardSit->m_SitEventObject = m_SitObject;
        guardMover->TryStartAbility(*guardSit);
        brain->NavMeshOFF();
    }
}

SeatAbility::Pose Sit::HeldAt() {
    if (m_SitObject) {
        const Ref<Transform> point =
            m_SitObject->HowManyChair <= 1 ? target_ : m_SitObject->GetSitPosition(CharacterHeightType, false, Sitting);
        if (point) target_ = point;
    }
    Pose at{target_ ? target_->Position() : GetTransform().Position(), GetTransform().Rotation()};
    if (target_) at.rotation = target_->Rotation();
    // The chair pose rests a standard body's hips just over the seat, as high over the floor it is held on as a
    // chair's seat is. A seat without a point of this body's size holds a smaller body up, and a bigger one down, by
    // the difference, so that it sits on the seat rather than down in it or up off it.
    if (m_SitObject && !Kitten && !m_SitObject->SizePoint(CharacterHeightType) &&
        PoseState(*m_SitObject) == MotionStates::kSit)
        at.position += at.rotation * kUp * (kSeatedHips * (1 - Mover().Size()));
    if (Kitten && m_SitObject) {
        const std::string& name = m_SitObject->Object().name;
        at.position += m_SitObject->DrivePassengerSeatPose ? kKittenOnCarSeat
                       : Contains(name, "sofa")            ? kKittenOnSofa
                                                           : kKittenElsewhere;
    }
    return at;
}

void Sit::InPosition() {
    // The seat went while the body walked to it.
    if (!m_SitObject) return;
    m_RideID = RideID::Mount;
    SatOnFlag = true;
    SitObject& seat = *m_SitObject;
    if (IsPlayer()) {
        if (const Ref<SystemManager> hub = SystemManager::Instance) hub->isCharacterSitting = true;
        if (seat.TrophySitCheck)
            if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->SitAreaCheckAll(m_SitObject);
        CallLater("isSatON", kPlayerSettleSeconds, [this] { isSatON(); });
        PutBagDownAtOwnDesk(seat);
    } else {
        CallLater("isSatON_Mob", kMobSettleSeconds, [this] { isSatON_Mob(); });
    }
    // The spinning cups make whoever rides them happy.
    if (Contains(seat.Object().name, "CupColl") && m_CharacterStatus) {
        m_CharacterStatus->SetShapeSmile(kCupsSmileSeconds);
        if (const Ref<ChatEvent> speech = Object().Get<ChatEvent>()) {
            const Ref<Localize> texts = Localize::Instance();
            const std::string_view key = "ぐるぐる楽しい！";
            speech->Chat(texts ? texts->FindChat(key) : std::string(key), kCupsHearing);
        }
    }
    if (seat.IsKinematicON && m_Rigidbody) {
        m_Rigidbody->SetKinematic(true);
        m_Rigidbody->SetFrozen(Freeze::All);
    }
    if (seat.ParentSet) Object().SetParent(seat.Object());
    if (seat.ParentSet_SitPosition)
        if (const Ref<Transform> point = seat.GetSitPosition(CharacterHeightType, false, Sitting))
            Object().SetParent(point->Object());
    // In the free fall's cage the view behind keeps its roll.
    if (seat.CameraBehind && IsPlayer())
        if (const Ref<SystemManager> hub = SystemManager::Instance)
            hub->CameraChangeBehind(!seat.Object().GetInParents<YuenchiFreeFallCage>());
}

void Sit::PutBagDownAtOwnDesk(SitObject& seat) {
    if (!m_CharacterStatus) return;
    const int bag = m_CharacterStatus->EquipSubItemShoulderR;
    if (bag != static_cast<int>(DeskObjManager::Type::KabanBoy) &&
        bag != static_cast<int>(DeskObjManager::Type::KabanGirl))
        return;
    const std::string& name = seat.Object().name;
    const bool own = (name.find("MySeatBoy") != std::string::npos && m_CharacterStatus->Sex == 0) ||
                     (name.find("MySeatGirl") != std::string::npos && m_CharacterStatus->Sex == 1);
    if (!own) return;
    const Ref<CharacterAI> brain = Object().Get<CharacterAI>();
    const Ref<Kaban> kaban = Object().GetInChildren<Kaban>(Search::IncludeInactive);
    if (brain && kaban) brain->KabanOku(seat, kaban->GetTransform());
}

void Sit::isSatON() {
    if (!SatOnFlag) return;
    isSat = true;
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->isCharacterSat = true;
    if (!m_SitObject || !m_SitObject->SitEventON) return;
    // Back at a cafe seat whose dish still waits: the dish is offered again rather than a new order taken.
    SceneObject& seat = m_SitObject->Object();
    if (seat.Get<CafeOrder>())
        if (const Ref<EatTrigger> dish = seat.GetInChildren<EatTrigger>())
            if (const Ref<Collider> reach = dish->Object().Get<Collider>()) {
                reach->SetEnabled(true);
                return;
            }
    m_SitObject->SitEventStart();
}

void Sit::isSatON_Mob() {
    if (SatOnFlag) isSat = true;
}

std::string_view Sit::StateFor(AnimationLayer layer) const {
    if (m_RideID == RideID::None || !m_SitObject) return {};
    if (layer != AnimationLayer::Base && layer != AnimationLayer::UpperBody) return {};
    return PoseState(*m_SitObject);
}

void Sit::OnPhysicsStep() {
    if (IsActive() && m_Rigidbody && (m_Rigidbody->IsKinematic() || m_Rigidbody->Frozen() == Freeze::All)) MoveStep();
}

bool Sit::MoveStep() {
    if (IsActive() && !m_SitObject) {
        // The seat is gone from under the body.
        Mover().TryStopAbility(*this, true);
        return true;
    }
    if (isSat && !m_SitObject->StandLocked) {
        const Vec3 input = Mover().RelativeInput();
        const bool asksToStand = input.z < -kStandInput || input.x < -kStandInput || input.x > kStandInput;
        if (asksToStand && CanStandHere()) {
            Mover().TryStopAbility(*this, true);
            return true;
        }
    }
    return SeatAbility::MoveStep();
}

bool Sit::CanStandHere() const {
    if (!m_SitObject || !m_SitObject->StandPosition) return true;
    const Vec3 at = m_SitObject->StandPosition->Position();
    const LayerSet ground = LayerSet::AllBut({kIgnoreRaycastLayer, m_SitLayer});
    return Physics::CastRay({at + kUp * kStandGroundAbove, -kUp}, kStandGroundAbove + kStandGroundBelow,
                            {.layers = ground})
        .has_value();
}

void Sit::ChangeIndicator(bool shown) {
    SeatAbility::ChangeIndicator(shown);
    if (m_TextIndicator) m_TextIndicator->SetActive(shown);
}

void Sit::RestoreBody(const SitObject* seat) {
    CharacterMover& mover = Mover();
    if (CIK_ON && m_CharacterIK) m_CharacterIK->SetEnabled(true);
    m_RideID = RideID::None;
    SatOnFlag = false;
    isSat = false;
    if (seat == nullptr || !seat->ColliderON) mover.SetCapsuleMode(CapsuleMode::Solid);
    if (seat != nullptr && seat->IsKinematicON && m_Rigidbody) {
        m_Rigidbody->SetKinematic(false);
        m_Rigidbody->SetFrozen(Freeze::Rotation);
    }
    if (!FallON && m_Fall) m_Fall->SetEnabled(true);
    if (IsPlayer())
        if (const Ref<SystemManager> hub = SystemManager::Instance) {
            hub->isCharacterSitting = false;
            hub->isCharacterSat = false;
        }
}

void Sit::RestoreFromSeat(SitObject& seat) {
    IgnoreSeat(false);
    m_SitEventObject = nullptr;
    if (OffScreen(m_CharacterStatus) && FallON)
        if (const Ref<AnimationPlayer> animator = Object().Get<AnimationPlayer>(); animator && animator->IsEnabled())
            animator->SetEnabled(false);
    if (seat.CameraBehind && IsPlayer())
        if (const Ref<SystemManager> hub = SystemManager::Instance) hub->CameraResetFromBehind();
    EndSeatAction(seat.ActionType);
    if (seat.Freeze && m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::Rotation);
    seat.ResetSittingNum(Sitting);
    // The skirt takes its standing shape again.
    if (m_CharacterStatus && m_CharacterStatus->Sex == 1) m_CharacterStatus->SetShapeSkirtReset();
    if (seat.ScaleReset) GetTransform().SetLocalScale(Cscale);
}

void Sit::Stopped() {
    SeatAbility::Stopped();
    TellGuards(false);
    const SitObject* seat = m_SitObject ? m_SitObject.Get() : nullptr;
    const bool parented = seat != nullptr && (seat->ParentSet || seat->ParentSet_SitPosition);
    // Without a seat (destroyed, or forgotten at a respawn) a body that was put under it still comes out.
    if (parented || (seat == nullptr && Object().Parent() && !ParentBU)) {
        if (ParentBU) {
            Object().SetParent(ParentBU->Object());
        } else if (Object().Parent() && Object().Parent()->IsActive()) {
            Object().SetParent(nullptr);
        } else {
            CallLater("SetParentNull", kParentNullSeconds, [this] { SetParentNull(); });
        }
    }
    RestoreBody(seat);
    // Even when the seat went from under the player, the hair sways again once it stands.
    if (hairPhysicsStopped_) {
        SystemManager::HairPhysicsONOFF(true);
        hairPhysicsStopped_ = false;
    }
    if (seat != nullptr && seat->SitEventON && m_CharacterStatus) m_CharacterStatus->EatDrinkChatFlagReset();
    if (DisableObject) {
        Destroy(DisableObject);
        DisableObject = nullptr;
        Mover().TryStopGenericAnime();
        if (const Ref<CharacterAI> brain = Object().Get<CharacterAI>()) brain->WillDestroyObjReset();
    }
    if (m_SitObject) RestoreFromSeat(*m_SitObject);
    // Off a seat that one sits inside, the body steps out beside it, unless it is still held under the seat. A
    // body that lives under a group of its own, as the town's people do, steps out too.
    const Ref<SceneObject> under = Object().Parent();
    if (m_SitObject && m_SitObject->StandPosition && !(under && under->GetInParents<SitObject>()))
        Mover().SetPosition(m_SitObject->StandPosition->Position());
    m_SitEventObject = nullptr;
    Sitting = -1;
    target_ = nullptr;
    StandUpright();
}

void ArmSeatAction(SceneObject& body, GenericAction::Type type) {
    if (type == GenericAction::Type::None) return;
    const Ref<GenericAction> action = body.Get<GenericAction>();
    if (!action) return;
    action->type = type;
    action->StopOnSitEnd = true;
}

void EndSeatAction(SceneObject& body, GenericAction::Type type) {
    if (type == GenericAction::Type::None) return;
    const Ref<GenericAction> action = body.Get<GenericAction>();
    if (!action) return;
    if (action->StopOnSitEnd) {
        action->StopOnSitEnd = false;
        if (action->IsActive())
            if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) mover->TryStopAbility(*action);
    }
    action->type = GenericAction::Type::None;
}

void Sit::ArmSeatAction(GenericAction::Type type) {
    kiramo::ArmSeatAction(Object(), type);
}

void Sit::EndSeatAction(GenericAction::Type type) {
    kiramo::EndSeatAction(Object(), type);
}

void Sit::AddTorque(float trq) {
    if (!m_SitObject || m_SitObject->Object().name != kSeesawBoard || Sitting != 0) return;
    if (const Ref<AddToruku> driver = m_SitObject->Object().Get<AddToruku>()) driver->AddTorque(trq);
}

void Sit::SetParentNull() {
    Object().SetParent(nullptr);
    StandUpright();
}

}  // namespace kiramo
