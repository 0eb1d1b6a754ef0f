#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace kiramo {

/// Shows one of several options, and opens a list of them all when tapped.
class Dropdown : public Control {
public:
    /// Whenever the choice changes, from the list or by Choose.
    Signal<int> changed;

    /// Set these three before the options.
    Ref<Label> caption;
    Ref<SceneObject> list;  ///< Active only while open. Bind whatever else should close it to Close.
    /// An inactive button with a label, inside `list`. It is cloned beside itself for each option.
    Ref<Button> rowPattern;
    Color chosenTint;  ///< Of the present choice's row.

    const std::vector<std::string>& Options() const { return options_; }
    /// Goes back to the first option, without a signal.
    void SetOptions(std::vector<std::string> options);
    int Chosen() const { return chosen_; }
    /// An index that no option has is ignored.
    void Choose(int index);
    void Close();

    Look LookOf(const Visual&) const override { return PushLook(); }

private:
    void OnTap(const Finger& finger) override;
    void ChooseFromList(int index);
    void ShowChoice();

    std::vector<std::string> options_;
    std::vector<Ref<Button>> rows_;
    int chosen_ = 0;
};

}  // namespace kiramo
