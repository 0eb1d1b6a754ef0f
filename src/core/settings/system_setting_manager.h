#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Label;
class Toggle;

/// The settings panel's mirror of the stored values: it puts them on the panel's switches and readouts, and applies
/// the view distance and the weapons' colours. Any switch or readout may be missing from a screen.
class SystemSettingManager : public Component {
public:
    static inline Ref<SystemSettingManager> Instance;

    Ref<Toggle> LookJoyStickToggle, FriendlyFireToggle, EventNoticeToggle, WeaponColorChangeToggle, ZZZToggle,
        MemorySave, SkipAIToggle;
    Ref<Label> farCliptext, CameraSpeedX, CameraSpeedY;
    Ref<SceneObject> StudentNumPanel;  ///< Hidden while memory is saved: the hidden students stay away.
    bool CarON = true;                 ///< The town's cars, as the settings last switched them.

    /// The distance the player chose: the hub eases the camera out to it outside the school, and a nearer one comes
    /// at once. The readout shows it.
    void SetFarClip(float far);
    // Each sets its switch, which then does what a tap would have done.
    void SetLookJoyStick(bool bl);
    void SetFriendlyFire(bool bl);
    void SetEventNotice(bool bl);
    void SetWeaponColoToggle(bool bl);
    void SetSkipAI(bool bl);
    void SetZZZVisible(bool bl);
    void SetMemorySave(bool bl);
    void SetCameraSpeedText(float X, float Y);
    /// Every gun in its own colours, or all of them pink.
    static void SetWeaponColorMaterial(bool bl);
    /// The friendly-fire, event-notice, weapon-colour and sleep-mark switches take the slot's settings, as the panel
    /// opens.
    void Redraw();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace kiramo
