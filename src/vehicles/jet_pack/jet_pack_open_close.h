#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Model;
namespace JetPackFireN {
class JetPackFire;
}

/// Unfolds the jet pack on the back before a flight and folds it away after. The pack grows from nothing to its full
/// size in four physics steps while its mesh's blend shape 0 opens from 0 (folded) to 100 (open) over a third of a
/// second, and then the flames are lit; folding runs the other way once the flames have died. It switches itself off
/// when it has nothing to do.
class JetPackOpenClose : public Component {
public:
    /// Blend-shape weight a second, either way.
    static constexpr float kWeightPerSecond = 300;
    /// Of the pack's scale, on each axis, in each physics step.
    static constexpr float kScalePerStep = 0.25f;
    static constexpr float kOpenWeight = 100;

    Ref<JetPackFireN::JetPackFire> m_JetPackFire;
    /// The pack's mesh, looked up on the object and below it when it wakes.
    Ref<Model> m_skin;
    bool Open = false;
    bool Close = false;
    /// The unfold, 0 folded to 100 open.
    float value = 0;

    /// Starts unfolding from folded, and counts one use of the pack.
    void OpenStart();
    void CloseStart();
    /// Folded at once.
    void Reset();

    void OnWake() override;
    void OnPhysicsStep() override;

private:
    void StepOpening();
    void StepClosing();
    void SetWeight(float weight) const;
};

}  // namespace kiramo
