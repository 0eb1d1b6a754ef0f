#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/internal/draw_list.h"
#include "platform/render/internal/gl.h"

namespace kiramo {

/// The view's lamps sorted into boxes of the world round the eye, so that a big surface, such as a stretch of ground
/// or a hall's floor, pays at each pixel only for the lamps that reach where that pixel lies, and not for all those
/// that reach some part of it. Outside the boxes a surface is lit by all the lamps that reach it.
///
/// Each box holds the places, in the view's list, of the lamps that reach it, first those out of doors and then those
/// indoors, so that scenery out of doors looks at the first ones only.
class LampCells {
public:
    static constexpr int kAcross = 64;  ///< Boxes along x and along z.
    static constexpr int kLayers = 6;   ///< Boxes one above the other.
    static constexpr float kWidth = 2;  ///< Metres along x and z.
    static constexpr float kHeight = 4;
    /// Its lowest box starts this far below the eye.
    static constexpr float kBelowEye = 8;

    /// The lowest corner of the boxes, nearest the world's origin, for a view from `eye`.
    static Vec3 Corner(const Vec3& eye);

    /// Sorts the lamps of `list` and sends them to the driver, to the texture unit that is active.
    void Load(const DrawList& list);

private:
    GlTexture texture_;
    bool made_ = false;
    std::vector<std::uint32_t> texels_;
};

}  // namespace kiramo
