#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class CharacterMover;
class GenericAnimation;
class Collider;
class Health;
class SceneObject;
class Transform;

/// The bear show in the fairground's hall, on the trigger over its seats. When the player walks in, the house goes
/// dark and the show's music starts; 2 s later a pair of bears comes on stage, one from each wing, under the
/// spotlight, and three more pairs follow about 1.5 s apart. The six bears of those three pairs are the show's to
/// beat: once all of them are knocked down the trophy `Event_TeddyShowClear` comes, once a run. When all of them are
/// on and the player goes farther than the square root of kClearSquaredDistance from the first right-hand bear, the
/// bears go, the lights and the fairground's music come back, and the next visit starts the show again.
class Event_TeddyShowBegin : public Component {
public:
    static inline Ref<Event_TeddyShowBegin> Instance;

    bool isShowBegin = false;
    /// The bears that are copied onto the stage, kept hidden: the right-hand wing's and the left-hand wing's.
    Ref<SceneObject> TeddyB, TeddyP;
    int TeddySu = 3;  ///< Pairs that follow the first.
    /// When set, the right-hand bear is first stood at its entrance.
    Ref<CharacterMover> m_RigidCC;
    bool TeddyBegin = false;   ///< Pairs are coming on.
    bool TeddyShowed = false;  ///< Every pair is on.
    int TeddySuCnt = 0;
    float TeddyVisibleFrame = 0;
    Ref<Transform> BeginPointL, BeginPointR;
    std::vector<Ref<SceneObject>> TeddyBs, TeddyPs;
    bool Clear = false;
    /// The bears that count toward the trophy: those of the later pairs.
    std::vector<Ref<Health>> m_EnemyHealth;

    static constexpr float kShowStartDelay = 2;
    static constexpr float kSpotLightDelay = 0.7f;
    static constexpr float kPairInterval = 1.5f;
    static constexpr float kClearSquaredDistance = 700;

    /// The player walking in starts the show, once until it is cleared.
    void OnTriggerEnter(const Collider& other) override;
    void OnPhysicsStep() override;
    void OnWake() override;
    void OnDestroy() override;

    /// The trophy, once every bear that counts is down. A bear's death asks for it.
    void CheckGameClear();
    void ShowStart();
    void SpotLightVisible();
    void SpotLightUnVisible();
    /// Takes every bear off the stage.
    void ClearTeddys();
    void TeddyBDuplicate();
    void TeddyPDuplicate();
};

/// The trigger at the hall's doors. Going through it after a show brings the light of the time of day back and the
/// fairground's music; going in at dusk or at night, with the light as the day left it, dims it to the hall's.
class Event_TeddyShowExitLightReset : public Component {
public:
    static inline Ref<Event_TeddyShowExitLightReset> Instance;

    void LightReset();

    void OnTriggerEnter(const Collider& other) override;
    void OnWake() override;
    void OnDestroy() override;
};

/// On each stage bear: when it is knocked out, the show looks whether it has been beaten. It hears its own body's
/// death.
class Event_TeddyDieNotice : public Component {
public:
    void OnDeath();

    void OnWake() override;
};

/// On each stage bear: a bear brought on at its wing's entrance walks out to its own mark on the stage, the first
/// of its wing to the first mark and so on, turns to the house and dances there. Those that the show did not bring
/// on (the hidden originals) stay where they are.
class TeddyWalkOn : public Component {
public:
    std::vector<Vec3> marks;  ///< In the world; the bears past the last take the marks again from the first.
    float facingYaw = -90;    ///< Toward the house.
    float walkSpeed = 1.2f;

    void OnFirstFrame() override;
};

/// On a stage bear's body mesh: seen, a bear that is up dances (the generic ability of its body) and one that runs
/// away is only animated; unseen, it stands still.
class TestTeddyDanceGenericStart : public Component {
public:
    /// The bear's dance: the body's plain generic animation, beside the person's own that plays its get-ups and the
    /// rest. Its states are set when the bear is made.
    static Ref<GenericAnimation> DanceOf(const SceneObject& bear);

    void OnShown() override;
    void OnHidden() override;
};

}  // namespace kiramo
