#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace kiramo {

/// The segway obstacle course on the sports ground. While the controlled character is in the ground's box the course
/// is armed: its barriers and mines stand, and the checkpoint to pass next (`Checked`) shows to a rider on the
/// segway. Passing the first one sets grenades dropping every 3 s from the bomb points along the course, more of them
/// and further on with each checkpoint passed; passing the last finishes it. Leaving the box puts everything away.
class SyogaibutuManager : public Component {
public:
    static inline Ref<SyogaibutuManager> Instance;

    /// Seconds between grenade volleys once the first checkpoint is passed.
    static constexpr float kVolleySeconds = 3;
    /// Where the course's students stand: class 2-2.
    static constexpr int kClassGrade = 2, kClassRoom = 2;

    Ref<SceneObject> StartTrigger;
    /// Entry 0 the player's start place, entries 1 and up the students'.
    std::vector<Ref<SceneObject>> StartPoint;
    /// Barriers; the first one closes the start, and is lifted as a run starts.
    std::vector<Ref<SceneObject>> Baria;
    /// The mines. One that went off destroys itself a few seconds later, and its entry reads empty from then on.
    std::vector<Ref<SceneObject>> Jirai;
    /// The checkpoints in course order, each with a SyogaibutuCheckPoint.
    std::vector<Ref<SceneObject>> CheckPoint;
    /// The grenade points in course order.
    std::vector<Ref<Transform>> BombPoint;
    /// The grenade: every grenade is a pooled copy of it, turned as it is turned.
    Ref<SceneObject> Bomb;
    /// -1 while the course is idle; else the checkpoint to pass next (0 once armed).
    int Checked = -1;
    bool Goaled = false;
    /// Seconds to the next volley.
    float bTimer = 0;
    /// Kept for the scene.
    std::vector<Ref<Transform>> RandomPoint;
    Ref<SceneObject> Segway;
    std::vector<Ref<SceneObject>> Segways;

    /// The start trigger off, the run at the first checkpoint, and the students and the player at their start
    /// points. Barriers and mines stay as they stand.
    void GameStart();
    /// Getting on the segway (true) shows the checkpoint to pass next; getting off (false) hides it.
    void SegwayRide(bool bl);
    /// A checkpoint was passed: the next one shows, or after the last the course is finished.
    void CheckAdd();
    void Goal() { Goaled = true; }
    /// Puts the course away and switches the manager off for good.
    void End();
    /// Puts the course away, idle.
    void Hide();
    /// Every barrier, mine and checkpoint off.
    void ResetObj();
    /// Arms the course: checkpoints off, barriers and mines on, at the first checkpoint, not finished.
    void Refresh();
    /// Drops a grenade from each bomb point of the stretch ahead: from 2 × Checked - 2 to 6 × Checked.
    void BombON();
    /// The first and last bomb point (inclusive) of a volley with `checked` passed, for `points` points; first > last
    /// when there is none.
    static std::pair<int, int> VolleyPoints(int checked, int points);

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
};

/// A gate of the course: whatever goes through it passes it, once, and it hides.
class SyogaibutuCheckPoint : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
