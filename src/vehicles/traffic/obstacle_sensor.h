#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kiramo {

class Collider;
class TRFX_AICar;

/// A trigger in front of a traffic car that tells it to stop: for anything in its way, and for the stop line of a
/// light that shows orange or red. At a junction it obeys the light that it met first and passes over the stop lines
/// of the road across, until it has seen none of that first light's for a while.
///
/// It keeps no list of what is inside: entering or staying sets the flag, and leaving or a periodic refresh clears
/// it. It does remember the town car that it last stopped for, so that cars waiting on one another in a ring, each
/// in the way of the next (two turning across one another in a junction), can tell: the first of them by name
/// drives on, and the rest wait for it to pass.
class TRFX_AICarObstacleSensor : public Component {
public:
    bool obstacleDetected = false;
    float refreshDelay = 2;  ///< Seconds between clearings of the flag.
    float elapsedTimeRefresh = 0;
    int lastTrafficLightGroup = 0;  ///< 1 or 2: the set of lights obeyed at this crossing; 0 for none.
    float memoryDuration = 4;       ///< Seconds without a sight of that set's stop lines before it is forgotten.
    float elapsedTimeMemory = 0;
    Ref<TRFX_AICar> blockingCar;  ///< The town car that set the flag, while it is set.
    /// Among what set the flag is something that stands for good, a wall or a post: no body, no light.
    bool blockedByScenery = false;

    void OnFrame() override;
    void OnTriggerEnter(const Collider& other) override { Sense(other); }
    void OnTriggerStay(const Collider& other) override { Sense(other); }
    void OnTriggerExit(const Collider& other) override;

private:
    void Sense(const Collider& other);
    /// Whether `car`, in the way, waits in a ring of cars that comes back to this one's, and this one's car is the
    /// first of the ring by name.
    bool GoesFirstInRing(const TRFX_AICar& car) const;
};

}  // namespace kiramo
