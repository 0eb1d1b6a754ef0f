#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Collider;
class SceneObject;
class Transform;

/// The town's police: sets the roster's officers on whoever breaks the peace, and answers with reinforcements, each
/// step reviving downed officers or bringing a new pair, until its counter runs out. The police box refills it.
class PoliceManager : public Component {
public:
    static inline Ref<PoliceManager> Instance;

    /// The officers' line as they take someone on: their greeting while they chase.
    static constexpr std::string_view kOfficerLine = "平和を乱すやつは許さないよ！";
    static constexpr std::string_view kReinforcementsMessage = "警察の増援が来た！注意！";
    static constexpr std::string_view kReportedMessage = "警察に通報された！注意！";

    std::vector<Ref<SceneObject>> PatoCars;
    Ref<SceneObject> PoliceMan, PoliceWoman;  ///< Templates, kept switched off.
    Ref<SceneObject> PoliceWomanLive;         ///< The policewoman on duty, whom the popularity count counts.
    Ref<SceneObject> PoliceParent;
    Ref<SceneObject> PatoCarParent;  ///< Kept; nothing reads it.
    /// Car points 0 and 1; in the school's and the police box's sets, officers' points 2 (the man) and 3 (the woman).
    std::vector<Ref<Transform>> SpawnPoint, SpawnPointSchool, SpawnPointKoban;
    int PoliceCntMax = 4;
    int PoliceCnt = 4;
    int PolicePoolCnt = 0;
    int PoolMax = 3;
    std::vector<Ref<SceneObject>> PoliceObjs;  ///< The officers brought, in order.
    Ref<SceneObject> Attacker;                 ///< Of the latest reinforcement step.
    int PatoCnt = 0;                           ///< Kept; nothing reads it.

    /// Every living officer of the roster, only those near the player with `Near`, takes the attacker on. True when
    /// one at least did.
    bool KeikanChase(bool Near, Ref<SceneObject> attacker);
    void ChangeChaseMode(SceneObject& obj, Ref<SceneObject> attacker);
    /// One reinforcement step.
    void PoliceDie(Ref<SceneObject> attacker);
    /// Sends out every patrol car that is not out, after the attacker: the first at `trm1`, the second at `trm2`, any
    /// later one from where it stands; one that was wrecked is repaired first. True when one at least was sent.
    bool PatoCarMake(Ref<SceneObject> attacker, Ref<Transform> trm1, Ref<Transform> trm2);
    /// Makes a patrol car drivable again: dents out, health full, standing still, and its driving switched on.
    static void RepairPatoCar(SceneObject& cobj);
    Routine StartPoliceMake(Ref<Transform> PoliceManTrm, Ref<Transform> PoliceWomanTrm);
    void PoliceManMake(const Transform& trm) { MakeOfficer(PoliceMan, trm, true); }
    void PoliceWomanMake(const Transform& trm) { MakeOfficer(PoliceWoman, trm, false); }
    static void ChatSet(SceneObject& obj);
    /// Takes away the brought officers that are down and far from the player.
    void ClearPolice();
    void ResetPoliceMaxCnt() { PoliceCnt = PoliceCntMax; }

    void OnWake() override;
    void OnDestroy() override;

private:
    struct Points {
        Ref<Transform> car1, car2, man, woman;
    };
    /// The points by where the player is: the school's, the police box's, or the town's cars with the school's
    /// officers.
    Points ChoosePoints() const;
    void MakeOfficer(const Ref<SceneObject>& kind, const Transform& trm, bool man);
    /// Gets a downed officer up at `point` and back after the attacker.
    void Revive(SceneObject& officer, const Transform& point);
    void SetOnAttacker(SceneObject& officer);
};

/// The police box: a townsperson fleeing from the player who runs in here reports it, and the officers come.
class PoliceRunawayKobanTrigger : public Component {
public:
    double cnttime = -1e9;  ///< Scaled seconds since the start at the last report.
    static constexpr double kReportGap = 3;

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
