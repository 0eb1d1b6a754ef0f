/*
 * Turns a blow or an alert into fight or flight. OnDamage stores the attacker, asks RevengeCheck
 * which way to go, and queues AttackerStart or RunawayStart, then AlertColInvoke; AlertCol passes
 * slot 0 of m_Attacker to nearby characters, whose AlertReceive makes the same choice for them.
 * Attack and Runaway are the steps called repeatedly while those modes last, and both return early
 * when there is nothing to do yet. They share m_Attacker, newest first, Agent_Target as the place
 * to go, and ShootableWeaponFlag, which ChooseWeapon must refresh before UseWeapon or the reach
 * test reads it.
 */
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/sit.h"
#include "characters/move_points/ai_move_point_manager.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/aim_ability.h"
#include "platform/character/abilities/melee_ability.h"
#include "platform/character/abilities/shoot_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/foot_placement.h"
#include "platform/character/inventory.h"
#include "platform/character/weapons/weapon.h"
#include "platform/math/random.h"
#include "platform/motion/head_aim.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "vehicles/police/police_manager.h"

// How a character answers violence: the attackers it remembers, fighting back, running away, and the alert that
// spreads to those around it.
namespace kiramo {

namespace {
constexpr std::string_view kEnemyTag = "Enemy";
constexpr std::string_view kPlayerTag = "Player";
// Officers and the police box are recognised by these words anywhere in an object's name, so
// renaming such objects changes who counts as one.
constexpr std::string_view kOfficerMark = "Keikan";
constexpr std::string_view kPoliceBoxMark = "Kouban";
/// Home points that are no home to run to at night: the big building's hall and the flats.
constexpr std::string_view kNoRunHome[] = {"N_BiruBigGenkan", "Apart"};
/// A runaway point nearer than this, in squares, is no refuge: the other one is taken.
constexpr float kRefugeTooNear = 20;
// Compared with a squared distance, so arrival means closer than about 1.41 units.
constexpr float kArrivedSquared = 2;
/// A sniper holds fire while a wall stands this near before it, a metre up.
constexpr float kSniperSightRise = 1, kSniperSightLength = 3;
constexpr float kShoutDistance = 5, kSurpriseDistance = 10;
constexpr float kAlertRise = 1.8f;
constexpr float kDuckingEndSeconds = 1;
constexpr float kUsedWeaponWait = 0.5f;

// Saves the square root, so every limit compared with the result must itself be a square: 5 units
// apart gives 25.
float SquaredDistance(const Vec3& a, const Vec3& b) {
    const Vec3 apart = a - b;
    return glm::dot(apart, apart);
}

/// The part of a body that is aimed at: its bone of that kind, or the body itself.
Ref<Transform> BoneOrBody(SceneObject& body, Bone bone) {
    // A missing skeleton and a skeleton without that bone end the same way, with the body's own
    // transform, so callers get a target either way.
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    const Ref<Transform> found = skeleton ? skeleton->Find(bone) : Ref<Transform>{};
    return found ? found : Ref<Transform>(body.transform);
}

/// A gun's item by name or kind: pistols and rifles by their item's name, shotguns and rocket launchers by their
/// object's.
/// How much `status` likes the character of `id`; nothing for an ID outside its table.
int LikeOf(const CharacterStatus& status, int id) {
    // An ID outside the table yields 0, which counts as neither liked nor disliked.
    const std::vector<std::int16_t>& likes = *status.Likability;
    return id >= 0 && id < std::ssize(likes) ? likes[static_cast<std::size_t>(id)] : 0;
}

// The search is case-sensitive and matches parts of words, so "SlingShot" counts as a gun through
// "Shot".
bool Shoots(std::string_view itemName, std::string_view objectText) {
    const auto has = [](std::string_view text, std::string_view word) { return text.find(word) != text.npos; };
    return has(itemName, "Pistol") || has(itemName, "Rifle") || has(objectText, "Shot") || has(objectText, "Rocket");
}
}  // namespace

// The events fire before any filter, so they run even for blows that cause no reaction.
// HasWeaponCheck comes before RevengeCheck because the latter reads HasWeapon.
void CharacterAI::OnDamage(Ref<SceneObject> Attacker) {
    if (!Attacker) return;
    // Without m_Health the value is 0, so the character is handled as dead: no attacker is stored
    // and no reaction is queued.
    const float health = m_Health ? m_Health->CurrentHealth() : 0;
    if (health > 0 && EventOnDamage && m_Event) m_Event->Invoke(0);
    if (health <= 0 && EventOnDeath && m_EventDeath) m_EventDeath->Invoke(0);
    // Enemies ignore each other's blows unless FriendlyFire is set; nothing is remembered and no
    // alert goes out.
    if (!FriendlyFire && Object().tag == kEnemyTag && Attacker->tag == kEnemyTag) return;
    HasWeaponCheck();
    const bool revenge = RevengeCheck();
    if (health > 0) {
        // A knock from someone it likes is shrugged off while it is still healthy.
        if (const Ref<CharacterStatus> attacker = Attacker->Get<CharacterStatus>();
            attacker && attacker->ID != -1 && m_CharacterStatus && health > kShrugOffHealth &&
            LikeOf(*m_CharacterStatus, attacker->ID) > 0)
            return;
        AttackerAdd(Attacker);
        if (revenge) Agent_Target = Attacker->transform;
    }
    // Read at the moment of the blow; a body already lying as a ragdoll gets its own delay.
    const float delay = IsRagdoll() ? kReactSecondsDown : kReactSeconds;
    if (health > 0) {
        // A fighter enters Attack mode at once and only its purpose waits for the delay, while one
        // who flees merely stops patrolling now and changes mode in RunawayStart.
        if (revenge) {
            ChangeMoveMode(MoveMode::Attack);
            CallLater("AttackerStart", delay, [this] { AttackerStart(); });
        } else {
            Patrol = false;
            CallLater("RunawayStart", delay, [this] { RunawayStart(); });
        }
    }
    // Hurting an officer, down or not, brings the officers near the player down on the attacker.
    if (Object().name.find(kOfficerMark) != std::string::npos)
        if (const Ref<PoliceManager> police = PoliceManager::Instance) police->KeikanChase(true, Attacker);
    // Queued for the dead as well. AlertCol reads slot 0 when the call fires, not now, so a later
    // attacker may be the one reported.
    CallLater("AlertColInvoke", kAlertSeconds, [this] { AlertColInvoke(); });
}

// Temper alone is not enough: a mood of -1 with a weapon gives true, the same mood without one
// gives false and the character flees.
bool CharacterAI::RevengeCheck() {
    if (!m_CharacterStatus) return false;
    const bool hotHeaded = m_CharacterStatus->isPersonality == CharacterStatus::Personality::Kougeki ||
                           m_CharacterStatus->isMood < 0 || m_CharacterStatus->Revenge;
    return hotHeaded && HasWeapon;
}

// Pushes the attacker in at the front and drops the oldest. With three slots holding A, B and
// nothing, adding C leaves C, A, B. The character itself is kept out by comparing names.
void CharacterAI::AttackerAdd(Ref<SceneObject> attacker) {
    if (!attacker || attacker->name == Object().name) return;
    std::array<Ref<SceneObject>, kAttackerSlots>& slots = *m_Attacker;
    // Runs from the back, since copying forwards would spread slot 0 over all the others.
    for (int i = kAttackerSlots - 1; i > 0; --i)
        slots[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i - 1)];
    slots[0] = attacker;
}

// Takes fallen attackers out of the slots so that Attack turns to the next one. Attack calls it
// before reading slot 0.
void CharacterAI::AttackerCheck() {
    std::array<Ref<SceneObject>, kAttackerSlots>& slots = *m_Attacker;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Ref<SceneObject> attacker = slots[i];
        // Bodies without Health cannot be judged dead and stay, and so does a body with
        // CharacterPlayerInput, even at zero health.
        if (!attacker || !attacker->Get<Health>() || HealthOf(*attacker) > 0 || attacker->Get<CharacterPlayerInput>())
            continue;
        if (attacker->tag == kEnemyTag)
            if (const Ref<SystemManager> hub = SystemManager::Instance) hub->BattleCntAdd(Object(), false);
        // The next one moves into its place, and the last slot empties.
        for (std::size_t j = i; j + 1 < slots.size(); ++j) slots[j] = slots[j + 1];
        slots.back() = {};
    }
    // A sniper with nobody in slot 0 takes the hub's m_Character, so it does not drop out of
    // Attack for want of a target.
    if (isSniper && !slots[0])
        if (const Ref<SystemManager> hub = SystemManager::Instance) slots[0] = hub->m_Character;
}

Ref<SceneObject> CharacterAI::GetAttacker() const {
    return (*m_Attacker)[0];
}

// Overwrites slot 0 without shifting the others, and keeps Agent_Target in step with it.
void CharacterAI::SetAttacker0(Ref<SceneObject> gobj) {
    (*m_Attacker)[0] = gobj;
    Agent_Target = TransformOf(gobj);
}

// Also withdraws this character from the hub's battle count; Agent_Target is left as it was.
void CharacterAI::AttackerReset() {
    m_Attacker->fill({});
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->BattleCntAdd(Object(), false);
}

bool CharacterAI::isAttacker() const {
    return isMoveMode == MoveMode::Chase || isMoveMode == MoveMode::Attack;
}

// The delayed half of the fighting reaction. A character struck while its collider was off for a
// seat becomes solid again here.
void CharacterAI::AttackerStart() {
    isPurposeMode = PurposeMode::Attacker;
    AttackTime = 0;
    if (SitDisableColFlag) {
        ActiveCol(true);
        SitDisableColFlag = false;
    }
}

// The delayed half of the fleeing reaction; it only sets the mode and speed, and the first Runaway
// call picks the destination.
void CharacterAI::RunawayStart() {
    // The change of mode clears the flag, so it is read first: one who flees on the way to a seat takes back a solid
    // body, to be blocked and struck like anyone else.
    const bool colliderOff = SitDisableColFlag;
    ChangeMoveMode(MoveMode::Runaway);
    WalkStop = false;
    if (colliderOff) {
        ActiveCol(true);
        SitDisableColFlag = false;
    }
    LoopControl = false;
    LoopControlBai = 1;
    // Raises a slow character to running speed but leaves a faster one alone.
    if (Speed < kRunawaySpeed) Speed = kRunawaySpeed;
}

// Puts a fitting weapon in hand for this distance and sets ShootableWeaponFlag to match. Returns
// the rounds left, loaded plus reserve, for a gun and 0 for anything else.
int CharacterAI::ChooseWeapon(float squaredDistance) {
    if (!m_Inventory) return 0;
    Inventory& inventory = *m_Inventory;
    // A gun that fires rounds and has none left, in it or in reserve, is no use in a fight: it is not taken out, and
    // one in hand is put away for another weapon or the fists. Else its holder would stand within shooting reach
    // pulling the trigger on an empty gun for good.
    const auto spent = [&](const Inventory::Entry& entry) {
        // A kind with no ammunition name, such as a blade, is never spent. A gun with 0 loaded and
        // 12 in reserve is still usable; with 0 and 0 it is spent.
        return !entry.kind.ammunition.empty() && entry.loaded + inventory.Reserve(entry.kind.name) <= 0;
    };
    std::vector<std::string> weapons, usable;
    for (const Inventory::Entry& entry : inventory.Entries()) {
        // Loaded rounds count as well, so an entry is skipped only when its count and its load
        // together are below 1.
        if (!entry.kind.IsWeapon() || entry.count + entry.loaded < 1) continue;
        weapons.push_back(entry.kind.name);
        if (!spent(entry)) usable.push_back(entry.kind.name);
    }
    // Fills an empty hand only, with the first usable weapon in inventory order; a weapon already
    // held is judged further down.
    if (!inventory.Primary() && !usable.empty()) inventory.Equip(usable.front());
    const auto readPrimary = [&] {
        const ItemKind* primary = inventory.Primary();
        const Ref<Weapon> held = inventory.EquippedWeapon();
        // The weapon's own text is its object's name and its kind's: "SlingShot" shoots, though its model is named
        // so as not to be taken for a shotgun.
        const std::string text = held ? fmt::format("{} {}", held->Object().name, primary ? primary->name : "") : "";
        ShootableWeaponFlag = primary && Shoots(primary->name, text);
        return ShootableWeaponFlag ? inventory.Loaded(primary->name) + inventory.Reserve(primary->name) : 0;
    };
    int ammunition = readPrimary();
    if (weapons.size() > 1) {
        // A blade is swapped when the target is too far off, a gun when it is empty or the target
        // is too close, the latter only if MeleeWeaponFlag is set. Both limits are compared with
        // the squared distance.
        const bool bladeTooFar = !ShootableWeaponFlag && squaredDistance > kBladeSwitchDistance;
        const bool gunUseless =
            ShootableWeaponFlag && MeleeWeaponFlag && (ammunition <= 0 || squaredDistance < kGunSwitchDistance);
        if (bladeTooFar || gunUseless) {
            inventory.NextWeapon();
            // The weapon in hand may have changed, so the flag and the count must be read again or
            // UseWeapon would start the wrong ability.
            ammunition = readPrimary();
        }
    }
    // Checked after the switch, because NextWeapon may itself have brought out a spent gun. If
    // nothing is usable the hand stays empty.
    if (const Inventory::Entry* held = inventory.Find(inventory.PrimaryName()); held && spent(*held)) {
        inventory.Unequip();
        if (!usable.empty()) inventory.Equip(usable.front());
        ammunition = readPrimary();
    }
    return ammunition;
}

// Relies on the flag set by the latest ChooseWeapon. True means the ability exists and really
// started, which Attack needs to know before setting its wait.
bool CharacterAI::UseWeapon() {
    if (!m_RigidbodyCC) return false;
    if (ShootableWeaponFlag) {
        const Ref<ShootAbility> shoot = m_RigidbodyCC->Ability<ShootAbility>();
        return shoot && m_RigidbodyCC->TryStartAbility(*shoot);
    }
    const Ref<MeleeAbility> melee = m_RigidbodyCC->Ability<MeleeAbility>();
    return melee && m_RigidbodyCC->TryStartAbility(*melee);
}

void CharacterAI::Attack() {
    if (waitcnt <= AttackWait || (m_Health && m_Health->CurrentHealth() <= 0)) {
        AttackTime += Clock::Delta();
        waitcnt += Clock::Delta();
        return;
    }
    // The wait is not reset here, so the character acts on the first call after it is no longer a
    // ragdoll.
    if (IsRagdoll()) return;
    AttackerCheck();
    const Ref<SceneObject> attacker = (*m_Attacker)[0];
    // With no attacker left the fight ends: a mode stored in nextMoveMode is used once and
    // cleared, otherwise Goto takes over.
    if (!attacker) {
        if (nextMoveMode != MoveMode::None) {
            ChangeMoveMode(nextMoveMode);
            nextMoveMode = MoveMode::None;
        } else {
            ChangeMoveMode(MoveMode::Goto);
        }
        waitcnt = 0;
        return;
    }
    Transform& body = GetTransform();
    const Vec3 at = attacker->transform.Position();
    // The target's height is replaced by the body's own, so the body turns on the spot without
    // tilting up or down.
    body.LookAt({at.x, body.Position().y, at.z});
    if (attacker->Get<Skeleton>()) {
        if (m_LookAt) {
            m_LookAt->target = BoneOrBody(*attacker, HeadBone);
            m_LookAt->SetEnabled(true);
        }
        // The weapon aims at the chest while the gaze above goes to the head.
        if (m_RigidbodyCC)
            if (const Ref<AimAbility> aim = m_RigidbodyCC->Ability<AimAbility>())
                aim->target = BoneOrBody(*attacker, ChestBone);
        if (m_CharacterIK) m_CharacterIK->SetEnabled(true);
    }
    const float squaredDistance = SquaredDistance(at, body.Position());
    // Must come before the reach is chosen, since it decides whether the character is shooting or
    // striking.
    ChooseWeapon(squaredDistance);
    if (isSniper) {
        // A wall just before it: it holds its fire.
        const std::optional<CastHit> wall =
            Physics::CastRay({body.Position() + Vec3{0, kSniperSightRise, 0}, body.Forward()}, kSniperSightLength,
                             {.layers = m_DefaultLayer});
        // Resetting waitcnt makes the sniper wait a full AttackWait before it looks again. The ray
        // runs along Forward, which LookAt has just turned towards the target.
        if (wall) {
            m_RaycastHit = *wall;
            waitcnt = 0;
            return;
        }
    }
    // A sniper without a gun in hand gets the melee reach like anyone else. All three are compared
    // with a squared distance.
    const float reach = !ShootableWeaponFlag ? kMeleeReach : isSniper ? kSniperReach : kGunReach;
    if (squaredDistance > reach) {
        Agent_Target = attacker->transform;
        ChangeMoveMode(MoveMode::Chase);
    } else if (UseWeapon()) {
        AttackWait = kUsedWeaponWait;
    }
    waitcnt = 0;
}

// Picks where to flee and what to do on arrival: home and SleepDiss, or one of two runaway points
// and Ducking.
void CharacterAI::RunawayDestination() {
    const Ref<Transform> home = m_CharacterStatus ? m_CharacterStatus->HomePoint : Ref<Transform>{};
    bool runHome = home && Random().Int(0, 4) < 3;
    if (runHome)
        for (const std::string_view mark : kNoRunHome)
            runHome = runHome && home->Object().name.find(mark) == std::string::npos;
    if (runHome) {
        NavMeshStart(home);
        nextMoveMode = MoveMode::Action;
        nextActionMode = ActionMode::SleepDiss;
        return;
    }
    // Set before the points are checked, so it holds even when no refuge can be chosen and no
    // route is started.
    nextActionMode = ActionMode::Ducking;
    const Ref<AI_MovePointManager> points = AI_MovePointManager::Instance;
    // Two points are needed because pick is 0 or 1 and may be flipped to the other.
    if (!points || points->RunawayPoint.size() < 2) return;
    int pick = Random().Int(0, 3) == 0 ? 0 : 1;
    const Ref<Transform> first = points->RunawayPoint[static_cast<std::size_t>(pick)];
    // The limit is a square, about 4.5 units: a point 4 away gives 16 and is swapped, one 5 away
    // gives 25 and is kept. The other point is not measured in turn.
    if (first && SquaredDistance(first->Position(), GetTransform().Position()) < kRefugeTooNear) pick = 1 - pick;
    if (const Ref<Transform> refuge = points->RunawayPoint[static_cast<std::size_t>(pick)]) NavMeshStart(refuge);
}

// Works in two phases told apart by RunawayStartFlag: the first call stops everything, picks the
// destination, shouts and ducks; later calls end the ducking and watch for arrival.
void CharacterAI::Runaway() {
    if (!m_NavMeshAgent) return;
    m_NavMeshAgent->speed = kRunawaySpeed;
    if (!RunawayStartFlag) {
        RunawayStartFlag = true;
        // Running abilities are stopped before the Ducking animation starts below, or this call
        // would end that one too.
        if (m_RigidbodyCC) m_RigidbodyCC->StopAllAbilities();
        Patrol = false;
        isActionMode = ActionMode::None;
        RunawayDestination();
        if (m_chatEvent && m_CharacterStatus) {
            m_chatEvent->Chat(FindChat("Heeelp!!"), kShoutDistance);
            m_chatEvent->str_Aisatu = FindChat(m_CharacterStatus->Sex == 0 ? "Nooooo!!" : "What's!?");
            Speed = kRunawaySpeed;
        }
        if (m_RigidbodyCC) m_RigidbodyCC->TryStartGenericAnime("Ducking", "Ducking", false, true, false);
        isDucking = true;
        return;
    }
    // Ducking lasts until a path is ready and then kDuckingEndSeconds more. The pending check
    // keeps repeated calls from queuing DuckingOFF again and again.
    if (m_NavMeshAgent->HasPath() && !m_NavMeshAgent->IsPathPending() && isDucking && !HasCallPending("DuckingOFF"))
        CallLater("DuckingOFF", kDuckingEndSeconds, [this] { DuckingOFF(); });
    if (!m_NavMeshAgent->IsEnabled()) NavMeshSwitch(true, true);
    // Without a target there is no arrival, so the character stays in Runaway mode.
    if (!Agent_Target || SquaredDistance(Agent_Target->Position(), GetTransform().Position()) >= kArrivedSquared)
        return;
    // Fleeing the player into the police box reports the player: the officers come, or reinforcements.
    const Ref<SceneObject> attacker = GetAttacker();
    if (Agent_Target->Object().name.find(kPoliceBoxMark) != std::string::npos && attacker &&
        attacker->tag == kPlayerTag)
        if (const Ref<PoliceManager> police = PoliceManager::Instance) {
            // The result picks the outcome: true posts the reported message through the hub, false
            // hands the attacker to PoliceDie.
            if (police->KeikanChase(false, attacker)) {
                if (const Ref<SystemManager> hub = SystemManager::Instance)
                    if (const Ref<Localize> texts = Localize::Instance())
                        hub->MessageAdd(texts->FindKey(PoliceManager::kReportedMessage));
            } else {
                police->PoliceDie(attacker);
            }
        }
    // Clearing RunawayStartFlag lets the next flight go through its first phase again. The state
    // is cleared before CheckComplite runs.
    isMoveMode = MoveMode::None;
    RunawayStartFlag = false;
    GotoCnt = 0;
    SitFlag = false;
    SitDisableColFlag = false;
    CheckComplite();
}

void CharacterAI::AlertColInvoke() {
    AlertCol(kAlertRadius, std::string(kPlayerTag));
}

// Tells each character within the radius once who the attacker in slot 0 is. An empty slot passes
// null, which AlertReceive ignores.
void CharacterAI::AlertCol(float radius, const std::string& LayerName) {
    SceneObject& body = Object();
    const int ownLayer = body.Layer();
    // Moved off its layer only for the search, so that the body does not find itself; the layer
    // must be restored right after.
    body.SetLayer(kIgnoreRaycastLayer);
    std::vector<Ref<Collider>> found = Physics::InSphere(GetTransform().Position() + Vec3{0, kAlertRise, 0}, radius,
                                                         {.layers = {LayerNamed(LayerName)}, .triggers = true});
    body.SetLayer(ownLayer);
    if (found.size() > kColliderBuffer) found.resize(kColliderBuffer);
    Colbuffer = std::move(found);
    const Ref<SceneObject> attacker = (*m_Attacker)[0];
    std::vector<Ref<CharacterAI>> told;
    for (const Ref<Collider>& collider : Colbuffer) {
        if (!collider) continue;
        // A collider may sit on a child object, so the owner of its physics body is taken when
        // there is one.
        SceneObject& other = collider->Body() ? collider->Body()->Object() : collider->Object();
        if (other.tag == kPlayerTag) continue;
        const Ref<CharacterAI> brain = other.Get<CharacterAI>();
        // A body of several colliders hears it once.
        if (!brain || std::ranges::find(told, brain) != told.end()) continue;
        told.push_back(brain);
        brain->AlertReceive(attacker, Object());
    }
}

// The listener's side of AlertCol. The early returns decide whose quarrel it is; then RevengeCheck
// chooses between joining in and fleeing, both without the delay that OnDamage uses.
void CharacterAI::AlertReceive(Ref<SceneObject> Attacker, Ref<SceneObject> Sender) {
    if (!Attacker) return;
    SceneObject& body = Object();
    if (body.tag == kEnemyTag && Attacker->tag == kEnemyTag) return;
    // An alert from an enemy about someone who is not an enemy goes unanswered.
    if (Sender && Sender->tag == kEnemyTag && Attacker->tag != kEnemyTag) return;
    if (body.name.find(kOfficerMark) != std::string::npos && Attacker->name.find(kOfficerMark) != std::string::npos)
        return;
    // It does not come to the help of the one it is fighting itself.
    if (const Ref<SceneObject> mine = (*m_Attacker)[0]; mine && Sender && mine->name == Sender->name) return;
    HasWeaponCheck();
    if (RevengeCheck()) {
        if (Attacker->name != body.name) AttackerAdd(Attacker);
        if (m_Sit && m_Sit->IsActive() && m_RigidbodyCC) m_RigidbodyCC->StopAllAbilities();
        const Ref<CharacterStatus> attacker = Attacker->Get<CharacterStatus>();
        // Liking the attacker above the limit keeps it out of Attack mode, though it still shouts.
        // Attackers without a status or an ID get no such mercy.
        if (!attacker || attacker->ID == -1 || !m_CharacterStatus ||
            LikeOf(*m_CharacterStatus, attacker->ID) <= kAlertLikeLimit) {
            isPurposeMode = PurposeMode::Attacker;
            ChangeMoveMode(MoveMode::Attack);
        }
        if (m_chatEvent) {
            m_chatEvent->Chat(FindChat("Cut it out!"), kShoutDistance);
            const bool girl = m_CharacterStatus && m_CharacterStatus->Sex != 0;
            m_chatEvent->str_Aisatu = FindChat(girl ? "How dare you!" : "Oh, you wanna go!?");
            Speed = 1;
            if (m_NavMeshAgent) m_NavMeshAgent->speed = kRunawaySpeed;
        }
        return;
    }
    // One already fleeing ignores further alerts, so its flight is not restarted.
    if (!m_NavMeshAgent || isMoveMode == MoveMode::Runaway) return;
    if (m_chatEvent) {
        m_chatEvent->Chat("！？", kSurpriseDistance);
        m_chatEvent->str_Aisatu = FindChat("！？");
    }
    if (Attacker->name != body.name) AttackerAdd(Attacker);
    ChangeMoveMode(MoveMode::Runaway);
    WalkStop = false;
    Speed = 1;
}

// Counts this character into the battle only while it lives and its target bears the player
// character's name; AttackerReset and AttackerCheck count it out.
void CharacterAI::BattleBGMCheck() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !Agent_Target || !hub->m_Character || (m_Health && m_Health->CurrentHealth() <= 0)) return;
    if (Agent_Target->Object().name == hub->m_Character->name) hub->BattleCntAdd(Object(), true);
}

// Reached both from the delayed call in Runaway and directly from ResetAI.
void CharacterAI::DuckingOFF() {
    if (m_RigidbodyCC) m_RigidbodyCC->TryStopGenericAnime();
    isDucking = false;
}

}  // namespace kiramo
