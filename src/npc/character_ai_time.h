#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "npc/character_ai/character_ai.h"
#include "npc/record.h"
#include "platform/scene/component.h"
#include "platform/system/log.h"

namespace kiramo {

class CharacterAI_Set;
class SitObject;
class SleepObject;

/// A character's day: an array of entries, each one task (go somewhere, sit, sleep, follow a route, perform an
/// action) with a window of the clock. The brain asks it for its next step in its own step slot, after a finished
/// task and once after the clock has jumped; the timetable keeps the current entry or selects the first open one,
/// copies it into the brain and, after a jump, puts the body where the task would have brought it.
///
/// It keeps no clock of its own: it reads the hub's GameTime at every call.
class CharacterAI_Time : public Component {
public:
    /// A time of day. Shared: several entries may refer to one, and changing it changes them all.
    struct Times {
        int Hour = 0;
        int Minute = 0;
        int Second = 0;

        Times() = default;
        Times(int hour, int minute, int second) : Hour(hour), Minute(minute), Second(second) {}
        /// Seconds since midnight, the unit of the hub's GameTime.
        float Getfloat() const { return static_cast<float>(Hour * 3600 + Minute * 60 + Second); }
    };

    /// Weekday flags for the editor; selection never reads them.
    struct Week {
        bool Sun = false;
        bool Mon = true;
        bool Tue = true;
        bool Wed = true;
        bool Thu = true;
        bool Fri = true;
        bool Sat = true;

        /// The flag of weekday `wk`, 0 Sunday to 6 Saturday; false for any other.
        bool WeekHit(int wk) const;
    };

    /// One task of the day.
    struct NextMove {
        /// While this is the running entry; decides nothing.
        bool Run_______________________ = false;
        /// Searched for room names (skip entries), for "Sit" (catch-up) and, in teachers' sets, for "Goto_" and
        /// "Begin_Teach".
        std::string title;
        /// Never selected; its title tells the brain which room it is in.
        bool Skip = false;
        bool Complited = false;  ///< Done for today.
        /// Once current, it stays current while uncompleted and its window is open, end included.
        bool CompliteNext = true;
        /// Once current, it stays current until completed, whatever the clock says.
        bool DontSkip = false;
        Ref<Transform> StartPoint;  ///< Where the body is put when the entry is selected.
        Record<Week> week;
        Record<Times> BeginTimes;
        Record<Times> EndTimes;
        float BeginTime = 0;  ///< The editor's; not read.
        float EndTime = 0;    ///< The editor's; not read.
        CharacterAI::PurposeMode Purpose = CharacterAI::PurposeMode::Patroller;
        CharacterAI::MoveMode MoveMode = CharacterAI::MoveMode::Goto;
        CharacterAI::PurposeMode nextPurpose = CharacterAI::PurposeMode::None;
        CharacterAI::MoveMode nextMoveMode = CharacterAI::MoveMode::None;
        CharacterAI::ActionMode actionMode = CharacterAI::ActionMode::None;
        CharacterAI::ActionMode nextActionMode = CharacterAI::ActionMode::None;
        Ref<SitObject> SitEventObj;
        Ref<SleepObject> SleepEventObj;
        Ref<Transform> Agent_Target;
        Ref<Transform> nextTarget;
        float Speed = 0.5f;
        bool DefendHuman = false;
        Ref<SceneObject> DefendCharacter;
        Ref<Transform> DefendPoint;
        bool Patrol = false;
        bool PatrolLoop = false;
        CharacterAI::PatrolMode patrolMode = CharacterAI::PatrolMode::Point;
        /// The route, in walking order. The brain takes the running entry's array itself.
        Record<std::vector<Ref<Transform>>> PatrolPoint;
        float PatrolWait = 0;
        Record<std::vector<Ref<SceneObject>>> SceneObjects;
        Record<std::vector<std::string>> Chatstrs;
        float chatDistance = 4;

        /// Copies the task from `nm`, sharing its scene references and its lines, props and weekdays, with a route
        /// array of its own that holds the same points. Neither the state (running, completed) nor the window.
        void DeepCopy(const NextMove& nm);
        /// begin <= t < end; never for an entry without a window, or whose end is not later than its begin.
        bool IsOpen(float t) const;
        /// begin <= t <= end, the hold of a CompliteNext entry.
        bool IsOpenEndIncluded(float t) const;
    };

    /// The entries of a timetable: records that the timetable owns.
    using Entries = std::vector<Record<NextMove>>;

    std::string Setumei;  ///< For the editor; not read.
    Ref<CharacterAI> m_CharaAI;
    Entries nextMove;
    int NowState = -1;  ///< The current entry, -1 for none.
    Ref<CharacterAI_Set> m_CharacterAI_Set;

    Entries GetNextMove() const { return nextMove; }
    int GetNextMoveCnt() const { return static_cast<int>(nextMove.size()); }
    void SetNextMove(Entries nextMoves) { nextMove = std::move(nextMoves); }
    /// The old entries followed by `nextMoves`.
    void SetAddNextMove(const Entries& nextMoves);
    /// The selection step: keeps the current entry or selects the first open one and hands it to the brain. True
    /// when it selected one, except for the first selection after an install or reset made with `CompleteSkip`.
    /// `CompleteSkip` says the clock jumped or the timetable was just installed: holds are ignored, and the body
    /// catches up with the day.
    bool Next(bool CompleteSkip);
    /// Entry `pi`'s route; none for an index outside the array.
    Record<std::vector<Ref<Transform>>> GetPatrolPoint(int pi) const;
    /// Marks the current entry completed; with none current, the last completed one (or the first).
    void SetComplete();
    /// The last completed entry; 0 when none is, or the array is empty.
    int GetNowState() const;
    /// Gives every entry one copy each of the two times as its window.
    void SetTime(const Times& BeginTime, const Times& EndTime);
    /// Gives entry `State` fresh copies of the two times. Nothing for an index outside the array.
    void SetTimeNextMove(int State, const Times& BeginTime, const Times& EndTime);
    /// Takes over the completion flags of `nm`, entry by entry, as far as both arrays go.
    void CopyCompleted(const Entries& nm);
    /// Entry `ti`'s title; "" for an index outside the array.
    std::string GetAITitle(int ti) const;
    /// The morning: nothing is skipped or done, and nothing is current.
    void ResetState();
    /// A member-wise copy, sharing the entries.
    CharacterAI_Time Clone() const { return *this; }

    template <class T>
    static void DebugLog(const T& message) {
        Log::Info(fmt::format("{}", message));
    }
    template <class T>
    static void DebugLogError(const T& message) {
        Log::Error(fmt::format("{}", message));
    }

    void OnWake() override;
    void OnFirstFrame() override;

private:
    // Steps of Next.
    /// Whether the current entry holds on; with `CompleteSkip` a held CompliteNext entry is marked to skip instead.
    bool CurrentHolds(bool CompleteSkip, float t);
    /// The first entry to select, -1 for none; the skip entries met on the way tell the brain its room.
    int Select(float t);
    void MarkRoom(const std::string& title);
    void HandOver(int j);
    void Place(int j, bool CompleteSkip);
    void CatchUp(int j);
    /// After a placement on a route point: the agent is put where the body is, and the body is spread off the point.
    void Resynchronise();
    /// After a seated task: the body is put on the seat it occupies and sits down, unless it sits already.
    void SitBackDown();
    void PutAt(const Transform& point);
};

}  // namespace kiramo
