#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kiramo {

class Transform;

/// Puts a townsperson's body behind the wheel of a car that the game drives, before its first frame: seated on
/// `seat`, moving with the car, its brain, walking, path agent and colliders off and its body kinematic, so that it
/// neither thinks nor pushes the car. Its pose is the seated one, held once it is in place with the animator off.
/// Whoever throws the driver out of the car switches those back on.
class ComputerDriver : public Component {
public:
    Ref<Transform> seat;

    void OnFirstFrame() override;
};

}  // namespace kiramo
