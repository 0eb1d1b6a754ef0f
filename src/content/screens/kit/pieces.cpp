/*
 * Builds the basic widgets in layers: AddBox makes a child with a Widget, and the others put a
 * Picture or a Label on such a box. They return the component, from which Of finds the Widget
 * again.
 */
#include "content/screens/kit/pieces.h"

namespace kiramo::Widgets {

SceneObject& AddBox(SceneObject& parent, std::string name, const Vec2& size) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.Add<Widget>().size = size;
    return box;
}

Picture& AddPicture(SceneObject& parent, std::string name, SpritePtr sprite, const Color& color, const Vec2& size) {
    return AddBox(parent, std::move(name), size).Add<Picture>(std::move(sprite), color);
}

Picture& AddIcon(SceneObject& parent, Icon icon, float size, const Color& color) {
    // One size serves for both sides, as the icons are square.
    Picture& picture = AddPicture(parent, "Icon", SpriteOf(icon), color, Vec2{size});
    picture.keepsProportions = true;
    return picture;
}

Label& AddLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& style, const Color& color) {
    Label& label = AddBox(parent, std::move(name)).Add<Label>(std::move(text), style, color);
    // The box takes its size from the text, so none is given to AddBox.
    Of(label).fitWidth = Of(label).fitHeight = true;
    return label;
}

Label& AddCaption(SceneObject& parent, std::string text, const TextStyle& style, const Color& color,
                  const Insets& insets) {
    Label& label = AddBox(parent, "Text").Add<Label>(std::move(text), style, color);
    // Here the parent sets the size instead.
    Of(label).Fill(insets);
    return label;
}

}  // namespace kiramo::Widgets
