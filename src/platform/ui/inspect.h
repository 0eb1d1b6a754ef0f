#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

/// The screen as a player finds it, for tests and tools. These work in a run that draws nothing.
namespace kiramo::Ui {

/// The non-empty labels of which some part is on screen and not clipped away, in the order of drawing. One that merely
/// lies under a panel counts.
std::vector<std::string> VisibleTexts();
/// Those of them that spill over their box even when shrunk, have a word cut in two, or are wider than the screen.
std::vector<std::string> OverflowingTexts();

/// In the order of drawing, including those that are covered, scrolled out of view or not pressable.
std::vector<Ref<Control>> ShownControls();
/// The text of its first label; the labels of controls inside it are not its own. Empty when it has none.
std::string CaptionOf(const Control& control);
/// A pixel where a touch reaches this very control, near its middle if possible. Nothing if it is hidden, covered,
/// clipped, off screen or not pressable. For a list with no bare spot, a pixel on a row, from which it can be dragged.
std::optional<Vec2> TouchPoint(const Control& control);
/// Scrolls the lists around the control until it shows whole. True if one moved.
bool ScrollIntoView(const Control& control);
/// In pixels, clipped or not.
Rect ScreenRect(const Control& control);
/// Of any widget's object, in pixels, clipped or not.
Rect ScreenRect(const SceneObject& object);
float PixelsPerUnit(const Control& control);

}  // namespace kiramo::Ui
