/*
 * A pressed button only stores its number in the hub's choice field, and an open ChoiceListMenu
 * polls that field and hands the number to ActOn. SetText fills the buttons and hides the ones
 * left without text. Opening resets the field and sets the hub's waiting flag; the menu closes
 * itself once that flag has been dropped, whether or not a choice was acted on.
 */
#include "conversation/sentakusi_command_manager.h"

#include "core/hub/system_manager.h"
#include "platform/ui/label.h"

namespace kiramo {

void ButtonSentakuSi::OnSentakuPress(int Sentaku) {
    if (SystemManager::Instance) SystemManager::Instance->ChoiceSentakusi = Sentaku;
}

void SentakusiCommandManager::FindLabels() {
    SentakuStr.clear();
    for (const Ref<SceneObject>& button : Sentakusi)
        SentakuStr.push_back(button ? button->GetInChildren<Label>(Search::IncludeInactive) : Ref<Label>{});
}

void SentakusiCommandManager::SetText(const std::string& title, const std::vector<std::string>& strs) {
    // Labels are matched to buttons by position, so a list that changed length is searched again
    // before SentakuStr[i] is read.
    if (SentakuStr.size() != Sentakusi.size()) FindLabels();
    if (Title) Title->text = title;
    for (std::size_t i = 0; i < Sentakusi.size(); ++i) {
        const Ref<Label>& label = SentakuStr[i];
        if (label) label->text.clear();
        const bool shown = i < strs.size() && !strs[i].empty();
        if (shown && label) label->text = strs[i];
        if (Sentakusi[i]) Sentakusi[i]->SetActive(shown);
    }
}

void SentakusiCommandManager::HideTitleCheck() {
    if (TitleObj) TitleObj->SetActive(Title && !Title->text.empty());
}

void ChoiceListMenu::OpenList(const std::vector<std::string>& labels) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    if (m_SentakusiCommand) m_SentakusiCommand->SetText("", labels);
    if (MenuObj) MenuObj->SetActive(true);
    acted_ = false;
    // A number left from an earlier menu would otherwise be acted on in the next frame, as acted_
    // has just been cleared.
    hub->ChoiceSentakusi = -1;
    hub->isWaitingSentaku = true;
    hub->SousaCanvasActive(false);
}

void ChoiceListMenu::OnFrame() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !MenuObj || !MenuObj->IsActiveSelf()) return;
    if (const int choice = hub->ChoiceSentakusi; choice >= 1 && !acted_) {
        acted_ = true;
        ActOn(choice);
    }
    if (!hub->isWaitingSentaku) {
        MenuObj->SetActive(false);
        SentakuClose();
    }
}

void ChoiceListMenu::SentakuClose() {
    if (const Ref<SystemManager> hub = SystemManager::Instance) {
        hub->CameraReset();
        hub->SousaCanvasActive(true);
    }
}

}  // namespace kiramo
