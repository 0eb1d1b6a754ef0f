#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class CarController;
class Emitter;
class SoundSource;

/// What a car's tyres and lamps show: the squeal and dust of tyres that slide, spin or lock, the brake lamps while it
/// brakes or backs up, the tail lamps otherwise, and the head lamps when they are switched on. Each dust emitter is
/// kept at the contact patch of the controller's wheel of the same index. It reads the CarController on its object or
/// above.
///
/// The game builds its own lamps and sirens on this: override OnFrame calling this one's, or the hooks below.
class CarTyreEffects : public Component {
public:
    Ref<SoundSource> skidSound;
    std::vector<Ref<Emitter>> dust;  ///< By wheel; an empty entry makes none for that wheel.
    float slideSpeed = 3;            ///< Metres a second sideways at which a tyre counts as sliding.
    float spinShare = 0.3f;          ///< How far a tyre's push may outrun its grip before it counts as sliding.

    Ref<SceneObject> brakeLamp;  ///< Switched on while braking or backing up.
    Ref<SceneObject> tailLamp;   ///< Switched on while not.
    Ref<SceneObject> headLamp;   ///< Switched by SetHeadLamp.

    bool IsSliding() const { return state_->anySliding; }
    /// Whether the wheel of that index slides now.
    bool IsSliding(std::size_t wheel) const;
    /// The brake is pressed, or, with no brake, the throttle drives backward.
    bool IsBraking() const;
    bool IsHeadLampOn() const;
    void SetHeadLamp(bool on);

    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    /// When the car starts or stops sliding on any wheel.
    virtual void OnSlidingChanged(bool /*sliding*/) {}
    /// When braking starts or ends, after the lamps have been switched.
    virtual void OnBrakingChanged(bool /*braking*/) {}
    const Ref<CarController>& Controller() const { return controller_; }

private:
    struct State {
        bool anySliding = false;
        std::vector<bool> sliding;
        std::optional<bool> braking;  ///< Empty until the lamps have first been set.
    };

    void ShowSliding();
    void ShowBraking();

    Ref<CarController> controller_;
    NotCloned<State> state_;
};

}  // namespace kiramo
