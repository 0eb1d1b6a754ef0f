#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "characters/controller/character_health.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Collider;
struct Contact;
class Health;
class SceneObject;
class SitObject;
class Transform;

/// The wedding at the chapel, from 18:00 to 21:00: once the player is on the chapel's hill, the bride comes out where
/// her placeholder stands, and the guests, the groom's side in dark suits and the bride's friends, take their seats
/// in the pews one by one. The bride is the only one who counts: downing her earns `Event_Wedding1`. The notice goes
/// out once in a stay in the town, on the first look inside the window. After 21:00 everyone goes, but only once the
/// bride is off screen, so that no one vanishes before the player's eyes.
///
/// Something of the town calls CharacterBeginCheck again and again, as the dispatcher calls the other events; the
/// clear poll runs in the per-frame update while the component is on, which the show switches on.
class ChapelEventManager : public Component {
public:
    static inline Ref<ChapelEventManager> Instance;

    static constexpr int kMen = 8, kWomen = 10;

    /// The bride: the scene's invisible placeholder until the show puts the bride herself in its place.
    Ref<SceneObject> Hanayome;
    Vec3 PosYome{0};  ///< Where the placeholder stands, taken when the manager wakes.
    std::vector<Ref<SceneObject>> Man, Woman_List;
    std::vector<Ref<Transform>> PosMan, PosWoman;  ///< The guests' points, at most kMen and kWomen.
    std::string HanayomeFilePath = "Enemy/MobGirl_Weding2";
    std::string SanretuWomanFilePath = "Character/2_sentaiWhite (Mob)";
    std::string SanretuManfilePath = "Character/Yakuza2_FBX_LOD3MNeckTieWhiteBody (Chapel)";
    /// The guests' greetings by point; an empty one leaves the template's.
    std::array<std::string, kWomen> SanretuWomanTxt{
        "", "", "", "", "", "", "要做到什么时候呢?", "肚子饿了･･･。", "我一定要和你一起！！", "花束和花束。"};
    std::array<std::string, kMen> SanretuManTxt{"", "", "给马上分手的拨一万日元。", "", "", "", "", ""};
    /// One seat for each guest point, in the same order.
    std::vector<Ref<SitObject>> SitObjWoman, SitObjMan;
    /// What the women guests wear in place of their template's look, in turn; at least one.
    std::vector<MaterialPtr> SanretuWomanMate;
    bool Showed = false;
    bool EventBegined = false;  ///< The notice has gone out in this stay in the town.
    bool Clear = false;         ///< `Event_Wedding1` granted in this stay in the town.
    std::vector<Ref<Health>> m_EnemyHealth;

    static constexpr std::string_view kNotice = "ウエディングチャペルで挙式!";
    /// What the bride says once she is put back.
    static constexpr std::string_view kResetGreeting = "邪魔するものには死を！";
    static constexpr int kBeginTime = 64800, kEndTime = 75600;  ///< 18:00 to 21:00.
    static constexpr float kBrideWait = 0.01f, kGuestWait = 0.1f;
    static constexpr int kPollSlots[] = {4, 20};
    /// The child of a woman guest that carries the renderer whose look changes.
    static constexpr std::string_view kWomanModel = "Model", kWomanMesh = "Mesh1";

    /// Whether the player, where the hub last saw it, is on the chapel's hill.
    static bool InChapel(float x, float y, float z);

    void CharacterBeginCheck();
    void CharacterShow();
    void CharacterHide();
    /// Stands the bride where her placeholder stood, whole again and idle, and has her warn off anyone who would
    /// spoil her day.
    void ResetCharacter();

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine ShowRoutine();
    /// The guest for point `index`: placed, shown, greeting, and seated on `seat`.
    void SeatGuest(SceneObject& guest, const Transform& point, const std::string& greeting, const Ref<SitObject>& seat);
};

/// The chapel's bell, which takes blows as a character does. Once its health is gone it is let go and falls; while it
/// hangs, every knock rings it.
class ChapelBellFallTriger : public CharacterHealth {
public:
    bool Fall = false;  ///< Let go.

    void Damage(float amount, const Vec3& position, const Vec3& force, float radius = 0, Ref<SceneObject> attacker = {},
                Ref<Collider> hit = {}) override;
    /// Lets the bell go once its health is gone: its body is freed to fall.
    void FallStart();

    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace kiramo
