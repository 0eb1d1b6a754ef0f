#include <algorithm>
#include <ranges>

#include "characters/character_status.h"
#include "characters/controller/chat_bubble_layout.h"
#include "characters/controller/chat_hp_ui.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/trophies/canvas_trophy_message_manager.h"
#include "platform/character/health_monitor.h"
#include "platform/scene/scene_object.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "platform/ui/touch_button.h"
#include "platform/ui/touch_stick.h"
#include "platform/ui/widget.h"

namespace kiramo {

void SystemManager::ChatNewText(Ref<SceneObject> chara, const std::string& mes, float offsetY, float distance,
                                float ChatVisibleTime, Ref<Transform> Ctrm) {
    if (!chara) return;
    const Ref<CharacterStatus> status = chara->Get<CharacterStatus>();
    if (status && !status->FukidashiON) return;
    const std::string shown =
        status ? ChatShownName(status->ID, status->Name, status->NameChange) : ChatShownName(-1, chara->name, false);

    const Ref<SceneObject> slot = chatUI[ChatBubbleSlot(shown)];
    if (!slot) return;
    const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>();
    if (!bubble) return;
    bubble->FindParts();
    bubble->m_Character = chara;
    const bool newSpeaker = !bubble->NameText || bubble->NameText->text != shown;
    if (bubble->NameText) bubble->NameText->text = shown;
    if (bubble->ChatText) bubble->ChatText->text = mes;
    bubble->ChatVisibleTime = ChatVisibleTime;
    bubble->lineNumber = ++chatLinesSaid_;
    if (newSpeaker) bubble->takenNumber = bubble->lineNumber;
    slot->transform.SetLocalScale({1, 1, 1});
    bubble->ShowUI(true, offsetY, distance, std::move(Ctrm));
}

namespace {
/// The trophy toast's pill while it shows.
Ref<SceneObject> ToastPanel() {
    const Ref<CanvasTrophyMessageManager> toast = CanvasTrophyMessageManager::Instance();
    if (!toast || !toast->Object().IsActive() || !toast->textMes) return {};
    return toast->textMes->Object().Parent();
}

std::vector<Ref<ChatHP_UI>> BubblesOf(const std::array<Ref<SceneObject>, 10>& pool, bool (ChatHP_UI::*shows)() const,
                                      int ChatHP_UI::*order) {
    std::vector<Ref<ChatHP_UI>> bubbles;
    for (const Ref<SceneObject>& slot : pool)
        if (const Ref<ChatHP_UI> bubble = slot ? slot->Get<ChatHP_UI>() : Ref<ChatHP_UI>{};
            bubble && (*bubble.*shows)())
            bubbles.push_back(bubble);
    std::ranges::sort(bubbles, {}, [order](const Ref<ChatHP_UI>& bubble) { return *bubble.*order; });
    return bubbles;
}
}  // namespace

/// Several people may speak at once: their subtitles stand one over another and their bubbles apart, so that each
/// can be read. The bubbles follow their speakers in the physics step; this puts them straight before drawing.
void SystemManager::StepChatLayout() {
    const bool anyShown = std::ranges::any_of(chatUI, [](const Ref<SceneObject>& slot) {
        const Ref<ChatHP_UI> bubble = slot ? slot->Get<ChatHP_UI>() : Ref<ChatHP_UI>{};
        return bubble && (bubble->ShowsBubble() || bubble->ShowsSubtitle());
    });
    if (!anyShown) return;
    std::vector<Rect> keepClear;
    const Ref<CanvasInfoManager> info = CanvasInfoManager::Instance;
    for (const Ref<SceneObject>& panel :
         {m_CanvasTimeText ? m_CanvasTimeText->Object().Parent() : Ref<SceneObject>{}, m_CanvasEventNotice, m_Message,
          m_HealthMonitor ? Ref<SceneObject>(m_HealthMonitor->Object()) : Ref<SceneObject>{},
          info ? info->MessageProcessing : Ref<SceneObject>{}, ToastPanel()})
        if (panel && panel->IsActive()) keepClear.push_back(PlacementOf(*panel).Bounds());
    // The counts of enemies, friends, popularity and sweethearts down the left.
    if (info)
        for (const Ref<Label>& count : {info->Text_Enemy, info->Text_Friend, info->Text_Pop, info->Text_Lover})
            if (count && count->Object().IsActive() && count->Object().Parent())
                keepClear.push_back(PlacementOf(*count->Object().Parent()).Bounds());
    // And of the round buttons and the stick on the screen, so that a line never hides a control.
    if (m_CanvasUserController) {
        for (const Ref<TouchButton>& button : m_CanvasUserController->GetAllInChildren<TouchButton>())
            keepClear.push_back(PlacementOf(button->Object()).Bounds());
        for (const Ref<TouchStick>& stick : m_CanvasUserController->GetAllInChildren<TouchStick>())
            keepClear.push_back(PlacementOf(stick->Object()).Bounds());
    }
    StackSubtitles(keepClear);
    SpreadChatBubbles(std::move(keepClear));
}

void SystemManager::KeepToastClear() {
    const Ref<SceneObject> panel = ToastPanel();
    const Ref<Widget> widget = panel ? panel->Get<Widget>() : Ref<Widget>{};
    if (!widget) return;
    // Its own spot, as first docked, and then under whatever is in the way.
    if (!toastHome_) toastHome_ = widget->position;
    widget->position = *toastHome_;
    const Ref<CanvasInfoManager> info = CanvasInfoManager::Instance;
    const Ref<SceneObject> others[] = {m_Message, m_CanvasEventNotice,
                                       info ? info->MessageProcessing : Ref<SceneObject>{}};
    // Going down under one may bring it over another that it passed: a second look settles it.
    for (int pass = 0; pass < 2; ++pass)
        for (const Ref<SceneObject>& other : others) {
            if (!other || !other->IsActive()) continue;
            const Placement place = PlacementOf(*panel);
            const Rect in = PlacementOf(*other).Bounds();
            if (place.Bounds().Intersection(in).IsEmpty()) continue;
            const float unit = place.PixelsPerUnit();
            widget->position.y -= (place.Bounds().max.y - in.min.y) / unit + kBubbleGap;
        }
}

/// The latest line lowest, at the subtitles' own spot, and each earlier one over it; the bubbles keep clear of them.
void SystemManager::StackSubtitles(std::vector<Rect>& keepClear) {
    // The same words from several unseen speakers at once (everyone at lunch) stand once, the latest.
    std::vector<Ref<ChatHP_UI>> subtitles;
    const std::vector<Ref<ChatHP_UI>> all = BubblesOf(chatUI, &ChatHP_UI::ShowsSubtitle, &ChatHP_UI::lineNumber);
    for (const Ref<ChatHP_UI>& bubble : all | std::views::reverse) {
        const bool said = std::ranges::any_of(
            subtitles, [&](const Ref<ChatHP_UI>& kept) { return kept->Jimaku->text == bubble->Jimaku->text; });
        if (said)
            bubble->Jimaku->Object().Get<Widget>()->position = ChatHP_UI::kHiddenSubtitle;
        else
            subtitles.insert(subtitles.begin(), bubble);
    }
    const auto waiting = std::ssize(subtitles) - std::min<std::ptrdiff_t>(std::ssize(subtitles), kShownSubtitles);
    for (const Ref<ChatHP_UI>& bubble : subtitles | std::views::take(waiting))
        bubble->Jimaku->Object().Get<Widget>()->position = ChatHP_UI::kHiddenSubtitle;
    // The action hint at the bottom of the screen ("Action: Sit down") stays readable: the lines stand over it.
    std::vector<Rect> hints;
    for (const Ref<SceneObject>& group : {m_AbilityIndicatorTexts, AbilityIndicatorShare})
        if (group && group->IsActive()) {
            if (group == AbilityIndicatorShare)
                hints.push_back(PlacementOf(*group).Bounds());
            else
                for (const Ref<SceneObject>& hint : group->Children())
                    if (hint->IsActive()) hints.push_back(PlacementOf(*hint).Bounds());
        }
    float raised = 0;
    for (const Ref<ChatHP_UI>& bubble : subtitles | std::views::drop(waiting) | std::views::reverse) {
        const SceneObject& line = bubble->Jimaku->Object();
        line.Get<Widget>()->position = bubble->JimakuPosition + Vec2{0, raised};
        for (const Rect& hint : hints)
            if (const Rect at = PlacementOf(line).Bounds(); !at.Intersection(hint).IsEmpty()) {
                raised += hint.max.y - at.min.y + kSubtitleGap;
                line.Get<Widget>()->position = bubble->JimakuPosition + Vec2{0, raised};
            }
        const Placement place = PlacementOf(line);
        raised += place.size.y + kSubtitleGap;
        keepClear.push_back(place.Bounds());
    }
}

void SystemManager::SpreadChatBubbles(std::vector<Rect> keepClear) {
    const std::vector<Ref<ChatHP_UI>> bubbles = BubblesOf(chatUI, &ChatHP_UI::ShowsBubble, &ChatHP_UI::takenNumber);
    std::vector<Rect> wanted;
    for (const Ref<ChatHP_UI>& bubble : bubbles) {
        Widget& rect = *bubble->Object().Get<Widget>();
        rect.MoveToPixel(bubble->m_uiPos);
        wanted.push_back(PlacementOf(bubble->Object()).Bounds());
    }
    const std::vector<Vec2> moves =
        SpreadBubbles(wanted, keepClear, Screen::SafeArea(), kBubbleGap * Canvas::PixelsPerUnit());
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        bubbles[i]->Object().Get<Widget>()->MoveToPixel(bubbles[i]->m_uiPos + moves[i]);
}

}  // namespace kiramo
