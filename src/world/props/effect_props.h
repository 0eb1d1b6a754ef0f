#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Effects that look after themselves: a sparkle that rises through a character, one-shot particles that clear
// themselves away, an effect that starts where the player walks in, and effects on characters that go when they do.
namespace kiramo {

class Emitter;

/// Rises straight up through what it was put on, and is gone once high enough.
class EffectAnime : public Component {
public:
    float spd = 2;  ///< Metres a second.
    int MaxY = 10;  ///< The local height at which it ends.

    static constexpr Vec3 kStart{0, -1, 0};

    /// Puts the effect under `trm`, a metre below its origin, and sounds it.
    void StartAnime(SceneObject& trm);
    void OnPhysicsStep() override;
};

/// Destroys its object once its particles are all done.
class ParticleKiller : public Component {
public:
    Ref<Emitter> ps;

    void OnFirstFrame() override;
};

/// Where the player walks in, the effect is brought here and started; on the way out it stops making more, and what
/// is already out fades away by itself.
class ParticleParentSetStartTrigger : public Component {
public:
    Ref<SceneObject> ParticleObj;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// On an effect that rides on a character: ten seconds after it is shown, or at once after it is put away, it
/// leaves its owner and is switched off, so that it never goes where its owner goes next.
class ParticleRemoverOnActiveFalse : public Component {
public:
    bool CanHide = false;

    static constexpr float kShownSeconds = 10;
    static constexpr float kHiddenSeconds = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HideInvoke();
};

/// Marks where the steam rises from a hot dish or cup.
class YugePos : public Component {};

}  // namespace kiramo
