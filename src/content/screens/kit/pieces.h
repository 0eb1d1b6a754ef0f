#pragma once

#include <string>

#include "content/screens/kit/icons.h"
#include "content/screens/kit/theme.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widget.h"

/// The widget kit. Each Add function makes a named child of `parent`. In a row, column, grid or list it takes its
/// place by itself; elsewhere it lies in the middle until it is placed through its Widget:
///
///     const Widgets::Dialog dialog = Widgets::AddDialog(SceneObject::Create("Settings"), "Settings", {560, 420});
///     SceneObject& list = Widgets::AddList(dialog.body, "Options").content;
///     Widgets::AddToggle(list, "Shadows", "Shadows", true).changed.Bind(settings, &Settings::SetShadows);
///     Widgets::AddSlider(Widgets::AddFormRow(list, "Music"), "Music");
///     Widgets::Of(Widgets::AddButton(hud, "Skip", "Skip")).Dock(Anchor::kTopRight, {-12, -12});
///
/// These are the smallest pieces; see also containers.h, controls.h and touch_controls.h.
namespace kiramo::Widgets {

inline Widget& Of(const SceneObject& object) {
    return *object.Get<Widget>();
}
inline Widget& Of(const Component& component) {
    return Of(component.Object());
}

/// An object with a widget and nothing else.
SceneObject& AddBox(SceneObject& parent, std::string name, const Vec2& size = {});
Picture& AddPicture(SceneObject& parent, std::string name, SpritePtr sprite, const Color& color, const Vec2& size = {});
Picture& AddIcon(SceneObject& parent, Icon icon, float size, const Color& color = kWhite);

/// As large as its text, which wraps in a column.
Label& AddLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& style = Theme::kBodyText,
                const Color& color = Theme::kInk);
/// Covers its parent but for the insets, and shrinks its text to fit.
Label& AddCaption(SceneObject& parent, std::string text, const TextStyle& style, const Color& color,
                  const Insets& insets = {});

}  // namespace kiramo::Widgets
