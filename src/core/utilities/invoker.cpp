/*
 * Runs delayed calls from OnFrame, taking new ones in from the pending list first.
 */
#include "core/utilities/invoker.h"

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
float RealTime() {
    return static_cast<float>(Clock::RealNow());
}
}  // namespace

Invoker& Invoker::Instance() {
    if (!_instance) _instance = SceneObject::Create("_QuorvaneInvoker").Add<Invoker>();
    return *_instance;
}

void Invoker::InvokeDelayed(Invokable func, float delaySeconds) {
    // While game time is still 0, the delay counts from 0 on the real clock.
    const float from = Clock::Now() == 0 ? 0 : RealTime();
    Instance().invokeListPendingAddition.push_back({std::move(func), from + delaySeconds, Clock::Frame()});
}

void Invoker::OnFrame() {
    const float now = RealTime();
    fRealDeltaTime = now - std::exchange(fRealTimeLastFrame, now);

    for (InvokableItem& item : std::exchange(invokeListPendingAddition, {})) invokeList.push_back(std::move(item));
    const auto isDue = [now](const InvokableItem& item) {
        return now >= item.executeAtTime && item.askedInFrame < Clock::Frame();
    };
    // A callback that asks for another call adds to the pending list, so this loop's list does not
    // change under it.
    for (const InvokableItem& item : invokeList)
        if (isDue(item) && item.func) Guarded("a delayed call", item.func);
    // The same test with the same time drops exactly the calls that were due above.
    std::erase_if(invokeList, isDue);
}

}  // namespace kiramo
