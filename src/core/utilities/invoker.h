#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

/// Delayed calls on real time, which come due while the game is paused too. It belongs to the scene in which it was
/// first needed: a scene change drops the calls that still wait.
class Invoker : public Component {
public:
    using Invokable = std::function<void()>;

    /// Made on first use.
    static Invoker& Instance();
    /// Never in the frame that asks. `func` has no owner, so it must capture Refs and test them.
    static void InvokeDelayed(Invokable func, float delaySeconds);

    float RealDeltaTime() const { return fRealDeltaTime; }

    void OnFrame() override;

private:
    struct InvokableItem {
        Invokable func;
        float executeAtTime;
        std::int64_t askedInFrame;
    };

    static inline Ref<Invoker> _instance;

    float fRealTimeLastFrame = 0;
    float fRealDeltaTime = 0;
    std::vector<InvokableItem> invokeList;
    std::vector<InvokableItem> invokeListPendingAddition;  ///< Kept apart, as a callback may ask for another.
};

}  // namespace kiramo
