#pragma once

/// Picture settings that hold for the whole run.
namespace kiramo::Graphics {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

/// The world is drawn this many pixels wide and stretched over the window; the overlay stays at the window's size.
/// 0, as at first, follows the window.
void SetRenderWidth(int pixels);
/// The height keeps the window's proportions, rounded down.
Size RenderSize();

/// Draws the world's textures at half their width and height. Those without mipmaps stay whole.
void SetHalfSizeTextures(bool half);
bool HalfSizeTextures();

/// Softens the stair-steps of the world's edges. On at first.
void SetSmoothEdges(bool smooth);
bool SmoothEdges();

struct Stats {
    int triangles = 0;
    int drawCalls = 0;
    /// Drawn again into the sun's shadow map.
    int shadowTriangles = 0;
};

/// What the cameras draw of the world as it is now, worked out afresh and without OpenGL. The sky and the overlay
/// are not counted.
Stats FrameStats();

}  // namespace kiramo::Graphics
