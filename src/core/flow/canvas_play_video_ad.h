#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// The dialog that a start button opens before the game starts: it goes on with the start it was opened for.
/// It starts hidden.
class CanvasPlayVideoAd : public Component {
public:
    enum Start { NewGame = 0, LoadGame = 1, FromMaker = 2 };

    static inline Ref<CanvasPlayVideoAd> Instance;

    int num = NewGame;  ///< The start it was opened for.

    void OnWake() override;

    void SetInt(int i) { num = i; }
    int GetInt() const { return num; }
};

}  // namespace kiramo
