#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace kiramo {

/// Puts a widget's language variant on screen, on waking and whenever the menus are redrawn. As with Localize, the
/// `Jp` variant is the one that is shown, whatever the language.
class LocalizeUI : public Component {
public:
    enum class UiType { Button, Image, Text, SceneObject };

    UiType uiType = UiType::Button;
    SpritePtr buttonOnJp;
    ButtonSprites mSpriteStateJp;
    SpritePtr imageJp;
    std::string strJp;
    Ref<SceneObject> objJp;   ///< Switched on,
    Ref<SceneObject> objEng;  ///< after this one is switched off.

    void ChangeImage();
    bool IsEnglish() const { return false; }

    void OnWake() override;

private:
    Ref<Button> mButton;
    Ref<Picture> mImage;
    Ref<Label> mText;
};

}  // namespace kiramo
