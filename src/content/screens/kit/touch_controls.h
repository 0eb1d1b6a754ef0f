#pragma once

#include <string>

#include "content/screens/kit/pieces.h"
#include "platform/ui/look_pad.h"
#include "platform/ui/pedal.h"
#include "platform/ui/steering_wheel.h"
#include "platform/ui/touch_button.h"
#include "platform/ui/touch_stick.h"

// The controls that lie over the world during play. Place each with Widget::Pin.
namespace kiramo::Widgets {

struct HudButton {
    std::string button;  ///< The name by which Input knows it.
    Icon icon;
    std::string caption{};
    std::string key{};  ///< Its shortcut, shown on a badge.
    Color color = Theme::kSky;
    float diameter = 54;
};
TouchButton& AddHudButton(SceneObject& parent, std::string name, const HudButton& look);

/// "Horizontal" and "Vertical", by W, A, S and D too. It starts in the bottom left corner.
TouchStick& AddMoveStick(SceneObject& parent, std::string name);

// Both feed "Mouse X" and "Mouse Y", by the arrow keys too. With axis scales near 0.1 they suit a camera that turns by
// 50 degrees a second for each unit.
TouchStick& AddLookStick(SceneObject& parent, std::string name);
/// Unseen, and as large as its parent: add it first, so that the other controls lie on it.
LookPad& AddLookPad(SceneObject& parent, std::string name);

/// "Horizontal", by A and D too. It starts in the bottom left corner.
SteeringWheel& AddSteeringWheel(SceneObject& parent, std::string name);
/// "Vertical" 1, by W too.
Pedal& AddGasPedal(SceneObject& parent, std::string name);
/// "Vertical" -1, by S too.
Pedal& AddBrakePedal(SceneObject& parent, std::string name);

}  // namespace kiramo::Widgets
