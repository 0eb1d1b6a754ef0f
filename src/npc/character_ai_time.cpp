/*
 * Steps a character through its entries. Next asks CurrentHolds whether the entry at NowState
 * stays; if not, Select picks another, HandOver copies it into the brain and Place positions the
 * body, going through CatchUp after a clock jump. The steps share NowState and the entries' Skip
 * and Complited flags. A window running out does not complete an entry: that takes SetComplete or
 * CopyCompleted, and ResetState clears the flags for a new day. OnWake has to find the brain
 * first, as Next does nothing without one.
 */
#include "npc/character_ai_time.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai_set.h"
#include "platform/character/character_mover.h"
#include "platform/navigation/path_agent.h"
#include "platform/scene/scene_object.h"

namespace kiramo {
namespace {

using Room = CharacterAI::Room;

/// The rooms in the order in which a skip entry's title is searched for them: the last one found wins.
constexpr std::array<std::pair<std::string_view, Room>, CharacterAI::kRoomCount> kRoomNames{{
    {"None", Room::None},           {"Class1_1", Room::Class1_1}, {"Class1_2", Room::Class1_2},
    {"Class2_1", Room::Class2_1},   {"Class2_2", Room::Class2_2}, {"Class3_1", Room::Class3_1},
    {"Class3_2", Room::Class3_2},   {"Ongaku", Room::Ongaku},     {"Bijutsu", Room::Bijutsu},
    {"Rika", Room::Rika},           {"Kateika", Room::Kateika},   {"PC", Room::PC},
    {"Tosyo", Room::Tosyo},         {"Ground", Room::Ground},     {"Takkyu", Room::Takkyu},
    {"TaiikuKan", Room::TaiikuKan}, {"Tennis", Room::Tennis},     {"Pool", Room::Pool},
    {"Classroom", Room::Classroom},
}};

/// A start point nearer than this, squared, leaves the body where it is.
constexpr float kStartPointSlackSquared = 1;

/// Key words in titles count only after their first character: "Goto_Rika" names the room, "Rika" does not.
bool NamesAfterFirst(std::string_view text, std::string_view word) {
    const auto at = text.find(word);
    return at != std::string_view::npos && at > 0;
}

bool Holds(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

}  // namespace

bool CharacterAI_Time::Week::WeekHit(int wk) const {
    switch (wk) {
        case 0: return Sun;
        case 1: return Mon;
        case 2: return Tue;
        case 3: return Wed;
        case 4: return Thu;
        case 5: return Fri;
        case 6: return Sat;
        default: return false;
    }
}

// The fields are listed one by one, so a field added to NextMove must be added here too, or the
// entries joined by a set keep its default.
void CharacterAI_Time::NextMove::DeepCopy(const NextMove& nm) {
    title = nm.title;
    StartPoint = nm.StartPoint;
    Skip = nm.Skip;
    CompliteNext = nm.CompliteNext;
    DontSkip = nm.DontSkip;
    Purpose = nm.Purpose;
    MoveMode = nm.MoveMode;
    nextPurpose = nm.nextPurpose;
    nextMoveMode = nm.nextMoveMode;
    actionMode = nm.actionMode;
    nextActionMode = nm.nextActionMode;
    Agent_Target = nm.Agent_Target;
    nextTarget = nm.nextTarget;
    Speed = nm.Speed;
    DefendHuman = nm.DefendHuman;
    DefendCharacter = nm.DefendCharacter;
    DefendPoint = nm.DefendPoint;
    Patrol = nm.Patrol;
    patrolMode = nm.patrolMode;
    PatrolLoop = nm.PatrolLoop;
    // A separate array, because the podium substitution and the brain's route changes write into
    // the copy's route and must not reach the source entry.
    PatrolPoint = Record<std::vector<Ref<Transform>>>::CopyOf(nm.PatrolPoint);
    PatrolWait = nm.PatrolWait;
    SitEventObj = nm.SitEventObj;
    SleepEventObj = nm.SleepEventObj;
    Chatstrs = nm.Chatstrs;
    chatDistance = nm.chatDistance;
    SceneObjects = nm.SceneObjects;
    week = nm.week;
}

// The end is excluded so that adjoining windows do not overlap: where one ends and the next begins
// at 9:50:00, t = 35400 is open for the next alone. A window across midnight, 23:00:00 to 1:00:00,
// runs from 82800 to 3600 and never opens.
bool CharacterAI_Time::NextMove::IsOpen(float t) const {
    return BeginTimes && EndTimes && BeginTimes->Getfloat() <= t && t < EndTimes->Getfloat();
}

bool CharacterAI_Time::NextMove::IsOpenEndIncluded(float t) const {
    return BeginTimes && EndTimes && BeginTimes->Getfloat() <= t && t <= EndTimes->Getfloat();
}

void CharacterAI_Time::OnWake() {
    m_CharaAI = Object().Get<CharacterAI>();
    m_CharacterAI_Set = Object().Get<CharacterAI_Set>();
}

void CharacterAI_Time::OnFirstFrame() {
    // Replaces whatever entries the timetable had. Without a set on the same object they stay as
    // they are.
    if (m_CharacterAI_Set) nextMove = m_CharacterAI_Set->GetNextMove();
}

void CharacterAI_Time::SetAddNextMove(const Entries& nextMoves) {
    // Built aside so that the timetable's own array may be passed in; inserting a vector's range
    // into itself is not allowed. The old entries stay in front, which keeps NowState pointing at
    // the same one.
    Entries joined = nextMove;
    joined.insert(joined.end(), nextMoves.begin(), nextMoves.end());
    nextMove = std::move(joined);
}

// ---------------------------------------------------------------------------------------------------------------------
// The selection step.

bool CharacterAI_Time::Next(bool CompleteSkip) {
    if (!m_CharaAI || nextMove.empty() || NowState >= GetNextMoveCnt()) return false;
    // Read once, so that the hold and the selection judge the same instant.
    const float t = SystemManager::Instance->GameTime;
    const int before = NowState;
    if (NowState >= 0 && CurrentHolds(CompleteSkip, t)) return false;
    // When no other entry is open, NowState and the brain's task stay as they were, even though
    // the current entry no longer holds.
    const int j = Select(t);
    if (j < 0) return false;

    // The order matters: HandOver clears the running flag of the old entry through NowState, so
    // NowState changes last, and Place reads the patrol and move mode that HandOver has just given
    // the brain.
    HandOver(j);
    Place(j, CompleteSkip);
    m_CharaAI->WillDestroyObjReset();
    if (m_CharaAI->m_RigidbodyCC) m_CharaAI->m_RigidbodyCC->TryStopGenericAnime();
    NowState = j;
    // The first selection with CompleteSkip reports false although the task has been handed over
    // and the body placed.
    return !(CompleteSkip && before == -1);
}

// Without CompleteSkip, a CompliteNext entry holds while uncompleted, up to and including its end;
// one without that flag holds while its window is open, even when completed. With an end at
// 9:50:00, t = 35400 still holds the first kind but not the second. DontSkip adds a hold until
// completion. With CompleteSkip the result is always false.
bool CharacterAI_Time::CurrentHolds(bool CompleteSkip, float t) {
    if (!nextMove[static_cast<std::size_t>(NowState)]) return false;
    NextMove& e = *nextMove[static_cast<std::size_t>(NowState)];
    if (e.CompliteNext && !e.Complited && e.IsOpenEndIncluded(t)) {
        if (!CompleteSkip) return true;
        // The clock jumped over a task that would have held: pass it over until the morning.
        e.Skip = true;
    } else if (!e.CompliteNext && !CompleteSkip && e.IsOpen(t)) {
        return true;
    }
    return e.DontSkip && !CompleteSkip && !e.Complited;
}

int CharacterAI_Time::Select(float t) {
    // Array order decides, not begin times: of two open entries the one placed earlier wins. Skip
    // entries ahead of the pick mark their room whatever their window, so the last of them that
    // names a room stands.
    for (int i = 0; i < GetNextMoveCnt(); ++i) {
        const Record<NextMove>& entry = nextMove[static_cast<std::size_t>(i)];
        if (!entry) continue;
        if (entry->Skip) {
            MarkRoom(entry->title);
            continue;
        }
        // The current entry is never picked again, so a task is not handed over twice in a row.
        if (!entry->Complited && entry->IsOpen(t) && i != NowState) return i;
    }
    return -1;
}

// The loop does not stop at a match: "Goto_Rika_Pool" sets Rika, then Pool, and Pool stays. A
// title without a room name leaves isRoom unchanged.
void CharacterAI_Time::MarkRoom(const std::string& title) {
    for (const auto& [name, room] : kRoomNames)
        if (NamesAfterFirst(title, name)) m_CharaAI->isRoom = room;
}

void CharacterAI_Time::HandOver(int j) {
    if (NowState >= 0 && nextMove[static_cast<std::size_t>(NowState)])
        nextMove[static_cast<std::size_t>(NowState)]->Run_______________________ = false;
    NextMove& e = *nextMove[static_cast<std::size_t>(j)];
    e.Run_______________________ = true;

    CharacterAI& ai = *m_CharaAI;
    // A task that guards nobody ends the following, or the one followed would still count this one beside it.
    if (ai.DefendHuman && !e.DefendHuman) ai.DefendEnd();
    ai.AItitle = e.title;
    ai.isPurposeMode = e.Purpose;
    ai.ChangeMoveMode(e.MoveMode);
    ai.nextPurposeMode = e.nextPurpose;
    ai.nextMoveMode = e.nextMoveMode;
    ai.isActionMode = e.actionMode;
    ai.nextActionMode = e.nextActionMode;
    // References guarded by a test keep the previous task's value when the entry has none, and so
    // do the route and the chat lines. The unguarded ones, such as SitEventObj and SceneObjects,
    // are overwritten even with nothing.
    if (e.Agent_Target) ai.Agent_Target = e.Agent_Target;
    if (e.nextTarget) ai.nextTarget = e.nextTarget;
    ai.Speed = e.Speed;
    ai.DefendHuman = e.DefendHuman;
    if (e.DefendCharacter) ai.DefendCharacter = e.DefendCharacter;
    if (e.DefendPoint) ai.DefendPoint = e.DefendPoint;
    ai.Patrol = e.Patrol;
    ai.PatrolLoop = e.PatrolLoop;
    ai.isPatrolMode = e.patrolMode;
    if (e.PatrolPoint) ai.PatrolPoint = e.PatrolPoint;  // The entry's array itself: route changes write into it.
    ai.PatrolWait = e.PatrolWait;
    ai.SitEventObj = e.SitEventObj;
    ai.SleepEventObj = e.SleepEventObj;
    if (e.Chatstrs && !e.Chatstrs->empty()) {
        ai.chatstr = e.Chatstrs;
        ai.ChatCnt = 0;
        ai.chatDistance = e.chatDistance;
    }
    ai.SceneObjects = e.SceneObjects;
    ai.ResetPatrol();
    // Also covers an entry without lines of its own: the lines kept from before start again at the
    // first.
    ai.ChatCnt = 0;
}

// ---------------------------------------------------------------------------------------------------------------------
// Placement.

void CharacterAI_Time::Place(int j, bool CompleteSkip) {
    const NextMove& e = *nextMove[static_cast<std::size_t>(j)];
    const Vec3 body = Object().transform.Position();
    // Compares squared distances: 0.8 away gives 0.64 and the body stays, 1.5 away gives 2.25 and
    // it is moved. A move to the start point ends the placement, so CatchUp runs only when there
    // is no such point or the body is already near it.
    if (e.StartPoint &&
        glm::dot(e.StartPoint->Position() - body, e.StartPoint->Position() - body) > kStartPointSlackSquared) {
        PutAt(*e.StartPoint);
        return;
    }
    if (CompleteSkip) CatchUp(j);
}

void CharacterAI_Time::CatchUp(int j) {
    using MoveMode = CharacterAI::MoveMode;
    CharacterAI& ai = *m_CharaAI;
    ai.SitDisableColFlag = false;

    bool placedOnRoute = false;
    // The new task's own route comes first: the body is put at its beginning and still has the
    // whole route to walk.
    if (ai.Patrol && ai.PatrolPoint && !ai.PatrolPoint->empty() && ai.PatrolPoint->front()) {
        PutAt(*ai.PatrolPoint->front());
        placedOnRoute = true;
    } else if ((ai.isMoveMode == MoveMode::Idle || ai.isMoveMode == MoveMode::Action ||
                ai.isMoveMode == MoveMode::SitMySeat) &&
               j >= 1) {
        // Where the day's earlier tasks would have left the body: the seat of the last seated task, or the end of
        // the last route.
        for (int i = j - 1; i >= 0; --i) {
            // Goes back from the entry before j, without looking at windows or completion. With a
            // route at 0, a "Sit" title at 1 and j = 3, the search ends at 1 and the route is not
            // used.
            const Record<NextMove>& earlier = nextMove[static_cast<std::size_t>(i)];
            if (!earlier) continue;
            // The last seated task: back onto the seat it occupies, sitting.
            if (Holds(earlier->title, "Sit")) {
                SitBackDown();
                // Ends the search even if SitBackDown changed nothing.
                break;
            }
            if (earlier->Patrol && earlier->PatrolPoint && !earlier->PatrolPoint->empty() &&
                earlier->PatrolPoint->back()) {
                PutAt(*earlier->PatrolPoint->back());
                placedOnRoute = true;
                break;
            }
        }
    }
    if (placedOnRoute) Resynchronise();
    // Whatever the day would have brought, it starts in uniform.
    ai.ResetCloth();
}

void CharacterAI_Time::SitBackDown() {
    CharacterAI& ai = *m_CharaAI;
    // The seat is the one the brain holds, not the SitEventObj of the entry found. Lacking a seat,
    // the sit ability or a mover, or when already sitting, the body stays where it is.
    if (!ai.m_SittingSeat || !ai.m_Sit || ai.m_Sit->IsActive() || !ai.m_RigidbodyCC) return;
    SitObject& seat = *ai.m_SittingSeat;
    ai.m_RigidbodyCC->SetPosition(CharacterAI::SeatedPlace(seat));
    // The ability is given its seat before it is started.
    ai.m_Sit->SetSitObject(seat);
    ai.m_RigidbodyCC->TryStartAbility(*ai.m_Sit);
}

void CharacterAI_Time::Resynchronise() {
    CharacterAI& ai = *m_CharaAI;
    if (ai.m_NavMeshAgent) {
        PathAgent& agent = *ai.m_NavMeshAgent;
        agent.movesBody = false;
        // Takes the position from the transform, so this has to run after PutAt. Clearing the
        // velocity keeps motion from before the jump from carrying on.
        agent.SetNextPosition(Object().transform.Position());
        agent.SetVelocity(Vec3{0});
    }
    // Those who arrive at one point together stand apart.
    ai.TrmHosei();
}

void CharacterAI_Time::PutAt(const Transform& point) {
    const Ref<CharacterMover> mover = m_CharaAI->m_RigidbodyCC;
    if (mover) {
        mover->SetPosition(point.Position());
        mover->SetRotation(point.Rotation());
    } else {
        Object().transform.SetPose(point.Position(), point.Rotation());
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// Completion, windows and the rest.

Record<std::vector<Ref<Transform>>> CharacterAI_Time::GetPatrolPoint(int pi) const {
    if (pi < 0 || pi >= GetNextMoveCnt() || !nextMove[static_cast<std::size_t>(pi)]) return {};
    // The entry's array itself, not a copy: changes made through it change the entry.
    return nextMove[static_cast<std::size_t>(pi)]->PatrolPoint;
}

void CharacterAI_Time::SetComplete() {
    // Stores the fallback as well, so the entry marked becomes the current one. The range test
    // below covers an empty array, for which GetNowState gives 0.
    if (NowState == -1) NowState = GetNowState();
    if (NowState >= 0 && NowState < GetNextMoveCnt() && nextMove[static_cast<std::size_t>(NowState)])
        nextMove[static_cast<std::size_t>(NowState)]->Complited = true;
}

int CharacterAI_Time::GetNowState() const {
    int last = 0;
    // Runs to the end to find the highest index: with entries 0 and 2 completed it gives 2.
    for (int i = 0; i < GetNextMoveCnt(); ++i)
        if (nextMove[static_cast<std::size_t>(i)] && nextMove[static_cast<std::size_t>(i)]->Complited) last = i;
    return last;
}

void CharacterAI_Time::SetTime(const Times& BeginTime, const Times& EndTime) {
    // One pair of records serves all the entries, so a later change to one entry's times shows in
    // the others; the caller's values are not tied to them.
    const Record<Times> begin(BeginTime);
    const Record<Times> end(EndTime);
    for (const Record<NextMove>& entry : nextMove) {
        if (!entry) continue;
        entry->BeginTimes = begin;
        entry->EndTimes = end;
    }
}

void CharacterAI_Time::SetTimeNextMove(int State, const Times& BeginTime, const Times& EndTime) {
    if (State < 0 || State >= GetNextMoveCnt() || !nextMove[static_cast<std::size_t>(State)]) return;
    NextMove& entry = *nextMove[static_cast<std::size_t>(State)];
    // New records instead of writing into the old ones, which other entries may share and which
    // must keep their times.
    entry.BeginTimes = Record<Times>(BeginTime);
    entry.EndTimes = Record<Times>(EndTime);
}

void CharacterAI_Time::CopyCompleted(const Entries& nm) {
    // The outfit bodies may carry a set of another length: only the entries that both have are matched.
    const std::size_t count = std::min(nm.size(), nextMove.size());
    // Matched by position, not by title. Uncompleted flags are taken over too, so an entry done
    // here can become open again.
    for (std::size_t i = 0; i < count; ++i)
        if (nextMove[i] && nm[i]) nextMove[i]->Complited = nm[i]->Complited;
}

std::string CharacterAI_Time::GetAITitle(int ti) const {
    if (ti < 0 || ti >= GetNextMoveCnt() || !nextMove[static_cast<std::size_t>(ti)]) return "";
    return nextMove[static_cast<std::size_t>(ti)]->title;
}

void CharacterAI_Time::ResetState() {
    for (const Record<NextMove>& entry : nextMove) {
        if (!entry) continue;
        // Clears every skip flag, both those set by CurrentHolds after a jump and those that came
        // with a block's Skip.
        entry->Skip = false;
        entry->Complited = false;
    }
    // The next selection counts as the first again, which decides what Next returns with
    // CompleteSkip.
    NowState = -1;
}

}  // namespace kiramo
