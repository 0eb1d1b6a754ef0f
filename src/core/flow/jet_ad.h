#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Counts the jet pack's flights in a town visit and decides when the next one waits for a rewarded video. The first
/// flight is free; once the pack has been opened, ten minutes of scaled time later (time stands still while paused)
/// the next flight asks for a video, and the count starts again from the reward. While a flight waits for one, the
/// icon on the jet-pack button is shown.
///
/// One sits in the town; the first to have its first frame is the one that `Ins` reaches.
class JetAD : public Component {
public:
    /// Seconds of counted time between free flights.
    static constexpr float kSecondsBetweenVideos = 600;

    static inline Ref<JetAD> _ins;
    static Ref<JetAD> Ins() { return _ins; }

    int m_userCounter = 0;      ///< How often the pack has been opened.
    float m_timer = 0;          ///< Seconds counted since the first opening or the last reward.
    Ref<SceneObject> c_adIcon;  ///< The mark on the jet-pack button.
    bool b_needWatchAd = false;

    /// The next flight needs a video: one is needed and the pack has been opened before.
    bool ShowAd() const { return b_needWatchAd && m_userCounter > 0; }
    /// The pack opens: one more use, and a video is needed now when the count has just run out.
    void OnOpenJet();
    /// The reward has come and the flight has started: the count starts again.
    void AdRewradSend();
    void OnCloseJet() { m_timer = 0; }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowIcon(bool shown) const;
};

}  // namespace kiramo
