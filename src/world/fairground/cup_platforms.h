#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/system/per_run.h"

namespace kiramo {

/// The floor of one level of the coffee cups: the turning platform, or a cup turning on it (a level inside another has
/// a higher `Stage`). Whoever steps onto it rides along as a child of the part that turns it (`m_parent`, this
/// object's parent), unless it also stands on a level higher up, which carries it instead; stepping off every level
/// lets it go to the top of the scene, while a seated rider is held by its seat.
///
/// A body's capsule stands clear of the floor beneath it, so a level's floor is met as a volume over it: its
/// collider is a trigger filling the space where people stand on that level, and only bodies' solid colliders count.
/// A solid collider's contacts count the same way.
///
/// All the levels of all the cups share one table of who touches what: a row for each of kRows characters, a count of
/// their contacts for each level. A character beyond kRows finds no row, and the cups leave it where it is.
class CupDodaiColls : public Component {
public:
    static constexpr int kRows = 10, kLevels = 10;

    Ref<Transform> m_parent;
    int Stage = 0;

    /// Per row and level: the contacts of that row's character with that level.
    static inline PerRun<std::array<std::array<int, kLevels>, kRows>> Hits;
    /// The character of each row; an empty or destroyed one is a free row.
    static inline PerRun<std::array<Ref<SceneObject>, kRows>> hitChara;

    /// The row of the character that `other` belongs to; with `take`, a free row, which it then holds, if it has
    /// none. -1 when it has none and is not to take one, or when every row is held.
    static int CheckChara(const SceneObject& character, bool take);
    /// Frees the character's row.
    static void Reset(const SceneObject& character);

    void OnFirstFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

private:
    void Enter(SceneObject& character);
    void Exit(SceneObject& character);
    bool HigherLevelTouched(int row) const;
    void Release(SceneObject& character) const;
};

/// The ground round the coffee cups, as a solid or as a volume just over it: whoever touches it is let go by every
/// level, stands at the top of the scene again, and has its body moved by physics.
class CupDodaiColReset : public Component {
public:
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Collider& other) override;

private:
    static void LetGo(SceneObject& character);
};

}  // namespace kiramo
