/*
 * Finds the widgets on its own object once, then copies the stored variant to the one that uiType
 * names.
 */
#include "core/text/localize_ui.h"

namespace kiramo {

void LocalizeUI::OnWake() {
    mButton = Object().Get<Button>();
    mImage = Object().Get<Picture>();
    mText = Object().Get<Label>();
    ChangeImage();
}

void LocalizeUI::ChangeImage() {
    // What uiType names must be there, except for Text, which may lack its label.
    switch (uiType) {
        case UiType::Button:
            mButton->picture->sprite = buttonOnJp;
            mButton->sprites = mSpriteStateJp;
            break;
        case UiType::Image: mImage->sprite = imageJp; break;
        case UiType::Text:
            if (mText) mText->text = strJp;
            break;
        case UiType::SceneObject:
            objEng->SetActive(false);
            objJp->SetActive(true);
            break;
    }
}

}  // namespace kiramo
