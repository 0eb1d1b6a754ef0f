// The battle list and the popularity count.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/romance.h"
#include "characters/student_manager/student_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "vehicles/police/police_manager.h"
#include "world/shows/dance_trigger.h"

namespace kiramo {

namespace {

/// A fighter fallen this low has left the world.
constexpr float kFallenOutHeight = -200;

// An empty reference counts as down, while a fighter without Health never does.
bool IsDown(const Ref<SceneObject>& fighter) {
    if (!fighter) return true;
    const Ref<Health> health = fighter->Get<Health>();
    return health && health->CurrentHealth() <= 0;
}

/// The characters that stand at fixed positions of the count, by their list and place in it.
struct FixedPosition {
    // Compared before the class lists are walked, so a fixed position wins over a roster place of
    // the same number.
    int position;
    bool clerk;  ///< Else the townspeople.
    int index;
};
constexpr FixedPosition kFixedPositions[]{
    {128, true, 2}, {130, false, 0}, {131, false, 1}, {134, true, 1}, {141, true, 7}, {142, true, 9},
    {143, true, 6}, {145, true, 2},  {146, true, 0},  {147, true, 1}, {148, true, 5}, {149, true, 8},
};
/// The position of the policewoman on duty, whom the police bring.
constexpr int kPoliceWomanPosition = 136;
/// Where the made pair stand in for an empty place of the school's lists: the girl and the boy.
constexpr int kMadeGirlPosition = 7, kMadeBoyPosition = 47;

// An index outside the list, negative included, gives an empty reference, so callers need not
// check the sizes.
Ref<SceneObject> At(const std::vector<Ref<SceneObject>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : Ref<SceneObject>{};
}

void Write(Ref<Label> label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// With a fighter given, it is added or removed. With an empty one, the whole list is swept and add
// makes no difference. Lists and counts are kept per playable character, so after a switch a sweep
// brings the number and the music to the new character's own list.
void SystemManager::BattleCntAdd(Ref<SceneObject> obj, bool add) {
    if (obj && obj->tag == "Player") return;
    const int chara = std::clamp(m_CharaNum, 0, kPlayableCount - 1);
    std::vector<Ref<SceneObject>>& list = BattleObj[static_cast<std::size_t>(chara)].List;
    bool changed = false;
    bool isNew = false;
    if (obj) {
        isNew = true;
        // Adding only looks for the fighter, to keep it from being listed twice. Removing also
        // drops the downed fighters passed on the way, but stops at the match: taking B out of A
        // (down), B, C (down) leaves C.
        for (auto entry = list.begin(); entry != list.end();) {
            if (*entry == obj) {
                isNew = false;
                if (!add) {
                    list.erase(entry);
                    changed = true;
                }
                break;
            }
            if (!add && IsDown(*entry)) {
                entry = list.erase(entry);
                changed = true;
            } else {
                ++entry;
            }
        }
    } else {
        // The down test comes first because it catches empty references, which the lines after it
        // would dereference. A fighter without a CharacterAI goes only when down or fallen out.
        const auto gone = std::ranges::remove_if(list, [](const Ref<SceneObject>& fighter) {
            if (IsDown(fighter)) return true;
            if (const Ref<CharacterAI> brain = fighter->Get<CharacterAI>(); brain && !brain->isAttacker()) return true;
            return fighter->transform.Position().y < kFallenOutHeight;
        });
        list.erase(gone.begin(), gone.end());
        // Set even if nobody left, so that the label is rewritten when the list now belongs to
        // another character.
        changed = true;
    }
    int& count = BattleCnt[static_cast<std::size_t>(chara)];
    count = static_cast<int>(list.size());
    // Still true when a fighter to remove was not found, hence the test of add as well.
    if (add && obj && isNew) {
        list.push_back(obj);
        count = static_cast<int>(list.size());
        changed = true;
    }
    if (changed && CanvasInfoManager::Instance)
        Write(CanvasInfoManager::Instance->Text_Enemy, fmt::format("{}", count));
    // A dance stage that is out keeps its own music through a fight, and after it.
    const bool dancing = DanceTrigger::Instance && DanceTrigger::Instance->Object().IsActive();
    // The mode makes battle music start once per fight, not with each fighter who joins. If the
    // count reaches zero while a stage is out, the mode stays on until a later call finds the
    // stage gone.
    if (!BattleMode && count > 0) {
        BattleMode = true;
        if (!dancing) Play_BGM_Battle1();
    } else if (count <= 0 && !dancing) {
        Play_BGM_Main();
        BattleMode = false;
    }
}

// PopCalc does nothing until this has raised the flag. The lists of lovers are kept; only the
// numbers start over.
void SystemManager::PopCalcBegin() {
    PopLike = 0;
    PopCalcCnt = 0;
    PopularityCalcFlag = true;
    FriendsCnt = 0;
    LoversCnt = 0;
}

// Positions not fixed run through the six class lists laid end to end, then the teachers. With two
// first classes of 20, position 25 is index 5 of the second.
Ref<SceneObject> SystemManager::PopCalcCharacter(int position) const {
    const Ref<StudentManager> roster = StudentManager::Instance;
    if (!roster) return {};
    for (const FixedPosition& fixed : kFixedPositions)
        if (fixed.position == position) return At(fixed.clerk ? roster->Clerks : roster->MobOthers, fixed.index);
    if (position == kPoliceWomanPosition)
        return PoliceManager::Instance ? PoliceManager::Instance->PoliceWomanLive : Ref<SceneObject>{};

    int first = 0;
    for (const StudentManager::ClassList* klass : {&roster->Students1_1, &roster->Students1_2, &roster->Students2_1,
                                                   &roster->Students2_2, &roster->Students3_1, &roster->Students3_2}) {
        const int size = static_cast<int>(klass->size());
        if (position < first + size) {
            if (Ref<SceneObject> student = At(*klass, position - first)) return student;
            if (position == kMadeGirlPosition && m_CharaNum != 1) return ChangeCharacter[1];
            if (position == kMadeBoyPosition && m_CharaNum != 0) return ChangeCharacter[0];
            // An empty place stays empty, so that later positions do not shift.
            return {};
        }
        first += size;
    }
    // The teachers after the students, all but the last of them.
    const int teacher = position - first;
    // The size is made signed before the subtraction: an empty list gives -1 and no match, where
    // an unsigned size would wrap round.
    if (teacher < static_cast<int>(roster->Teachers.size()) - 1) return At(roster->Teachers, teacher);
    return {};
}

// Each call covers kPopCalcStep positions; labels and trophies wait for the call that finishes the
// count.
void SystemManager::PopCalc() {
    if (!PopularityCalcFlag) return;
    // The played character's place in everyone else's Likability. The -1 of a missing status makes
    // every position be skipped, so m_CharacterStatus is not dereferenced below.
    const int id = m_CharacterStatus ? m_CharacterStatus->ID : -1;
    std::vector<Ref<SceneObject>>& lovers =
        LoverObj[static_cast<std::size_t>(std::clamp(m_CharaNum, 0, kPlayableCount - 1))].List;
    for (int position = PopCalcCnt; position < PopCalcCnt + kPopCalcStep; ++position) {
        const Ref<SceneObject> character = PopCalcCharacter(position);
        const Ref<CharacterStatus> status = character ? character->Get<CharacterStatus>() : Ref<CharacterStatus>{};
        if (!status || status == m_CharacterStatus || id < 0 || id >= std::ssize(*status->Likability)) continue;
        const int like = (*status->Likability)[static_cast<std::size_t>(id)];
        PopLike += static_cast<float>(like);
        // Only two of the school's students may be sweethearts: anyone else this fond is a friend.
        if (like >= LikeLover && MayBeSweethearts(*status, *m_CharacterStatus)) {
            // The list outlives the count, so someone already in it is counted again but not added
            // again.
            if (std::ranges::find(lovers, character) == lovers.end()) lovers.push_back(character);
            ++LoversCnt;
        } else if (like >= LikeFriend) {
            ++FriendsCnt;
        }
    }
    PopCalcCnt += kPopCalcStep;
    // Position MaxCharacter itself is still looked at: with a maximum of 150 and steps of 10, the
    // count ends at 160, not at 150.
    if (PopCalcCnt <= MaxCharacter) return;

    PopularityCalcFlag = false;
    PopCalcCnt = 0;
    // The trophy limits below apply to this tenth: a sum of 1230 becomes 123 and reaches
    // LikePlus100.
    PopLike = std::floor(PopLike) / 10;
    if (const Ref<CanvasInfoManager> info = CanvasInfoManager::Instance) {
        Write(info->Text_Pop, fmt::format("{}", PopLike));
        Write(info->Text_Friend, fmt::format("{}", FriendsCnt));
        Write(info->Text_Lover, fmt::format("{}", LoversCnt));
    }
    const Ref<TrophyManager> trophies = TrophyManager::Instance();
    if (!trophies) return;
    struct Step {
        bool reached;
        Trophy::ID trophy;
    };
    const Step steps[]{
        {PopLike <= -100, Trophy::ID::LikeMinus100},   {PopLike <= -500, Trophy::ID::LikeMinus500},
        {PopLike <= -1000, Trophy::ID::LikeMinus1000}, {PopLike >= 100, Trophy::ID::LikePlus100},
        {PopLike >= 200, Trophy::ID::LikePlus200},     {PopLike >= 300, Trophy::ID::LikePlus300},
        {PopLike >= 400, Trophy::ID::LikePlus400},     {PopLike >= 500, Trophy::ID::LikePlus500},
    };
    // Every limit passed is reported, not just the highest: 320 clears 100, 200 and 300.
    for (const Step& step : steps)
        if (step.reached) trophies->MissionClear(step.trophy);
}

// PopCalc only ever adds to the list, so those whose liking has dropped below LikeLover are taken
// out here. LoversCnt is left as it is.
void SystemManager::PopCalcDelete() {
    if (!m_CharacterStatus) return;
    const int id = m_CharacterStatus->ID;
    std::vector<Ref<SceneObject>>& lovers =
        LoverObj[static_cast<std::size_t>(std::clamp(m_CharaNum, 0, kPlayableCount - 1))].List;
    std::erase_if(lovers, [id](const Ref<SceneObject>& lover) {
        const Ref<CharacterStatus> status = lover ? lover->Get<CharacterStatus>() : Ref<CharacterStatus>{};
        return !status || id < 0 || id >= std::ssize(*status->Likability) ||
               (*status->Likability)[static_cast<std::size_t>(id)] < LikeLover;
    });
}

// Without Refresh, a count still under way gives only the lovers found so far. With it, that count
// is restarted and run to its end in this call, labels and trophies included.
int SystemManager::GetLoversCnt(bool Refresh) {
    if (!Refresh) return LoversCnt;
    // The whole count, not only its first step: the answer is of everyone.
    PopCalcBegin();
    while (PopularityCalcFlag) PopCalc();
    return LoversCnt;
}

}  // namespace kiramo
