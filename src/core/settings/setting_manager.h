#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/graphics.h"
#include "platform/scene/component.h"

namespace kiramo {

class Button;

/// The settings that hold for the whole run: the width at which the world is drawn, memory saving, and the choices
/// the title makes before the first new game. Made before the first scene and kept to the end; each copy takes
/// `Instance` as it wakes, so the newest wins. In the first scene that offers resolutions it sets memory saving from
/// the machine and the store, and draws the world 1024 wide: every launch starts there.
class SettingManager : public Component {
public:
    /// By width: 800, 1024, 1280 and 1920 pixels.
    enum class ResolutionQualityType { Low = 0, Middle = 1, High = 2, Vhigh = 3 };
    static constexpr std::array<int, 4> kWidths{800, 1024, 1280, 1920};
    static constexpr int kLaunchWidth = 1024;
    /// A machine with no more memory than this saves memory unless the player said otherwise.
    static constexpr int kMemorySaveMegabytes = 2648;

    static inline Ref<SettingManager> Instance;

    Graphics::Size cResolution;  ///< The window's size as the holder woke.
    ResolutionQualityType mResolutionQuality = ResolutionQualityType::Low;
    bool Started = false;                      ///< A new game has been started once.
    std::optional<std::vector<bool>> a_Saved;  ///< The slots' used flags, when the store has them.
    bool JoystickON = false;                   ///< The look stick, as the title's choice went.
    bool JoystickSetFlag = false;              ///< The first new game is under way: the town takes JoystickON.
    bool MemorySave = false;
    bool Initialize = false;  ///< The first scene with resolutions has set them up.

    /// Whether memory is being saved: the holder's choice, which a machine short of memory makes unasked, or the
    /// stored one where there is no holder.
    static bool MemorySaving();
    /// No slot has been saved to and no game started: the title asks how the camera is to be turned.
    bool IsVeryFirstGame() const;

    void OnWake() override;
    void OnFrame() override;
};

/// The four resolution buttons of a settings screen, the current one highlighted.
class ResolutionManager : public Component {
public:
    static inline Ref<ResolutionManager> Instance;
    static constexpr Color kHighlight{1, 0.8f, 0.8f, 1};

    Ref<Button> bLow, bMiddle, bHigh, bVhigh;
    Graphics::Size cResolution;

    /// Draws the world `reso` pixels wide, the height keeping the window's proportions; the window itself stays as
    /// the player made it. Small widths, and memory saving, halve the textures. Only the four widths have a button
    /// to light up.
    void SetResolution(float reso);
    void ButtonRefresh();
    void ButtonAllWhite();
    void HideButtonHigh();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    std::array<Ref<Button>, 4> Buttons() const { return {bLow, bMiddle, bHigh, bVhigh}; }
};

}  // namespace kiramo
