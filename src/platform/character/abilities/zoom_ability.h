#pragma once

#include <string>

#include "platform/character/character_ability.h"

namespace kiramo {

/// Brings the follow camera in over the shoulder (its "Zoom" state) while a gun is equipped, from one press of its
/// input ("Zoom") to the next; unequipping ends it.
class ZoomAbility : public CharacterAbility {
public:
    ZoomAbility() {
        inputName = "Zoom";
        startType = AbilityStart::ButtonDown;
        stopType = AbilityStop::ButtonToggle;
    }

    std::string zoomState = "Zoom";
    std::string defaultState = "Default";

    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    bool MoveStep() override;

protected:
    void Started() override;
    void Stopped() override;

private:
    void ChangeCamera(const std::string& state) const;
};

}  // namespace kiramo
