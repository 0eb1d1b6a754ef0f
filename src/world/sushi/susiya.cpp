/*
 * Opens and closes a sushi shop by the game clock and serves its orders as a timed sequence.
 * EventSusiSet only records the choice; OnFrame then drives `frame` from 0 to 6, where Step0
 * checks and charges, the odd values wait, and the even ones show the board, serve the plate and
 * hand control back. SentakuClose is the common end of served, cancelled and refused orders. The
 * manager and the orders are linked by the Sushiya_Eat trophy, which the surprise plate clears and
 * which silences the opening notice.
 */
#include "world/sushi/susiya.h"

#include "characters/controller/generic_action.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "world/actions/susi_eat.h"

namespace kiramo {

namespace {
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Without a Localize the key itself is returned; the keys are mostly the Japanese lines
// themselves, so the text stays readable.
std::string Text(std::string_view key, bool chat) {
    const Ref<Localize> texts = Localize::Instance();
    if (!texts) return std::string(key);
    return chat ? texts->FindChat(key) : texts->FindKey(key);
}
Ref<Collider> HolderCollider(const std::vector<Ref<Transform>>& positions) {
    return positions.empty() || !positions[0] ? Ref<Collider>{} : positions[0]->Object().Get<Collider>();
}
constexpr const char* kServed = "へい、おまちどうさま！";
}  // namespace

// The hours.

void SusiyaManager::OnWake() {
    Instance = *this;
}

void SusiyaManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

// Starting closed lets the first CheckHours within hours go through OpenShop, with its door, sign
// and notice.
void SusiyaManager::OnFirstFrame() {
    CloseShop();
}

void SusiyaManager::OpenShop() {
    if (DoorTrigger) DoorTrigger->SetEnabled(true);
    Show(HobunObj, true);
    Open = true;
    Show(ClosedPlate, false);
    const Ref<TrophyManager> trophies = TrophyManager::Instance();
    // The notice comes at each opening until the trophy is cleared. This return has to stay below
    // the door and sign changes, or the shop would stop opening afterwards.
    if (trophies && trophies->MissionCheck(Trophy::ID::Sushiya_Eat)) return;
    if (const Ref<SystemManager> hub = SystemManager::Instance) {
        const Ref<Localize> texts = Localize::Instance();
        hub->ShowEventNotice((texts ? texts->FindEvent("寿司屋開店！") : std::string("寿司屋開店！")) + "\n9:00-21:00");
    }
}

void SusiyaManager::CloseShop() {
    if (DoorTrigger) DoorTrigger->SetEnabled(false);
    Open = false;
    Show(ClosedPlate, true);
}

void SusiyaManager::CheckHours(float gameTime, bool interiorShown) {
    // The closing second is already outside: 75600 is 21 * 3600, so at exactly 21:00 this is
    // false. With a customer inside the shop then stays open, and a later call closes it once the
    // interior is no longer shown.
    const bool inHours = gameTime >= kOpens && gameTime < kCloses;
    if (Open) {
        if (!inHours && !interiorShown) CloseShop();
    } else if (inHours) {
        OpenShop();
    }
}

// The orders.

void EventSusiya::OnFirstFrame() {
    m_ChatEvent = Object().Get<ChatEvent>();
    m_CharacterStatus = Object().Get<CharacterStatus>();
}

void EventSusiya::EventSusiSet(int Sentaku) {
    isEventSentaku = Sentaku;
    isEventSusiSet = true;
    frame = 0;
    EventFrame = 0;
}

void EventSusiya::EventExitShop() {
    for (const Ref<SceneObject>& plate : {SusiSet_TokuJou, SusiSet_Jou, SusiSet_Nami, SusiSet_WasabiGunkan,
                                          SusiSet_WasabiYama, SusiSet_SakanaHone, SusiSetAll, SusiSet_Susigeta})
        Show(plate, false);
}

// Does not give the player's actions back. The refusals in Step0 come before they are taken away,
// and the finished order restores them itself before calling this.
void EventSusiya::SentakuClose() {
    frame = 0;
    isEventSusiSet = false;
    isEventSentaku = 0;
    EventFrame = 0;
    if (const Ref<SystemManager> hub = SystemManager::Instance) {
        hub->CameraReset();
        hub->SousaCanvasActive(true);
    }
}

void EventSusiya::OnFrame() {
    if (!isEventSusiSet) return;
    // 0 closed the question without an answer; past the four orders is the way out of it.
    if (isEventSentaku < 1 || isEventSentaku > 4) return SentakuClose();
    if (frame == 0) Step0();
    // Counts time on the odd steps only, so it does nothing after a refusal has put `frame` back
    // to 0. It is called again after each step change, so the same frame's time counts toward the
    // new wait; a frame of 1.2 s would carry an order from 1 through to 6 at once.
    const auto wait = [this] {
        if (frame != 1 && frame != 3 && frame != 5) return;
        EventFrame += Clock::Delta();
        if (EventFrame > kStepSeconds) ++frame;
    };
    wait();
    if (frame == 2) {
        Show(SusiSetAll, true);
        EventFrame = 0;
        frame = 3;
        wait();
    }
    if (frame == 4) {
        Serve();
        wait();
    }
    if (frame == 6) {
        SwitchPlayersAction(true);
        SentakuClose();
    }
}

void EventSusiya::SwitchPlayersAction(bool on) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character) return;
    if (const Ref<GenericAction> action = hub->m_Character->Get<GenericAction>()) action->SetEnabled(on);
}

void EventSusiya::Step0() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_CharacterStatus) return SentakuClose();
    switch (isEventSentaku) {
        case 1: value = 2800; break;
        case 2: value = 2000; break;
        case 3: value = 1200; break;
        // The upper bound is written as one past the highest price, so 1500 itself can come up; in
        // the same way Int(1, 4) below is meant for 1 to 3.
        default: value = Random().Int(kSurpriseLowest, kSurpriseHighest + 1); break;
    }
    // Having exactly the price is enough: 2000 buys order 2, while order 1 at 2800 is refused.
    if (hub->m_CharacterStatus->Money < value) {
        hub->MessageAdd(Text("You dont have enough money", false));
        if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("buis");
        hub->ChoiceSentakusi = 0;
        return SentakuClose();
    }
    // Served only to someone seated, before the seat: with no seat there is no place for the plate, and the order
    // closes before anything is paid.
    const Ref<Sit> sit = hub->m_Character ? hub->m_Character->GetInChildren<Sit>() : Ref<Sit>{};
    const Ref<SitObject> seat = sit ? sit->m_SitObject : Ref<SitObject>{};
    if (!seat || SusiPosition.empty() || !SusiPosition[0]) return SentakuClose();

    // Everything that can refuse the order lies above this line, so a customer pays only for an
    // order that will be served.
    hub->MoneyAddPay(-value, false);
    SwitchPlayersAction(false);
    // Stays off until Serve turns it on, so the holder's collider is not active while the plate is
    // still being prepared.
    if (const Ref<Collider> collider = HolderCollider(SusiPosition)) collider->SetEnabled(false);
    SceneObject& holder = SusiPosition[0]->Object();
    // The holder becomes a child of the seat, so the position and turn set next are relative to it
    // and fit a seat facing any way.
    holder.SetParent(seat->Object(), Keep::LocalPose);
    holder.transform.SetLocalPosition(seat->SeizaPose ? kPlateOnSeiza : kPlateOnSeat);
    holder.transform.SetLocalEuler(kPlateTurn);
    hub->CameraChangeLookatTarget(SusiPosition[0], 0.8f, {0, 0.8f, -0.5f});
    hub->ChatNewText(Object(), Text("あいよ！少々お待ちを！", true), 0, ChatEvent::kHearing, kLineSeconds);
    // Moves the order off step 0; left there, Step0 would run and charge again on the next frame.
    frame = 1;
    if (isEventSentaku >= 4) rnd = Random().Int(1, 4);
}

void EventSusiya::Serve(const Ref<SceneObject>& plate, PlateKind kind) {
    Show(plate, true);
    plateKind = kind;
}

// Shows the board and the chosen plate, then tells both the eat trigger and the player's status
// which kind it is. Resetting EventFrame gives the last wait its full second.
void EventSusiya::Serve() {
    Show(SusiSet_Susigeta, true);
    if (const Ref<Collider> collider = HolderCollider(SusiPosition)) collider->SetEnabled(true);
    Show(SusiSet_Susi, true);
    const Ref<SystemManager> hub = SystemManager::Instance;
    std::string line = kServed;
    switch (isEventSentaku) {
        case 1: Serve(SusiSet_TokuJou, PlateKind::Tokujou); break;
        case 2: Serve(SusiSet_Jou, PlateKind::Jou); break;
        case 3: Serve(SusiSet_Nami, PlateKind::Nami); break;
        default:
            // `rnd` was drawn in Step0 for this order alone. Each case sets the plate and the
            // chef's line together, so the words match what is shown.
            switch (rnd) {
                case 1: Serve(SusiSet_WasabiYama, PlateKind::WasabiYamamori), str = "へい、ワサビ山盛りです！"; break;
                case 2: Serve(SusiSet_WasabiGunkan, PlateKind::WasabiGunkan), str = "へい、ワサビ軍艦です！"; break;
                default: Serve(SusiSet_SakanaHone, PlateKind::SakanaHone), str = "へい、魚の骨です！"; break;
            }
            line = str;
            if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
                trophies->MissionClear(Trophy::ID::Sushiya_Eat);
            break;
    }
    if (m_SusiEatTrigger) m_SusiEatTrigger->type = plateKind;
    if (hub) {
        hub->ChatNewText(Object(), Text(line, true), 0, kServingHearing, kLineSeconds);
        if (hub->m_CharacterStatus) hub->m_CharacterStatus->Event_EatType = plateKind;
    }
    EventFrame = 0;
    frame = 5;
}

}  // namespace kiramo
