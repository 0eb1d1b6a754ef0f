#pragma once

#include <vector>

#include "conversation/sentakusi_command_manager.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class CharacterStatus;
class ItemSub;

/// The item menu: the controlled character's items as a list of buttons, one of which is used or given. It fills its
/// own button panel and stands on the choice protocol: a button stores its number, the hub clears the waiting flag,
/// and this menu's update then acts on that number once and closes. Its close button stores 0.
///
/// It also knows where a held item sits in a right hand, for the player and for the brains that eat and drink.
class ItemListManager : public ChoiceListMenu {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Normal;
    static inline Ref<ItemListManager> Instance;

    enum class ItemAction : int { Use = 0, Equip = 1, Give = 2 };

    Ref<CharacterStatus> m_CharacterStatus;  ///< Whose items are listed: the controlled character's.
    std::vector<Ref<ItemSub>> itemsub;       ///< What is listed, in the order of the buttons.
    ItemAction itemAction = ItemAction::Use;

    /// How far away a gift's thanks, a refusal and the eating lines are heard.
    static constexpr float kHearing = 4;
    static constexpr float kSmileSeconds = 20;
    /// Where a dropped land mine, plate or dance ball is left, ahead of the user.
    static constexpr Vec3 kDropSpot{0, 0, 1};
    /// Where a listed item is put in the right hand before its own placement.
    static constexpr Vec3 kHandPosition{0.047f, -0.073f, -0.0317f};
    static constexpr Vec3 kHandRotation{0, 0, -12.1f};

    /// Opens the menu over the controlled character's items, or says "NO ITEM" when there are none.
    void ShowCharacterItem(ItemAction action);
    /// Lists `items` on the buttons, shows the menu and waits for a choice.
    void UpdateSentakusiCanvas(const std::vector<Ref<ItemSub>>& items);
    /// Places `item`, already a child of a right hand, by the kind of item and body. Without `character`, the
    /// menu's own.
    void GetItemHandPosition(ItemSub& item, CharacterStatus* character);
    /// Puts the listed item at the plain hand spot and shows it.
    void itemsubResetAndVisible(int index);

    /// Gives `item` from `giver` to its talk partner, as the Give command does once chosen.
    void Give(CharacterStatus& giver, ItemSub& item);

    void OnWake() override;
    void OnDestroy() override;

protected:
    void ActOn(int choice) override { Act(choice - 1); }

private:
    void Act(int index);
    void Use(CharacterStatus& user, ItemSub& item, int index);
};

}  // namespace kiramo
