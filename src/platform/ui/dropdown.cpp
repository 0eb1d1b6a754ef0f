/*
 * Keeps one cloned row per option, with rows_ and options_ sharing their indices. A tapped row
 * goes through ChooseFromList to Choose, which updates the caption and tints before it emits.
 */
#include "platform/ui/dropdown.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/inspect.h"

namespace kiramo {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    chosen_ = 0;
    for (const Ref<Button>& row : std::exchange(rows_, {})) {
        row->Object().SetActive(false);
        Destroy(row->Object());
    }
    for (const std::string& option : options_) {
        SceneObject& row = Clone(rowPattern->Object(), rowPattern->Object().Parent());
        row.name = option;
        row.GetInChildren<Label>()->text = option;
        // The size before push_back is this row's own index.
        row.Get<Button>()->clicked.Bind(*this, &Dropdown::ChooseFromList, static_cast<int>(rows_.size()));
        row.SetActive(true);
        rows_.push_back(row.Get<Button>());
    }
    ShowChoice();
}

void Dropdown::Choose(int index) {
    // Picking the present choice again ends here, without a signal.
    if (index < 0 || index >= std::ssize(options_) || std::exchange(chosen_, index) == index) return;
    ShowChoice();
    changed.Emit(index);
}

void Dropdown::Close() {
    list->SetActive(false);
}

void Dropdown::OnTap(const Finger&) {
    if (rows_.empty()) return;
    list->SetActive(true);
    // The list must be active first, since scrolling looks for running controls above the row.
    Ui::ScrollIntoView(*rows_[chosen_]);
}

void Dropdown::ChooseFromList(int index) {
    // Closing first also covers a tap on the present choice, which Choose ignores.
    Close();
    Choose(index);
}

void Dropdown::ShowChoice() {
    caption->text = options_.empty() ? "" : options_[chosen_];
    for (int i = 0; i < std::ssize(rows_); ++i) rows_[i]->tint = i == chosen_ ? chosenTint : kWhite;
}

}  // namespace kiramo
