#pragma once

#include <compare>

#include "platform/render/internal/gl.h"

namespace kiramo {

/// A software driver runs every line of a shader for every pixel, branches and all, even a branch that goes one way
/// for a whole draw. So there is a shader for each combination of features in use, with nothing else in it; but each
/// shader costs the driver a megabyte or more, and a feature that is little work, such as the glow of a lit window at
/// night, a change of hue or being see-through, is done in them all.
struct SurfaceFeatures {
    int bonesPerVertex = 0;
    bool depthOnly = false;  ///< For the sun's shadow map.
    bool textured = false;
    bool cutOut = false;
    bool lit = false;
    bool figure = false;
    bool bumpy = false;
    bool shadowed = false;
    bool lamplit = false;

    auto operator<=>(const SurfaceFeatures&) const = default;
};

struct SurfaceShader {
    static constexpr int kTextureUnit = 0;
    static constexpr int kBumpMapUnit = 1;
    static constexpr int kShadowMapUnit = 2;
    static constexpr int kLampCellsUnit = 3;

    explicit SurfaceShader(const SurfaceFeatures& features);

    GlProgram program;
    /// Three vectors for each bone, or for the whole model: the rows of its matrix.
    const GLint rows = program.Uniform("rows");
    const GLint forNormals = program.Uniform("forNormals");
    const GLint tint = program.Uniform("tint");
    const GLint litTone = program.Uniform("litTone");
    const GLint shadeTone = program.Uniform("shadeTone");
    const GLint textureOffset = program.Uniform("textureOffset");
    const GLint paintLow = program.Uniform("paintLow");
    const GLint paintSpan = program.Uniform("paintSpan");
    const GLint recolor = program.Uniform("recolor");
    const GLint recolors = program.Uniform("recolors");
    const GLint glow = program.Uniform("glow");
    const GLint seeThrough = program.Uniform("seeThrough");
    /// 1 to hide what is behind, 0 to add to it.
    const GLint covering = program.Uniform("covering");
    /// Three vectors for each of the view's lamps: position and 1 / range squared; colour; the ramp of its cone.
    const GLint lamps = program.Uniform("lamps");
    /// Of those that reach the draw: a bit for each, their places three bits each, and how many.
    const GLint lampMask = program.Uniform("lampMask");
    const GLint lampList = program.Uniform("lampList");
    const GLint lampCount = program.Uniform("lampCount");
    /// 4 to take all the lamps of a lamp cell, 0 for those out of doors.
    const GLint lampCountShift = program.Uniform("lampCountShift");
    /// Whether the pixels look up their lamp cells, or take all the draw's lamps.
    const GLint lampsByCells = program.Uniform("lampsByCells");
};

}  // namespace kiramo
