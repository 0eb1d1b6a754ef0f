#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace kiramo {

class DiveAbility;
class Water;

/// The view under water, one in a scene: while the character the camera follows is diving and the camera is below
/// the surface of the water it went into, the scene's fog turns to the water's colour and closes in to
/// `FogEndDistance`. Coming up, the fog goes back as it was: off, or the midnight fog once the town's midnight
/// lighting is on. It changes the fog only as the view goes under and comes up, so that other fogs keep theirs
/// meanwhile.
class UnderwaterEffect : public Component {
public:
    static inline Ref<UnderwaterEffect> Instance;

    float m_WaterSurfaceHeight = 0;
    Color m_WaterColor = Color::Hex(0x2F8FB8);
    Ref<DiveAbility> m_CharacterDive;  ///< The followed character's, found again each frame.
    bool m_WaterEffectEnabled = false;
    Color m_DefaultColor;  ///< The scene's fog colour when it woke.
    float FogEndDistance = 12;

    /// How far the midnight fog reaches.
    static constexpr float kMidnightFogEnd = 70;

    /// Takes the surface and the sight distance of water that the followed character has gone into.
    void TakeWater(const Water& water);

    void OnWake() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    void EffectOn();
    void EffectOff();
};

/// What the game adds to a Water on the same object: a body that can swim (or any, in water that is only for
/// splashing through) going in near the player makes the sound "Splash",
/// and once the character the camera follows goes into water it can swim in, the view under water takes this
/// water's `FogHeight` and `FogDistance`.
class WaterEntry : public Component {
public:
    /// Squared metres from the player within which a splash is heard.
    static constexpr float kHearSplashSquared = 800;

    void OnWake() override;
};

}  // namespace kiramo
