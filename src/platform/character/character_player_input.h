#pragma once

#include <string>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Marks a body as the player's: in every frame it gives the CharacterMover on its object the move stick, in the frame
/// of the view's yaw, and starts and stops the abilities whose input buttons are pressed or let go. Between
/// "OnAllowGameplayInput" false and true it does nothing, and the body stands.
///
/// The stick walks at a small deflection and runs at a large one; holding "Run" runs at any.
class CharacterPlayerInput : public Component {
public:
    float walkSpeed = 1.5f;  ///< Metres a second of the standard body.
    float runSpeed = 4.5f;
    float runFrom = 0.7f;  ///< The deflection from which it runs.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string runButton = "Run";
    std::string upButton = "Jump";  ///< Up and down, while swimming under water.
    std::string downButton = "Crouch";
    /// Whose yaw turns the stick; the camera tagged "MainCamera" when empty, and the world's without one.
    Ref<Transform> view;
    /// Presses of one button this close together make a double press.
    float doublePressSeconds = 0.3f;

    bool IsAllowed() const { return allowed_; }
    void SetAllowed(bool allowed);

    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Quat ViewYaw();
    void Steer(class CharacterMover& mover);
    void PressAbilities(CharacterMover& mover);
    void ShowIndicators(CharacterMover& mover);

    bool allowed_ = true;
    bool viewFoundByTag_ = false;  ///< `view` is the camera that was tagged "MainCamera", not one set from outside.
    NotCloned<double> lastPressTime_;
    NotCloned<std::string> lastPressed_;
};

}  // namespace kiramo
