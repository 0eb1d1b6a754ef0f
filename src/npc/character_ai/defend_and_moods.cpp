// Guarding, the marks of mood over the head, and confusion.
#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "characters/effects/particle_manager.h"
#include "characters/romance.h"
#include "characters/status_companions.h"
#include "conversation/chat_event.h"
#include "conversation/item_sub.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/cars/drive_vehicle.h"
#include "world/actions/eat_trigger.h"

namespace kiramo {

namespace {

// Runs a character as another's guard, shows its feelings as marks over its head, and plays out
// confusion. While guarding, Defend first calls the guard back or lets it share its charge's car,
// seat or bed, then turns it on an attacker. The mood part feeds the guarding: in
// CheckMoodParticle, growing fond of the player ends in DefendStart with the player's character as
// the charge. Progress lives in flags and mark handles on the brain, so an early return usually
// just leaves the step for a later call. Distances are kept squared, and the limits they meet are
// therefore squared lengths too.
float SqrDistance(const SceneObject& a, const SceneObject& b) {
    return LengthSquared(a.transform.Position() - b.transform.Position());
}

/// What a friend says on growing fond of the player: it is fun together, whatever the pair.
constexpr std::string_view kFriendLine = "あなたといると楽しい";

/// The babble of confusion.
constexpr std::array<std::string_view, 4> kBabble{"くぇぽあぴぷしゅじこ▽！？", "×◎ぷげひこ！？",
                                                  "ぷぇひっ？！ぷあうぇぴっぴ！！", "ふじこっ！？"};

/// A dish of the cafe's for a guard: a drawn kind from 15 to 29, the glasses and the dumbbell and spoon among them
/// moved up onto the cups, so that it is always one of the cups, cakes and dishes, 20 to 29.
DeskObjManager::Type OrderedDish(int drawn) {
    // The second test works on the result of the first, so their order counts: 15 becomes 18 and
    // then 20, 16 becomes 19 and then 21, and 17 goes straight to 20. Swapped, 15 would stop at
    // 18, below the range.
    if (drawn >= 15 && drawn <= 17) drawn += 3;
    if (drawn == 18 || drawn == 19) drawn += 2;
    return static_cast<DeskObjManager::Type>(drawn);
}

}  // namespace

// Without a Localize instance the key itself comes back, which still reads well because the
// callers here pass whole sentences as keys.
std::string CharacterAI::FindChat(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindChat(key) : std::string(key);
}

// Guarding.

void CharacterAI::GuardLog(std::string_view note) {
    if (GotoLogON && m_chatEvent) m_chatEvent->Chat(std::string(note), kGuardLogDistance);
}

// Clears away the task under way before guarding begins: the patrol is wound back, the task's
// props are given up and the character leaves its seat. DefendHuman is what keeps Defend working
// until DefendEnd.
void CharacterAI::DefendStart(SceneObject& gobj) {
    PatrolEnd = false;
    // -1 marks a patrol not yet begun; the blackboard walk takes its first point when it finds
    // this value.
    isPatroled = -1;
    MoveComplite = false;
    WillDestroyObjReset();
    // Has to be read before the next line overwrites it, since DefendEnd puts the purpose back
    // from here.
    PurposeModeOriginal = isPurposeMode;
    isPurposeMode = PurposeMode::Defender;
    SetEnabled(true);
    Agent_Target = gobj.transform;
    ChangeMoveMode(MoveMode::Defend);
    DefendHuman = true;
    DefendCharacter = gobj;
    NavMeshFlag = true;
    StopSit();
}

void CharacterAI::DefendEnd() {
    // The guard is taken off its charge's status while DefendCharacter still leads there; once the
    // reference is cleared, that status is out of reach.
    if (DefendCharacter)
        if (const Ref<CharacterStatus> guarded = DefendCharacter->Get<CharacterStatus>())
            guarded->RemoveDefenderChara(Object());
    DefendCharacter = nullptr;
    DefendHuman = false;
    // With None stored there is nothing to go back to, and isPurposeMode is left as it is.
    if (PurposeModeOriginal != PurposeMode::None) isPurposeMode = PurposeModeOriginal;
}

void CharacterAI::Defend() {
    if (!DefendHuman) return;
    // An attack in progress is not broken off for the charge's sake until AttackTime reaches
    // kDefendAttackGivesWay or waitcnt runs out. DefendFight below is called even then.
    const bool holdingOn = isMoveMode == MoveMode::Attack && waitcnt > 0 && AttackTime < kDefendAttackGivesWay;
    if (!holdingOn) {
        // Testing nextMoveMode as well keeps the return from being asked for again, and the note
        // from being repeated, while the change is still pending.
        if (isMoveMode != MoveMode::Defend && !DefendReturned && nextMoveMode != MoveMode::Defend && DefendCharacter) {
            GuardLog("Defend: back to my friend");
            nextMoveMode = MoveMode::Defend;
            Agent_Target = DefendCharacter->transform;
            NavMeshSwitch(true, true);
        } else if (DefendCharacter) {
            SceneObject& charge = *DefendCharacter;
            const float sqrDistance = SqrDistance(Object(), charge);
            // One way of joining is tried per call, the car before the seat and the seat before
            // the bed, even if several flags are set.
            if (isDefendCharaDrive)
                RideAlong(charge, sqrDistance);
            else if (isDefendCharaSit)
                SitBeside(charge, sqrDistance);
            else if (isDefendCharaSleep)
                SleepBeside(charge, sqrDistance);
        }
    }
    DefendFight();
}

// The seat is found on the car the charge is driving. Each check that fails leaves
// isDefendCharaDrive set, so the next Defend call tries again; getting past them clears it, and
// the ride is not started twice.
void CharacterAI::RideAlong(SceneObject& charge, float sqrDistance) {
    const Ref<DriveVehicle> drive = charge.Get<DriveVehicle>();
    if (!drive || !drive->IsActive() || !drive->m_VehicleController || !m_Sit || !m_RigidbodyCC) return;
    SceneObject& car = drive->m_VehicleController->Object();
    const Ref<SitObject> seat = car.Get<SitObject>();
    if (!seat || !seat->CanSit() || sqrDistance > kRideAlongDistance) return;
    GuardLog("Defend: into my friend's car");
    // The ability takes its place from this object, so the seat is set before the start. The same
    // order holds for the seats and beds below.
    m_Sit->SetSitObject(*seat);
    m_RigidbodyCC->TryStartAbility(*m_Sit);
    if (const Ref<CarAttack> attack = car.Get<CarAttack>()) attack->Passenger_ChatEvent = m_chatEvent;
    isDefendCharaDrive = false;
    NavMeshOFF();
}

// Prefers the charge's own seat while that still has room, and otherwise looks for one around the
// charge. The guard's own active Sit also leads into the first branch, where no new seat is sought
// and only a waiting order is served.
void CharacterAI::SitBeside(SceneObject& charge, float sqrDistance) {
    const Ref<Sit> chargeSit = charge.Get<Sit>();
    if (!chargeSit || !chargeSit->IsActive() || !m_Sit || !m_RigidbodyCC) return;
    const Ref<SitObject> chargeSeat = chargeSit->m_SitObject;
    if (!chargeSeat || !chargeSeat->CanSit() || m_Sit->IsActive()) {
        // The search for colliders runs only on calls where frameCnt is 0, which spares the other
        // calls its cost.
        if (!m_Sit->IsActive() && sqrDistance <= kBesideDistance && frameCnt == 0) {
            if (const Ref<SitObject> seat = SitSearchCol(charge.transform, kBesideRadius, GameLayers::kSit);
                seat && seat->CanSit()) {
                GuardLog("Defend: a seat near my friend");
                m_Sit->SetSitObject(*seat);
                m_RigidbodyCC->TryStartAbility(*m_Sit);
                NavMeshOFF();
            }
        }
        // An active Sit may still be on its way down; isSat makes the order wait until the
        // character is really seated.
        if (isDefendCharaOrder && m_Sit->IsActive() && m_Sit->isSat && sqrDistance <= kBesideDistance) ServeOrder();
        return;
    }
    if (sqrDistance > kBesideDistance) return;
    GuardLog("Defend: my friend's seat");
    m_Sit->SetSitObject(*chargeSeat);
    m_RigidbodyCC->TryStartAbility(*m_Sit);
    NavMeshOFF();
}

// Puts a random dish at the guard's seat and starts the motion that suits it. SitBeside calls it
// with m_Sit present and active.
void CharacterAI::ServeOrder() {
    // Both flags fall before any early return, so an order is attempted once, even if no dish can
    // be made.
    isDefendCharaSit = false;
    isDefendCharaOrder = false;
    const Ref<DeskObjManager> desk = DeskObjManager::Instance();
    const Ref<SitObject> seat = m_Sit->m_SitObject;
    if (!desk || !seat) return;
    // The upper end is excluded, so 15 to 29 are drawn. After the shift in OrderedDish, 20 comes
    // from four of the fifteen draws (15, 17, 18, 20), 21 from three, and each higher kind from
    // one.
    const DeskObjManager::Type kind = OrderedDish(Random().Int(15, 30));
    const Ref<SceneObject> dish = desk->GetObj(seat->Object().transform, kind, true, 0);
    if (!dish) return;
    for (const Ref<Collider>& collider : dish->GetAll<Collider>()) collider->SetEnabled(false);
    m_Sit->DisableObject = dish;
    GuardLog("Defend: my order came");
    // How the dish is eaten or drunk is told by its eat trigger.
    const Ref<EatTrigger> eat = dish->GetInChildren<EatTrigger>(Search::IncludeInactive);
    // A dish without an eat trigger simply stays in place, with no motion.
    if (!eat) return;
    switch (eat->type) {
        case GenericAction::Type::Drink:
        case GenericAction::Type::DrinkCup:
            // Drink1Start puts a second cup of the same kind into the hand, so the one on the desk
            // must be emptied or removed. Its kind is read first, while the dish still exists. The
            // eating cases leave the dish and only add cutlery.
            Drink1Start(DeskObjManager::GetObjType(*dish), true);
            if (const Ref<ItemSub> item = dish->Get<ItemSub>())
                item->RemoveNoneCover();
            else
                Destroy(dish);
            break;
        case GenericAction::Type::EatFork: EatForkStart(true); break;
        case GenericAction::Type::EatKnifeFork: EatKnifeForkStart(true); break;
        case GenericAction::Type::EatSpoon: EatSpoonStart(true); break;
        default: break;
    }
}

// Works as SitBeside does, with the charge's own bed first and then one near by, but without an
// order. The sleep flag is not cleared here; the guard's active Sleep is what prevents a second
// start.
void CharacterAI::SleepBeside(SceneObject& charge, float sqrDistance) {
    const Ref<Sleep> chargeSleep = charge.Get<Sleep>();
    if (!chargeSleep || !chargeSleep->IsActive() || !m_Sleep || !m_RigidbodyCC) return;
    const Ref<SleepObject> chargeBed = chargeSleep->m_SleepObject;
    if (!chargeBed || !chargeBed->CanSleep() || m_Sleep->IsActive()) {
        if (!m_Sleep->IsActive() && sqrDistance <= kBesideDistance && frameCnt == 0) {
            if (const Ref<SleepObject> bed = SleepSearchCol(charge.transform, kBesideRadius, GameLayers::kSleep);
                bed && bed->CanSleep()) {
                GuardLog("Defend: a bed near my friend");
                m_Sleep->SetSleepObject(*bed);
                m_RigidbodyCC->TryStartAbility(*m_Sleep);
                NavMeshOFF();
            }
        }
        // Reached also when the guard already sleeps, or when no bed was free this time.
        return;
    }
    if (sqrDistance > kBesideDistance) return;
    GuardLog("Defend: my friend's bed");
    m_Sleep->SetSleepObject(*chargeBed);
    m_RigidbodyCC->TryStartAbility(*m_Sleep);
    NavMeshOFF();
}

// Acts only while DefendReturned is set, whereas Defend's call back to the charge needs it unset,
// so the flag decides between fighting and returning.
void CharacterAI::DefendFight() {
    if (!DefendReturned || !m_Health || m_Health->CurrentHealth() <= 0) return;
    // Refreshes the attackers before the first entry is read. That entry must exist, but may be an
    // empty reference, which means there is nobody to fight.
    AttackerCheck();
    const Ref<SceneObject> attacker = (*m_Attacker)[0];
    if (!attacker || HealthOf(*attacker) <= 0) return;
    GuardLog("Defend: get away from my friend");
    ChangeMoveMode(SqrDistance(Object(), *attacker) > kStrikeDistance ? MoveMode::Chase : MoveMode::Attack);
    Agent_Target = attacker->transform;
}

// The marks of mood.

int CharacterAI::LikeOfPlayer() const {
    // The player's ID is the index into this character's own table, so the result is what this
    // character feels, not what the player feels. A missing status or an ID outside the table
    // counts as 0, neither liking nor dislike.
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!m_CharacterStatus || !hub || !hub->m_CharacterStatus) return 0;
    const int id = hub->m_CharacterStatus->ID;
    const std::vector<std::int16_t>& table = *m_CharacterStatus->Likability;
    return id >= 0 && id < std::ssize(table) ? table[static_cast<std::size_t>(id)] : 0;
}

// A missing status on either side gives false, so CheckMoodParticle then treats the fondness as a
// friend's.
bool CharacterAI::MayLovePlayer() const {
    const Ref<SystemManager> hub = SystemManager::Instance;
    return m_CharacterStatus && hub && hub->m_CharacterStatus &&
           MayBeSweethearts(*m_CharacterStatus, *hub->m_CharacterStatus);
}

// Hangs a copy of the effect on the head bone. Without an original or a head the handle stays as
// it was, so an empty one lets a later check try again.
void CharacterAI::MakeMark(Ref<SceneObject>& mark, const Ref<SceneObject>& original) {
    const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
    const Ref<Transform> head = skeleton ? skeleton->Find(HeadBone) : Ref<Transform>{};
    if (!original || !head) return;
    mark = Clone(*original, head->Object());
    mark->transform.SetLocalPose({}, {});
    mark->SetActive(true);
    // The timer hides all the marks, not just this one.
    CallLater("HideParticle", kMoodMarkSeconds, [this] { HideParticle(); });
}

// Expects a liking above kFondLike, as CheckMoodParticle ensures, and tests the limits from the
// highest down. An empty result means that nothing is said, which can happen only in Defend mode.
std::string CharacterAI::FondLine(int like) {
    const int sex = SexOf();
    if (like >= kDevotedLike) {
        std::string line;
        if (isMoveMode != MoveMode::Defend)
            line = FindChat(sex != 0 ? "あなたが好きでたまらない" : "ずっと一緒にいような");
        // Draws 0, 1 or 2. A 0 replaces the line, and a 1 does so for sex 1 only, so a guard that
        // had no line yet may still speak.
        const int drawn = Random().Int(0, 3);
        if (drawn == 0) line = FindChat("好きすぎて狂いそう");
        if (drawn == 1 && sex == 1) line = FindChat("あなたといると楽しい");
        return line;
    }
    if (like >= kLoveLike) return isMoveMode != MoveMode::Defend ? FindChat("大好き♪") : std::string{};
    return FindChat("好き。");
}

// Fighting and fleeing only take marks away. Otherwise the liking picks the path: up to kFondLike
// the mood chooses fun or anger, and above it the one-time show of fondness runs.
void CharacterAI::CheckMoodParticle() {
    const auto hide = [](const Ref<SceneObject>& mark) {
        if (mark && mark->IsActive()) mark->SetActive(false);
    };
    // The anger mark is left alone in a fight, while flight below hides it too.
    if (isMoveMode == MoveMode::Chase || isMoveMode == MoveMode::Attack) {
        hide(m_ParticleFun);
        hide(m_ParticleHeart);
        return;
    }
    if (isMoveMode == MoveMode::Runaway) {
        hide(m_ParticleAnger);
        hide(m_ParticleFun);
        hide(m_ParticleHeart);
        return;
    }
    const Ref<ParticleManager> effects = ParticleManager::Instance();
    const int like = LikeOfPlayer();
    const int mood = m_CharacterStatus ? m_CharacterStatus->isMood : 0;
    const Ref<Transform> head = m_CharacterStatus ? m_CharacterStatus->Headtrm : Ref<Transform>{};
    const Ref<LoveFaceHot> blush = head ? head->Object().GetInChildren<LoveFaceHot>() : Ref<LoveFaceHot>{};

    if (like <= kFondLike) {
        // The blush goes as soon as the liking is no longer above kFondLike.
        if (blush) Destroy(blush->Object());
        // Dislike outweighs a good mood: liking -5 with mood 10 gives anger, liking 3 with mood 10
        // gives fun, and liking 3 with mood 0 gives no mark.
        if (like >= 0 && mood > 0) {
            if (!m_ParticleFun && effects) MakeMark(m_ParticleFun, effects->Fun);
        } else if (like < 0 || mood < 0) {
            if (!m_ParticleAnger && effects) MakeMark(m_ParticleAnger, effects->Anger);
        }
        return;
    }
    // Fond of the player: once for this brain, it shows it, says so and starts to follow. The heart's place holds a
    // friend's fun note instead, so that a friend's fondness, too, shows once whatever marks it showed before.
    if (m_ParticleHeart) return;
    const bool sweetheart = MayLovePlayer();
    if (effects) MakeMark(m_ParticleHeart, sweetheart ? effects->Heart : effects->Fun);
    std::string line;
    if (sweetheart) {
        if (!blush && effects) effects->MakeParticle(Object(), ParticleManager::Ptype::Blush, true);
        line = FondLine(like);
    } else if (isMoveMode != MoveMode::Defend) {
        line = FindChat(kFriendLine);
    }
    if (like >= kDevotedLike && m_RigidbodyCC) {
        if (m_Sit && m_Sit->Kitten)
            m_RigidbodyCC->TryStartGenericAnime("Caress_idle", "", false, false, true);
        else
            m_RigidbodyCC->TryStartGenericAnime("", "talk_surprise02", false, false, false);
    }
    // FondLine may have returned nothing, and a friend already in Defend mode has no line either.
    if (!line.empty() && m_chatEvent) {
        m_chatEvent->str_Aisatu = line;
        m_chatEvent->Chat(line, kFondLineDistance);
    }
    if (m_CharacterStatus) m_CharacterStatus->SetShapeMouthSmile(0);
    // Comes last because it switches to Defend mode, and the lines above are chosen by the mode
    // held before.
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->m_Character) DefendStart(*hub->m_Character);
}

// Marks are switched off but their handles kept, since CheckMoodParticle takes a filled handle to
// mean that the mark was already shown.
void CharacterAI::HideParticle() {
    for (const Ref<SceneObject>& mark : {m_ParticleAnger, m_ParticleFun, m_ParticleHeart})
        if (mark && mark->IsActive()) mark->SetActive(false);
}

void CharacterAI::LoveUpInstantInvoke() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (m_CharacterStatus && hub && hub->m_CharacterStatus)
        m_CharacterStatus->AddLike(hub->m_CharacterStatus->ID, kFondLike);
    // Checked at once, so a liking that has just passed the limit shows without waiting for
    // another check.
    CheckMoodParticle();
}

// Confusion.

void CharacterAI::ConfusionStartInvoke() {
    ConfusionStartInvoke(true);
}

// isAION decides whether confusion also ends a fight: with true, a chase or attack falls back to
// Idle and the attackers are forgotten; with false, only the motion and the babble happen.
void CharacterAI::ConfusionStartInvoke(bool isAION) {
    isConfuse = true;
    if (Random().Int(0, 2) == 1)
        PlayGeneric("walk_poison", "walk_poison", false, true, false);
    else
        PlayGeneric("", "HakutyouAttack_loop", false, true, false);
    Say(kBabble[static_cast<std::size_t>(Random().Int(0, std::ssize(kBabble)))], kConfusionLineDistance);
    if (isAION && (isMoveMode == MoveMode::Chase || isMoveMode == MoveMode::Attack)) {
        ChangeMoveMode(MoveMode::Idle);
        AttackerReset();
    }
}

// The number is a delay before confusion starts, not its length, and the delayed start leaves a
// fight going. Pass a real float such as 2.0f: an int converts just as readily to the bool
// overload.
void CharacterAI::ConfusionStartInvoke(float fl) {
    CallLater("ConfusionStartInvokeFalse", fl, [this] { ConfusionStartInvokeFalse(); });
}

void CharacterAI::ConfusionStartInvokeFalse() {
    ConfusionStartInvoke(false);
}

}  // namespace kiramo
