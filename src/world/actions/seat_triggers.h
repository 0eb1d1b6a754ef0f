#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class SitObject;
class SleepObject;

/// Around a seat: the player's body that comes in (not a stand-in whose name has "Dummy") is offered the seat, so
/// that "Action" sits it down from anywhere inside. Leaving withdraws the offer, unless the player sits by then; a seat
/// left standing up outside stays offered until the next time the player leaves.
class SitTrigger : public Component {
public:
    Ref<SitObject> Sitobj;
    bool SitEventInstant = false;  ///< The seat's event is raised as soon as the player sits.

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// Around a bed, on the bed's own object: the player's body that comes in is offered the bed, and leaving withdraws
/// the offer unless it lies there.
class SleepTrigger : public Component {
public:
    Ref<SleepObject> m_SleepObject;  ///< Taken from its object when it wakes, if not set.

    void OnWake() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
