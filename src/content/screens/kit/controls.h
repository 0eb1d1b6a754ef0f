#pragma once

#include <string>
#include <vector>

#include "content/screens/kit/pieces.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

// A control's caption is the first label below it, on a child named "Text".
namespace kiramo::Widgets {

enum class ButtonStyle {
    Plain,    ///< One of many, as in a list.
    Primary,  ///< What the screen is for.
    Accent,
    Danger,
};
Button& AddButton(SceneObject& parent, std::string name, std::string caption, ButtonStyle style = ButtonStyle::Plain,
                  float width = 160);

/// Makes an object look like a round button, and returns its coloured face. The icon is on a child named "Icon".
Picture& AddRoundFace(SceneObject& object, Icon icon, const Color& color, float diameter);
Button& AddIconButton(SceneObject& parent, std::string name, Icon icon, const Color& color = Theme::kSky,
                      float diameter = Theme::kTouchHeight);

/// A caption with a switch on its right.
Toggle& AddToggle(SceneObject& parent, std::string name, std::string caption, bool on = false);

// These three take up what is left of a row.
Slider& AddSlider(SceneObject& parent, std::string name, float value = 0);
Dropdown& AddDropdown(SceneObject& parent, std::string name, std::vector<std::string> options);
TextField& AddTextField(SceneObject& parent, std::string name, std::string placeholder = {});

/// A full bar that cannot be touched, for health or progress.
Slider& AddGauge(SceneObject& parent, std::string name, const Vec2& size, const Color& color = Theme::kMint);

}  // namespace kiramo::Widgets
