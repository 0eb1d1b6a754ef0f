#include "content/kits/building/surface.h"

#include <array>

#include <fmt/format.h>

#include "content/kits/painter.h"
#include "content/kits/palette.h"
#include "platform/math/random.h"

namespace kiramo::Building {

namespace {
constexpr int kPixels = 128;  ///< Each pattern's texture is this many pixels square.

Color Grey(float value) {
    return {value, value, value, 1};
}

/// Lines of mortar between courses, each course's joints half a brick along from the last.
void PaintCourses(Painter& paint, int courses, int perCourse, float joint, RandomSource& random) {
    const float high = static_cast<float>(kPixels) / courses, wide = static_cast<float>(kPixels) / perCourse;
    for (int row = 0; row < courses; ++row) {
        const float y = row * high, offset = row % 2 ? wide / 2 : 0;
        for (int brick = -1; brick <= perCourse; ++brick) {
            const float x = brick * wide + offset;
            paint.Rectangle({{x + joint / 2, y + joint / 2}, {x + wide - joint / 2, y + high - joint / 2}},
                            Grey(random.Float(0.93f, 1.0f)), 1.5f);
        }
    }
}

TexturePtr Paint(Pattern pattern) {
    RandomSource random(static_cast<std::uint64_t>(pattern) + 7);
    const float n = static_cast<float>(kPixels);
    switch (pattern) {
        case Pattern::None: return {};
        case Pattern::Leaves: break;
        case Pattern::Brick: {
            Painter paint(kPixels, kPixels, Grey(0.8f));
            PaintCourses(paint, 4, 2, 4, random);
            return paint.ToTexture();
        }
        case Pattern::Siding: {
            Painter paint(kPixels, kPixels, kWhite);
            for (int board = 0; board < 4; ++board) {
                const float y = board * n / 4;
                paint.Rectangle({{0, y}, {n, y + n / 4}}, Ink::Gradient({0, y}, Grey(0.84f), {0, y + 10}, kWhite));
                paint.Rectangle({{0, y}, {n, y + 2}}, Grey(0.78f));
            }
            return paint.ToTexture();
        }
        case Pattern::Tiles: {
            Painter paint(kPixels, kPixels, Grey(0.84f));
            for (int i = 0; i < 4; ++i)
                paint.Rectangle(
                    {{(i % 2) * n / 2 + 2, (i / 2) * n / 2 + 2}, {(i % 2 + 1) * n / 2 - 2, (i / 2 + 1) * n / 2 - 2}},
                    Grey(random.Float(0.97f, 1.0f)), 2);
            return paint.ToTexture();
        }
        case Pattern::Planks: {
            Painter paint(kPixels, kPixels, Grey(0.78f));
            for (int board = 0; board < 4; ++board) {
                const float y = board * n / 4, joint = random.Float(0.2f, 0.8f) * n;
                for (const Rect& piece : {Rect{{-1, y + 1.5f}, {joint - 1.5f, y + n / 4 - 1.5f}},
                                          Rect{{joint + 1.5f, y + 1.5f}, {n + 1, y + n / 4 - 1.5f}}})
                    paint.Rectangle(piece, Grey(random.Float(0.9f, 1.0f)));
                for (int grain = 0; grain < 3; ++grain) {
                    const float gy = y + random.Float(5, n / 4 - 5);
                    paint.Stroke({{random.Float(0, n / 2), gy}, {random.Float(n / 2, n), gy + random.Float(-2, 2)}}, 1,
                                 Grey(0.87f).WithAlpha(0.5f));
                }
            }
            return paint.ToTexture();
        }
        case Pattern::RoofTiles: {
            // Rows from the eaves (v = 0) up: each tile's lower edge rounded and shaded, overlapping the row below.
            Painter paint(kPixels, kPixels, Grey(0.86f));
            for (int row = 3; row >= 0; --row) {
                const float y = row * n / 4, offset = row % 2 ? n / 8 : 0;
                for (int tile = -1; tile <= 4; ++tile) {
                    const float x = tile * n / 4 + offset;
                    paint.Rectangle({{x + 1.5f, y}, {x + n / 4 - 1.5f, y + n / 4 + 6}},
                                    Ink::Gradient({0, y}, Grey(0.8f), {0, y + 14}, Grey(random.Float(0.96f, 1.0f))), 7);
                }
            }
            return paint.ToTexture();
        }
        case Pattern::Paving: {
            Painter paint(kPixels, kPixels, Grey(0.8f));
            for (int i = 0; i < 4; ++i) {
                const Vec2 at{(i % 2) * n / 2, (i / 2) * n / 2};
                paint.Rectangle({at + Vec2{3}, at + Vec2{n / 2 - 3}}, Grey(random.Float(0.92f, 1.0f)), 3);
            }
            return paint.ToTexture();
        }
        case Pattern::Tatami: {
            // One mat runs up the tile; its cloth border (heri) along both long edges.
            Painter paint(kPixels, kPixels, Grey(0.8f));
            paint.Rectangle({{1, 1}, {n - 1, n - 1}}, Grey(0.98f));
            for (int weave = 0; weave < kPixels; weave += 4)
                paint.Rectangle({{12, static_cast<float>(weave)}, {n - 12, weave + 1.0f}}, Grey(0.92f));
            for (const float x : {1.0f, n - 11}) paint.Rectangle({{x, 1}, {x + 10, n - 1}}, Grey(0.55f));
            return paint.ToTexture();
        }
        case Pattern::WoodFloor: {
            Painter paint(kPixels, kPixels, Grey(0.8f));
            for (int board = 0; board < 8; ++board) {
                const float y = board * n / 8, joint = (board % 4) * n / 4 + random.Float(0, 10);
                for (const Rect& piece : {Rect{{joint - n + 1, y + 1}, {joint - 1, y + n / 8 - 1}},
                                          Rect{{joint + 1, y + 1}, {joint + n - 1, y + n / 8 - 1}}})
                    paint.Rectangle(piece, Grey(random.Float(0.9f, 1.0f)));
            }
            return paint.ToTexture();
        }
        case Pattern::Lino: {
            Painter paint(kPixels, kPixels, kWhite);
            for (int fleck = 0; fleck < 60; ++fleck)
                paint.Circle({random.Float(0, n), random.Float(0, n)}, random.Float(0.6f, 1.6f),
                             Grey(random.Float(0.86f, 0.95f)));
            return paint.ToTexture();
        }
    }
    // Leaves: soft blotches, light and dark.
    Painter paint(kPixels, kPixels, Grey(0.9f));
    for (int leaf = 0; leaf < 90; ++leaf)
        paint.Ellipse({random.Float(0, n), random.Float(0, n)}, {random.Float(4, 9), random.Float(3, 6)},
                      Grey(random.Chance(0.5f) ? random.Float(0.72f, 0.84f) : random.Float(0.97f, 1.0f)));
    return paint.ToTexture();
}

constexpr std::array kPatternNames = {"Plain",  "Brick",  "Siding",     "Tiles", "Planks", "Roof tiles",
                                      "Paving", "Tatami", "Wood floor", "Lino",  "Leaves"};
constexpr std::array kPatternTiles = {1.0f, 1.0f, 1.2f, 0.6f, 1.2f, 1.2f, 1.2f, 1.8f, 1.6f, 1.5f, 1.4f};
}  // namespace

float TileMetres(const Surface& surface) {
    return surface.metresPerTile > 0 ? surface.metresPerTile : kPatternTiles[static_cast<int>(surface.pattern)];
}

std::string MaterialName(const Surface& surface) {
    return fmt::format("Building/{}/{}", kPatternNames[static_cast<int>(surface.pattern)],
                       surface.indoors ? "Interior" : "Scenery");
}

MaterialPtr MaterialFor(const Surface& surface) {
    const std::string name = MaterialName(surface);
    if (MaterialPtr made = Materials::Find(name)) return made;
    // The two shadings of one pattern share its texture.
    Surface other = surface;
    other.indoors = !surface.indoors;
    const MaterialPtr twin = Materials::Find(MaterialName(other));
    Material material{.color = kWhite,
                      .shading = surface.indoors ? Material::Shading::Interior : Material::Shading::Scenery};
    material.texture = twin ? twin->texture : Paint(surface.pattern);
    return Materials::Named(name, material);
}

MaterialPtr OutsideGlass() {
    return Materials::Named("Building/Glass", {.color = kWhite, .nightGlow = Palette::kWindowGlow});
}

MaterialPtr InsideGlass() {
    // Seen from a lit room at night, a window is the dark outside.
    return Materials::Named(
        "Building/Glass/Interior",
        {.color = kWhite, .shading = Material::Shading::Interior, .nightGlow = Color::Hex(0x1E2440).WithAlpha(0.9f)});
}

MaterialPtr LightFitting() {
    return Materials::Named("Building/Light", {.color = kWhite, .shading = Material::Shading::Unlit});
}

}  // namespace kiramo::Building
