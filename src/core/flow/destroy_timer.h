#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Takes its object away after a while, unless it has been switched off by then.
class DestroyTimer : public Component {
public:
    float dtime = 300;  ///< Seconds of game time.

    void OnFirstFrame() override;

private:
    void DestroyInvoke();
};

}  // namespace kiramo
