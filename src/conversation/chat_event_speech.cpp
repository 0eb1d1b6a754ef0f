// What a character says of itself: the greeting on approach, the clerk's sit-near talk, and its cries when it is
// hurt or knocked out.
#include <cmath>

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/chat_change.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/system/text.h"
#include "vehicles/police/police_manager.h"

namespace kiramo {

namespace {

enum class Table { Chat, Aisatu, Damage, Die, Key };

// Without a Localize instance the key itself is returned, so a line can still be shown.
std::string Find(Table table, std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    if (!texts) return std::string(key);
    switch (table) {
        case Table::Chat: return texts->FindChat(key);
        case Table::Aisatu: return texts->FindAisatu(key);
        case Table::Damage: return texts->FindDamage(key);
        case Table::Die: return texts->FindDie(key);
        case Table::Key: return texts->FindKey(key);
    }
    return std::string(key);
}

/// The object a contact belongs to: its body's, or its own.
SceneObject& ContactObject(const Collider& col) {
    // A collider may sit on a child object, while the name, tag and status record are looked for
    // on the object that carries the body.
    const Ref<PhysicsBody> body = col.Body();
    return body ? body->Object() : col.Object();
}

bool Holds(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

/// A line of a list, drawn evenly from the whole of it; empty for an empty list.
std::string AnyOf(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    // The upper bound is not drawn: five lines give an index from 0 to 4. An empty list has no
    // index to draw, hence the test before it.
    return lines[Random().Int(0, static_cast<int>(lines.size()))];
}

}  // namespace

// The greeting.

void ChatEvent::Aisatu(const Collider& col) {
    // The checks run from the strongest reason to the weakest: dislike beats a ChatChange
    // override, and an override beats the usual greeting. Only the usual greeting is held back by
    // isSaw and sets it.
    SceneObject& contact = ContactObject(col);
    if (!ComeNearTalk || isDied || contact.tag != "Player") return;
    const Ref<CharacterStatus> player = contact.Get<CharacterStatus>();
    if (!player) return;
    // Comes before the cooldown test, so the head turns to the player even when no line is due.
    LookAtPlayer(true);
    if (AisatuWait != 0 && AisatuWait <= kAisatuWaitReady) return;
    // The cooldown starts here, before a line is chosen, so an approach that ends in silence uses
    // it up as well.
    AisatuWait = 1;

    // A missing record or an ID outside the list counts as 0, neither liked nor disliked.
    const int like = m_CharacterStatus && player->ID >= 0 && player->ID < std::ssize(*m_CharacterStatus->Likability)
                         ? (*m_CharacterStatus->Likability)[player->ID]
                         : 0;
    if (like < 0) {
        Chat(Find(Table::Chat, str_HatePlayer), kHearing, kChatSeconds);
        if (m_CharacterStatus) m_CharacterStatus->SetShapeEyeSmall(0);
        return;
    }
    if (m_ChatChange)
        if (const std::optional<std::string> changed = m_ChatChange->CheckChange(col)) {
            // isSaw is left as it was, so the override can be said again on a later approach once
            // the cooldown allows it.
            Chat(Find(Table::Aisatu, *changed), kHearing, kChatSeconds);
            return;
        }
    // With Like1OverAisatu set, a liking of 0 is still refused and 1 is enough.
    if ((like <= 0 && Like1OverAisatu) || isSaw) return;
    if (str_Aisatu.empty()) {
        // Without a greeting of its own, the character stays silent toward a player it does not
        // like by at least 1.
        if (like < 1) return;
        str_Aisatu = kDefaultAisatu;
    }
    const Greeting greeting = ChooseGreeting(contact, like);
    Chat(greeting.text, kHearing, greeting.seconds);
    if (m_CharacterStatus) m_CharacterStatus->SetShapeReset();
    isSaw = true;
}

// The cat greeting is tried first and has no test of place; the child greeting also needs the
// speaker to stand in a known place. The usual greeting is timed by the length of its key, not of
// the text shown: the default one has five characters and stays 5 seconds.
ChatEvent::Greeting ChatEvent::ChooseGreeting(const SceneObject& contact, int like) {
    const int sex = m_CharacterStatus ? m_CharacterStatus->Sex : 0;
    const int mood = m_CharacterStatus ? m_CharacterStatus->isMood : 0;
    const int personality = m_CharacterStatus ? static_cast<int>(m_CharacterStatus->isPersonality) : 0;
    const Ref<ChatManager>& town = ChatManager::Instance;
    if (town && ForCatAtSchool && Holds(contact.name, "nekoS"))
        return {Find(Table::Aisatu, town->GetAisatuCat(sex, personality, mood, like)), kChatSeconds};
    const Ref<SystemManager>& hub = SystemManager::Instance;
    const bool placed = hub && hub->NowPlace(GetTransform().Position()) != Places::PlaceID::None;
    if (town && placed && ForChildAtSchool && Holds(contact.name, "Child"))
        return {Find(Table::Aisatu, town->GetAisatuChild(sex, personality, mood, like)), kChatSeconds};
    // A greeting stays as many seconds as its key has characters.
    return {Find(Table::Chat, str_Aisatu), static_cast<float>(DecodeUtf8(str_Aisatu).size())};
}

// Trigger colliders are ignored, so one that belongs to the player does not count as the player
// walking away.
void ChatEvent::AisatuExit(const Collider& col) {
    // A clerk with a shop door is reset by the door instead.
    if (ShopEnterINPoint || col.IsTrigger() || ContactObject(col).tag != "Player") return;
    isCharacterSitSaw = false;
    // This also holds back the sit-near talk, which waits for the next greeting.
    isSaw = false;
    LookAtPlayer(false);
}

// The clerk's sit-near talk.

void ChatEvent::OnSitNear() {
    // Once the player has ordered, the clerk keeps quiet at later sittings unless AllowAddOrder is
    // set.
    if (!SitNearTalk || !ShopMember || isDied || (isOrdered && !AllowAddOrder)) return;
    LookAtPlayer(true);
    Chat(Find(Table::Chat, str_SitNearTalk), kHearing, kChatSeconds);
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!SitNearOrder || !hub || !hub->InSusiya()) return;
    std::vector<std::string> options;
    for (const std::string& option : str_Sentaku) options.push_back(Find(Table::Key, option));
    hub->ShowSentakusi(Find(Table::Chat, str_SentakuTitie), options);
    // OnFrame runs OrderAnswerStep right after this, so ChoiceSentakusi has to be negative from
    // the moment the question is shown until the player answers.
    isWaitSentaku = true;
}

// Hurt and knocked out.

void ChatEvent::OnDamage(Ref<SceneObject> Attacker, float amount, DamageType dtype) {
    if (Object().tag == "Car") return;
    if (Attacker && m_CharacterStatus) {
        // The fraction is dropped, then the sign is turned: 12.7 damage gives -12, and anything
        // below 1 costs no liking.
        const int loss = -static_cast<int>(std::trunc(amount));
        const Ref<SystemManager>& hub = SystemManager::Instance;
        if (Attacker->tag == "Player") {
            // For a player, the liking is charged to the character that the hub holds as
            // controlled; the attacker's own record is used only when there is no hub.
            const Ref<CharacterStatus> player = hub ? hub->m_CharacterStatus : Attacker->Get<CharacterStatus>();
            if (player) m_CharacterStatus->AddLike(player->ID, loss);
        } else if (const Ref<CharacterStatus> other = Attacker->Get<CharacterStatus>()) {
            m_CharacterStatus->AddLike(other->ID, loss);
        }
        // Straight into the record: a hit shows no mood mark.
        m_CharacterStatus->isMood -= kHurtMood;
    }
    std::string key;
    if (dtype == DamageType::Fire) {
        // With no burning lines the eyes still react, but nothing is said and the greeting is
        // kept.
        if (str_DamageHot->empty()) {
            if (m_CharacterStatus) m_CharacterStatus->SetShapeEyeSmall(kHurtEyesSeconds);
            return;
        }
        key = str_DamageHot->back();
    } else {
        key = AnyOf(*str_Damage);
    }
    const std::string line = Find(Table::Damage, key);
    Chat(line, kHearing, kChatSeconds);
    // This stores the text already looked up, not its key, and ChooseGreeting will count its
    // characters for the display time.
    str_Aisatu = line;
    if (m_CharacterStatus) m_CharacterStatus->SetShapeEyeSmall(kHurtEyesSeconds);
}

// isDied silences Aisatu and OnSitNear from here on. The death line still comes out because Chat
// does not test the flag.
void ChatEvent::OnDie(Ref<SceneObject> attacker) {
    isDied = true;
    Chat(Find(Table::Die, AnyOf(*str_Die)), kHearing, kChatSeconds);
    if (m_CharacterStatus) {
        if (Random().Chance(0.5f))
            m_CharacterStatus->SetShapeEyeClose();
        else
            m_CharacterStatus->SetShapeEyeWhite(false);
    }
    // A downed officer's loss is the police's call for reinforcements.
    if (Object().name.find("Keikan") != std::string::npos)
        if (const Ref<PoliceManager> police = PoliceManager::Instance) police->PoliceDie(attacker);
    // Only characters not played by the player and marked WakeupON join the roster of those to be
    // woken.
    if (m_CharacterAI && !m_CharacterAI->isPlayerChara && m_CharacterAI->WakeupON)
        if (const Ref<StudentManager> roster = StudentManager::Instance) roster->AddWakeUpObj(m_CharacterAI);
    if (m_CharacterAI) {
        // The attacker is recorded before the alert goes out, so the brain already holds it when
        // those nearby are told.
        m_CharacterAI->AttackerAdd(attacker);
        m_CharacterAI->AlertCol(kDeathAlertRadius, "Player");
    }
}

}  // namespace kiramo
