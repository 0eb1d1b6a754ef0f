#pragma once

#include "platform/motion/tweens.h"
#include "platform/scene/component.h"

namespace kiramo {

class JetPackOpenClose;

namespace JetPackFireN {

/// The jet pack's flames: lit with a burst once the pack has unfolded, burning low and flickering while the flyer
/// hovers, long while it moves, and dying with a sputter when the flight ends, after which the pack folds away. The
/// flames are scaled along their local y and z and flicker along y, by tweens; each change of state kills the
/// running ones first, and nothing is restarted while the state stays as it is.
///
/// It starts on an active object, which switches itself off on its first frame, so that the flames' own places are
/// known from the start.
class JetPackFire : public Component {
public:
    enum State : int { state_OFF = 0, state_ON = 1, state_Weak = 2, state_Strong = 3 };
    /// A pack's nozzles, or flames at the feet, which burn much longer.
    enum class JetType : int { Jet1 = 0, Foot = 1 };

    Ref<JetPackOpenClose> m_JetPack;
    /// The flame object's own local position, kept when it wakes.
    Vec3 m_JetFirePosition{};
    int state = state_OFF;
    JetType jetType = JetType::Jet1;
    /// The left and right flames. With a left one, both are worked; without, the flame object itself is.
    Ref<Transform> jetL, jetR;
    Vec3 jetLpos{}, jetRpos{};
    TweenSequence seq;

    bool BothJetAnime() const { return bool(jetL); }

    /// Lights the flames: they come on, burn low, and the burst "fireburst1" sounds.
    void AnimeStart();
    void AnimeWeekLoop();
    void AnimeStrongLoop();
    /// The sputter "fireboo1": the flames shrink and draw back, then go out.
    void AnimeStop();
    /// The flames are out: switched off, and the pack folds.
    void JetFireDissapear();

    void OnWake() override;
    void OnFirstFrame() override;

private:
    /// The flames that are worked: both, or the flame object alone.
    struct Flame {
        Transform* transform;
        Vec3 home;
    };
    std::vector<Flame> Flames();
    void Flicker(Transform& flame, float height);
    static void PlaySound(const char* name);
};

}  // namespace JetPackFireN

using JetPackFireN::JetPackFire;

}  // namespace kiramo
