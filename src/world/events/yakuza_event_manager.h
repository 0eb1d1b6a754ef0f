#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Collider;
class Health;
class SceneObject;
class Transform;

/// The gang's hideout. Two members patrol outside it from the start; inside, its rooms fill with armed members as the
/// player walks in: the hall when the player comes up to it, the office upstairs on the first visit, and the boss's
/// room with the boss and its guards on the first entry and again after each time the player has left through the
/// hall. The office's weapon pickups show only the weapons that the controlled character lacks. Knocking out the
/// boss (whose object name holds "Kumityo_") earns `Event_Yakuza` through the death handling.
///
/// The component sits on the trigger across the approach to the hall: the player entering it fills the hall. The
/// room borders are YakuzaEventAreaTriggers. With the enemy setting off the hall and the office stay empty, while the
/// boss's room still fills.
class YakuzaEventManager : public Component {
public:
    enum class Place : int { Out = 0, Genkan = 1, Hiroma = 2, Jimusyo = 3, Rouya = 4, Kumityo = 5 };

    static inline Ref<YakuzaEventManager> Instance;

    static constexpr int kSlots = 50;
    /// Members to a hall point, and how far apart they stand in its row.
    static constexpr int kPerHallPoint = 5;
    static constexpr float kHallRowStep = 2;
    /// Seconds after each member comes in, and between two members set on the player.
    static constexpr float kSpawnWait = 0.05f;
    /// Seconds between two pickups looked at.
    static constexpr float kPickupWait = 0.1f;
    /// Seconds after the first frame until the patrol sets out, and where its second member starts from the first.
    static constexpr float kPatrolDelay = 2;
    static constexpr Vec3 kSecondPatrolOffset{2, 0, 4};
    /// Leaving by the outside border farther than this (squared) from the boss puts the boss away.
    static constexpr float kBossHideDistance = 50;
    /// Physics steps that a frozen member's brain skips.
    static constexpr int kFrozenSteps = 5000;
    /// The words in a pickup's object name that tell its weapon, in the order they are tried.
    static constexpr std::string_view kWeaponWords[] = {"Katana", "Pistol", "Rocket", "Shotgun", "Assault", "Sniper"};

    Ref<SceneObject> YakuzaObj;    ///< The member template: hidden, shown only while members are copied from it.
    Ref<SceneObject> KumityouObj;  ///< The boss.
    std::vector<Ref<SceneObject>> YakuzaObj_Rouya;  ///< The characters of the jail, shown and hidden together.
    std::vector<Ref<Transform>> SpawnPointHiroma;
    std::vector<Ref<Transform>> SpawnPointJimusyo;
    std::vector<Ref<Transform>> SpawnPointKumityouShitsu;
    Ref<Transform> YakuzaParent;      ///< Set on the first frame: the boss's parent, where every member goes.
    bool EnterKumityoShitsu = false;  ///< The boss's room filled since the player last left the hall.
    bool EnterJimusyo = false;        ///< The office filled.
    Ref<Health> m_HealthKumityo;      ///< Set on the first frame.
    std::array<Ref<SceneObject>, kSlots> DestroyObj{};  ///< The members who came in, in order.
    int ObjCnt = 0;                                     ///< The next free slot.
    /// The office's weapon pickups, each named with one of kWeaponWords and carrying an ItemRespawner.
    std::vector<Ref<SceneObject>> YakuzaWeapons;
    bool WeaponRespawnBegin = false;

    /// The two patrolling members, 2 s after the first frame.
    void MakeYakuzaPatrol();
    /// Fills a room, one member every kSpawnWait.
    Routine MakeMob(Place place);
    /// The template stops patrolling, and the room fills.
    void Yakuza_SetActive(Place place);
    void YakuzaRouya_SetActive(bool bl);
    void YakuzaAIChangeToAttackerStart();
    /// Shows the pickups of the weapons that the controlled character lacks and hides the others, one by one;
    /// nothing while a refresh is under way.
    void WeaponYakuzaRespawn();
    /// Freezes every member who came in, for the button that clears the town's people.
    void DestroyAI();
    /// Takes every member who came in out of the town, which lets the hall fill again.
    void DestroyMob();
    /// The office and the boss's room may fill again, and the boss is put away.
    void Reset();

    /// The room borders.
    void AreaEnter(Place area);
    void AreaExit(Place area);

    /// The weapon that a pickup of this name gives, as an index of kWeaponWords; -1 for none.
    static int WeaponOf(std::string_view name);
    /// Where the hall's members stand: five for each point in a row beside it, none from points 2 and 3 on day 0.
    static std::vector<Vec3> HallPlaces(const std::vector<Vec3>& points, int day);

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    /// The approach to the hall.
    void OnTriggerEnter(const Collider& other) override;

private:
    Routine YakuzaAIChangeToAttacker();
    Routine WeaponYakuzaRespawnStart();
    /// The slot the next member goes into: the next free one, else one whose member has gone; -1 when all are held.
    int NextSlot() const;
    /// A member copied from the template at `at`, in `slot`, under YakuzaParent, shown and on the watch.
    SceneObject& Spawn(const Vec3& at, int slot);
};

/// A border between two rooms of the hideout, crossed by the player on foot or in a car. It answers either the
/// player's coming in (Enter) or going out (Exit), for its Area.
class YakuzaEventAreaTrigger : public Component {
public:
    enum class TriggerType : int { Enter = 0, Exit = 1 };

    TriggerType triggerType = TriggerType::Enter;
    YakuzaEventManager::Place Area = YakuzaEventManager::Place::Out;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
