/*
 * Once a frame, turns the controller's pedals and the wheels' ground hits into lamps, dust and
 * skid sound. Lamps and hooks act only when a value differs from the one kept from the frame
 * before, and sounds and emitters are started or stopped only when they are not already so. The
 * sliding state kept between frames also answers IsSliding, so OnDisable clears it together with
 * the effects.
 */
#include "platform/vehicle/car_tyre_effects.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_source.h"
#include "platform/render/emitter.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"

namespace kiramo {

void CarTyreEffects::OnWake() {
    controller_ = Object().GetInParents<CarController>();
}

bool CarTyreEffects::IsSliding(std::size_t wheel) const {
    // An index past the list gives false, which also covers the time before the first frame and
    // after OnDisable, when the list is empty.
    return wheel < state_->sliding.size() && state_->sliding[wheel];
}

bool CarTyreEffects::IsBraking() const {
    if (!controller_) return false;
    return controller_->brake != 0 || controller_->handBrake != 0 || controller_->throttle < 0;
}

bool CarTyreEffects::IsHeadLampOn() const {
    return headLamp && headLamp->IsActiveSelf();
}

void CarTyreEffects::SetHeadLamp(bool on) {
    if (headLamp) headLamp->SetActive(on);
}

void CarTyreEffects::OnFrame() {
    if (!controller_) return;
    ShowBraking();
    ShowSliding();
}

void CarTyreEffects::ShowBraking() {
    const bool braking = IsBraking();
    // An empty `braking` equals neither true nor false, so the first frame gets past this test and
    // sets both lamps.
    if (state_->braking == braking) return;
    state_->braking = braking;
    if (brakeLamp) brakeLamp->SetActive(braking);
    if (tailLamp) tailLamp->SetActive(!braking);
    OnBrakingChanged(braking);
}

void CarTyreEffects::ShowSliding() {
    State& state = *state_;
    const std::vector<CarController::Wheel>& wheels = controller_->wheels;
    state.sliding.assign(wheels.size(), false);
    float worst = 0;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const std::optional<WheelHit> hit = wheels[i].wheel ? wheels[i].wheel->GroundHit() : std::nullopt;
        // Both slips are scaled so that 1 is the threshold: 4.5 m/s sideways with slideSpeed 3
        // gives 1.5, which counts as sliding and, as the worst wheel, sets volume 0.5.
        const float across = hit ? std::abs(hit->sidewaysSlip) / slideSpeed : 0;
        const float along = hit ? std::abs(hit->forwardSlip) / spinShare : 0;
        const float slide = std::max(across, along);
        state.sliding[i] = slide >= 1;
        worst = std::max(worst, slide);
        if (i >= dust.size() || !dust[i]) continue;
        Emitter& puff = *dust[i];
        if (hit) puff.GetTransform().SetPosition(hit->point);
        if (state.sliding[i] && !puff.IsPlaying())
            puff.Play();
        else if (!state.sliding[i] && puff.IsPlaying())
            puff.Stop();
    }

    const bool any = std::ranges::find(state.sliding, true) != state.sliding.end();
    if (skidSound) {
        skidSound->loop = true;
        skidSound->volume = Clamp01(worst / 3);
        if (any && !skidSound->IsPlaying())
            skidSound->Play();
        else if (!any && skidSound->IsPlaying())
            skidSound->Stop();
    }
    if (std::exchange(state.anySliding, any) != any) OnSlidingChanged(any);
}

void CarTyreEffects::OnDisable() {
    if (skidSound) skidSound->Stop();
    for (const Ref<Emitter>& puff : dust)
        if (puff) puff->Stop();
    state_->sliding.clear();
    // Listeners hear of the end only if they had been told of a start.
    if (std::exchange(state_->anySliding, false)) OnSlidingChanged(false);
}

}  // namespace kiramo
