/*
 * Runs a junction by passing a flag: the group's frame counts the turn and writes only the `stop`
 * of its lights, and each light's own frame turns that flag into lamps and stop-line colliders.
 * Which of them runs first in a frame is not settled here, so the lamps may follow the flag one
 * frame later.
 */
#include "vehicles/traffic/traffic_light.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
void Show(const std::vector<Ref<SceneObject>>& lamps, bool on) {
    for (const Ref<SceneObject>& lamp : lamps)
        if (lamp) lamp->SetActive(on);
}

/// Before the other set gets green, the stopping set has shown orange for this long.
constexpr float kBothStopSeconds = TRFX_TrafficLight::kOrangeSeconds;
}  // namespace

// Only box colliders become stop lines; one of another shape on the same object is left as it is
// at every change.
void TRFX_TrafficLight::OnWake() {
    for (const Ref<Collider>& collider : Object().GetAll<Collider>())
        if (collider->ShapeAs<BoxShape>()) stopColliders_.push_back(collider);
}

void TRFX_TrafficLight::SwitchStopColliders(bool on) {
    for (const Ref<Collider>& collider : stopColliders_)
        if (collider) collider->SetEnabled(on);
}

void TRFX_TrafficLight::SetRed() {
    Show(greenLights, false);
    Show(orangeLights, false);
    Show(redLights, true);
    Show(greenLightsWalk, true);
    Show(redLightsWalk, false);
    SwitchStopColliders(true);
    shown_ = Shown::Red;
}

// The walking lamps are left alone: after green they still show red, so people get their green
// only once SetRed has run.
void TRFX_TrafficLight::SetOrange() {
    Show(greenLights, false);
    Show(orangeLights, true);
    Show(redLights, false);
    SwitchStopColliders(true);
    shown_ = Shown::Orange;
}

void TRFX_TrafficLight::SetGreen() {
    Show(greenLights, true);
    Show(orangeLights, false);
    Show(redLights, false);
    Show(greenLightsWalk, false);
    Show(redLightsWalk, true);
    SwitchStopColliders(false);
    shown_ = Shown::Green;
}

void TRFX_TrafficLight::OnFrame() {
    // The lamps are switched only when what the light shows changes: that is what every frame would set anyway.
    if (stop) {
        timeElapsed += Clock::Delta();
        if (timeElapsed < kOrangeSeconds) {
            if (shown_ != Shown::Orange) SetOrange();
        } else if (shown_ != Shown::Red) {
            SetRed();
        }
    } else {
        if (shown_ != Shown::Green) SetGreen();
        // Held at zero through green, so that the next stop begins with a full orange; time left
        // from the last stop would take it straight to red.
        timeElapsed = 0;
    }
}

int TRFX_TrafficLightGroup::GroupOf(const TRFX_TrafficLight& light) const {
    const bool first = std::ranges::any_of(trafficLightsGroup1,
                                           [&](const Ref<TRFX_TrafficLight>& one) { return one && &*one == &light; });
    return first ? 1 : 2;
}

void TRFX_TrafficLightGroup::SetGroup1Green() {
    for (const Ref<TRFX_TrafficLight>& light : trafficLightsGroup2)
        if (light) light->stop = true;
    // With a turn of 10 seconds, the first set stays stopped from 0 to 2 and has green from 2 to
    // 10, eight seconds in all.
    if (elapsedTime < kBothStopSeconds) return;
    for (const Ref<TRFX_TrafficLight>& light : trafficLightsGroup1)
        if (light) light->stop = false;
}

void TRFX_TrafficLightGroup::SetGroup2Green() {
    for (const Ref<TRFX_TrafficLight>& light : trafficLightsGroup1)
        if (light) light->stop = true;
    if (elapsedTime < kBothStopSeconds) return;
    for (const Ref<TRFX_TrafficLight>& light : trafficLightsGroup2)
        if (light) light->stop = false;
}

void TRFX_TrafficLightGroup::OnFrame() {
    elapsedTime += Clock::Delta();
    // The reset must come before the calls below, which read `elapsedTime`: a leftover 10 would
    // give the other set green at once. `switchDelay` has to be above 2, or the time never reaches
    // the point where a set is let go.
    if (elapsedTime >= switchDelay) {
        group1IsGreen = !group1IsGreen;
        elapsedTime = 0;
    }
    if (group1IsGreen)
        SetGroup1Green();
    else
        SetGroup2Green();
}

}  // namespace kiramo
