/*
 * Animates the pack's scale and blend shape in physics steps, led by the `Open` and `Close` flags,
 * which the two start methods set one at a time. Opening ends by lighting the flames; a step with
 * neither flag set switches the component off, which is why both start methods enable it again.
 */
#include "vehicles/jet_pack/jet_pack_open_close.h"

#include <algorithm>

#include "core/flow/jet_ad.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "vehicles/jet_pack/jet_pack_fire.h"

namespace kiramo {

void JetPackOpenClose::OnWake() {
    if (!m_skin) m_skin = Object().GetInChildren<Model>(Search::IncludeInactive);
}

void JetPackOpenClose::OpenStart() {
    SetEnabled(true);
    Open = true;
    Close = false;
    value = 0;
    if (const Ref<JetAD> gate = JetAD::Ins()) gate->OnOpenJet();
}

// Keeps `value`, so an interrupted unfolding folds from where it got to: from 60 it takes 0.2 s.
void JetPackOpenClose::CloseStart() {
    SetEnabled(true);
    Open = false;
    Close = true;
}

void JetPackOpenClose::Reset() {
    value = 0;
    SetWeight(0);
}

void JetPackOpenClose::OnPhysicsStep() {
    if (Open)
        StepOpening();
    else if (Close)
        StepClosing();
    else
        SetEnabled(false);
}

void JetPackOpenClose::StepOpening() {
    Transform& transform = GetTransform();
    const Vec3 scale = transform.LocalScale();
    transform.SetLocalScale(scale.x < 1 ? Vec3{std::min(scale.x + kScalePerStep, 1.0f)} : Vec3{1});
    value += kWeightPerSecond * Clock::Delta();
    // At 0.02 s a step the weight gains 6, so the 17th step passes 100 and lights the flames, well
    // after the scale is full.
    if (value > kOpenWeight) {
        value = kOpenWeight;
        Open = false;
        if (m_JetPackFire) m_JetPackFire->AnimeStart();
    }
    SetWeight(value);
}

void JetPackOpenClose::StepClosing() {
    value -= kWeightPerSecond * Clock::Delta();
    if (value > 0) {
        SetWeight(value);
        return;
    }
    value = 0;
    SetWeight(0);
    Transform& transform = GetTransform();
    const float x = transform.LocalScale().x;
    // The scale shrinks only once the weight is 0: 1, 0.75, 0.5, 0.25, 0. The step after that
    // finds 0 and clears `Close`.
    if (x > 0) {
        transform.SetLocalScale(Vec3{std::max(x - kScalePerStep, 0.0f)});
        return;
    }
    transform.SetLocalScale(Vec3{0});
    Close = false;
}

void JetPackOpenClose::SetWeight(float weight) const {
    if (m_skin && m_skin->ShapeCount() > 0) m_skin->SetShapeWeight(0, weight);
}

}  // namespace kiramo
