#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Collider;
class Health;
class SceneObject;
class Transform;

/// A figure standing still in place of a character until the player touches it: then it goes, and the character
/// it stands for is there instead. Put it on the figure's object, which carries the trigger.
class EnemyReplaceTrigger : public Component {
public:
    Ref<SceneObject> ReplaceEnemy;  ///< The live character it stands in for.
    bool ON = false;                ///< Armed: a touch wakes the character.

    /// Disarms, puts the character away and the figure back, and stands the character where the figure stands.
    void Reset();

    void OnTriggerEnter(const Collider& other) override;
};

/// The night school, from 19:00 to midnight: the school's skeletons and statues wake. Once the player is inside the
/// school building, the store room's door unseals, the plaster statue and the bronze statue come alive, and a copy
/// of the science room's skeleton sits down on each seat point in the classrooms; the science room's skeleton and
/// the plaster statue wait as still figures until the player touches them. Downing every skeleton earns
/// `Event_Gaikotu`, both statues `Event_Zou`. On the first look after midnight everything is put back and the door
/// is sealed again, and the next night it all comes out once more.
///
/// The town's event dispatcher calls CharacterBeginCheck on its slot; the clear poll runs in the per-frame update
/// while the component is on, which the show switches on. The town starts with the night school off: on its first
/// frame the manager puts everything in the state that the hide leaves, and switches itself off.
class HoneoManager : public Component {
public:
    static inline Ref<HoneoManager> Instance;

    Ref<SceneObject> HoneoFreezeObj;     ///< The still figure of the science room's skeleton.
    Ref<SceneObject> TyoukokuFreezeObj;  ///< The still figure of the plaster statue.
    /// The science room's skeleton, a whole character with a seat ability; also what the copies are made from.
    Ref<SceneObject> HoneoObj;
    Ref<SceneObject> TyoukokuObj;      ///< The plaster statue.
    Ref<SceneObject> BronzeObj;        ///< The bronze statue.
    Ref<SceneObject> DoorSyodouFuusa;  ///< Seals the store room while the night school is off.
    Ref<Transform> ParentTrm;          ///< Where the copies live.
    /// The seats in the classrooms that the copies take, each on an object with its SitObject.
    std::vector<Ref<Transform>> ObjPoint;
    Ref<Transform> HoneoPoint, TyoukokuPoint, BronzePoint;  ///< Where the three go back to.
    std::vector<Ref<Health>> m_EnemyHealth;                 ///< The scene skeleton first, then each copy.
    std::vector<Ref<Health>> m_ZouHealth;                   ///< The plaster statue, then the bronze one.
    bool HoneoClear = false;                                ///< `Event_Gaikotu` granted in this stay in the town.
    bool ZouClear = false;                                  ///< `Event_Zou` granted in this stay in the town.
    bool Showed = false;
    std::vector<Ref<SceneObject>> HoneoS;  ///< The copies.
    int BeginTime = 68400;                 ///< 19:00.
    int EndTime = 86400;                   ///< Midnight.
    /// The store room's door, which opens only while the night school is on: its trigger is off otherwise.
    Ref<SceneObject> BronzeDoor;
    bool EventNoticeShowed = false;

    static constexpr std::string_view kNotice = "学校でガイコツと像が目を覚ました！";
    static constexpr float kSeatWait = 0.1f;  ///< Seconds between two skeletons sitting down.
    static constexpr int kPollSlots[] = {0, 15};
    /// The still poses the three are put back in.
    static constexpr std::string_view kHoneoPose = "HoneoIdle1", kTyoukokuPose = "sekkouzo",
                                      kBronzePose = "bronz_pose_01";

    Ref<SceneObject> GetHoneoObj() const { return HoneoObj; }

    /// The window and place test, on the dispatcher's slot.
    void CharacterBeginCheck();
    void CharacterShow();
    void CharacterHide();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine ShowRoutine();
    /// Puts one of the three back at its home: alive again, still, in its pose.
    static void SendHome(SceneObject& character, const Transform& home, std::string_view pose);
};

}  // namespace kiramo
