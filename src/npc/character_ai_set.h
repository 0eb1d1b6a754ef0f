#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "npc/character_ai_time.h"
#include "platform/scene/component.h"
#include "platform/system/log.h"

namespace kiramo {

/// A schedule set: blocks of timetable entries, each with a window and a skip flag of its own, joined into one day
/// by GetNextMove. The roster installs today's class set, a club set or the walk to school this way, and the brain's
/// schedule fetches swap them during the day. A set whose object name holds "Sensei" is a teacher's: its lessons
/// take the podium points of the class being taught.
class CharacterAI_Set : public Component {
public:
    /// One block of a set.
    struct CharacterAI_TimeExt {
        /// Every entry of the block becomes a skip entry.
        bool Skip = false;
        /// The block's window. Given as two records of their own, it becomes the window of every entry copied
        /// from the block; one record given twice leaves the entries their own windows.
        Record<CharacterAI_Time::Times> BeginTimeE;
        Record<CharacterAI_Time::Times> EndTimeE;
        /// The block's entries; a block without one ends the set.
        Ref<CharacterAI_Time> AItime;
    };

    std::string Setumei;  ///< For the editor; not read.
    std::string title;    ///< For the editor; not read.
    std::vector<CharacterAI_TimeExt> AItime;
    CharacterAI::Place Place = CharacterAI::Place::None;  ///< For the editor; not read.

    /// Joins the blocks into fresh copies of their entries, in order, uncompleted and not running.
    CharacterAI_Time::Entries GetNextMove();
    /// 11, 12, 21, 22, 31 or 32 for the first of "1_1" ... "3_2" found in `str` after its first character; else 0.
    static int GetClassRoomNum(std::string_view str);
    /// The podium point of class `num` that stands for the placeholder `trm`, or `trm` itself.
    static Ref<Transform> KyodanReplace(const Ref<Transform>& trm, int num);
    /// Block `State`'s window records themselves; none for an index outside the set.
    Record<CharacterAI_Time::Times> GetBeginTime(int State) const;
    Record<CharacterAI_Time::Times> GetEndTime(int State) const;
    /// Block `State`'s begin record, first moved one second earlier in place (hours are not borrowed from).
    Record<CharacterAI_Time::Times> GetBeginTimeM(int State);

    template <class T>
    static void DebugLog(const T& message) {
        Log::Info(fmt::format("{}", message));
    }
    template <class T>
    static void DebugLogError(const T& message) {
        Log::Error(fmt::format("{}", message));
    }

    // Podium points.

    /// The four lists of podium points of the town's move points, by grade 1 to 3 and class 1 or 2.
    enum class PodiumList { Center, Left, Right, Rotate };
    struct Podium {
        PodiumList list = PodiumList::Center;
        int grade = 0;
        int classInGrade = 0;
        bool operator==(const Podium&) const = default;
    };
    /// Which podium point of class `num` (11 ... 32) a placeholder of this name stands for: "KyodanC", "KyodanL",
    /// "KyodanR", or "Rotate" with "Kyodan". None for another name or another number.
    static std::optional<Podium> PodiumFor(std::string_view name, int num);

private:
    /// The blocks up to the first without entries.
    int UsableBlocks() const;
    /// A teacher's lesson entry takes the podium points of the class being taught.
    void SubstitutePodium(CharacterAI_Time::Entries& moves, int j, int block, int& classNum) const;
};

}  // namespace kiramo
