#include "content/screens/language_button.h"

#include <string>

#include "content/screens/kit/controls.h"
#include "core/flow/button_setting.h"
#include "core/text/localize.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace kiramo {

namespace {
constexpr const char* kCaption = "Language:";

/// Puts the language in use on the button whenever it is shown: the saved one, or the system's before any was saved.
struct LanguageCaption final : Component {
    Ref<Label> label;

    void OnEnable() override {
        if (const Ref<Localize> texts = Localize::Instance(); texts && label)
            label->text = kCaption + texts->CurrentLanguage;
    }
};
}  // namespace

Button& AddLanguageButton(SceneObject& parent, float width) {
    Button& button = Widgets::AddButton(parent, "Language", kCaption, Widgets::ButtonStyle::Plain, width);
    button.clicked.Bind(button.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonChangeLanguage);
    button.Object().Add<LanguageCaption>().label = button.Object().GetInChildren<Label>();
    return button;
}

}  // namespace kiramo
