#pragma once

#include "platform/math/math.h"

namespace kiramo {

/// The coarse place of a point in the town, from the fixed boxes of the school, its grounds, the promenade, the streets
/// of houses and the fairground. The hub keeps one for the controlled character and asks it every frame; the brains
/// ask it for themselves.
class Places {
public:
    enum class PlaceID : int {
        None = 0,
        SchoolOut = 1,  ///< On the school grounds, outside the buildings and the pitches.
        SchoolIn = 2,
        SchoolGym = 3,
        SchoolClub = 4,  ///< Named by the game, and never answered.
        SchoolGround = 5,
        SchoolBaseBall = 6,
        Yuhodo = 7,
        Jutaku = 8,
        Yuenchi = 9,
    };

    /// Keeps `pos` in `mx`, `my` and `mz`, and answers the first box that holds it on x and z, its bounds left out;
    /// the height does not count. `None` outside them all.
    PlaceID NowPlace(const Vec3& pos);

    /// Whether the cached position of the controlled character (the hub's `Mx`, `My`, `Mz`) is inside the sushi
    /// shop, bounds included.
    static bool InSusiya(const Vec3& cachedPosition);

    /// The point last given to NowPlace.
    float mx = 0, my = 0, mz = 0;
};

}  // namespace kiramo
