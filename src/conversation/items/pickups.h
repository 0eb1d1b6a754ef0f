#pragma once

#include <string>
#include <vector>

#include "conversation/item_sub.h"
#include "platform/scene/component.h"

namespace kiramo {

class CharacterStatus;
class Collider;

/// Something lying in the town to be taken by walking into it: money, an item (free, or paid for on touching when it
/// has a price and is not marked `Pickup`), or a bag to carry on the right shoulder.
class ItemGetTrigger : public Component {
public:
    bool ON = true;
    ItemSub::Type type = ItemSub::Type::None;
    int amount = 0;         ///< The money of a money pickup.
    bool TagPlayer = true;  ///< Only the one tagged "Player" takes it.
    bool TagCharacter1 = false, TagEnemy = false;
    bool Got = false;
    bool Pickup = false;  ///< Free even with a price.

    void OnTriggerEnter(const Collider& other) override;

private:
    void TakeBag(CharacterStatus& toucher);
};

/// A bag that can be picked up and put down again.
class Kaban : public Component {};

/// A hidden reward: the first to touch it (only a car driven by the player, with `CarOnly`) brings its money out.
class MoneyActiveTrigger : public Component {
public:
    Ref<SceneObject> MoneyObj;
    int MoneyNum = 0;
    bool CarOnly = false;
    bool GotFlag = false;

    void OnTriggerEnter(const Collider& other) override;
};

/// Armour: the player who walks into it gets a shield and a larger maximum, and it is gone.
class ShieldUpTrigger : public Component {
public:
    int amount = 100;
    int SetMax = 101;

    void OnTriggerEnter(const Collider& other) override;
};

/// Marks a pickup that gives money.
class AddMoney : public Component {};

/// Which of the town's money pickups have been taken, saved with the slot: a pickup that is hidden when the slot is
/// saved counts as taken, and comes back hidden when the slot is loaded. It acts on its first frame only.
class MoneyActiveManager : public Component {
public:
    static inline Ref<MoneyActiveManager> Instance;
    std::vector<Ref<SceneObject>> Moneys;
    std::vector<bool> MoneyFlag;  ///< True for a pickup taken.

    /// Writes a flag for every listed pickup: true when it is hidden now.
    void Save();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

/// The same for the items, bags and armour lying about the town.
class PickupItemActiveManager : public Component {
public:
    static inline Ref<PickupItemActiveManager> Instance;
    std::vector<Ref<SceneObject>> Items;
    std::vector<bool> IGetFlag;

    void Save();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace kiramo
