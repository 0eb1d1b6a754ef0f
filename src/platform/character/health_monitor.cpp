/*
 * Compares a body's health and shield with what the sliders show, afresh in OnFrame, and writes
 * only what differs; Attach runs the same pass at once, so a newly attached body shows without
 * waiting for a frame.
 */
#include "platform/character/health_monitor.h"

#include "platform/character/health.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/slider.h"

namespace kiramo {

namespace {
void Show(Slider& bar, float value, float max) {
    if (bar.Max() != max) bar.SetRange(0, max);
    if (bar.Value() != value) bar.SetValue(value);
}
}  // namespace

void HealthMonitor::Attach(Ref<Health> health) {
    health_ = std::move(health);
    OnFrame();
}

void HealthMonitor::OnFrame() {
    if (!health_) return;
    // A maximum below 1 still gives the gauge a range of 0 to 1, never an empty one.
    if (healthBar) Show(*healthBar, health_->CurrentHealth(), std::max(health_->maxHealth, 1.0f));
    if (!shieldBar) return;
    const bool shielded = health_->maxShield > 0;
    if (shieldBar->Object().IsActiveSelf() != shielded) shieldBar->Object().SetActive(shielded);
    if (shielded) Show(*shieldBar, health_->CurrentShield(), health_->maxShield);
}

}  // namespace kiramo
