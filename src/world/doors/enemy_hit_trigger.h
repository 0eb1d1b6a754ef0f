#pragma once

#include <array>
#include <string>

#include "platform/scene/scene_object.h"

namespace kiramo {

/// On the player's character: the characters touching it now, up to six, in the order they came. A melee swing turns
/// toward the first. Once an enemy is among them, friends make way for it.
class EnemyHitTrigger : public Component {
public:
    static constexpr int kMaxTracked = 6;

    std::array<Ref<SceneObject>, kMaxTracked> Enemy{};
    std::array<std::string, kMaxTracked> EnemyName{};
    std::array<std::string, kMaxTracked> EnemyTag{};
    int hits = 0;
    /// At least one character is tracked; it stays set by a contact that came when the list was full.
    bool Enter = false;
    /// A friendly character has been tracked since the last DeleteAll.
    bool FriendTarget = false;

    /// Takes out entry `i`; those behind it move up.
    void DeleteHitEnemy(int i);
    /// Takes out every entry that is not an enemy, keeping the order of the rest.
    void DeleteFriendNum();
    /// Forgets everyone: after a warp nobody is touching.
    void DeleteAll();

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

private:
    bool Counts(const Collider& other) const;
};

}  // namespace kiramo
