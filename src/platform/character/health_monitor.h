#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Health;
class Slider;

/// Shows one body's health on a gauge, and its shield on a second gauge while it has one. The gauges are given; which
/// body they show is changed by Attach, as the played character changes.
class HealthMonitor : public Component {
public:
    Ref<Slider> healthBar;
    Ref<Slider> shieldBar;  ///< Hidden while the body can have no shield. May be empty.

    void Attach(Ref<Health> health);
    Ref<Health> Attached() const { return health_; }

    void OnFrame() override;

private:
    Ref<Health> health_;
};

}  // namespace kiramo
