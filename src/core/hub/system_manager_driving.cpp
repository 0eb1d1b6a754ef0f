// The car being driven: its speed on the HUD, the trophy for speed, and the buttons that work on it.
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_camera_rig.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/cars/vehicle_tire_effects.h"
#include "world/actions/impulse_trigger.h"

namespace kiramo {

namespace {
constexpr float kKmhPerMetreSecond = 3.6f;
// Speed is cut to a whole number before the test, so 63.8 m/s (229.68 km/h) counts as 229 and
// misses, while 63.9 m/s (230.04) counts as 230 and passes.
constexpr int kTrophySpeed = 229;  ///< The shown speed must pass it.
}  // namespace

void SystemManager::StepDriving() {
    if (!DriveModeNow || !m_Vehicle) return;
    CarSpeedInt = static_cast<int>(m_Vehicle->Speed() * kKmhPerMetreSecond);
    if (m_CanvasCarSpeedText) m_CanvasCarSpeedText->text = std::to_string(CarSpeedInt);
    // The flag latches on the first pass, so later steps at high speed don't ask for the trophy
    // again.
    if (!TrophyCar230Clear && isSportsCar && CarSpeedInt > kTrophySpeed) {
        TrophyCar230Clear = true;
        if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
            trophies->MissionClear(Trophy::ID::Car230kmh);
    }
    if (Input::Pressed("CarCameraChange") && m_VehicleCameracontroller) m_VehicleCameracontroller->NextView();
    if (Input::Pressed("CarLight"))
        if (const Ref<CarManager> cars = CarManager::Instance; cars && cars->SpotLight)
            cars->SpotLight->SetActive(!cars->SpotLight->IsActiveSelf());
}

// Needs only a vehicle, not DriveModeNow, so these buttons answer even when StepDriving returns
// early.
void SystemManager::PollCarButtons() {
    if (!m_Vehicle) return;
    if (Input::Pressed("Siren"))
        if (const Ref<VehicleTireEffects> effects = m_Vehicle->Object().Get<VehicleTireEffects>()) effects->SireONOFF();
    // The toggle below switches off the very object that holds the trigger, so the search must
    // include inactive objects or the jet could not be found to switch it on again.
    if (Input::Pressed("WaterJet"))
        if (const Ref<ImpulseTrigger> jet = m_Vehicle->Object().GetInChildren<ImpulseTrigger>(Search::IncludeInactive))
            jet->Object().SetActive(!jet->Object().IsActiveSelf());
}

}  // namespace kiramo
