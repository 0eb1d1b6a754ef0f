#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/texture.h"

namespace kiramo {

/// How a surface looks: its colour times its vertex colours times its texture. Models share materials, and so do
/// their clones; a change to any field shows on all of them at once. Each different material in view costs a draw
/// call, so colour what never changes through its vertices.
struct Material {
    enum class Shading {
        Scenery,
        Interior,  ///< For rooms and their furniture: a light, warm shade, which is all they get under a roof.
        Figure,    ///< For people and animals: a warmer shade, a drawn edge, and no shadow of its own on its face.
        Unlit,     ///< Always at full brightness: a bulb, a flame, a mark on the radar.
    };
    enum class Blend {
        Opaque,
        CutOut,       ///< Left out where alpha is below a half.
        Transparent,  ///< Drawn after all that is solid, the farthest model first. Casts no shadow.
        Additive,     ///< As Transparent, but only ever brightens.
    };
    struct Recolor {
        float hue = 0;  ///< Degrees round the colour wheel, from red toward green.
        float saturation = 1;
        float value = 1;
    };

    Color color;
    TexturePtr texture;
    Vec2 textureOffset;
    /// For water: red and green (0.5 is level) tilt the surface toward east and north, so that it glints.
    TexturePtr bumpMap;
    std::optional<Recolor> recolor;
    Shading shading = Shading::Scenery;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    /// For windows: the light that takes the surface's place as the sky darkens, as far as its alpha says.
    Color nightGlow = kClear;

    bool IsSeeThrough() const { return blend == Blend::Transparent || blend == Blend::Additive; }
};

using MaterialPtr = std::shared_ptr<Material>;

namespace Materials {

/// A material that no one else has yet; also the way to copy one.
MaterialPtr Make(Material material);
/// The run's one material of this name. Only the first call makes it from `initial`, so what play has done to it
/// outlasts scenes.
MaterialPtr Named(std::string_view name, const Material& initial);
/// Empty for a name that has not been made yet.
MaterialPtr Find(std::string_view name);
/// White scenery that shows its vertex colours: what a model without a material is drawn with.
const MaterialPtr& Plain();

}  // namespace Materials
}  // namespace kiramo
