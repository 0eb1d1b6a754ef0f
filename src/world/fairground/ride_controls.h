#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class AnimationPlayer;
class AnimeRotate;

/// A ride's speed switch. The player who walks into it is asked, on the choice panel, whether the ride is to go
/// faster or slower; the answer comes back through the follow-up question's handler as SpeedUp or SpeedDown.
class YuenchiSwitchSpeedTrigger : public Component {
public:
    Ref<AnimeRotate> m_AnimeRotate;            ///< The ride's turning part, if any.
    std::vector<Ref<AnimationPlayer>> Aclips;  ///< The ride's animators, if any.
    float Speed = 0;
    float Value = 5;  ///< The step.
    float Max = 100;
    float Min = 0;
    std::vector<std::string> strs{"SPEED UP", "SPEED DOWN"};

    /// The panel's title: "Min   /      [ SPEED  Speed ]     /   Max".
    std::string Title() const;
    /// A step up, not beyond Max. A step that lands on 6, 11 or 51 (from a speed of 1) comes down to 5, 10 or 50, and
    /// one that lands on 5.3 (from 0.3) to 5, so that the steps keep to round numbers.
    void SpeedUp();
    /// A step down, not below Min.
    void SpeedDown();
    /// Gives the ride the speed.
    void SpeedEnter();

    void OnFirstFrame() override;
    void OnTriggerEnter(const Collider& other) override;
};

/// The swan boats on the pond: brought out one after another, and put away again, each but those someone sits in.
class SwanManager : public Component {
public:
    static inline Ref<SwanManager> Instance;

    std::vector<Ref<SceneObject>> SwanS;  ///< Each with a seat on or below it.

    static constexpr float kShowEverySeconds = 0.1f;

    /// Shows the hidden swans, one every kShowEverySeconds; only while the last one is hidden.
    void SwanShow();
    /// Hides at once every swan that no one sits in; only while the first one is shown.
    void SwanHide();

    void OnWake() override;

private:
    Routine ShowOneByOne();
};

/// Around the fairground: the player walking in hears its music, and walking out the town's again.
class BGM_Trigger_Yuenchi : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
