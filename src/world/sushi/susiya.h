#pragma once

#include <string>
#include <vector>

#include "characters/character_status.h"
#include "platform/scene/component.h"

namespace kiramo {

class SusiEatTrigger;

class CharacterStatus;
class ChatEvent;
class Collider;
class Transform;

/// The sushi shop's hours, 09:00 to 21:00 by the town's clock: open, its door lets customers in and the closed sign is
/// down; it never closes on a customer inside.
class SusiyaManager : public Component {
public:
    static inline Ref<SusiyaManager> Instance;

    Ref<SceneObject> HobunObj;  ///< Shown as the shop opens.
    Ref<Collider> DoorTrigger;
    bool Open = false;
    Ref<SceneObject> ClosedPlate;

    static constexpr float kOpens = 32400, kCloses = 75600;

    void OpenShop();
    void CloseShop();
    /// The town's hourly look at the clock: opens in its hours, closes outside them once nobody is inside.
    void CheckHours(float gameTime, bool interiorShown);

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

/// The sushi chef's orders: three sets at fixed prices and a chef's surprise at a price of chance, which is a prank
/// plate. A paid order is served on a board before the seated customer, with the camera on it, in a little over three
/// seconds; a customer without the money, or without a seat, is refused before paying.
class EventSusiya : public Component {
public:
    using PlateKind = SusiEatType;

    Ref<ChatEvent> m_ChatEvent;
    Ref<CharacterStatus> m_CharacterStatus;
    /// Entry 0 is the plate holder, with its collider, set before the customer's seat.
    std::vector<Ref<Transform>> SusiPosition;
    Ref<SceneObject> SusiSetAll, SusiSet_Susigeta, SusiSet_Susi;
    Ref<SceneObject> SusiSet_TokuJou, SusiSet_Jou, SusiSet_Nami;
    Ref<SceneObject> SusiSet_WasabiYama, SusiSet_WasabiGunkan, SusiSet_SakanaHone;
    bool isEventSusiSet = false;
    int isEventSentaku = 0;  ///< The order, 1 to 4; 0 none.
    float EventFrame = 0;
    int frame = 0;
    std::string str;
    int rnd = 0;
    Ref<SusiEatTrigger> m_SusiEatTrigger;      ///< On the plate holder: told which plate was served.
    PlateKind plateKind = PlateKind::Tokujou;  ///< The kind of the plate served, handed to whoever eats it.
    int value = 0;

    /// The plate holder before a chair's seat, and before a cushion for kneeling.
    static constexpr Vec3 kPlateOnSeat{0.226f, 0.405f, -0.42f}, kPlateOnSeiza{0.395f, 0.385f, -0.386f};
    static constexpr Vec3 kPlateTurn{0, 180, 0};
    static constexpr float kStepSeconds = 1;
    static constexpr float kServingHearing = 10, kLineSeconds = 15;
    static constexpr int kSurpriseLowest = 500, kSurpriseHighest = 1500;

    /// Bound to the chef's order question: starts serving order `Sentaku`.
    void EventSusiSet(int Sentaku);
    /// Bound to the chef's exit-shop event: clears the counter.
    void EventExitShop();
    void SentakuClose();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Step0();
    void Serve();
    /// The player's own actions are held off while a plate is being served.
    void SwitchPlayersAction(bool on);
    void Serve(const Ref<SceneObject>& plate, PlateKind kind);
};

}  // namespace kiramo
