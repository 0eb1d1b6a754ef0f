#pragma once

#include <string>

#include "content/screens/kit/pieces.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_bar.h"

namespace kiramo::Widgets {

/// Makes `object` a canvas whose children keep to the safe area, and returns it.
SceneObject& MakeCanvas(SceneObject& object, int sortOrder = 0);
/// Dims the whole screen, and keeps touches and keys from all that lies beneath.
Picture& AddBackdrop(SceneObject& canvas);

/// A rounded sheet whose children stand in a column. It grows in height to hold them.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Vec2& size);

struct Dialog {
    SceneObject& panel;
    Label& title;
    Button& close;      ///< Named "Close", and worked by Escape too. It does nothing until it is bound.
    SceneObject& body;  ///< A column.
};
/// A panel with a title bar. It grows in height to hold its body; 920 x 510 fits every screen.
Dialog AddTitledPanel(SceneObject& parent, std::string title, const Vec2& size, const Color& color = Theme::kSky);
/// Makes `object` a canvas with a backdrop and a titled panel.
Dialog AddDialog(SceneObject& object, std::string title, const Vec2& size, int sortOrder = 10,
                 const Color& color = Theme::kSky);

/// Each is as large as what it holds. Change the rest through the object's Layout.
SceneObject& AddRow(SceneObject& parent, std::string name);
SceneObject& AddColumn(SceneObject& parent, std::string name);
SceneObject& AddGrid(SceneObject& parent, std::string name, const Vec2& cellSize);
/// Takes up what is left of a row or column.
SceneObject& AddSpacer(SceneObject& parent);
/// A row with a caption on the left, to which a slider, a dropdown, a field or buttons are then added.
SceneObject& AddFormRow(SceneObject& parent, std::string caption, float captionWidth = 170);

struct List {
    ScrollView& view;
    ScrollBar& bar;
    SceneObject& content;  ///< A column, or a grid.
};
/// Scrolls up and down. It takes up what is left of a row or column.
List AddList(SceneObject& parent, std::string name, const Vec2& size = {});
List AddGridList(SceneObject& parent, std::string name, const Vec2& cellSize, const Vec2& size = {});

}  // namespace kiramo::Widgets
