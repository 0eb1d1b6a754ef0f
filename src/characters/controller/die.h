#pragma once

#include <string_view>

#include "platform/character/abilities/die_ability.h"

namespace kiramo {

class ChatEvent;
class CharacterStatus;
class RagdollGenerater;

/// A person's knock-out. Over the controller's own, the body goes down as its RagdollGenerater's ragdoll
/// (`ragdollDeath`), pushed by the blow, and the death tells the rest of the town: the battle list, the death line,
/// the dead one's liking of the player, the police, the gang raid, the kill count and trophies, and for the
/// controlled character the offer to respawn three seconds later. A ragdoll that has lain still for
/// `m_SettledFrameCount` steps is frozen, and the ability stops.
class Die : public DieAbility {
public:
    /// Stored by value in the events' spawn tables: never renumber.
    enum class CharaType : int {
        None = 0,
        a2 = 1,
        a3 = 2,
        a4 = 3,
        a5 = 4,
        a6 = 5,
        a7 = 6,
        a8 = 7,
        a9 = 8,
        YakuzaHima = 9,
        YakuzaHimaSub = 10,
        YakuzaHimaBoss = 11,
        YakuzaMomo = 12,
        YakuzaMomoSub = 13,
        YakuzaMomoBoss = 14,
    };

    /// What all the parts together may move in a physics step, in metres, for the ragdoll to count as lying still.
    float m_SettledThreshold = 0.01f;
    int m_SettledFrameCount = 50;
    /// It hears "OnDeathDetails" itself, once until the next "OnRespawn".
    bool m_RegisterDeathEvent = true;
    int m_FrameCount = 0;
    Ref<RagdollGenerater> m_RagdollGenerater;
    Ref<CharacterStatus> mStatus;
    Ref<ChatEvent> m_ChatEvent;
    CharaType mCharaType = CharaType::None;

    static constexpr std::string_view kShowCanvasPlayVideoAd = "ShowCanvasPlayVideoAd";
    static constexpr float kVideoAdDelay = 3;
    /// What a death by the player's hand costs the dead one's liking of the player.
    static constexpr int kKilledLike = -100;
    static constexpr int kKillTrophyCount = 100;

    void SetCharaType(CharaType ctype) { mCharaType = ctype; }
    /// Lays the body down as its ragdoll, to lie until something lifts it (true), or gets it up (false). Nothing
    /// unless the body goes down as a ragdoll.
    void EnableRagdoll(bool enable) override;
    /// Whether the body lies as a ragdoll now.
    bool IsRagdoll() const;
    /// Opens the town's respawn offer, if this is still the controlled character and still down.
    void ShowCanvasPlayVideoAd();

    void OnWake() override;
    void OnPhysicsStep() override;

protected:
    void OnDeath(const Vec3& force, const Vec3& position, Ref<SceneObject> attacker) override;
    void OnRespawned() override;
    void Stopped() override;

private:
    void Consequences(const Ref<SceneObject>& attacker);
    void CountKill();

    bool hearsDeath_ = true;
};

}  // namespace kiramo
