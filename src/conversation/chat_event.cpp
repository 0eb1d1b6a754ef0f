/*
 * Keeps a character's speech state from frame to frame and passes its lines to SystemManager,
 * which shows them. The trigger component forwards contacts to Aisatu and AisatuExit, whose flags
 * the frame steps then read: isSaw must be set by a greeting before the sit-near talk can start,
 * and that talk may open the order question whose answer is awaited here. A new customer at the
 * shop door clears those flags.
 */
#include "conversation/chat_event.h"

#include "characters/character_status.h"
#include "conversation/chat_change.h"
#include "conversation/shops/shopping.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/motion/head_aim.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

// Speaking.

void ChatEvent::Chat(const std::string& str, float dis) {
    if (str.empty() || !SystemManager::Instance) return;
    SystemManager::Instance->ChatNewText(Object(), str, ChatOffsetY, dis, kChatSeconds);
}

void ChatEvent::Chat(const std::string& str, float dis, float time) {
    Chat(str, dis, time, 0);
}

// ChatTrm is passed on even when it is unset. The two-argument form does not pass it, so a line
// that must hang from ChatTrm has to come through here or the three-argument form.
void ChatEvent::Chat(const std::string& str, float dis, float time, float yadd) {
    if (str.empty() || !SystemManager::Instance) return;
    SystemManager::Instance->ChatNewText(Object(), str, ChatOffsetY + yadd, dis, time, ChatTrm);
}

void ChatEvent::LookAtPlayer(bool bl) {
    if (!m_LookAtIK || !m_LookAtIK->HasHead()) return;
    if (bl && SystemManager::Instance && SystemManager::Instance->m_CharacterStatus)
        m_LookAtIK->target = SystemManager::Instance->m_CharacterStatus->Headtrm;
    // Letting go only switches the aim off; its last target stays in place.
    m_LookAtIK->SetEnabled(bl);
}

// State.

void ChatEvent::Reset() {
    isSaw = false;
    isOrdered = false;
    isCharacterSitSaw = false;
    isWaitSentaku = false;
    isDamaged = false;
    isDied = false;
    // Undoes both overwrites of the greeting: the cry stored by OnDamage and the default line
    // stored by Aisatu.
    str_Aisatu = str_AisatuBU;
}

// Only settings, lines and state are taken over. The links to components, the shop door, the
// events and the order question's texts stay this body's own.
void ChatEvent::DeepCopy(const ChatEvent& ce) {
    Like1OverAisatu = ce.Like1OverAisatu;
    ForCatAtSchool = ce.ForCatAtSchool;
    ForChildAtSchool = ce.ForChildAtSchool;
    ForCat = ce.ForCat;
    ForChild = ce.ForChild;
    ForTime = ce.ForTime;
    str_Aisatu = ce.str_Aisatu;
    str_Thankyou = ce.str_Thankyou;
    str_SitNearTalk = ce.str_SitNearTalk;
    str_NGPlaceNear = ce.str_NGPlaceNear;
    str_HatePlayer = ce.str_HatePlayer;
    str_Damage = ce.str_Damage;
    str_DamageHot = ce.str_DamageHot;
    str_Attack = ce.str_Attack;
    str_Die = ce.str_Die;
    ShopMember = ce.ShopMember;
    ComeNearTalk = ce.ComeNearTalk;
    SitNearTalk = ce.SitNearTalk;
    SitNearOrder = ce.SitNearOrder;
    isCharacterSitSaw = ce.isCharacterSitSaw;
    isWaitSentaku = ce.isWaitSentaku;
    isDamaged = ce.isDamaged;
    isDied = ce.isDied;
    isSaw = ce.isSaw;
    isOrdered = ce.isOrdered;
    AllowAddOrder = ce.AllowAddOrder;
    ChatOffsetY = ce.ChatOffsetY;
    distance = ce.distance;
    AisatuWait = ce.AisatuWait;
}

void ChatEvent::editor_SC() {
    str_Damage = Lines(std::vector<std::string>{"啊!", "啊哎呦", "不", "住手!", "搞什么鬼!?"});
    str_DamageHot = Lines(std::vector<std::string>{"哇!!?", "啊呀啊呀! !", "呵呵，燃烧起来了!"});
    str_Die = Lines(std::vector<std::string>{"这不可能!", "好不甘心~啊"});
    str_Attack = Lines(std::vector<std::string>{"永别了!", "消失吧"});
}

// Life.

void ChatEvent::OnWake() {
    SceneObject& body = Object();
    m_CharacterStatus = body.Get<CharacterStatus>();
    m_LookAtIK = body.Get<HeadAim>();
    m_CharacterAI = body.Get<CharacterAI>();
    m_ChatChange = body.Get<ChatChange>();
    // The greeting has to be set before wake, or Reset will put back an older one.
    str_AisatuBU = str_Aisatu;
}

void ChatEvent::OnFrame() {
    if (AisatuWait > 0) {
        // Aisatu starts the count at 1, so a new greeting is possible after a little over 9
        // seconds, and the count drops to 0 after a little over 14.
        AisatuWait += Clock::Delta();
        if (AisatuWait > kAisatuWaitEnd) AisatuWait = 0;
    }
    // The door comes first, so that a new customer's cleared flags are what the sit-near step sees
    // in the same frame.
    ShopEnterStep();
    SitNearStep();
    OrderAnswerStep();
}

void ChatEvent::ShopEnterStep() {
    // A customer who comes in through the door is greeted and served afresh; the last one's table is cleared.
    if (!ShopMember || !ShopEnterINPoint || !ShopEnterINPoint->Enter) return;
    isSaw = false;
    isOrdered = false;
    isCharacterSitSaw = false;
    // Uses up the door's signal; left set, it would clear the flags and raise the exit event again
    // on every frame.
    ShopEnterINPoint->Enter = false;
    if (m_EventExitShop) m_EventExitShop->Invoke();
}

void ChatEvent::SitNearStep() {
    if (!SitNearTalk || !SystemManager::Instance) return;
    if (!SystemManager::Instance->isCharacterSat) {
        isCharacterSitSaw = false;
        return;
    }
    if (isSaw && !isCharacterSitSaw) {
        // Set before the call, so there is one attempt for each sitting, even when OnSitNear
        // decides to say nothing.
        isCharacterSitSaw = true;
        OnSitNear();
    }
}

void ChatEvent::OrderAnswerStep() {
    if (!isWaitSentaku || !SystemManager::Instance) return;
    const int choice = SystemManager::Instance->ChoiceSentakusi;
    if (choice < 0) return;
    // Closed before the event is raised, so a listener that opens another question does not have
    // it closed again here.
    isWaitSentaku = false;
    if (m_EventSentaku) m_EventSentaku->Invoke(choice);
    // Answer 0 reaches the listeners but does not count as an order; answer 2, say, does both.
    if (choice > 0) isOrdered = true;
}

// The greeting trigger.

void ChatEventTrigger::OnWake() {
    // Starts at the parent and stops at the nearest ChatEvent above. A link that is already set is
    // kept.
    for (Ref<SceneObject> up = Object().Parent(); up && !m_ChatEvent; up = up->Parent())
        m_ChatEvent = up->Get<ChatEvent>();
}

void ChatEventTrigger::OnTriggerEnter(const Collider& other) {
    if (m_ChatEvent) m_ChatEvent->Aisatu(other);
}

void ChatEventTrigger::OnTriggerExit(const Collider& other) {
    if (m_ChatEvent) m_ChatEvent->AisatuExit(other);
}

}  // namespace kiramo
