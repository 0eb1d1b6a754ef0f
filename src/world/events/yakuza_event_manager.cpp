/*
 * Fills the hideout's rooms with copies of one template as the player crosses its triggers, and
 * sets the copies on the player, freezes them or removes them. Area triggers hand their room to
 * AreaEnter or AreaExit, which start routines or change the room flags. MakeMob asks NextSlot for
 * a place and Spawn records the copy in DestroyObj, the array that the attack, freeze and removal
 * passes walk. OnFirstFrame has to come before any spawning for the copies to land under the
 * boss's parent.
 */
#include "world/events/yakuza_event_manager.h"

#include "characters/character_status.h"
#include "characters/controller/character_respawner.h"
#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/health.h"
#include "platform/character/item_respawner.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "world/events/event_convention.h"

namespace kiramo {

namespace {
using Place = YakuzaEventManager::Place;
using MoveMode = CharacterAI::MoveMode;

template <class T>
Ref<T> Part(const Ref<SceneObject>& object) {
    return object ? object->Get<T>() : Ref<T>{};
}

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Without a hub or a controlled character this is an empty reference, and SetOnPlayer stores it as
// the target all the same.
Ref<Transform> PlayerTransform() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    return hub && hub->m_Character ? Ref<Transform>(hub->m_Character->transform) : Ref<Transform>{};
}

/// The body's visibility switch: the status's, or the one on its mesh.
void EnableVisibilitySwitch(SceneObject& character) {
    Ref<IsRendered> visibility;
    if (const Ref<CharacterStatus> status = character.Get<CharacterStatus>()) visibility = status->m_IsRendered;
    if (!visibility) visibility = character.GetInChildren<IsRendered>(Search::IncludeInactive);
    if (visibility) visibility->SetEnabled(true);
}

/// A member set on the controlled character.
void SetOnPlayer(CharacterAI& brain) {
    brain.Agent_Target = PlayerTransform();
    brain.ChangeMoveMode(MoveMode::Attack);
}

bool IsPlayerOrCar(const Collider& other) {
    const std::string& tag = other.Object().tag;
    // A player counts only by a solid collider, a car by a trigger collider too.
    return (tag == "Player" && !other.IsTrigger()) || tag == "Car";
}

/// What the save says the controlled character holds of the weapon kWeaponWords[kind].
int OwnedRounds(int kind) {
    const Ref<SaveGameManager>& save = SaveGameManager::Instance;
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!save || !hub) return -1;
    // The order has to match kWeaponWords, because one index serves both: kind 2 is "Rocket" there
    // and HasRocketLauncher here.
    const SaveGameManager::WeaponCounts* const kLists[] = {&save->HasKatana,         &save->HasPistol,
                                                           &save->HasRocketLauncher, &save->HasShotGun,
                                                           &save->HasAssaultRifle,   &save->HasSniperRifle};
    const int character = hub->m_CharaNum;
    // The result -1 covers a missing save, an unknown weapon and a character outside the lists.
    // The caller tests for 0 or more, so a weapon with a count of 0 still counts as owned.
    if (kind < 0 || character < 0 || character >= SaveGameManager::kWeaponCharacters) return -1;
    return (*kLists[kind])[static_cast<std::size_t>(character)];
}
}  // namespace

void YakuzaEventManager::OnWake() {
    Instance = *this;
}

void YakuzaEventManager::OnDestroy() {
    // Only the registered instance clears the reference, so a manager destroyed after another has
    // woken leaves the newer one in place.
    if (Instance.Get() == this) Instance = {};
}

void YakuzaEventManager::OnFirstFrame() {
    if (KumityouObj) {
        if (const Ref<SceneObject> parent = KumityouObj->Parent()) YakuzaParent = parent->transform;
        KumityouObj->SetActive(false);
        m_HealthKumityo = KumityouObj->Get<Health>();
    }
    YakuzaRouya_SetActive(false);
    SetActive(YakuzaObj, false);
    CallLater("MakeYakuzaPatrol", kPatrolDelay, [this] { MakeYakuzaPatrol(); });
}

void YakuzaEventManager::MakeYakuzaPatrol() {
    if (!YakuzaObj) return;
    SceneObject& model = *YakuzaObj;
    const Vec3 from = model.transform.Position();
    model.SetActive(true);
    if (const Ref<CharacterAI> brain = model.Get<CharacterAI>()) brain->NavMeshSwitch(true, true);
    const Ref<CharacterStatus> status = model.Get<CharacterStatus>();
    // The name is looked up while it is still bare, and the copies add their number to the result:
    // a text "X" gives "X1" and "X2".
    if (status)
        if (const Ref<Localize> texts = Localize::Instance()) status->Name = texts->FindName(status->Name);
    const Ref<SceneObject> parent = YakuzaParent ? Ref<SceneObject>(YakuzaParent->Object()) : Ref<SceneObject>{};
    const Vec3 places[] = {from, from + kSecondPatrolOffset};
    for (int n = 0; n < 2; ++n) {
        // The two patrol members are not entered in DestroyObj, so they use up no slot, and
        // DestroyAI and DestroyMob pass them by.
        SceneObject& member = Clone(model, places[n], Quat{}, parent);
        const std::string number = std::to_string(n + 1);
        member.name += number;
        if (const Ref<CharacterStatus> own = member.Get<CharacterStatus>()) own->Name += number;
    }
    model.SetActive(false);
}

void YakuzaEventManager::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag != "Player" || other.IsTrigger()) return;
    // The hall fills only while no member has come in. Members of the office or the boss's room
    // count as well, and ObjCnt stays above zero even when they are gone, until DestroyMob sets it
    // back.
    if (DestroyObj[0] || ObjCnt > 0 || !YakuzaObj) return;
    if (const Ref<CharacterAI> brain = YakuzaObj->Get<CharacterAI>()) {
        // These settings are meant for the copies, so they go on the template before MakeMob
        // clones it; MakeMob puts the template back on patrol when it ends.
        brain->Patrol = false;
        brain->isMoveMode = MoveMode::Defend;
        brain->NavMeshSwitch(true, true);
    }
    StartRoutine("MakeMob", MakeMob(Place::Hiroma));
}

void YakuzaEventManager::Yakuza_SetActive(Place place) {
    if (const Ref<CharacterAI> brain = Part<CharacterAI>(YakuzaObj)) brain->Patrol = false;
    StartRoutine("MakeMob", MakeMob(place));
}

void YakuzaEventManager::YakuzaRouya_SetActive(bool bl) {
    for (const Ref<SceneObject>& character : YakuzaObj_Rouya) SetActive(character, bl);
}

// The step is added before each place is stored, so a row starts beside its point: point 0 at x 10
// gives 8, 6, 4, 2 and 0, and point 1 at x 10 gives 12 to 20. From index 4 on the step is 0 and
// all five share the point itself. Four points make 20 places, or 10 on day 0.
std::vector<Vec3> YakuzaEventManager::HallPlaces(const std::vector<Vec3>& points, int day) {
    std::vector<Vec3> places;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (day == 0 && (i == 2 || i == 3)) continue;
        Vec3 at = points[i];
        const float step = i == 0 || i == 2 ? -kHallRowStep : i == 1 || i == 3 ? kHallRowStep : 0;
        for (int n = 0; n < kPerHallPoint; ++n) {
            at.x += step;
            places.push_back(at);
        }
    }
    return places;
}

int YakuzaEventManager::NextSlot() const {
    // Unused slots are handed out first, in order. With ObjCnt at 50 and the members of slots 3
    // and 7 gone, the search below returns 3.
    if (ObjCnt >= 0 && ObjCnt < kSlots) return ObjCnt;
    // All have been used: the place of one who has since gone out of the town is free again.
    for (int slot = 0; slot < kSlots; ++slot)
        if (!DestroyObj[static_cast<std::size_t>(slot)]) return slot;
    return -1;
}

// The caller must have checked that YakuzaObj is set and that the slot is not -1; neither is
// tested here.
SceneObject& YakuzaEventManager::Spawn(const Vec3& at, int slot) {
    const Ref<SceneObject> parent = YakuzaParent ? Ref<SceneObject>(YakuzaParent->Object()) : Ref<SceneObject>{};
    SceneObject& member = Clone(*YakuzaObj, at, Quat{}, parent);
    DestroyObj[static_cast<std::size_t>(slot)] = member;
    // Only an unused slot moves the count on; filling a vacated one leaves it at kSlots.
    if (slot == ObjCnt) ++ObjCnt;
    EnableVisibilitySwitch(member);
    member.SetActive(true);
    return member;
}

Routine YakuzaEventManager::MakeMob(Place place) {
    SetActive(YakuzaObj, true);
    const bool enemies = EventConvention::EnemiesAllowed();

    if (place == Place::Hiroma && enemies) {
        std::vector<Vec3> points;
        // An empty point still takes up its index, because HallPlaces chooses the row's direction
        // and the day 0 exception by index.
        for (const Ref<Transform>& point : SpawnPointHiroma) points.push_back(point ? point->Position() : Vec3{0});
        const int day = SystemManager::Instance ? SystemManager::Instance->day : 0;
        for (const Vec3& at : HallPlaces(points, day)) {
            // Filling stops when every slot holds a member; what comes after the filling is done all the same.
            const int slot = NextSlot();
            if (slot < 0 || !YakuzaObj) break;
            SceneObject& member = Spawn(at, slot);
            if (const Ref<CharacterAI> brain = member.Get<CharacterAI>()) {
                brain->ChangeMoveMode(MoveMode::Attack);
                brain->SetEnabled(true);
            }
            co_await Seconds(kSpawnWait);
        }
    }

    // The office and the boss's room: each of their members goes for the player.
    std::vector<Ref<Transform>> guards;
    // The flag is set only when enemies are allowed, so a visit with them off leaves the office to
    // be filled later. Setting it before the first wait keeps a second entry from filling the room
    // twice.
    if (place == Place::Jimusyo && !EnterJimusyo && enemies) {
        EnterJimusyo = true;
        guards = SpawnPointJimusyo;
    }
    if (place == Place::Kumityo && !EnterKumityoShitsu) {
        EnterKumityoShitsu = true;
        if (KumityouObj) {
            // A boss knocked out on an earlier visit is respawned before being shown, so the
            // player does not walk in on a body.
            if (m_HealthKumityo && m_HealthKumityo->CurrentHealth() <= 0)
                if (const Ref<CharacterRespawner> respawner = KumityouObj->Get<CharacterRespawner>())
                    respawner->SpawnStartPosition();
            KumityouObj->SetActive(true);
            if (const Ref<CharacterAI> brain = KumityouObj->Get<CharacterAI>()) {
                SetOnPlayer(*brain);
                brain->NavMeshSwitch(true, true);
            }
        }
        guards = SpawnPointKumityouShitsu;
    }
    for (const Ref<Transform>& point : guards) {
        // Order does not matter for guards, so an empty point is simply skipped.
        if (!point) continue;
        const int slot = NextSlot();
        // The template is tested again for each guard, since it may have gone during the wait.
        if (slot < 0 || !YakuzaObj) break;
        SceneObject& member = Spawn(point->Position(), slot);
        if (const Ref<CharacterAI> brain = member.Get<CharacterAI>()) {
            SetOnPlayer(*brain);
            brain->SetEnabled(true);
        }
        co_await Seconds(kSpawnWait);
    }
    // This runs on each entry to the office, even when the room is already full or enemies are
    // off, because the weapons held may have changed since the last visit.
    if (place == Place::Jimusyo) WeaponYakuzaRespawn();

    if (YakuzaObj) {
        if (const Ref<CharacterAI> brain = YakuzaObj->Get<CharacterAI>()) {
            // Undoes what the callers set on the template before the copying, then hides it until
            // the next fill.
            brain->Patrol = true;
            brain->ChangeMoveMode(MoveMode::Goto);
        }
        YakuzaObj->SetActive(false);
    }
}

void YakuzaEventManager::YakuzaAIChangeToAttackerStart() {
    StartRoutine("YakuzaAIChangeToAttacker", YakuzaAIChangeToAttacker());
}

// Members turn on the player one after another in slot order, so 20 of them take about a second.
Routine YakuzaEventManager::YakuzaAIChangeToAttacker() {
    for (std::size_t i = 0; i < DestroyObj.size(); ++i) {
        const Ref<SceneObject> member = DestroyObj[i];
        if (!member) break;
        const Ref<CharacterAI> brain = member->Get<CharacterAI>();
        const Ref<Health> health = member->Get<Health>();
        if ((brain && brain->isMoveMode == MoveMode::Chase) || (health && health->CurrentHealth() <= 0)) break;
        if (brain) {
            SetOnPlayer(*brain);
            brain->NavMeshSwitch(true, true);
        }
        co_await Seconds(kSpawnWait);
    }
}

// The word may stand anywhere in the name, but its case must match: "Shotgun_01" gives 3 and
// "shotgun_01" gives -1.
int YakuzaEventManager::WeaponOf(std::string_view name) {
    for (std::size_t kind = 0; kind < std::size(kWeaponWords); ++kind)
        if (name.find(kWeaponWords[kind]) != std::string_view::npos) return static_cast<int>(kind);
    return -1;
}

void YakuzaEventManager::WeaponYakuzaRespawn() {
    if (WeaponRespawnBegin) return;
    StartRoutine("WeaponYakuzaRespawnStart", WeaponYakuzaRespawnStart());
}

Routine YakuzaEventManager::WeaponYakuzaRespawnStart() {
    WeaponRespawnBegin = true;
    for (const Ref<SceneObject>& pickup : YakuzaWeapons) {
        if (pickup) {
            const int kind = WeaponOf(pickup->name);
            const bool owned = OwnedRounds(kind) >= 0;
            // An owned weapon's pickup is hidden and a lacking one's is brought back. A name with
            // no known word has kind -1 and counts as not owned; the kind test below then leaves
            // that pickup as it is, shown or hidden.
            if (pickup->IsActiveSelf() && owned)
                pickup->SetActive(false);
            else if (!pickup->IsActiveSelf() && !owned && kind >= 0)
                if (const Ref<ItemRespawner> respawner = pickup->Get<ItemRespawner>()) respawner->Respawn();
        }
        co_await Seconds(kPickupWait);
    }
    WeaponRespawnBegin = false;
}

void YakuzaEventManager::DestroyAI() {
    for (const Ref<SceneObject>& member : DestroyObj) {
        if (!member) break;
        if (const Ref<CharacterAI> brain = member->Get<CharacterAI>()) brain->loopWait = kFrozenSteps;
        if (const Ref<AnimationPlayer> animator = member->Get<AnimationPlayer>()) animator->SetEnabled(false);
        // The climb takes in the member and each of its ancestors. Only sphere colliders are
        // switched off; those of other shapes keep working.
        for (Ref<SceneObject> object = member; object; object = object->Parent())
            for (const Ref<Collider>& collider : object->GetAll<Collider>())
                if (collider->ShapeAs<SphereShape>()) collider->SetEnabled(false);
    }
}

void YakuzaEventManager::DestroyMob() {
    // Together with the emptied slots below, this reopens the test in OnTriggerEnter, so the next
    // approach fills the hall.
    ObjCnt = 0;
    for (Ref<SceneObject>& member : DestroyObj) {
        // Slots can be empty between held ones, so the loop carries on past a gap.
        if (!member) continue;
        if (SystemManager::Instance) SystemManager::Instance->BattleCntAdd(member, false);
        member->SetActive(false);
        Destroy(member);
        member = {};
    }
}

void YakuzaEventManager::Reset() {
    // Members already in the rooms and their slots are left alone; taking those out is the job of
    // DestroyMob.
    EnterKumityoShitsu = false;
    EnterJimusyo = false;
    SetActive(KumityouObj, false);
}

void YakuzaEventManager::AreaEnter(Place area) {
    switch (area) {
        // Nobody is spawned here: the approach trigger has filled the hall beforehand, and
        // crossing this border only sets its members on the player.
        case Place::Hiroma: YakuzaAIChangeToAttackerStart(); break;
        case Place::Jimusyo: Yakuza_SetActive(Place::Jimusyo); break;
        case Place::Rouya: YakuzaRouya_SetActive(true); break;
        case Place::Kumityo: Yakuza_SetActive(Place::Kumityo); break;
        case Place::Out:
        case Place::Genkan: break;
    }
}

void YakuzaEventManager::AreaExit(Place area) {
    if (area == Place::Out) {
        const Ref<SystemManager>& hub = SystemManager::Instance;
        // The distance is squared, so 50 means about 7.07 units. While EnterKumityoShitsu is set
        // the boss stays, however far away the player is.
        if (KumityouObj && hub && !EnterKumityoShitsu &&
            hub->GetDistancePlayer(KumityouObj->transform.Position()) > kBossHideDistance)
            KumityouObj->SetActive(false);
    } else if (area == Place::Hiroma) {
        YakuzaRouya_SetActive(false);
        // The next entry to the boss's room will bring the boss and guards again. EnterJimusyo is
        // not cleared here, so the office waits for Reset.
        EnterKumityoShitsu = false;
    }
}

void YakuzaEventAreaTrigger::OnTriggerEnter(const Collider& other) {
    // Each trigger answers in one direction only, so a border that matters both ways needs two of
    // these components.
    if (triggerType != TriggerType::Enter || !IsPlayerOrCar(other)) return;
    if (const Ref<YakuzaEventManager>& manager = YakuzaEventManager::Instance) manager->AreaEnter(Area);
}

void YakuzaEventAreaTrigger::OnTriggerExit(const Collider& other) {
    if (triggerType != TriggerType::Exit || !IsPlayerOrCar(other)) return;
    if (const Ref<YakuzaEventManager>& manager = YakuzaEventManager::Instance) manager->AreaExit(Area);
}

}  // namespace kiramo
