// Choosing a seat: the character's own chair in the room of its task, and a free seat or bed near a point.
#include <array>
#include <string_view>
#include <utility>

#include "characters/chairs/chair_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/character/character_mover.h"
#include "platform/physics/casts.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
using Room = CharacterAI::Room;

/// The rooms with chairs, by the words in a task's title, in the order they are looked for: the last found wins.
constexpr std::array<std::pair<std::string_view, Room>, 8> kTitleRooms{{
    {"Kateika", Room::Kateika},
    {"Rika", Room::Rika},
    {"Bijut", Room::Bijutsu},
    {"PC", Room::PC},
    {"Ongaku", Room::Ongaku},
    {"Tosyo", Room::Tosyo},
    {"Classroom", Room::Classroom},
    {"Kyoshitsu", Room::Classroom},
}};

/// A body put on a far seat is dropped onto it from this high, in metres.
constexpr float kDropOntoSeat = 1;
/// The searches look around the point this far above the one given.
constexpr float kSearchRise = 1;

bool NamedAfterFirst(std::string_view name, std::string_view word) {
    const auto at = name.find(word);
    return at != std::string_view::npos && at > 0;
}

bool IsFree(const SitObject& seat) {
    return seat.CanSit();
}
bool IsFree(const SleepObject& bed) {
    return bed.CanSleep();
}
}  // namespace

void CharacterAI::GetRoomFromAITitle(const std::string& str) {
    for (const auto& [word, room] : kTitleRooms)
        if (NamedAfterFirst(str, word)) isRoom = room;
}

void CharacterAI::SitSeatAuto(bool Instant) {
    GetRoomFromAITitle(AItitle);
    if (isRoom == Room::None) {
        const int now = m_CharacterAI_Time ? m_CharacterAI_Time->NowState : -1;
        for (int earlier = now; earlier >= 1 && isRoom == Room::None; --earlier)
            GetRoomFromAITitle(m_CharacterAI_Time->GetAITitle(earlier));
        if (isRoom == Room::None) return;
    }
    if (!m_CharacterStatus || !ChairManager::Instance) return;
    if (m_CharacterStatus->ID < 0) m_CharacterStatus->ID = 1;
    // A room without chairs of its own (the pool, a pitch, a class by its number) gives no seat: the character
    // stays where it is, as without a room.
    const Ref<SitObject> seat = ChairManager::Instance->IDCheck(m_CharacterStatus->ID, isRoom);
    if (!seat) return;
    if (m_Sit) m_Sit->SetSitObject(*seat);
    Agent_Target = seat->GetTransform();
    PatrolEnd = false;
    isPatroled = -1;
    MoveComplite = false;
    GoToSeat(*seat, Instant);
    if (isRoom == Room::Classroom) m_MySeat = seat;
    SitDisableColFlag = true;
    m_SittingSeat = seat;
}

void CharacterAI::GoToSeat(SitObject& seat, bool Instant) {
    Transform& at = seat.GetTransform();
    if (!Instant) {
        if (PatrolPoint && !PatrolPoint->empty())
            (*PatrolPoint)[0] = at;
        else
            PatrolPoint = Record<std::vector<Ref<Transform>>>(std::vector<Ref<Transform>>{Ref<Transform>(at)});
        Patrol = true;
        isPatrolMode = PatrolMode::Point;
        ChangeMoveMode(MoveMode::Goto);
        const bool walks = LengthSquared(at.Position() - GetTransform().Position()) <= kSeatWalkDistance;
        if (walks && m_CharacterStatus && m_CharacterStatus->m_IsRendered) return;
    }
    const Vec3 above = at.Position() + Vec3{0, kDropOntoSeat, 0};
    if (m_RigidbodyCC)
        m_RigidbodyCC->SetPosition(above);
    else
        GetTransform().SetPosition(above);
    if (Instant && m_Sit && m_RigidbodyCC) m_RigidbodyCC->TryStartAbility(*m_Sit);
}

template <class Seat>
Ref<Seat> CharacterAI::SearchFreeNear(const Transform& trm, float radius, int layer) {
    SceneObject& body = Object();
    const int ownLayer = body.Layer();
    // The body's own colliders stay out of the search.
    body.SetLayer(kIgnoreRaycastLayer);
    Colbuffer = Physics::InSphere(trm.Position() + Vec3{0, kSearchRise, 0}, radius,
                                  {.layers = LayerSet{layer}, .triggers = true});
    body.SetLayer(ownLayer);
    if (Colbuffer.size() > static_cast<std::size_t>(kColliderBuffer)) Colbuffer.resize(kColliderBuffer);

    const Ref<SystemManager> hub = SystemManager::Instance;
    Ref<Seat> best;
    float nearest = 0;
    for (const Ref<Collider>& hit : Colbuffer) {
        if (!hit) continue;
        const Ref<Seat> seat = hit->Object().Get<Seat>();
        if (!seat || !IsFree(*seat)) continue;
        const float apart = hub ? hub->GetDistancePlayer(seat->GetTransform().Position()) : 0;
        // On equal distances the earlier hit stays.
        if (!best || apart < nearest) {
            best = seat;
            nearest = apart;
        }
    }
    return best;
}

Ref<SitObject> CharacterAI::SitSearchCol(const Transform& trm, float radius, int layer) {
    return SearchFreeNear<SitObject>(trm, radius, layer);
}

Ref<SleepObject> CharacterAI::SleepSearchCol(const Transform& trm, float radius, int layer) {
    return SearchFreeNear<SleepObject>(trm, radius, layer);
}

void CharacterAI::PCTrophyCheck() {
    if (Object().tag != "Player") return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || hub->m_CharaPlace != Places::PlaceID::SchoolIn) return;
    const Ref<SceneObject> teacher =
        StudentManager::Instance ? StudentManager::Instance->Teacher_PC : Ref<SceneObject>{};
    const Ref<CharacterStatus> status = teacher ? teacher->Get<CharacterStatus>() : Ref<CharacterStatus>{};
    if (!status || !status->m_IsRendered || !status->m_IsRendered->_isRendered) return;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MissionClear(Trophy::ID::Jugyou_PC);
}

}  // namespace kiramo
