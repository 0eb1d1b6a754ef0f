#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class ButtonAdsPlay;
class SceneObject;

/// The maker's screen: one option list at a time (clothing or hair, each the boy's or the girl's, glasses, hair
/// accessories, eye colours), with the camera on the body or the face, the colour controls set up for what is worn,
/// buttons named with "Skip" hidden, and a video mark on every option that is still locked.
class CharaMakeCanvasManager : public Component {
public:
    static inline Ref<CharaMakeCanvasManager> Instance;

    Ref<SceneObject> scroll_ClothBoy, scroll_ClothGirl, scroll_HairBoy, scroll_HairGirl, scroll_Glass, scroll_Acce;
    Ref<SceneObject> scroll_Eye;  ///< Hidden with the others and never shown.
    /// What a costume does in play.
    Ref<SceneObject> Setumei_SpecialAttack, Setumei_NoWeapons, Setumei_AttackPower, Setumei_JumpPower,
        Setumei_MoveSpeed, Setumei_PistolUp;
    /// The video marks of each list: the mark at position n is option n's. The clothing, glasses and accessory marks
    /// are gathered as the screen wakes, from the active objects under their lists, in order; the hair marks are set.
    std::vector<Ref<ButtonAdsPlay>> marksClothBoy, marksClothGirl, marksHairBoy, marksHairGirl, marksGlasses, marksAcce;

    void ShowCloth();
    void ShowHair();
    void ShowGlasses();
    void ShowAcce();
    void ShowEye();
    /// Hides the buttons named with "Skip" in the clothing list ("Cloth") or the hair list (any other name).
    void ButtonRefresh(std::string_view ButtonName, int CharaNum);
    /// Shows the video mark of every locked option of the list "Cloth", "Hair", "Glasses" or, for any other name, the
    /// accessories.
    void BUttonAdsMarkRefresh(std::string_view ButtonName, int CharaNum);
    bool isActiveCanvasCloth() const;
    bool isActiveCanvasHair() const;
    bool isActiveCanvasGlasses() const;
    bool isActiveCanvasAcce() const;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    /// Shows only `shown` of the option lists, and hides the eye colours.
    void ShowOnly(const Ref<SceneObject>& shown);
};

}  // namespace kiramo
