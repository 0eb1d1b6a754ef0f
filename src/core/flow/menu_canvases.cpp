/*
 * Runs the town's and the title's overlays. The canvases register themselves in `Instance` as they
 * wake, and the windows among them hide at once, to be opened by others. Locks and the insult
 * toggle are redrawn from the save, while help pages all turn through `ShowPage`.
 */
#include "core/flow/menu_canvases.h"

#include <string>

#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize_ui.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace kiramo {

void ButtonAdsPlay::OnWake() {
    if (!PlayMark) PlayMark = Object().FindDescendant("PlayMark");
}

void ButtonAdsPlay::SetPlayMark(bool bl) {
    if (PlayMark)
        PlayMark->SetActive(bl);
    else
        Log::Info("PlayMark=null");
}

void CanvasBackToTitle::OnWake() {
    Instance = this;
    Object().SetActive(false);
}

void CanvasJoystickManager::OnWake() {
    Instance = this;
    Object().SetActive(false);
}

void CanvasGameSettingManager::OnWake() {
    Instance = this;
    Object().SetActive(false);
}

void CanvasGameSettingManager::UnlockRedraw() {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    if (!save) return;
    // Marks are only taken down here; a character still locked keeps whatever its button shows.
    if (save->Unlock_Chara[kChild] && AdsMark_Child) AdsMark_Child->SetPlayMark(false);
    if (save->Unlock_Chara[kCat] && AdsMark_Cat) AdsMark_Cat->SetPlayMark(false);
    SetCarInsult(save->CarInsult);
}

void CanvasGameSettingManager::SetCarInsult(bool bl) {
    if (CarInsultToggle) CarInsultToggle->SetOn(bl);
}

void CanvasHelpManager::OnWake() {
    Instance = this;
    // With no pages this is -1, and the bounds checks in `ShowPage` keep such an index from being
    // used.
    MaxPage = static_cast<int>(Pages.size()) - 1;
    if (PageMax) PageMax->text = "/ " + std::to_string(Pages.size());
    Object().SetActive(false);
}

void CanvasHelpManager::Show() {
    Object().SetActive(true);
    SystemManager::Instance->SousaCanvasActive(false);
    ShowPage(NowPage);
}

// With three pages `MaxPage` is 2, so from index 2 the next would be 3 and it wraps to 0.
void CanvasHelpManager::NextPage() {
    ShowPage(NowPage + 1 > MaxPage ? 0 : NowPage + 1);
}

void CanvasHelpManager::PrevPage() {
    ShowPage(NowPage - 1 < 0 ? MaxPage : NowPage - 1);
}

// The old page is hidden before `NowPage` changes. Given the same page, as `Show` does, it goes
// off and on again and ends up shown.
void CanvasHelpManager::ShowPage(int page) {
    if (NowPage >= 0 && NowPage < static_cast<int>(Pages.size()) && Pages[NowPage]) Pages[NowPage]->SetActive(false);
    NowPage = page;
    if (NowPage >= 0 && NowPage < static_cast<int>(Pages.size()) && Pages[NowPage]) Pages[NowPage]->SetActive(true);
    if (PageText) PageText->text = std::to_string(NowPage + 1);
}

void CanvasInfoManager::OnWake() {
    Instance = this;
    if (Text_Dead) Text_Dead->text.clear();
    if (ImageDead) ImageDead->SetActive(false);
}

void CanvasInfoManager::MessageProcessingShow(bool bl) {
    SystemManager::Instance->MessageProcessTimePlus();
    if (MessageProcessing && MessageProcessing->IsActiveSelf() != bl) MessageProcessing->SetActive(bl);
}

void CanvasUIRedrawManager::OnWake() {
    Instance = this;
}

void CanvasUIRedrawManager::RedrawUILocalize() {
    // The member hides the class of the same name, hence the full `::kiramo::` in the type.
    for (const Ref<::kiramo::LocalizeUI>& ui : LocalizeUI)
        if (ui) ui->ChangeImage();
}

}  // namespace kiramo
