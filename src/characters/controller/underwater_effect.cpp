/*
 * Gives the scene's fog the water's look while the followed character dives with the camera below
 * the surface, and puts it back afterwards. A WaterEntry hears a body go into its Water and, if
 * that is the followed character, hands the surface height and fog distance to the one
 * UnderwaterEffect through its static Instance. The effect then compares the camera with that
 * stored height in each late frame, so it judges by the last water handed over.
 */
#include "characters/controller/underwater_effect.h"

#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/water.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
Ref<SceneObject> Followed() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    return hub ? hub->m_Character : Ref<SceneObject>{};
}
}  // namespace

void UnderwaterEffect::OnWake() {
    Instance = *this;
    // Read before EffectOn can put the water's colour in its place; EffectOff goes back to this
    // one.
    if (const Ref<Atmosphere> atmosphere = Atmosphere::Current()) m_DefaultColor = atmosphere->fog.color;
}

void UnderwaterEffect::OnDestroy() {
    // Another effect may have woken and taken the place since; it must keep it when this one goes.
    if (Instance.Get() == this) Instance = nullptr;
}

void UnderwaterEffect::TakeWater(const Water& water) {
    m_WaterSurfaceHeight = water.FogHeight;
    FogEndDistance = water.FogDistance;
}

void UnderwaterEffect::OnLateFrame() {
    const Ref<SceneObject> character = Followed();
    m_CharacterDive = character ? character->Get<DiveAbility>() : Ref<DiveAbility>{};
    const Ref<Camera> camera = Camera::Main();
    const bool under = m_CharacterDive && m_CharacterDive->IsActive() && camera &&
                       camera->GetTransform().Position().y < m_WaterSurfaceHeight;
    // EffectOn repeats in each frame under water, EffectOff runs once, as it clears the flag.
    // Without the flag the fog would be reset in each frame above water.
    if (under)
        EffectOn();
    else if (m_WaterEffectEnabled)
        EffectOff();
}

void UnderwaterEffect::EffectOn() {
    const Ref<Atmosphere> atmosphere = Atmosphere::Current();
    if (!atmosphere) return;
    m_WaterEffectEnabled = true;
    Atmosphere::Fog& fog = atmosphere->fog;
    fog.on = true;
    fog.color = m_WaterColor;
    fog.start = 0;
    fog.end = FogEndDistance;
}

void UnderwaterEffect::EffectOff() {
    m_WaterEffectEnabled = false;
    const Ref<Atmosphere> atmosphere = Atmosphere::Current();
    if (!atmosphere) return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    const bool midnight = hub && hub->isMidnightOn;
    Atmosphere::Fog& fog = atmosphere->fog;
    // At midnight the fog stays on and reaches from 0 to 70 again; otherwise start and end keep
    // the water's values while it is off.
    if (!midnight) fog.on = false;
    fog.color = m_DefaultColor;
    if (midnight) {
        fog.start = 0;
        fog.end = kMidnightFogEnd;
    }
}

void WaterEntry::OnWake() {
    const Ref<Water> water = Object().Get<Water>();
    if (!water) return;
    water->entered.Listen(*this, [this](Ref<CharacterMover> mover, float /*downSpeed*/) {
        const Ref<Water> water = Object().Get<Water>();
        if (!mover || !water) return;
        SceneObject& body = mover->Object();
        if (!water->DontSwim && !body.Get<SwimAbility>()) return;
        const Ref<SystemManager> hub = SystemManager::Instance;
        // The limit is in squared metres: 800 is about 28 m.
        if (hub && hub->GetDistancePlayer(body.transform.Position()) < kHearSplashSquared)
            if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("Splash");
        // Only the followed character's water sets the view: someone else going into the sea must not move the
        // surface of the pool that the player dives in.
        if (!water->DontSwim && hub && hub->m_Character.Get() == &body)
            if (const Ref<UnderwaterEffect> view = UnderwaterEffect::Instance) view->TakeWater(*water);
    });
}

}  // namespace kiramo
