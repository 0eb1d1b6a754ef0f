#include "vehicles/traffic/obstacle_sensor.h"

#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "vehicles/traffic/ai_car.h"
#include "vehicles/traffic/traffic_light.h"

namespace kiramo {

namespace {
bool PassedOver(const Collider& other) {
    const int layer = other.Object().Layer();
    return layer == GameLayers::kAICollisionIgnored || layer == kIgnoreRaycastLayer;
}
}  // namespace

void TRFX_AICarObstacleSensor::OnFrame() {
    const float delta = Clock::Delta();
    elapsedTimeRefresh += delta;
    if (elapsedTimeRefresh >= refreshDelay) {
        obstacleDetected = false;
        blockingCar = {};
        blockedByScenery = false;
        elapsedTimeRefresh = 0;
    }
    // The memory runs on every frame and starts again at each sight of the remembered set's stop lines, so a car
    // waiting at a red light keeps obeying that light, and one that has crossed forgets it a few seconds later.
    elapsedTimeMemory += delta;
    if (elapsedTimeMemory >= memoryDuration) lastTrafficLightGroup = 0;
}

void TRFX_AICarObstacleSensor::Sense(const Collider& other) {
    if (PassedOver(other)) return;
    const Ref<TRFX_TrafficLight> light = other.Object().Get<TRFX_TrafficLight>();
    if (!light) {
        const Ref<TRFX_AICar> car = other.Object().GetInParents<TRFX_AICar>();
        const bool driving = car && car->IsEnabled() && car->obstacleSensor;
        if (driving && GoesFirstInRing(*car)) return;
        obstacleDetected = true;
        if (driving) blockingCar = car;
        if (!other.Body()) blockedByScenery = true;
        return;
    }
    const Ref<TRFX_TrafficLightGroup> group = other.Object().GetInParents<TRFX_TrafficLightGroup>();
    const int number = group ? group->GroupOf(*light) : 1;
    if (lastTrafficLightGroup == 0) lastTrafficLightGroup = number;
    if (lastTrafficLightGroup != number) return;  // The road across: its lights are not this car's.
    elapsedTimeMemory = 0;
    obstacleDetected = true;
}

void TRFX_AICarObstacleSensor::OnTriggerExit(const Collider& /*other*/) {
    obstacleDetected = false;
    blockingCar = {};
    blockedByScenery = false;
}

bool TRFX_AICarObstacleSensor::GoesFirstInRing(const TRFX_AICar& car) const {
    constexpr int kLongestRing = 16;
    const Ref<TRFX_AICar> mine = Object().GetInParents<TRFX_AICar>();
    if (!mine) return false;
    const std::string& myName = mine->Object().name;
    const TRFX_AICar* next = &car;
    for (int step = 0; step < kLongestRing && next; ++step) {
        if (next == mine.Get()) return true;  // Round the ring, and no car in it came before this one.
        if (next->Object().name < myName || !next->obstacleSensor) return false;
        next = next->obstacleSensor->blockingCar.Get();
    }
    return false;
}

}  // namespace kiramo
