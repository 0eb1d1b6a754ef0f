#pragma once

namespace kiramo {

class Button;
class SceneObject;

/// The settings' language button, which reads "Language:" and the language in use each time its panel opens, and
/// switches between the two on a tap.
Button& AddLanguageButton(SceneObject& parent, float width);

}  // namespace kiramo
