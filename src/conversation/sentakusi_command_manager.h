#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace kiramo {

class Label;

/// The answer side of a list of choices: a button that stores its number in the hub's choice field. Whoever asked
/// reads the number in its own update; the button does nothing more.
class ButtonSentakuSi : public Component {
public:
    void OnSentakuPress(int Sentaku);
};

/// A panel of choices: a title bar and its answer buttons, in order, each with a label among its children. The
/// question panel, the item menu and the shop's list each have one, and are filled through SetText.
class SentakusiCommandManager : public Component {
public:
    Ref<SceneObject> TitleObj;
    Ref<Label> Title;
    std::vector<Ref<SceneObject>> Sentakusi;  ///< The buttons, in the order of their numbers.
    std::vector<Ref<Label>> SentakuStr;       ///< Each button's label, found among its children.

    /// Finds every button's label; called when the panel is made, so that a hidden panel can be filled at once.
    void FindLabels();
    /// The title, then each given option on its button in order; a button left without text is hidden.
    void SetText(const std::string& title, const std::vector<std::string>& strs);
    /// Shows the title bar only when the title is not empty.
    void HideTitleCheck();

    void OnWake() override { FindLabels(); }
};

}  // namespace kiramo
