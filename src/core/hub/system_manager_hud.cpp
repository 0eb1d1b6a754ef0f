// What the hub tells the player: the message box, event notices, money, speech bubbles, and the talk and choice
// panels with the probes that find whom the player can talk to.
#include <algorithm>
#include <cstdint>

#include "characters/character_status.h"
#include "conversation/chat_event.h"
#include "conversation/sentaku_manager.h"
#include "conversation/sentakusi_command_manager.h"
#include "conversation/status_manager.h"
#include "conversation/talk_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/shown.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/character_name.h"
#include "core/text/localize.h"
#include "core/utilities/global_data.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/system/text.h"
#include "platform/ui/label.h"
#include "vehicles/police/police_manager.h"

namespace kiramo {

using namespace Hub;

namespace {
constexpr int kMessageLines = 4;
constexpr float kMessageSeconds = 3;
constexpr float kMessageAheadLimit = 10;  ///< No more is added once this much showing time is left.
// Divides as integers, so a part of five characters adds no time.
constexpr int kNoticeCharactersPerSecond = 5;
constexpr float kNoticeLeastSeconds = 2;

constexpr float kProbeHeight = 0.3f, kProbeReach = 1.5f;
// kProbeSphere is the radius of both sphere casts. In TalkSphereSize the two values only mark
// which probe ran last; kProbeRay is never passed to a cast.
constexpr float kProbeSphere = 0.3f, kProbeRay = 0.05f;
constexpr float kTalkHold = 0.1f;
constexpr float kRagdollProbeHeight = 0.05f;

// Gives an empty Ref when the object, the child or its label is absent, so callers need a single
// test.
Ref<Label> LabelAt(const Ref<SceneObject>& object, std::string_view path) {
    if (!object) return {};
    const Ref<SceneObject> child = object->FindChild(path);
    return child ? child->Get<Label>() : Ref<Label>{};
}
}  // namespace

// While a settings canvas is open nothing reaches the box: messtrAfter holds just the latest text,
// and each new one replaces the one before.
void SystemManager::MessageAdd(const std::string& str) {
    if (Shown(m_CanvasGameSetting) || Shown(m_CanvasSystemSetting)) {
        messtrAfter = str;
        return;
    }
    messtr.push_back(str);
    while (std::ssize(messtr) > kMessageLines) messtr.erase(messtr.begin());
    std::string text;
    for (const std::string& line : messtr) text += line + "\n";
    if (m_MessageText) m_MessageText->text = text;
    // The limit is tested before adding, so the time can end just under 13 seconds: 9.9 becomes
    // 12.9, and the next message changes the text but adds no time.
    if (mesTime < kMessageAheadLimit) mesTime += kMessageSeconds;
}

// Adds mtime once, and only if less than `now` seconds are left; it does not fill the time up to
// `now`.
void SystemManager::MessageTimePlus(float now, float mtime) {
    if (now > mesTime) mesTime += mtime;
}

// MessageAdd only sets text and time; the box is opened and closed here. Closing leaves messtr as
// it is, so a later message can appear under older lines.
void SystemManager::StepMessageTimers() {
    if (mesTime > 0) {
        SetShown(m_Message, true);
        mesTime -= Clock::Delta();
        if (mesTime <= 0) SetShown(m_Message, false);
    }
    if (mesProcessTime > 0) {
        mesProcessTime -= Clock::Delta();
        if (mesProcessTime <= 0 && CanvasInfoManager::Instance)
            CanvasInfoManager::Instance->MessageProcessingShow(false);
    }
}

void SystemManager::ShowEventNotice(const std::string& str) {
    // With notices switched off in the settings, a notice is lost, not kept for later.
    if (SaveGameManager::Instance && !SaveGameManager::Instance->EventNotice) return;
    EventNoticeTxt.push_back(str);
    // A notice that arrives while another shows, or while the clock is slowed or stopped, stays
    // queued. HideEventNoticeInvoke takes up the queue when the current notice ends.
    if (!Shown(m_CanvasEventNotice) && Clock::TimeScale() >= 1) ShowEventNoticeInvoke();
}

void SystemManager::ShowEventNoticeInvoke() {
    if (EventNoticeTxt.empty()) return;
    const std::string notice = EventNoticeTxt.front();
    EventNoticeTxt.erase(EventNoticeTxt.begin());
    if (m_EventNoticeText) m_EventNoticeText->text = notice;
    SetShown(m_CanvasEventNotice, true);
    // Counts decoded characters rather than bytes, since one character can take several bytes in
    // UTF-8. For 23 characters the time is 23 / 5 = 4, plus 2, so 6 seconds.
    const auto characters = static_cast<int>(DecodeUtf8(notice).size());
    const float seconds = static_cast<float>(characters / kNoticeCharactersPerSecond) + kNoticeLeastSeconds;
    CallLater("HideEventNoticeInvoke", seconds, [this] { HideEventNoticeInvoke(); });
}

// The canvas stays open from one notice to the next and closes only once the queue is empty. Each
// shown notice schedules this call again, which keeps the chain going.
void SystemManager::HideEventNoticeInvoke() {
    if (!EventNoticeTxt.empty())
        ShowEventNoticeInvoke();
    else
        SetShown(m_CanvasEventNotice, false);
}

int SystemManager::Money() const {
    return Preferences::GetInt(GlobalData::key_money, kStartMoney);
}

void SystemManager::SetMoney(int money) {
    Preferences::SetInt(GlobalData::key_money, money);
}

void SystemManager::MoneyAddPay(int amount, bool se, Ref<SceneObject> chara) {
    *FrameCnt = 0;
    // The sum is made in 64 bits so that it cannot overflow before the clamp. The lower bound is
    // INT32_MIN, not zero, so a payment can leave a debt.
    const auto added = [amount](int money) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{money} + amount, INT32_MIN, kMaxMoney));
    };
    // The purse that changes: the character's own record when one is named and has one, else the controlled one's.
    const Ref<CharacterStatus> purse = chara ? chara->Get<CharacterStatus>() : m_CharacterStatus;
    const bool controlled = !chara || (m_Character && chara->name == m_Character->name);
    if (purse) purse->Money = added(purse->Money);
    // The controlled character's record is the source for the stored sum. When someone else's
    // purse changed, this just stores the controlled one's unchanged money; with no record, the
    // stored sum is changed directly.
    if (m_CharacterStatus)
        SetMoney(m_CharacterStatus->Money);
    else if (controlled)
        SetMoney(added(Money()));
    // Only a named character that matches the controlled one brings a message; a call without
    // `chara` is silent even with `se` set. The amount is widened before negation because
    // INT32_MIN has no positive int counterpart.
    if (se && chara && m_Character && chara->name == m_Character->name) {
        const Localize& texts = *Localize::Instance();
        MessageAdd(amount <= 0 ? " - ￥" + std::to_string(-std::int64_t{amount})
                               : texts.FindKey("Got Yen1") + std::to_string(amount) + texts.FindKey("Got Yen2"));
    }
}

// Starts from the stored sum, not the record, and writes the result to both so that they agree.
void SystemManager::AddMoney_AD() {
    const int money = Money() + 1000;
    if (m_CharacterStatus) m_CharacterStatus->Money = money;
    SetMoney(money);
}

std::string SystemManager::ChatShownName(int ID, const std::string& Name, bool NameChange) {
    return ShownCharacterName(ID, Name, NameChange);
}

// A bubble already bearing the name wins over any free one, so a speaker keeps one bubble.
// Otherwise the last free slot is taken: with 2 and 7 free, it is 7. With none free, slot 0 is
// taken over.
int SystemManager::ChatBubbleSlot(const std::string& shownName) const {
    int freeSlot = -1;
    for (int slot = 0; slot < std::ssize(chatUI); ++slot) {
        const Ref<Label> name = LabelAt(chatUI[slot], "Name");
        if (!name) continue;
        // An empty name must not match here, or a nameless speaker would take a nameless bubble
        // whose line is still showing.
        if (!shownName.empty() && name->text == shownName) return slot;
        // One without a name holds its bubble by its line until the line is over.
        const Ref<Label> line = LabelAt(chatUI[slot], "Fukidashi/ChatText");
        if (name->text.empty() && (!line || line->text.empty())) freeSlot = slot;
    }
    return freeSlot >= 0 ? freeSlot : 0;
}

void SystemManager::FillChatPool() {
    if (!ChatFukidasiBase) return;
    const Ref<SceneObject> canvas = FindByName("CanvasEnemyUI", Search::IncludeInactive);
    for (Ref<SceneObject>& slot : chatUI) slot = Clone(*ChatFukidasiBase, canvas);
}

void SystemManager::TalkProbe() {
    if (!m_Character) return;
    const Transform& body = m_Character->transform;
    const Ray ray{body.Position() + body.Up() * kProbeHeight, body.Forward()};
    const CastFilter filter{.layers = m_PlayerLayer};
    // Calls alternate between a thin ray and a sphere. The exact float comparison holds because
    // the field is assigned from these same constants.
    if (TalkSphereSize == kProbeSphere) {
        TalkSphereSize = kProbeRay;
        m_RaycastHit = Physics::CastRay(ray, kProbeReach, filter);
    } else {
        TalkSphereSize = kProbeSphere;
        m_RaycastHit = Physics::CastSphere(ray, kProbeSphere, kProbeReach, filter);
    }

    if (m_RaycastHit) {
        SceneObject& partner = m_RaycastHit->collider->Object();
        const Ref<Health> health = partner.GetInParents<Health>();
        // The partner is the body that was hit, the one that holds its health and record.
        if (m_CharacterStatus) m_CharacterStatus->GiveChara = health ? Ref{health->Object()} : Ref{partner};
        if (!health || health->CurrentHealth() <= 0) return;
        if (!Shown(Tpad_ButtonTalk) && partner.tag != "Untagged") SetShown(Tpad_ButtonTalk, true);
        // Each hit on a living partner renews the hold, so a miss by one of the alternating probes
        // doesn't drop the partner or make the button flicker. Only misses lasting 0.1 seconds
        // clear both.
        TalkCnt = kTalkHold;
        return;
    }
    if (TalkCnt > 0) TalkCnt -= Clock::Delta();
    if (TalkCnt <= 0) {
        if (m_CharacterStatus) m_CharacterStatus->GiveChara = {};
        SetShown(Tpad_ButtonTalk, false);
    }
}

// Casts once each time the character comes to rest, not on every call: isMovingB remembers the
// movement and is cleared before the cast. Moving again drops the body that was found.
void SystemManager::RagdollProbe() {
    if (!m_Character) return;
    const Ref<CharacterMover> mover = m_Character->Get<CharacterMover>();
    if (!mover) return;
    if (mover->IsMoving()) {
        isMovingB = true;
        if (m_CharacterStatus) m_CharacterStatus->RagdollChara = {};
        return;
    }
    if (!isMovingB) return;
    isMovingB = false;
    const Transform& body = m_Character->transform;
    const Ray ray{body.Position() + body.Up() * kRagdollProbeHeight, body.Forward()};
    m_RagdollRaycastHit = Physics::CastSphere(ray, kProbeSphere, kProbeReach, {.layers = m_RagdollLayer});
    if (m_RagdollRaycastHit && m_CharacterStatus)
        m_CharacterStatus->RagdollChara = Ref{m_RagdollRaycastHit->collider->Object()};
}

void SystemManager::ShowTalk() {
    // Nobody to talk to: the button outlived its partner.
    if (!m_CharacterStatus || !m_CharacterStatus->GiveChara) {
        Clock::SetTimeScale(1);
        return;
    }
    SceneObject& partner = *m_CharacterStatus->GiveChara;
    SetDragThreshold(25);
    SousaCanvasActive(false);
    // When the partner's own Chat() returns true, the talk menu stays closed and the clock is not
    // stopped here, though the controls are already put away.
    if (const Ref<ChatLongSetting> own = partner.Get<ChatLongSetting>(); own && own->Chat()) return;
    // Clears the previous answer before the menu opens, so that it can't be taken for the new one.
    ChoiceSentakusi = -1;
    isWaitingSentaku = true;
    if (const Ref<TalkManager> menu = TalkManager::Instance) {
        const Ref<ChatEvent> chat = partner.Get<ChatEvent>();
        // TalkOther is a text key, not the text itself; an empty one hides the extra entry.
        if (chat && !chat->TalkOther.empty())
            menu->SetOther(Localize::Instance()->FindKey(chat->TalkOther));
        else
            menu->HideOther();
    }
    if (SentakuManager::Instance) SentakuManager::Instance->SetEnabled(false);
    SetShown(m_CanvasTalk, true);
    Clock::SetTimeScale(0);
}

void SystemManager::HideTalk() {
    SetShown(m_CanvasTalk, false);
    SousaCanvasActive(true);
    Clock::SetTimeScale(1);
}

// Passes empty references and None, so whatever event the follow-up manager already holds stays in
// place.
void SystemManager::ShowSentakusi(const std::string& title, const std::vector<std::string>& str) {
    ShowSentakusi(title, str, {}, {}, SentakuManager::Sentaku::None);
}

void SystemManager::ShowSentakusi(const std::string& title, const std::vector<std::string>& str,
                                  Ref<SceneObject> EventChara, Ref<SceneObject> EventObj,
                                  SentakuManager::Sentaku sentakutype) {
    SetDragThreshold(25);
    ChoiceSentakusi = -1;
    isWaitingSentaku = true;
    SousaCanvasActive(false);
    const Ref<SentakuManager> follow = SentakuManager::Instance;
    if (follow) follow->SetEnabled(true);
    if (m_SentakusiCommand) m_SentakusiCommand->SetText(title, str);
    SetShown(m_CanvasCommand, true);
    Clock::SetTimeScale(0);
    if (m_SentakusiCommand) m_SentakusiCommand->HideTitleCheck();
    if (!follow) return;
    // Only arguments that were given overwrite the manager's fields; an empty one keeps the
    // earlier value.
    if (EventChara) follow->EventChara = EventChara;
    if (EventObj) follow->EventObj = EventObj;
    if (sentakutype != SentakuManager::Sentaku::None) follow->sentaku = sentakutype;
}

// Undoes the canvas, the waiting flag and the stopped clock, but not the SousaCanvasActive(false)
// of ShowSentakusi; HideTalk, by contrast, does bring the controls back.
void SystemManager::HideSentakusi() {
    SetShown(m_CanvasCommand, false);
    isWaitingSentaku = false;
    Clock::SetTimeScale(1);
}

void SystemManager::ShowCarSpeed(bool bl) {
    SetShown(m_CanvasCarSpeed, bl);
    if (m_CanvasCarSpeedText) m_CanvasCarSpeedText->text = "0";
    // This flag lets StepDriving run, which then replaces the "0" with the real speed.
    DriveModeNow = bl;
}

void SystemManager::ResetAll() {
    if (const Ref<PoliceManager> police = PoliceManager::Instance) police->ClearPolice();
}

// Returns the square of the distance, which spares a root: an offset of (3, 0, 4) gives 25, not 5.
// Compare it with squared limits.
float SystemManager::GetDistancePlayer(const Vec3& pos) const {
    const Vec3 apart = pos - cPos;
    return glm::dot(apart, apart);
}

// Matches by object name, so the first of two with the same name wins; 5 means not found.
int SystemManager::GetPlayerNum(const SceneObject& obj) const {
    for (int i = 0; i < std::ssize(ChangeCharacter); ++i)
        if (ChangeCharacter[i] && ChangeCharacter[i]->name == obj.name) return i;
    return 5;
}

int SystemManager::GetPlayerNum() const {
    return m_Character ? GetPlayerNum(*m_Character) : 5;
}

Ref<SceneObject> SystemManager::GetCharacterObjFromID(int sID) const {
    for (const Ref<SceneObject>& character : ChangeCharacter)
        if (character)
            if (const Ref<CharacterStatus> status = character->Get<CharacterStatus>(); status && status->ID == sID)
                return character;
    return {};
}

void SystemManager::CharacterUnVisible(SceneObject& gobj) {
    gobj.SetActive(false);
}

// The list belongs to the character held at this moment, so call this again after m_Character
// changes and before SkinnedMeshRendererVisible.
void SystemManager::GetSkinnedMeshRenderer() {
    m_SkinnedMeshRenderers.clear();
    if (m_Character) m_SkinnedMeshRenderers = m_Character->GetAllInChildren<SkinnedModel>();
}

void SystemManager::SkinnedMeshRendererVisible(bool visible) {
    // A mesh follows the bones that its body's animation poses, so that is what keeps posing unseen.
    for (const Ref<SkinnedModel>& mesh : m_SkinnedMeshRenderers) {
        if (!mesh) break;
        // The flag sits on the animation player above the mesh, so meshes under one player set the
        // same flag repeatedly, with the same value.
        if (const Ref<AnimationPlayer> animator = mesh->Object().GetInParents<AnimationPlayer>())
            animator->posesOffScreen = visible;
    }
}

}  // namespace kiramo
