#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace kiramo {

class Transform;

/// At the foot of a slide's ladder: a person who comes in (the player, a townsperson or an enemy) is put at the top,
/// facing north, and slides down the chute sitting, to its end, in the slide's motion; the motion's end lets it go.
class SuberidaiTrigger : public Component {
public:
    Ref<Transform> StartTrm;  ///< The top of the slide.
    Ref<Transform> EndTrm;    ///< Where the chute runs out at the bottom.
    /// Metres a second down the chute.
    static constexpr float kSlideSpeed = 2.6f;
    static constexpr std::string_view kSlideState = "action_suberidai";

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
