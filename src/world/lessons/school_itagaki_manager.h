#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

/// The three subjects' blackboard writing, and the six places on the classrooms' boards where it can stand. Each
/// subject is a group whose pieces (two levels down, each with a model) are hidden until a teacher writes them: the
/// teacher's walk moves the group onto the board of the classroom it teaches in and shows the pieces one by one.
class SchoolItagakiManager : public Component {
public:
    static inline Ref<SchoolItagakiManager> Instance;

    static constexpr int kBoardPlaces = 6;

    Ref<SceneObject> Itagaki_Sugaku;  ///< Mathematics.
    Ref<SceneObject> Itagaki_Eigo;    ///< English.
    Ref<SceneObject> Itagaki_Kokugo;  ///< Japanese.
    /// The board places: 0 and 1 on the ground floor, 2 and 3 on the first, 4 and 5 on the second; even ones in the
    /// western classroom of the floor, odd ones in the eastern.
    std::array<Ref<Transform>, kBoardPlaces> ItagakiPos;

    /// Each wipes its board: every piece that shows is hidden.
    void ResetSugaku() { Wipe(Itagaki_Sugaku); }
    void ResetEigo() { Wipe(Itagaki_Eigo); }
    void ResetKokugo() { Wipe(Itagaki_Kokugo); }
    /// English, mathematics and Japanese, in that order.
    void ResetAll();

    void OnWake() override;

private:
    static void Wipe(const Ref<SceneObject>& board);
};

}  // namespace kiramo
