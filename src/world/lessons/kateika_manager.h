#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class Collider;
class Health;
class PhysicsBody;
class SceneObject;
class Transform;

/// The home-economics room: its live anglerfish on their dishes and the cutlery on its benches. It sits on the room's
/// box trigger, which stays off but for the second after a teacher's end of lesson switches it on.
///
/// The teacher's lesson revives the fish and puts them back on their dishes; they may be fought, and when every one
/// of them has been beaten by fighting the room's trophy is earned and the lesson moves on. The lesson's end kills
/// them at once and lays them back on their dishes, which does not count; and tells the students seated in the room
/// to eat.
class KateikaManager : public Component {
public:
    static inline Ref<KateikaManager> Instance;

    /// The lesson's events, as an anglerfish names its own when it is beaten.
    enum class EventName : int { Ankou = 0, Fugu = 1 };

    /// The anglerfish, each a child of its dish, with their AnkouAI, health and body.
    std::vector<Ref<SceneObject>> Ankous;
    /// Where each sits on its dish, its dish, and its body: taken on the first frame.
    std::vector<Vec3> AnkouPos;
    std::vector<Ref<Transform>> AnkouParent;
    std::vector<Ref<PhysicsBody>> AnkouRB;
    /// The cutlery laid on the benches.
    std::vector<Ref<SceneObject>> KnifeFork, Hashi, Spoon;
    /// The fish were last killed by the lesson's end, not by fighting.
    bool AnkouInstantDeath = false;
    /// The fish's health, in the order of `Ankous`: taken on the first frame.
    std::vector<Ref<Health>> EnemyHealth;
    /// Every fish has been beaten since the last end of lesson.
    bool AnkouClearFlag = false;

    /// A new lesson: the fish are put back on their dishes and come alive again.
    void AnkouLifeReset();
    /// The lesson's end: the fish die at once and are laid back on their dishes. The walk stops at the first fish
    /// that has not yet woken; those after it are left as they are.
    void AnkouCookSet();
    /// Whether `ename`'s fish are all down by fighting; the first time they are, the trophy is earned and
    /// `AnkouClearFlag` set. A fish asks this the first time it is found dead.
    bool CheckClear(EventName ename);
    /// Hides every fish that shows.
    void AnkouDelete();
    /// Shows (`bl`) or hides every piece of that set whose state differs.
    void KnifeForkVisible(bool bl);
    void HashiVisible(bool bl);
    void SpoonVisible(bool bl);
    /// Switches the room's box trigger on (a teacher's "eat now"), or off again.
    void SetEatCheck(bool on);

    void OnWake() override;
    void OnFirstFrame() override;
    /// While the box is on: a student seated in the room is told to eat, and the first such puts the table's knives
    /// and forks away.
    void OnTriggerEnter(const Collider& other) override;

private:
    /// The stored lists, as long as `Ankous`.
    void FitLists();
    static void SetShown(std::vector<Ref<SceneObject>>& pieces, bool bl);
};

}  // namespace kiramo
