/*
 * Gives each brain its own wake-up time and supplies two helpers, a clamped linear ramp and a
 * null-tolerant transform lookup.
 */
#include "npc/character_ai/character_ai.h"

#include <algorithm>

#include "platform/math/random.h"

namespace kiramo {
namespace {

/// Everyone gets up at seven, spread over the first five minutes.
constexpr float kWakeupSeconds = 7 * 3600;
constexpr int kWakeupSpreadSeconds = 300;

}  // namespace

CharacterAI::CharacterAI() : WakeupTime(kWakeupSeconds + static_cast<float>(Random().Int(0, kWakeupSpreadSeconds))) {}

float CharacterAI::RampCurve::Evaluate(float t) const {
    if (t <= first.x) return first.y;
    if (t >= last.x) return last.y;
    // Past both early returns t lies strictly between the keys, so the divisor is above zero; with
    // the default keys 0.5 gives 0.625.
    const float along = (t - first.x) / (last.x - first.x);
    return first.y + (last.y - first.y) * along;
}

Ref<Transform> CharacterAI::TransformOf(const Ref<SceneObject>& object) {
    return object ? Ref<Transform>(object->transform) : Ref<Transform>();
}

}  // namespace kiramo
