#pragma once

/// The names of preference and save keys that are shared across the game.
namespace kiramo::GlobalData {

inline constexpr const char* key_started = "key_started";
inline constexpr const char* ES_key_Saved = "Saved";
inline constexpr const char* key_money = "key_money";
inline constexpr const char* key_clothBoys = "key_clothBoys";
inline constexpr const char* key_clothGirls = "key_clothGirls";
inline constexpr const char* key_LockHairBoy = "key_LockHairBoy";
inline constexpr const char* key_LockHairGirl = "key_LockHairGirl";
inline constexpr const char* key_LockGlasses = "key_LockGlasses";
inline constexpr const char* key_LockHairAcce = "key_LockHairAcce";

}  // namespace kiramo::GlobalData
