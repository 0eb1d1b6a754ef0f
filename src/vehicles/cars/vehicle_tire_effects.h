#pragma once

#include <vector>

#include "platform/vehicle/car_tyre_effects.h"

namespace kiramo {

class IsRendered;
class Model;
class SoundSource;

/// The town's cars' tyres and lamps, with a siren for those that have one: the siren's sound loops and its lamps
/// light one at a time, each for `SirenWait`, round and round. A car without a siren sound honks instead. The brake,
/// tail and head lamps are the base's `brakeLamp`, `tailLamp` and `headLamp`. Nothing changes while the car is not
/// on screen.
class VehicleTireEffects : public CarTyreEffects {
public:
    /// Chooses the driver's pose.
    enum class SeatType { Compact = 0, Sports = 1, Keitora = 2, Miniban = 3, Sedan = 4 };

    std::vector<Ref<SceneObject>> SirenLamp;
    std::vector<Ref<Model>> sirenMeshRender;  ///< The lamps' models, found when the car wakes.
    bool Siren = false;
    float SirenWait = 0.2f;
    float SirenCnt = 0;
    int SirenAnime = 0;
    int SirenLength = 0;
    Ref<SoundSource> SirenSound;  ///< Looping; none honks instead.
    Ref<IsRendered> m_IsRender;
    SeatType seatType = SeatType::Compact;

    /// The siren button: switches the siren, or honks on a car without one.
    void SireONOFF();
    void SirenOFF();

    void OnWake() override;
    void OnFrame() override;

private:
    void StepSiren(float seconds);
};

}  // namespace kiramo
