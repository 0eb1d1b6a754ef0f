#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Health;
class SceneObject;
class ShopDestroyTrigger;
class Transform;

/// The moth swarm in the convenience store, from 15:30 to 17:00: while the player is in the store, ten copies of the
/// store's moth come in, one a second, the clerk greets everyone with the trouble she is in, and the store stops
/// taking blows. Once every moth is down the trophy `Event_Ga` is granted and the clerk thanks the player, likes
/// them better, smiles, and greets as before three seconds later. The swarm goes only when the player is in the
/// store outside the window, and comes again the next day.
///
/// The town's event dispatcher calls CharacterBeginCheck on its slot; the clear poll runs in the per-frame update
/// while the component is on. How a moth flies and falls is GaAI_Conveni's.
class GaAI_GotoPoints : public Component {
public:
    static inline Ref<GaAI_GotoPoints> Instance;

    Ref<SceneObject> GaObj;              ///< The store's own moth: one of the swarm, and what the copies are made from.
    Ref<Transform> GaParentTrm;          ///< Where the copies live.
    std::vector<Ref<Transform>> PosTen;  ///< The points the moths fly to.
    /// The three sets of wall points the moths land on; each point's pitch and roll are the resting pose.
    std::vector<Ref<Transform>> PosKabe1, PosKabe2, PosKabe3;
    std::vector<Ref<ShopDestroyTrigger>> mShopDestroyTrigger;  ///< The store's skin that takes blows.
    std::vector<Ref<Health>> m_Health;                         ///< The store's moth first, then each copy.
    int Max = 10;                                              ///< Copies.
    bool GameClear = false;                                    ///< `Event_Ga` granted in this stay in the town.
    Ref<SceneObject> Clerk;                                    ///< The clerk at the till, with status and speech.
    bool Showed = false;
    std::vector<Ref<SceneObject>> GaS;  ///< The copies.
    std::string AisatuBU;               ///< The clerk's greeting, kept while the swarm is out.

    static constexpr std::string_view kNotice = "コンビニで蛾が大量発生！";
    static constexpr std::string_view kSwarmGreeting = "ガがいっぱいで大変！";
    static constexpr std::string_view kThanks = "Oh!Thank you so, so much!";
    static constexpr int kBeginTime = 55800, kEndTime = 61200;  ///< 15:30 to 17:00.
    static constexpr float kSpawnWait = 1;                      ///< Seconds between two moths coming in.
    static constexpr float kSpawnStep = 0.3f;                   ///< Metres along +z between two copies.
    static constexpr float kThanksHearing = 10;
    static constexpr int kThanksLike = 50;
    static constexpr float kGreetingBackSeconds = 3;
    static constexpr int kPollSlots[] = {2, 17};

    /// Whether the player, where the hub last saw it, is in the store.
    static bool InStore(float x, float y, float z);

    /// The place and window test, on the dispatcher's slot.
    void CharacterBeginCheck();
    void CharacterShow();
    void CharacterHide();
    /// The clerk greets as before the swarm.
    void AisatuResetInvoke();

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine ShowRoutine();
    void SwitchShopDamage(bool on);
    void ThankPlayer();
};

}  // namespace kiramo
