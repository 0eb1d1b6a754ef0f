/*
 * Tracks the characters touching the player in three parallel arrays, where one index means the
 * same character in each. Entries 0 to `hits` - 1 are in use, in order of arrival: an entry
 * appends, and an exit finds the character by object and closes the gap.
 */
#include "world/doors/enemy_hit_trigger.h"

#include <algorithm>
#include <string_view>

#include "characters/character_status.h"
#include "platform/physics/collider.h"

namespace kiramo {

namespace {
constexpr std::string_view kTracked[] = {"Character 1", "Character 2", "Enemy"};
}  // namespace

bool EnemyHitTrigger::Counts(const Collider& other) const {
    return Object().tag == "Player" && std::ranges::count(kTracked, other.Object().tag) > 0;
}

void EnemyHitTrigger::OnTriggerEnter(const Collider& other) {
    if (!Counts(other)) return;
    if (hits < kMaxTracked) {
        const SceneObject& character = other.Object();
        const auto at = static_cast<std::size_t>(hits);
        Enemy[at] = character;
        const Ref<CharacterStatus> status = character.Get<CharacterStatus>();
        EnemyName[at] = status ? status->Name : std::string{};
        EnemyTag[at] = character.tag;
        const bool enemy = character.tag == "Enemy";
        // The count must take in the new enemy before `DeleteFriendNum` runs. With a friend at 0
        // and the enemy at 1, `hits` goes from 2 to 1 and the enemy moves to 0.
        ++hits;
        // An enemy coming in pushes out the friends, so that the swing finds it first.
        if (FriendTarget && enemy) DeleteFriendNum();
        if (!enemy) FriendTarget = true;
    }
    Enter = true;
}

void EnemyHitTrigger::OnTriggerExit(const Collider& other) {
    if (!Counts(other)) return;
    const Ref<SceneObject> leaving = other.Object();
    for (int i = 0; i < hits; ++i)
        if (Enemy[static_cast<std::size_t>(i)] == leaving) {
            DeleteHitEnemy(i);
            return;
        }
}

void EnemyHitTrigger::DeleteHitEnemy(int i) {
    if (i < 0 || i >= kMaxTracked) return;
    // Shifts up to the last slot, which is then cleared: removing entry 1 moves 2 to 5 into 1 to
    // 4.
    for (auto at = static_cast<std::size_t>(i); at + 1 < kMaxTracked; ++at) {
        Enemy[at] = Enemy[at + 1];
        EnemyName[at] = std::move(EnemyName[at + 1]);
        EnemyTag[at] = std::move(EnemyTag[at + 1]);
    }
    Enemy.back() = nullptr;
    EnemyName.back().clear();
    EnemyTag.back().clear();
    if (--hits <= 0) {
        hits = 0;
        Enter = false;
    }
}

void EnemyHitTrigger::DeleteFriendNum() {
    // Walks backwards because each removal moves later entries down; going forwards would skip the
    // one behind a removed friend.
    for (int i = hits - 1; i >= 0; --i)
        if (EnemyTag[static_cast<std::size_t>(i)] != "Enemy") DeleteHitEnemy(i);
}

void EnemyHitTrigger::DeleteAll() {
    Enemy.fill(nullptr);
    EnemyName.fill({});
    EnemyTag.fill({});
    FriendTarget = false;
    hits = 0;
    Enter = false;
}

}  // namespace kiramo
