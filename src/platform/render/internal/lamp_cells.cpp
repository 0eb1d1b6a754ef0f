#include "platform/render/internal/lamp_cells.h"

#include <algorithm>

namespace kiramo {

namespace {
constexpr Vec3 kBoxSize{LampCells::kWidth, LampCells::kHeight, LampCells::kWidth};
constexpr glm::ivec3 kBoxes{LampCells::kAcross, LampCells::kLayers, LampCells::kAcross};
constexpr int kBitsPerPlace = 3;
// A texel has room for eight places of three bits, and counts to fifteen.
static_assert(DrawList::kMaxLamps <= 8 && DrawList::kMaxLamps <= (1 << kBitsPerPlace));
}  // namespace

Vec3 LampCells::Corner(const Vec3& eye) {
    const Vec3 snapped = glm::floor(eye / kBoxSize) * kBoxSize;
    return snapped - Vec3{kWidth * kAcross / 2, kBelowEye, kWidth * kAcross / 2};
}

void LampCells::Load(const DrawList& list) {
    // A texel is the number of lamps out of doors in its low four bits of red and the number of all in the high
    // four, then the places, three bits each, in green, blue and alpha.
    texels_.assign(static_cast<std::size_t>(kAcross * kLayers * kAcross), 0);
    const Vec3 corner = Corner(list.view.eye);
    for (const bool indoors : {false, true}) {
        for (std::size_t place = 0; place < list.lamps.size(); ++place) {
            const LampLight& lamp = list.lamps[place];
            if (lamp.indoors != indoors) continue;
            const glm::ivec3 from = glm::max(glm::ivec3(glm::floor((lamp.bounds.min - corner) / kBoxSize)), 0);
            const glm::ivec3 to = glm::min(glm::ivec3(glm::floor((lamp.bounds.max - corner) / kBoxSize)), kBoxes - 1);
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z)
                    for (int x = from.x; x <= to.x; ++x) {
                        const Vec3 low = corner + Vec3{x, y, z} * kBoxSize;
                        if (!lamp.Reaches({low, low + kBoxSize})) continue;
                        std::uint32_t& texel = texels_[static_cast<std::size_t>(x + kAcross * (z + kAcross * y))];
                        const std::uint32_t all = (texel >> 4) & 15;
                        texel += (static_cast<std::uint32_t>(place) << (8 + kBitsPerPlace * all)) + (1u << 4) +
                                 (indoors ? 0 : 1);
                    }
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (!made_) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8UI, kAcross, kAcross * kLayers);
        // A texture of whole numbers is read as it is, never blended.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        made_ = true;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAcross, kAcross * kLayers, GL_RGBA_INTEGER, GL_UNSIGNED_BYTE,
                    texels_.data());
}

}  // namespace kiramo
