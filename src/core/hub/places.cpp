#include "core/hub/places.h"

#include <array>

#include "platform/math/shapes.h"

namespace kiramo {

namespace {
struct PlaceBox {
    Places::PlaceID place;
    float xAbove, xBelow, zAbove, zBelow;
};

/// In the order they are tried: the school grounds' outer box comes after the buildings and pitches inside it.
constexpr std::array kPlaceBoxes{
    PlaceBox{Places::PlaceID::SchoolIn, 20.03f, 143.36f, 87.97f, 103.3f},
    PlaceBox{Places::PlaceID::SchoolGym, 28.9f, 58.7f, 139.24f, 194.1f},
    PlaceBox{Places::PlaceID::SchoolGround, 17, 228, 206, 332},
    PlaceBox{Places::PlaceID::SchoolBaseBall, 139, 228, 116, 210},
    PlaceBox{Places::PlaceID::SchoolOut, 16.53f, 231.3f, 12.3f, 335.18f},
    PlaceBox{Places::PlaceID::Yuhodo, 254.4f, 457.7f, 18.1f, 326.4f},
    PlaceBox{Places::PlaceID::Jutaku, -46.2f, 259.5f, -268.2f, 15.6f},
    PlaceBox{Places::PlaceID::Yuenchi, -276, -60.9f, -235, -6.4f},
};

/// The shop's two rooms: the dining room and the counter's bay.
constexpr std::array kSusiyaRooms{
    Box{{93.57f, 0, -30.54f}, {104.27f, 3.35f, -21.15f}},
    Box{{104.125f, 0, -27.175f}, {107.19f, 3.35f, -21.295f}},
};
}  // namespace

Places::PlaceID Places::NowPlace(const Vec3& pos) {
    mx = pos.x;
    my = pos.y;
    mz = pos.z;
    for (const PlaceBox& box : kPlaceBoxes)
        if (pos.x > box.xAbove && pos.x < box.xBelow && pos.z > box.zAbove && pos.z < box.zBelow) return box.place;
    return PlaceID::None;
}

bool Places::InSusiya(const Vec3& cachedPosition) {
    for (const Box& room : kSusiyaRooms)
        if (room.Contains(cachedPosition)) return true;
    return false;
}

}  // namespace kiramo
