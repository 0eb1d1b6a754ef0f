#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace kiramo {

class Collider;

/// A trigger volume that announces each solid collider of the given tag that comes into it: the scene binds what
/// follows to `entered`. Put it on the object of the trigger collider.
class TouchTrigger : public Component {
public:
    std::string tag = "Player";
    Signal<> entered;

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
