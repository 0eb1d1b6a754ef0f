#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class Label;
class LocalizeUI;
class SceneObject;
class Toggle;

/// The "watch a video" mark on a button whose unlock is offered for a video. The mark is the object's first child
/// named "PlayMark".
class ButtonAdsPlay : public Component {
public:
    Ref<SceneObject> PlayMark;  ///< Found when it wakes unless the scene set it.

    void OnWake() override;
    void SetPlayMark(bool bl);
};

/// The "back to the title?" question. Starts hidden.
class CanvasBackToTitle : public Component {
public:
    static inline Ref<CanvasBackToTitle> Instance;
    void OnWake() override;
};

/// The title's choice between a sliding look pad and a look stick. Starts hidden.
class CanvasJoystickManager : public Component {
public:
    static inline Ref<CanvasJoystickManager> Instance;
    void OnWake() override;
};

/// The game menu. Starts hidden; the hub opens it.
class CanvasGameSettingManager : public Component {
public:
    static inline Ref<CanvasGameSettingManager> Instance;

    /// The playable characters whose buttons carry the marks: the child and the cat butler, which start locked.
    static constexpr int kChild = 2, kCat = 4;
    Ref<ButtonAdsPlay> AdsMark_Child, AdsMark_Cat;
    Ref<ButtonAdsPlay> AdsMark_Car1, AdsMark_Car2;  ///< Not shown in this town.
    /// One per playable character, inside its button: shown while that character is knocked out. Entries may be empty.
    std::vector<Ref<SceneObject>> MarkDown;
    Ref<Toggle> CarInsultToggle;

    void OnWake() override;
    /// The child's and the cat's video marks go once they are unlocked; the insult toggle follows the slot.
    void UnlockRedraw();
    void SetCarInsult(bool bl);
};

/// The help window, a page at a time. Starts hidden. It keeps its page while closed, and reopens on it.
class CanvasHelpManager : public Component {
public:
    static inline Ref<CanvasHelpManager> Instance;

    int NowPage = 0;
    int MaxPage = 0;  ///< The last page's index.
    std::vector<Ref<SceneObject>> Pages;
    Ref<Label> PageText;  ///< "1" for the first page.
    Ref<Label> PageMax;   ///< "/ 3" for three pages.

    void OnWake() override;
    /// Opens the window on the page last shown, and hides the touch controls.
    void Show();
    /// From the first page to the last, and on.
    void PrevPage();
    /// From the last page to the first, and on.
    void NextPage();

private:
    void ShowPage(int page);
};

/// The counts over the town (enemies, friends, popularity, lovers) and the "thinking" indicator. Stays shown.
class CanvasInfoManager : public Component {
public:
    static inline Ref<CanvasInfoManager> Instance;

    Ref<Label> Text_Enemy, Text_Friend, Text_Pop, Text_Lover, Text_Dead;
    Ref<SceneObject> ImageDead, FPS, MessageProcessing;

    void OnWake() override;
    /// Keeps the indicator up for 3 s more, and shows or hides it.
    void MessageProcessingShow(bool bl);
};

/// Redraws the pictures and captions that differ by language.
class CanvasUIRedrawManager : public Component {
public:
    static inline Ref<CanvasUIRedrawManager> Instance;

    std::vector<Ref<::kiramo::LocalizeUI>> LocalizeUI;

    void OnWake() override;
    void RedrawUILocalize();
};

}  // namespace kiramo
