/*
 * Switches the maker screen between its clothing, hair, glasses, accessory and eye lists, and
 * keeps the marks on locked items up to date. The marks are gathered once on waking, and their
 * positions in those lists serve as item numbers when the maker is asked what is locked. Each Show
 * method follows the same path: it fetches the maker, aims the camera, opens one list through
 * ShowOnly, then refreshes what that list displays. Without a maker these methods do nothing.
 */
#include "charamake/chara_make_canvas_manager.h"

#include "charamake/chara_make_manager.h"
#include "core/flow/button_setting.h"
#include "core/flow/menu_canvases.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The marks whose objects are switched off as the screen wakes, in this order.
constexpr int kOffClothBoy[] = {6, 12, 4, 5, 3, 14, 15, 17, 7, 18};
constexpr int kOffClothGirl[] = {6, 13, 12, 4, 5, 3, 7, 15};

// A mark's position in the result is its item number, so the order and number of marks under a
// list matter. A missing list gives no marks.
std::vector<Ref<ButtonAdsPlay>> MarksUnder(const Ref<SceneObject>& list) {
    return list ? list->GetAllInChildren<ButtonAdsPlay>(Search::ActiveOnly) : std::vector<Ref<ButtonAdsPlay>>{};
}

// Positions past the end are skipped, so a list shorter than the table does no harm.
void SwitchOff(const std::vector<Ref<ButtonAdsPlay>>& marks, std::span<const int> positions) {
    for (int n : positions)
        if (n < static_cast<int>(marks.size()) && marks[static_cast<std::size_t>(n)])
            marks[static_cast<std::size_t>(n)]->Object().SetActive(false);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
bool Shown(const Ref<SceneObject>& object) {
    return object && object->IsActiveSelf();
}
Ref<CharaMakeManager> Maker() {
    return CharaMakeManager::Instance;
}
}  // namespace

// The marks are gathered before some are switched off: the search takes active objects, so the
// other order would leave gaps out and shift every later item number.
void CharaMakeCanvasManager::OnWake() {
    Instance = Ref<CharaMakeCanvasManager>(*this);
    marksClothBoy = MarksUnder(scroll_ClothBoy);
    marksClothGirl = MarksUnder(scroll_ClothGirl);
    marksAcce = MarksUnder(scroll_Acce);
    marksGlasses = MarksUnder(scroll_Glass);
    SwitchOff(marksClothBoy, kOffClothBoy);
    SwitchOff(marksClothGirl, kOffClothGirl);
}

// The screen opens on the girl's clothing, hence the 1. The unlocks are loaded before the refresh,
// which reads them.
void CharaMakeCanvasManager::OnFirstFrame() {
    Show(scroll_ClothGirl, true);
    Show(scroll_ClothBoy, false);
    if (const Ref<CharaMakeManager> maker = Maker()) maker->LoadUnLock();
    BUttonAdsMarkRefresh("Cloth", 1);
}

// The shared pointer is cleared only if it still points here, so a screen that has since taken its
// place stays registered.
void CharaMakeCanvasManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

// Picks a list of marks and the matching lock test, then sets each mark from its own position:
// with "Glasses", mark 2 shows the answer of GetisLockGlasses(2). A name other than the three
// tested falls to the accessories, and the character number counts for clothing and hair alone.
void CharaMakeCanvasManager::BUttonAdsMarkRefresh(std::string_view ButtonName, int CharaNum) {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker) return;
    const std::vector<Ref<ButtonAdsPlay>>* marks = &marksAcce;
    bool (CharaMakeManager::*locked)(int) const = &CharaMakeManager::GetisLockAcce;
    if (ButtonName == "Cloth") {
        marks = CharaNum != 0 ? &marksClothGirl : &marksClothBoy;
        locked = &CharaMakeManager::GetisLockCloth;
    } else if (ButtonName == "Hair") {
        marks = CharaNum != 0 ? &marksHairGirl : &marksHairBoy;
        locked = &CharaMakeManager::GetisLockHair;
    } else if (ButtonName == "Glasses") {
        marks = &marksGlasses;
        locked = &CharaMakeManager::GetisLockGlasses;
    }
    for (int n = 0; n < static_cast<int>(marks->size()); ++n)
        if (const Ref<ButtonAdsPlay>& mark = (*marks)[static_cast<std::size_t>(n)])
            mark->SetPlayMark(((*maker).*locked)(n));
}

// Any name but "Cloth" means hair. Buttons with "Skip" in their object name are switched off, and
// nothing here switches them on again.
void CharaMakeCanvasManager::ButtonRefresh(std::string_view ButtonName, int CharaNum) {
    const bool girl = CharaNum != 0;
    const Ref<SceneObject>& list =
        ButtonName == "Cloth" ? (girl ? scroll_ClothGirl : scroll_ClothBoy) : (girl ? scroll_HairGirl : scroll_HairBoy);
    if (!list) return;
    for (const Ref<ButtonSetting>& button : list->GetAllInChildren<ButtonSetting>(Search::ActiveOnly))
        if (button->Object().name.find("Skip") != std::string::npos) button->Object().SetActive(false);
}

// Opens the given list and closes the rest; an empty reference closes them all. The maker's eye
// material view is closed too, so a caller that wants it must open it afterwards.
void CharaMakeCanvasManager::ShowOnly(const Ref<SceneObject>& shown) {
    for (const Ref<SceneObject>& list :
         {scroll_ClothBoy, scroll_ClothGirl, scroll_HairBoy, scroll_HairGirl, scroll_Glass, scroll_Acce, scroll_Eye})
        Show(list, list == shown);
    if (const Ref<CharaMakeManager> maker = Maker()) Show(maker->ScrollViewEyeMate, false);
}

void CharaMakeCanvasManager::ShowCloth() {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker) return;
    maker->CameraTargetToBody();
    maker->ShowColor(false);
    const bool girl = maker->CharaNum != 0;
    // The list is opened before the two refreshes, as ButtonRefresh searches it for active
    // buttons.
    ShowOnly(girl ? scroll_ClothGirl : scroll_ClothBoy);
    ButtonRefresh("Cloth", maker->CharaNum);
    BUttonAdsMarkRefresh("Cloth", maker->CharaNum);
    maker->ClothColorWindowRedraw();
}

void CharaMakeCanvasManager::ShowHair() {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker) return;
    maker->ShowColor(true);
    const bool girl = maker->CharaNum != 0;
    ShowOnly(girl ? scroll_HairGirl : scroll_HairBoy);
    // Makes the hair the material being edited, to go with the colour controls shown above.
    maker->EditingMaterialSetHair(true);
    maker->CameraTargetToFace();
    ButtonRefresh("Hair", maker->CharaNum);
    BUttonAdsMarkRefresh("Hair", maker->CharaNum);
    maker->AbilitySetumeiReset();
}

void CharaMakeCanvasManager::ShowGlasses() {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker) return;
    maker->CameraTargetToFace();
    maker->ShowColor(false);
    // Both characters share this list, so the character number makes no choice here.
    ShowOnly(scroll_Glass);
    BUttonAdsMarkRefresh("Glasses", maker->CharaNum);
    maker->AbilitySetumeiReset();
    maker->CheckGlassesMate();
}

void CharaMakeCanvasManager::ShowAcce() {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker) return;
    maker->CameraTargetToFace();
    maker->ShowColor(false);
    ShowOnly(scroll_Acce);
    BUttonAdsMarkRefresh("Acce", maker->CharaNum);
    maker->AbilitySetumeiReset();
    maker->CheckAcceMate();
}

void CharaMakeCanvasManager::ShowEye() {
    const Ref<CharaMakeManager> maker = Maker();
    if (!maker) return;
    maker->CameraTargetToFace();
    ShowOnly({});
    maker->EditingMaterialSetEye();
    // Has to follow ShowOnly, which has just closed this view.
    Show(maker->ScrollViewEyeMate, true);
    maker->ShowColor(false);
    maker->AbilitySetumeiReset();
}

// True for either character's list, so it tells that clothing is open but not whose.
bool CharaMakeCanvasManager::isActiveCanvasCloth() const {
    return Shown(scroll_ClothBoy) || Shown(scroll_ClothGirl);
}
bool CharaMakeCanvasManager::isActiveCanvasHair() const {
    return Shown(scroll_HairBoy) || Shown(scroll_HairGirl);
}
bool CharaMakeCanvasManager::isActiveCanvasGlasses() const {
    return Shown(scroll_Glass);
}
bool CharaMakeCanvasManager::isActiveCanvasAcce() const {
    return Shown(scroll_Acce);
}

}  // namespace kiramo
