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

/// A menu on its own panel of choices that acts on the one chosen: the item menu and a shop's list. Opened over a
/// list of labels it waits for a choice; its update acts on a stored choice of 1 or more once, and once the hub has
/// let the choice go it hides and gives the camera and the controls back. Its close button stores 0.
class ChoiceListMenu : public Component {
public:
    Ref<SceneObject> MenuObj;                         ///< The menu, shown while it waits for a choice.
    Ref<SentakusiCommandManager> m_SentakusiCommand;  ///< Its buttons.

    /// The camera and the controls back.
    void SentakuClose();
    void OnFrame() override;

protected:
    /// Puts `labels` on the buttons (a button without one is hidden), shows the menu and waits for a choice.
    void OpenList(const std::vector<std::string>& labels);
    /// The choice stored, 1 or more, once for each opening.
    virtual void ActOn(int choice) = 0;

private:
    bool acted_ = false;
};

}  // namespace kiramo
