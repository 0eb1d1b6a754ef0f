#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

/// Runs the segway course as a game, beside its SyogaibutuManager: it times a run from the first checkpoint, tells the
/// player the time at the finish and puts the finished course away a few seconds later (Hide), from where it is armed
/// again. Asked to start over (the course host's "yes"), it takes the player off the segway, brings the segway back
/// to its place, lays mines again where some went off, re-arms the course and starts it.
class SyogaibutuReferee : public Component {
public:
    static inline Ref<SyogaibutuReferee> Instance;

    /// How long the finished course stays before it is put away.
    static constexpr float kFinishedSeconds = 5;
    /// How much longer than other messages the time of a run stays up.
    static constexpr float kTimeShownSeconds = 3;

    Ref<SceneObject> Segway;
    /// Where the segway waits.
    Ref<Transform> SegwayHome;
    /// A hidden mine, and where each of the course's mines lies: a mine that went off is made again there.
    Ref<SceneObject> JiraiTemplate;
    std::vector<Ref<Transform>> JiraiSpots;

    /// The course from its start, whatever state it was in.
    void Restart();
    /// The seconds of the run so far, from the first checkpoint.
    float RunSeconds() const { return runSeconds_; }

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void FinishInvoke();
    void BringBackSegway();
    void LayMinesAgain();

    bool running_ = false;
    bool finished_ = false;
    float runSeconds_ = 0;
};

}  // namespace kiramo
