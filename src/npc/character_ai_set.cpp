/*
 * Builds a day's entries from the blocks of a set and, for a teacher, points the lessons at the
 * podium of the class being taught. GetNextMove copies entry by entry and hands each new copy to
 * SubstitutePodium, which works out a class number and lets KyodanReplace look up the point. That
 * number is carried through the whole join, so blocks and entries have to be taken in order. The
 * window getters at the end return the blocks' own records, which joined entries may share.
 */
#include "npc/character_ai_set.h"

#include <array>
#include <utility>

#include "characters/move_points/ai_move_point_manager.h"
#include "platform/scene/scene_object.h"

namespace kiramo {
namespace {

using Times = CharacterAI_Time::Times;
using NextMove = CharacterAI_Time::NextMove;

/// The class numbers as names write them, in the order in which they are looked for.
constexpr std::array<std::pair<std::string_view, int>, 6> kClassRooms{{
    {"1_1", 11},
    {"1_2", 12},
    {"2_1", 21},
    {"2_2", 22},
    {"3_1", 31},
    {"3_2", 32},
}};

bool NamesAfterFirst(std::string_view text, std::string_view word) {
    const auto at = text.find(word);
    return at != std::string_view::npos && at > 0;
}

bool Holds(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

bool IsPodiumPlaceholder(const Ref<Transform>& point) {
    return point && Holds(point->Object().name, "Kyodan");
}

bool IsPodiumRoutePoint(const Ref<Transform>& point) {
    return point && NamesAfterFirst(point->Object().name, "Kyodan");
}

}  // namespace

int CharacterAI_Set::UsableBlocks() const {
    int count = 0;
    while (count < static_cast<int>(AItime.size()) && AItime[static_cast<std::size_t>(count)].AItime) ++count;
    return count;
}

CharacterAI_Time::Entries CharacterAI_Set::GetNextMove() {
    const bool teachers = Holds(Object().name, "Sensei");
    CharacterAI_Time::Entries moves;
    int classNum = 0;  // Carries over from entry to entry and from block to block.
    for (int k = 0; k < UsableBlocks(); ++k) {
        const CharacterAI_TimeExt& block = AItime[static_cast<std::size_t>(k)];
        for (const Record<NextMove>& source : block.AItime->nextMove) {
            if (!source) continue;
            // Set on the source before DeepCopy, which carries it to the copy; the source keeps
            // the flag for later joins.
            if (block.Skip) source->Skip = true;
            Record<NextMove> copy{NextMove{}};
            copy->DeepCopy(*source);
            if (!block.BeginTimeE.Same(block.EndTimeE)) {
                // The block's own window, shared by all its entries.
                copy->BeginTimes = block.BeginTimeE;
                copy->EndTimes = block.EndTimeE;
            } else {
                // One record given for both ends is no window: the entry keeps its own.
                copy->BeginTimes = source->BeginTimes;
                copy->EndTimes = source->EndTimes;
            }
            moves.push_back(copy);
            // Done straight after the push, because the class may be read from the entry just
            // before this one in the list.
            if (teachers) SubstitutePodium(moves, static_cast<int>(moves.size()) - 1, k, classNum);
        }
    }
    return moves;
}

// A "Goto_" title sets the class for what follows, or clears it to 0 when it names none.
// "Goto_2_1" gives 21, and a later "Begin_Teach" uses 21 unless the entry or block before it names
// another class. While the class is 0 the placeholders stay.
void CharacterAI_Set::SubstitutePodium(CharacterAI_Time::Entries& moves, int j, int block, int& classNum) const {
    NextMove& lesson = *moves[static_cast<std::size_t>(j)];
    if (Holds(lesson.title, "Goto_")) classNum = GetClassRoomNum(lesson.title);
    if (!Holds(lesson.title, "Begin_Teach")) return;

    const bool start = IsPodiumPlaceholder(lesson.StartPoint);
    const bool target = IsPodiumPlaceholder(lesson.Agent_Target);
    const bool next = IsPodiumPlaceholder(lesson.nextTarget);
    bool route = false;
    if (lesson.PatrolPoint)
        for (const Ref<Transform>& point : *lesson.PatrolPoint) route = route || IsPodiumRoutePoint(point);
    if (!start && !target && !next && !route) return;

    // The class taught is told by the walk before the lesson, or by the name of the block before.
    std::string from;
    const NextMove* previous = j >= 1 ? moves[static_cast<std::size_t>(j - 1)].operator->() : nullptr;
    // If the route is long enough but its second point is empty, the block's name is not tried and
    // the carried number stands.
    if (previous && previous->PatrolPoint && previous->PatrolPoint->size() >= 2) {
        if (const Ref<Transform>& second = (*previous->PatrolPoint)[1]) from = second->Object().name;
    } else if (block >= 1) {
        // This block is sure to have a timetable, since GetNextMove goes no further than
        // UsableBlocks.
        from = AItime[static_cast<std::size_t>(block - 1)].AItime->Object().name;
    }
    if (const int named = GetClassRoomNum(from); named != 0) classNum = named;
    if (classNum == 0) return;

    if (start) lesson.StartPoint = KyodanReplace(lesson.StartPoint, classNum);
    if (target) lesson.Agent_Target = KyodanReplace(lesson.Agent_Target, classNum);
    if (next) lesson.nextTarget = KyodanReplace(lesson.nextTarget, classNum);
    // Writes into the route array that DeepCopy made for this copy, so the block's own route keeps
    // its placeholders.
    if (route)
        for (Ref<Transform>& point : *lesson.PatrolPoint)
            if (IsPodiumRoutePoint(point)) point = KyodanReplace(point, classNum);
}

// The table's order decides, not the place in the text: "Goto_2_1_1" holds "2_1" earlier but gives
// 11, because "1_1" is tried first.
int CharacterAI_Set::GetClassRoomNum(std::string_view str) {
    for (const auto& [name, number] : kClassRooms)
        if (NamesAfterFirst(str, name)) return number;
    return 0;
}

std::optional<CharacterAI_Set::Podium> CharacterAI_Set::PodiumFor(std::string_view name, int num) {
    bool known = false;
    for (const auto& [written, number] : kClassRooms) known = known || number == num;
    // Keeps numbers outside the table, such as 0 or 13, from becoming list indexes in
    // KyodanReplace.
    if (!known) return std::nullopt;
    const int grade = num / 10;
    const int classInGrade = num % 10;
    if (Holds(name, "KyodanC")) return Podium{PodiumList::Center, grade, classInGrade};
    if (Holds(name, "KyodanL")) return Podium{PodiumList::Left, grade, classInGrade};
    if (Holds(name, "KyodanR")) return Podium{PodiumList::Right, grade, classInGrade};
    // Reached only when no C, L or R directly follows "Kyodan", as in "Rotate_Kyodan"; the three
    // tests above win otherwise.
    if (Holds(name, "Rotate") && Holds(name, "Kyodan")) return Podium{PodiumList::Rotate, grade, classInGrade};
    return std::nullopt;
}

Ref<Transform> CharacterAI_Set::KyodanReplace(const Ref<Transform>& trm, int num) {
    const std::optional<Podium> podium = trm ? PodiumFor(trm->Object().name, num) : std::nullopt;
    if (!podium || !AI_MovePointManager::Instance) return trm;
    const AI_MovePointManager& points = *AI_MovePointManager::Instance;
    // Must stay in the order of PodiumList, whose value is the index below.
    const AI_MovePointManager::KyodanList* lists[] = {&points.KyodanPosC, &points.KyodanPosL, &points.KyodanPosR,
                                                      &points.KyodanPosRotate};
    const AI_MovePointManager::KyodanList& list = *lists[static_cast<int>(podium->list)];
    // Grade and class index directly, without subtracting one: class 32 with a left placeholder
    // reads KyodanPosL[3].trm[2].
    return list[static_cast<std::size_t>(podium->grade)].trm[static_cast<std::size_t>(podium->classInGrade)];
}

Record<Times> CharacterAI_Set::GetBeginTime(int State) const {
    if (State < 0 || State >= static_cast<int>(AItime.size())) return {};
    return AItime[static_cast<std::size_t>(State)].BeginTimeE;
}

Record<Times> CharacterAI_Set::GetEndTime(int State) const {
    if (State < 0 || State >= static_cast<int>(AItime.size())) return {};
    return AItime[static_cast<std::size_t>(State)].EndTimeE;
}

Record<Times> CharacterAI_Set::GetBeginTimeM(int State) {
    // This is the block's record itself, so the shift reaches the entries that share it as their
    // window, and each call takes off another second.
    const Record<Times> begin = GetBeginTime(State);
    if (!begin) return begin;
    if (begin->Second > 0) {
        --begin->Second;
    } else {
        // The minute may become -1, yet Getfloat still gives the right sum: 9:00:00 turns into 9,
        // -1, 59, and 32400 - 60 + 59 = 32399.
        begin->Second = 59;
        --begin->Minute;
    }
    return begin;
}

}  // namespace kiramo
