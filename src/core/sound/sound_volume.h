#pragma once

namespace kiramo {

/// The player's volume settings, each from 0 to 1.
struct SoundVolume {
    float bgm = 0.7f;
    float se = 1;
    float voice = 1;
    bool mute = false;  ///< Silences music and effects, but not voices. Not saved.

    void Reset() { *this = {}; }
};

}  // namespace kiramo
