#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// The handlers of the settings' switches. Each sits on the object of its switch, is bound to the switch's change
/// and reads the switch it sits on.
class ToggleSetting : public Component {
public:
    /// Frames may step up to 0.2 s of game time (on) rather than 0.04 s, so a slow machine keeps the game's pace.
    void OnToggleSlow();
    void OnToggleEventNotice();
    /// The sun's hard shadows, or the round shadow under the player.
    void OnToggleShadow();
    /// 30 frames a second (on) or 60.
    void OnToggleFPS30();
    /// The played character's animation runs (on) or stands still, to tell a fault of animation from one of movement.
    void OnToggleDebug_AnimatorOFF();
    void OnToggleFPS_Visible();
    /// The look stick (on) or the look pad, each with its own camera speeds.
    void OnToggleViewJoyStickON();
    void OnToggleFriendlyFireON();
    /// Off-screen students and teachers stop being simulated while on.
    void OnToggleSkipAION();
    /// The midnight fog and lamps. Off clears them at once; on brings them from 20:00, or at once if it is past that.
    void OnToggleNightFog();
    /// The playable character left behind at a switch goes on living its day (on) or stands where it was left.
    void OnTogglePlayCharacterAION();
    /// Hair physics on or off as the switch stands (SystemManager::HairPhysicsONOFF).
    void OnToggleHairPhysics();
    /// The town's trees shown (on) or hidden.
    void TreeONOFF();
    /// Drivers of cars the player hits shout at the player (on).
    void ViolentLanguageAtCar();
    /// Every gun in its own colours (on) or all of them pink.
    void WeaponColorChange();
    void ZZZVisible();
    /// Memory saving: stored at once when it changes, and half-size textures while on.
    void MemorySave();

private:
    bool IsOn() const;
};

}  // namespace kiramo
