// Taking a seat on arrival, and saying the task's lines.
#include <array>
#include <string_view>
#include <utility>

#include "characters/chairs/chair_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "conversation/chat_event.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
using Room = CharacterAI::Room;
using ActionMode = CharacterAI::ActionMode;

/// Seconds after sitting down before the task is done: on a seat handed over or a room's chair, and on a route's
/// last point.
constexpr float kSeatGivenSeconds = 2, kRoutePointSeatSeconds = 1;
/// Seconds between two lines.
constexpr float kLineSeconds = 4;

/// The rooms with chairs that a route's point names, in the order they are looked for; the first found wins.
constexpr std::array<std::pair<std::string_view, Room>, 5> kRouteRooms{{
    {"Kateika", Room::Kateika},
    {"Rika", Room::Rika},
    {"Bijut", Room::Bijutsu},
    {"PC", Room::PC},
    {"Ongaku", Room::Ongaku},
}};

/// Words count only after the name's first character: "Goto_Rika" names the room, "Rika" does not.
bool NamedAfterFirst(std::string_view name, std::string_view word) {
    const auto at = name.find(word);
    return at != std::string_view::npos && at > 0;
}
}  // namespace

CharacterAI::Room CharacterAI::RoomFromRoute() const {
    if (!PatrolPoint) return Room::None;
    for (const Ref<Transform>& point : *PatrolPoint) {
        if (!point) break;
        for (const auto& [word, room] : kRouteRooms)
            if (NamedAfterFirst(point->Object().name, word)) return room;
    }
    return Room::None;
}

Ref<SitObject> CharacterAI::SeatOfPointReached() const {
    if (!PatrolPoint || isPatroled < 1 || isPatroled > std::ssize(*PatrolPoint)) return {};
    const Ref<Transform>& point = (*PatrolPoint)[static_cast<std::size_t>(isPatroled - 1)];
    return point ? point->Object().Get<SitObject>() : Ref<SitObject>{};
}

bool CharacterAI::TakeSeat() {
    NavMeshOFF();
    if (m_Sit) m_Sit->SetEnabled(true);
    SitDisableColFlag = false;
    ActiveCol(true);
    bool started = false;
    float delay = kSeatGivenSeconds;
    const auto sitOn = [this](SitObject& seat) {
        m_Sit->SetSitObject(seat);
        if (m_RigidbodyCC) m_RigidbodyCC->TryStartAbility(*m_Sit);
    };
    if (!m_Sit) {
        // A body that cannot sit takes no seat.
    } else if (SitEventObj) {
        sitOn(*SitEventObj);
        m_SittingSeat = m_Sit->m_SitObject;
        SitEventObj = {};
        started = true;
    } else if (!PatrolEnd || m_Sit->IsActive()) {
        // Still on the way, or seated already: the action is tried again in the next step.
    } else if (const Ref<SitObject> routeSeat = SeatOfPointReached()) {
        sitOn(*routeSeat);
        delay = kRoutePointSeatSeconds;
        started = true;
    } else {
        const Room fromRoute = RoomFromRoute();
        if (fromRoute != Room::None) isRoom = fromRoute;
        if (isRoom != Room::None && m_CharacterStatus && ChairManager::Instance) {
            if (m_CharacterStatus->ID < 0) m_CharacterStatus->ID = 1;
            // A room without that chair (a pool, a pitch, a class by its number) seats nobody.
            if (const Ref<SitObject> chair = ChairManager::Instance->IDCheck(m_CharacterStatus->ID, isRoom)) {
                sitOn(*chair);
                SitEventObj = {};
                m_SittingSeat = m_Sit->m_SitObject;
                started = true;
            }
        }
    }
    if (started) CompleteAfter(delay);
    if (m_Sit && m_Sit->IsActive()) SitFlag = true;
    return started;
}

void CharacterAI::SayLines(ActionMode amode) {
    StopMove(true);
    if (amode == ActionMode::TalkNoGestures) StopMove(true);
    if (ChatCnt == 0) {
        switch (amode) {
            case ActionMode::Talk1: PlayGeneric("", "Hands Forward Gesture", false, false, false); break;
            case ActionMode::TalkArmUp: PlayGeneric("", "TalkArmUp", false, false, false); break;
            case ActionMode::TalkFrustrated:
                PlayGeneric("TalkFrustrated", "TalkFrustrated", false, false, false);
                break;
            default: break;
        }
    }
    const int lines = chatstr ? static_cast<int>(chatstr->size()) : 0;
    if (ChatWait > 0) {
        ChatWait -= Clock::Delta() * static_cast<float>(LoopControlBai);
    } else if (ChatCnt < lines) {
        // While it speaks its lines it does not greet whoever comes near.
        if (m_chatEvent) {
            ComeNearTalk_Original = m_chatEvent->ComeNearTalk ? 1 : 0;
            m_chatEvent->ComeNearTalk = false;
        }
        Say((*chatstr)[static_cast<std::size_t>(ChatCnt)], chatDistance);
        ChatCnt += 1;
        if (LoopControl) ChatCnt += LoopControlBai;
        ChatWait = kLineSeconds;
    } else {
        // Puts ComeNearTalk back and starts the lines again, should the timetable keep the task.
        CheckComplite();
    }
}

}  // namespace kiramo
