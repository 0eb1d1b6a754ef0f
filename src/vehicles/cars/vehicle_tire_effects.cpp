/*
 * Adds a siren with flashing lamps to the tyre effects of a car. OnWake gathers the lamp models,
 * SireONOFF starts or stops the siren, and OnFrame moves the light from lamp to lamp while `Siren`
 * is set. SirenOFF can be called at any time, also by a driver getting out.
 */
#include "vehicles/cars/vehicle_tire_effects.h"

#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"

namespace kiramo {

namespace {
/// From this sky on, the head lamp stays lit when the siren stops.
constexpr int kLastDaySky = 4;
}  // namespace

void VehicleTireEffects::OnWake() {
    CarTyreEffects::OnWake();
    sirenMeshRender.clear();
    // The models are collected once, inactive ones included, because the lamps may be off until
    // the siren starts.
    for (const Ref<SceneObject>& lamp : SirenLamp)
        if (lamp) sirenMeshRender.push_back(lamp->GetInChildren<Model>(Search::IncludeInactive));
    SirenLength = static_cast<int>(SirenLamp.size());
    m_IsRender = Object().GetInChildren<IsRendered>(Search::IncludeInactive);
}

void VehicleTireEffects::OnFrame() {
    const Ref<CarController>& controller = Controller();
    // A car whose controller is off, or that is not being rendered, skips both tyre effects and
    // lamp steps. The siren's sound is not stopped here.
    if (!controller || !controller->IsEnabled()) return;
    if (m_IsRender && !m_IsRender->_isRendered) return;
    CarTyreEffects::OnFrame();
    if (Siren) StepSiren(Clock::Delta());
}

// Time adds up until it passes SirenWait, and the next call moves the light on. With three lamps
// SirenAnime runs 0, 1, 2, 0, and just the model of that index is lit.
void VehicleTireEffects::StepSiren(float seconds) {
    if (SirenCnt <= SirenWait) {
        SirenCnt += seconds;
        return;
    }
    SirenCnt = 0;
    if (++SirenAnime >= SirenLength) SirenAnime = 0;
    for (int k = 0; k < std::ssize(sirenMeshRender); ++k)
        if (sirenMeshRender[k]) sirenMeshRender[k]->SetEnabled(k == SirenAnime);
}

void VehicleTireEffects::SireONOFF() {
    // A car without a siren sound uses the same button as its horn.
    if (!SirenSound) {
        if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("car_horn1");
        return;
    }
    Siren = !Siren;
    if (!Siren) {
        SirenOFF();
        return;
    }
    SirenSound->Play();
    for (const Ref<SceneObject>& lamp : SirenLamp)
        if (lamp) lamp->SetActive(true);
    // The lamp objects are on but their models dark, until the first StepSiren change lights one.
    for (const Ref<Model>& model : sirenMeshRender)
        if (model) model->SetEnabled(false);
    if (headLamp) headLamp->SetActive(true);
}

void VehicleTireEffects::SirenOFF() {
    if (!SirenSound) return;
    Siren = false;
    SirenSound->Stop();
    for (const Ref<SceneObject>& lamp : SirenLamp)
        if (lamp) lamp->SetActive(false);
    const Ref<SystemManager> hub = SystemManager::Instance;
    // The head lamp goes out for sky 4 and below and stays lit from 5 on; without a hub it goes
    // out.
    if (headLamp && (!hub || hub->skyboxID <= kLastDaySky)) headLamp->SetActive(false);
}

}  // namespace kiramo
