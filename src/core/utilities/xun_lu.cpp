/*
 * While a path is pending or 0.1 metres or more remain, the animator runs; on arrival it is
 * switched off for a random wait, after which a new destination is chosen.
 */
#include "core/utilities/xun_lu.h"

#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr float kArrivedMetres = 0.1f;
}

void XunLu::OnFirstFrame() {
    agent = Object().Get<PathAgent>();
    animator = Object().Get<AnimationPlayer>();
    waitTime = Random().Float(minWaitTime, maxWaitTime);
    timer = 0;
    ChooseDestination();
}

void XunLu::OnFrame() {
    if (agent->IsPathPending() || agent->RemainingDistance() >= kArrivedMetres) return animator->SetEnabled(true);

    timer += Clock::Delta();
    if (timer < waitTime) return animator->SetEnabled(false);
    ChooseDestination();
    waitTime = Random().Float(minWaitTime, maxWaitTime);
    timer = 0;
}

void XunLu::ChooseDestination() {
    randomDestination = GetTransform().Position() + Random().InUnitSphere() * moveRadius;
    // When no point comes back the agent keeps its old destination, and once arrived waits again
    // before the next try.
    if (const auto onMesh = Navigation::NearestPoint(randomDestination, moveRadius)) agent->SetDestination(*onMesh);
}

}  // namespace kiramo
