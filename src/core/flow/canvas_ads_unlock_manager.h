#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// The dialog that offers something locked, remembering what it was opened for. The newest one to wake is
/// `Instance`: in the town, the game menu's, which offers the playable characters that are still locked.
class CanvasAdsUnlockManager : public Component {
public:
    enum class Type { Cloth = 0, Face = 1, Hair = 2, Acce = 3, Glasses = 4, CharaChange = 5 };

    static inline Ref<CanvasAdsUnlockManager> Instance;

    Type Unlocktype = Type::Cloth;
    int UnlockNum = 0;  ///< The option, or the playable character, waiting to be unlocked.
    /// Hide the dialog as it wakes, to be opened by the buttons that offer something.
    bool UnActiveOnStart = false;

    void SetUnlockItem(Type type, int num) {
        Unlocktype = type;
        UnlockNum = num;
    }

    void OnWake() override;
};

}  // namespace kiramo
