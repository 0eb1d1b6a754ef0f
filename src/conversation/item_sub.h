#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace kiramo {

/// Something a character carries, eats, drinks or buys: a shop's entry, a pickup, or a copy in a status record's
/// `items`. It sits on the object that is shown in a hand; a saved one is read back as a plain record, on no object.
class ItemSub : public Component {
public:
    /// Stored by value in every saved item: never renumber.
    enum class Type : int {
        Money = 0,
        None = 1,
        Recovery = 2,
        Treasures = 3,
        Eat = 4,
        Drink = 5,
        Key = 6,
        HairAcce = 7,
        RocketBullet = 8,
        PistolBullet = 9,
        AssaultRifleBullet = 10,
        SniperRifleBullet = 11,
        ShotGunBullet = 12,
        Medicine = 13,
        LandMine = 14,
        RollingPlate = 15,
        Kaban = 16,
        DanceMyst = 17,
        Charm = 18,
    };

    ItemSub() = default;

    std::string Name;  ///< The item's text key; also how the catalogue recognises a loaded item.
    int Amount = 0;
    int Recovery = 0;  ///< Health given back when it is eaten or drunk.
    Type type = Type::None;
    int value = 100;  ///< The price in yen; also what eating and giving it are worth.
    /// The cup or plate that is left when the contents are gone; may be empty.
    Ref<SceneObject> CoverObj;

    /// Switches the cover off, if there is one.
    void RemoveCover();
    /// With a cover, switches off every child but the cover, so that only the empty cup or plate is left.
    void RemoveNoneCover();
    /// With a cover, switches every direct child back on, the cover among them.
    void ResetCover();
};

}  // namespace kiramo
