#pragma once

#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Collider;

/// The player's own cars and the patrol cars, and their parking spots: CarRepair mends a car and puts it back,
/// parked, on the spot that its name picks. It also holds the headlight spot that the driven car carries.
class CarManager : public Component {
public:
    static inline Ref<CarManager> Instance;

    /// A car whose name holds `namePart` parks here. Every row is tried, in order: the last that fits wins.
    struct ParkingSpot {
        std::string_view namePart;
        Vec3 position;
        float yaw;
    };
    static const std::vector<ParkingSpot> kParkingSpots;

    std::vector<Ref<SceneObject>> PatrolCars;          ///< Slot 2 is the minivan, which a device short of memory drops.
    std::vector<Ref<SceneObject>> Driver;              ///< The driver of each patrol car, by the same index.
    std::vector<Ref<SceneObject>> MyCars;              ///< The player's; the repair menu's buttons count them.
    std::vector<Ref<SceneObject>> DriverPos, MobCars;  ///< Kept; nothing reads them.
    Ref<SceneObject> SpotLight;
    Vec3 SpotLightPos;
    Quat SpotLightRotate;

    /// Mends a car and parks it on its spot; nothing for none.
    void CarRepair(Ref<SceneObject> CarObj);
    void ResetMyCars();
    void ResetMyCars(int num);
    void ResetPatrolCars();
    void ResetAll();
    void ResetMobCars() {}
    void VisibleMinibanObj(bool bl);
    void DestroyMinibanObj(bool bl);
    Routine ResetPatrolCarsStart();

    /// The spot for a car of that name, when one fits.
    static const ParkingSpot* SpotFor(std::string_view carName);

    void OnWake() override;
    void OnDestroy() override;
};

/// A repair bay: a damaged car that drives in is mended for `Price_CarRepair`, if the player can pay.
class CarRepairTrigger : public Component {
public:
    static constexpr float kRetrySeconds = 5;

    int Price_CarRepair = 3000;
    double LastTime = 0;  ///< Game time of the last attempt.

    void OnTriggerEnter(const Collider& other) override;
};

/// Water, solid: a car that touches it sinks and breaks down.
class CarWaterCollider : public Component {
public:
    void OnCollisionEnter(const Contact& contact) override;
};

/// Water, as a zone: a car that drives into it sinks and breaks down.
class CarWaterTrigger : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
