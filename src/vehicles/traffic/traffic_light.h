#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kiramo {

class Collider;
class SceneObject;

/// One light of a junction, with the stop line that it holds the traffic behind. The box colliders on its own object
/// are triggers across the lanes coming in: while the light shows orange or red they are on, and the cars' obstacle
/// sensors stop at them; at green they are off. Its lamps are objects anywhere, switched on and off.
class TRFX_TrafficLight : public Component {
public:
    std::vector<Ref<SceneObject>> greenLights, orangeLights, redLights;  ///< For the cars.
    std::vector<Ref<SceneObject>> greenLightsWalk, redLightsWalk;        ///< For the people crossing.
    /// Told to stop the traffic: orange for the first two seconds, red after.
    bool stop = true;
    float timeElapsed = 0;  ///< Since it was told to stop.

    /// How long a light shows orange before it turns red.
    static constexpr float kOrangeSeconds = 2;

    void SetRed();
    void SetOrange();
    void SetGreen();

    void OnWake() override;
    void OnFrame() override;

private:
    enum class Shown { Nothing, Green, Orange, Red };
    void SwitchStopColliders(bool on);

    std::vector<Ref<Collider>> stopColliders_;
    Shown shown_ = Shown::Nothing;
};

/// The parent of the lights of one junction, in two sets that take turns: while one has green the other stops, and
/// after each switch both stop for the two seconds that the losing set shows orange.
class TRFX_TrafficLightGroup : public Component {
public:
    std::vector<Ref<TRFX_TrafficLight>> trafficLightsGroup1, trafficLightsGroup2;
    float switchDelay = 10;  ///< Seconds of each set's turn.
    float elapsedTime = 0;
    bool group1IsGreen = true;

    void SetGroup1Green();
    void SetGroup2Green();
    /// 1 when the light is in the first set, else 2.
    int GroupOf(const TRFX_TrafficLight& light) const;

    void OnFrame() override;
};

}  // namespace kiramo
