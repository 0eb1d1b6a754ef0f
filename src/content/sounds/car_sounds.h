#pragma once

namespace kiramo {

/// What cars sound like: the engine's hum, which the car raises in pitch as it goes faster, and the squeal of tyres.
void RegisterCarSounds();

/// The paths they are registered under.
namespace CarSounds {
inline constexpr const char* kEngine = "Sound_SE/car_engine";
inline constexpr const char* kSkid = "Sound_SE/car_skid";
inline constexpr const char* kSiren = "Sound_SE/car_siren";
inline constexpr const char* kImpact = "Sound_SE/car_impact";
inline constexpr const char* kHorn = "Sound_SE/car_horn1";
}  // namespace CarSounds

}  // namespace kiramo
