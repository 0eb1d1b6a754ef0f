#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;
class Transform;

/// The building-break raid. A breakable piece of the town that falls (HouseBreak) brings, 4 s later, workers and gang
/// members out at its spawn points, all going for the controlled character. A piece marked for it also calls the
/// second gang, once in a stay in the town: rocket-launcher snipers at the gang's points, its boss on the tower 2 s
/// later, warnings in the HUD, and from 20 s after the boss a wave of reinforcements every 10 s while the player stays
/// near and fewer than MomogumiMax are up, until the boss falls. Knocking the boss out (its object name holds
/// "KumityoMomo") earns `Event_Momogumi` through the death handling, which also keeps MomogumiCnt. With the enemy
/// setting off the raid brings nobody.
class BuildingBreakManager : public Component {
public:
    static inline Ref<BuildingBreakManager> Instance;

    /// The kinds of a spawn point: a worker from SagyoinFilePath, a second-gang member, its boss; any other number n
    /// is a copy of CharaObj[n].
    static constexpr int kWorker = 0, kMember = 1, kBoss = 2;
    static constexpr std::string_view kTaunt = "このクズめ！";
    static constexpr float kTauntHearing = 50;
    static constexpr std::string_view kRocketWarning = "注意！ロケランがいっぱい！ 止まると当たるよ！";
    static constexpr std::string_view kBossWarning = "ボスが塔の上にいる！";
    /// Seconds: from the gang to its boss, from the boss to the first wave, between waves, between two looks while
    /// the player is far, from the gang to the boss's warning, and between two clean-ups of the workers.
    static constexpr float kBossDelay = 2, kFirstWaveDelay = 20, kWaveInterval = 10, kFarRecheck = 15,
                           kBossWarningDelay = 6, kWorkerSweep = 30;
    /// Squared distance from the boss beyond which no wave comes.
    static constexpr float kWaveDistance = 22000;

    /// Templates by kind; hidden on the first frame. Entry 1 carries a rocket launcher, entry 2 is the boss.
    std::vector<Ref<SceneObject>> CharaObj;
    std::string SagyoinFilePath = "Enemy/sagyouin";
    std::vector<Ref<SceneObject>> DestroyObj;  ///< The gang members who came (kinds 1 and up).
    std::vector<Ref<SceneObject>> SagyoinObj;  ///< The workers who came.
    bool MomogumiShowed = false;
    std::vector<Ref<Transform>> MomogumiPoints;
    Ref<Transform> KumityouMomoPoints;  ///< The tower top.
    std::vector<Ref<Transform>> MomogumiAddPoints;
    Ref<SceneObject> KumityoObj;  ///< The second gang's boss, once it has come.
    Ref<Transform> YakuzaParent;  ///< Set on the first frame: CharaObj[1]'s parent, where every member goes.
    int MomogumiCnt = 0;          ///< Second-gang members up; the death handling lowers it.
    int MomogumiMax = 20;

    /// MakeMob, with the enemy setting on.
    void StartEvent(const Ref<SceneObject>& attacker, const Ref<Transform>& Trm, bool Sniper, int CharaNum);
    /// One character of kind CharaNum at trm, going for the controlled character. `attacker` is not read.
    void MakeMob(const Ref<SceneObject>& attacker, const Ref<Transform>& trm, bool Sniper, int CharaNum);
    /// Calls the second gang, once in a stay in the town and only with the enemy setting on.
    void MomogumiVisible();
    /// Takes every gang member who came out of the town.
    void DestroyMob();

    /// Whether the second gang's boss has come and fallen.
    bool BossDown() const;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void KumityouVisibleInvoke();
    void MessageBossInvoke();
    void MomogumiAddInvoke();
    void DestroySagyoinInvoke();
};

/// A piece of a building that a hard enough hit, as a rule by a car, knocks down: the piece goes, its debris falls as
/// loose pieces and is cleared m_ClearTime later, and with EnemyON the raid comes out at its spawn points 4 s after
/// the hit. It sits on the intact piece, whose collider takes the hit; it breaks once.
class HouseBreak : public Component {
public:
    Ref<SceneObject> ObjRigidbody;  ///< The debris, hidden until the break.
    Ref<SceneObject> DissObj;       ///< Hidden at the break besides the piece, if set.
    float m_Velocity = 20;          ///< The squared relative speed that a hit must pass.
    float m_ClearTime = 60;
    bool EnemyON = true;
    std::vector<Ref<Transform>> EnemyPoint;
    std::vector<bool> isSniper;  ///< For each spawn point.
    std::vector<int> CharaNum;   ///< For each spawn point: its kind, as BuildingBreakManager tells them.
    Ref<SceneObject> attacker;   ///< What broke it.
    bool MomogumiShow = false;   ///< The break calls the second gang too.

    static constexpr float kEnemyDelay = 4, kMomogumiDelay = 1;

    /// The break, for a hit whose squared relative speed is above m_Velocity.
    void Break(SceneObject& by);

    void OnCollisionEnter(const Contact& contact) override;

private:
    void DestroyRigidObj();
    void EnemyMake();
};

/// Calls the second gang when what it is bound to fires; the number it is given is not read.
class Event_MomogumiAtackStart : public Component {
public:
    void AttackStart(int a);
};

}  // namespace kiramo
