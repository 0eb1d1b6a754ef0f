/*
 * Measures the frame rate over short windows of real time, and starts a named ability at the
 * beginning and on request.
 */
#include "world/props/dev_aids.h"

#include <cmath>

#include <fmt/format.h>

#include "core/hub/system_manager.h"
#include "platform/character/character_mover.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo {

void FPSCounter::OnFrame() {
    ++frameCount;
    elapsedTime += Clock::RealDelta();
    // Example: 31 frames in 0.52 s give 59.615, kept as 59.6; the label shows 59, since the cast
    // drops the fraction.
    if (elapsedTime <= kMeasureSeconds) return;
    // To one decimal place, halves away from zero.
    frameRate = std::round(10.0 * frameCount / elapsedTime) / 10.0;
    *SystemManager::NowFPS = frameRate;
    frameCount = 0;
    elapsedTime = 0;
    if (!m_text) return;
    m_text->SetEnabled(ON);
    if (ON) m_text->text = fmt::format(" {}", static_cast<int>(frameRate));
}

void AnimeGenericPlayTest::OnFirstFrame() {
    if (const Ref<CharacterMover> own = Object().Get<CharacterMover>()) own->TryStartGeneric(GenericName);
}

void AnimeGenericPlayTest::OnFrame() {
    if (!ReplayON) return;
    // Lowered before the attempt, so one request gives one try, even when the ability does not
    // start.
    ReplayON = false;
    if (m_RigidbodyCC) m_RigidbodyCC->TryStartGeneric(GenericName);
}

}  // namespace kiramo
