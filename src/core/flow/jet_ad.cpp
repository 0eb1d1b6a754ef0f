/*
 * Counts time only after a first opening and while no video is due, then raises the flag and the
 * icon together; the reward clears both.
 */
#include "core/flow/jet_ad.h"

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void JetAD::OnFirstFrame() {
    if (!_ins) _ins = *this;
    m_userCounter = 0;
    ShowIcon(false);
    b_needWatchAd = false;
}

void JetAD::OnDestroy() {
    if (_ins.Get() == this) _ins = nullptr;
}

void JetAD::OnFrame() {
    if (m_userCounter <= 0 || b_needWatchAd) return;
    m_timer += Clock::Delta();
    if (m_timer > kSecondsBetweenVideos) {
        m_timer = 0;
        b_needWatchAd = true;
        ShowIcon(true);
    }
}

void JetAD::OnOpenJet() {
    // While a video is due, `OnFrame` leaves the timer at zero, so the need survives this opening;
    // with 30 s counted it comes out false.
    b_needWatchAd = m_userCounter > 0 && m_timer == 0;
    ++m_userCounter;
    ShowIcon(b_needWatchAd);
}

void JetAD::AdRewradSend() {
    b_needWatchAd = false;
    m_timer = 0;
    ShowIcon(false);
}

void JetAD::ShowIcon(bool shown) const {
    if (c_adIcon) c_adIcon->SetActive(shown);
}

}  // namespace kiramo
