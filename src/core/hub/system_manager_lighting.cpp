// Day and night: the light stages, the fades toward what they ask for, lit rooms, the night and midnight lights and
// the midnight fog.
#include <algorithm>
#include <cmath>

#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "platform/math/shapes.h"
#include "platform/render/atmosphere.h"
#include "platform/render/sun.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/cars/drive_vehicle.h"

namespace kiramo {

namespace {
constexpr float k0400 = 14400, k0500 = 18000, k0530 = 19800, k0600 = 21600, k0700 = 25200;
constexpr float k1600 = 57600, k1630 = 59400, k1700 = 61200, k1800 = 64800, k1900 = 68400, k2000 = 72000;

/// The speeds at which the stages' requests are reached: the sun slowly, the sky a little quicker.
constexpr float kStageLightSpeed = 0.1f;
constexpr float kStageSkySpeed = 0.5f;
/// A lit room's light comes and goes within a second or so.
constexpr float kRoomLightSpeed = 1;

constexpr float kMidnightFogEnd = 70;

/// Near enough to the colour asked for to take it and stop fading.
constexpr float kArrived = 0.002f;

/// The rooms lit by their own lamps, in which the evening and the night look like day: the hideout, the convenience
/// store, the sushi shop's two rooms, the chapel, the cafe and the cake shop. Bounds included.
constexpr Box kLitRooms[] = {
    {{-44.13f, -1, 163.86f}, {-5.3f, 13.58f, 176.22f}},  {{-19.91f, -1, -30.908f}, {-12.4f, 3.23f, -15.42f}},
    {{93.57f, 0, -30.54f}, {104.27f, 3.35f, -21.15f}},   {{104.125f, 0, -27.175f}, {107.19f, 3.35f, -21.295f}},
    {{276, 8.6f, -203.44f}, {285.19f, 13.4f, -186.12f}}, {{113.16f, -1, -101.14f}, {124.45f, 3.369f, -86.9f}},
    {{182, -1, -58.51f}, {189.5f, 3.48f, -52.45f}},
};

/// Which of the six colours holds at `time`: 0 for 0700, 1 for 1600 up to 5 for 1900.
int TimeColorIndex(float time) {
    if (time > k1900) return 5;
    if (time > k1800) return 4;
    if (time > k1700) return 3;
    if (time > k1630) return 2;
    if (time > k1600) return 1;
    if (time > k0700) return 0;
    if (time > k0600) return 2;
    if (time > k0530) return 3;
    if (time > k0500) return 4;
    // From midnight to 05:00 it is still night: the evening's last colour holds until the morning's stages begin.
    return 5;
}

float Distance(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// One frame of a fade: `share` of the way there, or all of it once near.
void FadeToward(Color& color, const Color& target, float share) {
    color = Distance(color, target) > kArrived ? Lerp(color, target, std::clamp(share, 0.0f, 1.0f)) : target;
}
}  // namespace

void SystemManager::LightUpDown(const Color& cl, float Speed) {
    LightChange = true;
    LightChangeColor = cl;
    LightChangeSpeed = Speed;
}

void SystemManager::LightReset(float Speed) {
    LightUpDown(GetLightTimeColor(), Speed);
    LightChanged = false;
}

void SystemManager::SkyboxUpDown(const Color& cl, float Speed) {
    SkyBoxChange = true;
    SkyBoxChangeColor = cl;
    SkyBoxChangeSpeed = Speed;
}

Color SystemManager::GetLightTimeColor() const {
    const Color* colors[] = {&ColorLight0700, &ColorLight1600, &ColorLight1630,
                             &ColorLight1700, &ColorLight1800, &ColorLight1900};
    return *colors[TimeColorIndex(GameTime)];
}

Color SystemManager::GetSkyboxTimeColor() const {
    const Color* colors[] = {&SkyboxColor0700, &SkyboxColor1600, &SkyboxColor1630,
                             &SkyboxColor1700, &SkyboxColor1800, &SkyboxColor1900};
    return *colors[TimeColorIndex(GameTime)];
}

void SystemManager::StepLighting() {
    if (GameTime > k2000 && !isMidnightOn) StartRoutine("Lights_MidnightStart", Lights_MidnightStart());

    struct Stage {
        float after;
        int stage;
        Color SystemManager::*color;
    };
    static constexpr Stage kStages[] = {
        {k1900, 5, &SystemManager::ColorLight1900}, {k1800, 4, &SystemManager::ColorLight1800},
        {k1700, 3, &SystemManager::ColorLight1700}, {k1630, 2, &SystemManager::ColorLight1630},
        {k1600, 1, &SystemManager::ColorLight1600}, {k0700, 0, &SystemManager::ColorLight0700},
        {k0600, 1, &SystemManager::ColorLight1600}, {k0530, 2, &SystemManager::ColorLight1630},
        {k0500, 3, &SystemManager::ColorLight1700}, {k0400, 4, &SystemManager::ColorLight1800},
    };
    const auto row = std::find_if(std::begin(kStages), std::end(kStages),
                                  [this](const Stage& stage) { return GameTime > stage.after; });
    // Until 04:00 the night stays as it is.
    if (row == std::end(kStages) || row->stage == skyboxID) return;

    const bool evening = row->after >= k1800;
    if (evening) DeactivateAfterSchoolObstacles();
    EnterLightStage(row->stage, this->*row->color);
    // A clock that comes to the evening past 19:00 without passing 18:00 (a game loaded after dark) still lights the
    // night, as 18:00 would have: otherwise the town would stay dark until the next evening.
    const bool missedTheEvening = row->stage == 5 && YuenchiKanranLight && !YuenchiKanranLight->IsActiveSelf();
    if (row->stage != 4 && !missedTheEvening) return;
    if (evening) {
        if (YuenchiKanranLight) YuenchiKanranLight->SetActive(true);
        StartRoutine("Lights_NightStart", Lights_NightStart());
    } else {
        NightOff();
    }
}

void SystemManager::EnterLightStage(int stage, const Color& color) {
    skyboxID = stage;
    LightUpDown(color, kStageLightSpeed);
    SkyboxUpDown(GetSkyboxTimeColor(), kStageSkySpeed);
}

void SystemManager::DeactivateAfterSchoolObstacles() {
    if (!NavMeshObstacleAfterSchool[0] || !NavMeshObstacleAfterSchool[0]->IsActiveSelf()) return;
    for (const Ref<SceneObject>& obstacle : NavMeshObstacleAfterSchool)
        if (obstacle) obstacle->SetActive(false);
}

void SystemManager::NightOff() {
    if (YuenchiKanranLight) YuenchiKanranLight->SetActive(false);
    for (const Ref<SceneObject>& light : Lights_Night)
        if (light) light->SetActive(false);
    for (const Ref<SceneObject>& light : Lights_Midnight)
        if (light) light->SetActive(false);
    // The morning puts the car's headlight spot out with the rest, and its button away.
    if (const Ref<CarManager> cars = CarManager::Instance; cars && cars->SpotLight) cars->SpotLight->SetActive(false);
    if (Tpad_CarLight) Tpad_CarLight->SetActive(false);
    NightFog(false);
    isMidnightOn = false;
}

Routine SystemManager::Lights_NightStart() {
    for (std::size_t i = 0; i < Lights_Night.size(); ++i) {
        if (!YuenchiKanranLight || !YuenchiKanranLight->IsActiveSelf()) co_return;
        if (GameTime > k0400 && GameTime < k1800) co_return;
        if (Lights_Night[i]) Lights_Night[i]->SetActive(true);
        co_await NextFrame();
    }
}

Routine SystemManager::Lights_MidnightStart() {
    // With the slot's midnight fog off, the lighting step asks again at its next run.
    if (SaveGameManager::Instance && !SaveGameManager::Instance->MidnightFog) co_return;
    isMidnightOn = true;
    for (std::size_t i = 0;; ++i) {
        if (i >= Lights_Midnight.size()) {
            NightFog(true);
            // Someone already at the wheel when the night comes gets the button for the lights.
            if (m_Character && Tpad_CarLight)
                if (const Ref<DriveVehicle> drive = m_Character->Get<DriveVehicle>(); drive && drive->IsActive())
                    Tpad_CarLight->SetActive(true);
            co_return;
        }
        if (GameTime > k0400 && GameTime < k2000) co_return;
        if (Lights_Midnight[i]) Lights_Midnight[i]->SetActive(true);
        co_await NextFrame();
    }
}

void SystemManager::RoomLight() {
    const Vec3 at{Mx, My, Mz};
    const bool inside = std::any_of(std::begin(kLitRooms), std::end(kLitRooms), [&](const Box& room) {
        return at.x >= room.min.x && at.x <= room.max.x && at.y >= room.min.y && at.y <= room.max.y &&
               at.z >= room.min.z && at.z <= room.max.z;
    });
    if (inside) {
        LightRoomON = true;
        LightUpDown(ColorLight0700, kRoomLightSpeed);
    } else if (LightRoomON) {
        LightUpDown(GetLightTimeColor(), kRoomLightSpeed);
        LightChanged = false;
        LightRoomON = false;
    }
}

void SystemManager::FadeLightAndSky(float seconds) {
    // A request stands until the next one: the sun and the sky are held at it once they are there.
    if (LightChange && m_light) FadeToward(m_light->color, LightChangeColor, LightChangeSpeed * seconds);
    if (SkyBoxChange && skyboxMaterial_Morning)
        FadeToward(skyboxMaterial_Morning->skyTint, SkyBoxChangeColor, SkyBoxChangeSpeed * seconds);
}

void SystemManager::NightFog(bool ON) {
    if (!skyboxMaterial_Morning) return;
    Atmosphere::Fog& fog = skyboxMaterial_Morning->fog;
    fog.on = ON;
    if (!ON) return;
    fog.color = kBlack;
    fog.start = 0;
    fog.end = kMidnightFogEnd;
}

void SystemManager::FogOFF() {
    if (!isMidnightOn && skyboxMaterial_Morning) skyboxMaterial_Morning->fog.on = false;
}

void SystemManager::SetLightAngle(float x, float y) {
    if (!m_light) return;
    Transform& transform = m_light->GetTransform();
    transform.SetEuler({x, y, transform.Euler().z});
}

bool SystemManager::isMidnight() const {
    return GameTime > k2000 || GameTime < k0400;
}

void SystemManager::CarLightON() {
    if (const Ref<CarManager> cars = CarManager::Instance; cars && cars->SpotLight) cars->SpotLight->SetActive(true);
    if (Tpad_CarLight) Tpad_CarLight->SetActive(true);
}

}  // namespace kiramo
