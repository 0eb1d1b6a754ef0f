/*
 * Adds two fittings to a Site: a framed board with painted text, and a striped awning. Each is
 * laid out in a frame of its own with +z pointing outward, then turned by the yaw and moved to the
 * position; its meshes go to Site::Mesh and one box to Site::Solid. A board's face is a picture
 * kept as a named material, which equal boards share.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/building/site.h"
#include "content/kits/painter.h"
#include "content/kits/solids.h"
#include "platform/ui/text_painting.h"

namespace kiramo::Building {

namespace {
// Boards wider than 1024 / 150, about 6.8 m, get fewer pixels per metre: 10 m gets 102.4.
constexpr float kBoardPixelsPerMetre = 150, kWidestBoard = 1024;
constexpr float kBoardDepth = 0.06f, kBoardRim = 0.05f;
/// How a lit board shines once the sky is dark: its own picture, nearly at full brightness.
constexpr Color kLitBoard = kWhite.WithAlpha(0.85f);

std::string Hex(const Color& color) {
    const Pixel pixel = Pixel::From(color);
    return fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

/// The painted face of a board: its text on its colour, inside a fine line.
MaterialPtr BoardFace(const Vec2& size, const std::string& text, const BoardColors& colors) {
    // The name is the key for sharing, so whatever changes the picture has to be in it. The
    // frame's colour is left out, as it is painted on the mesh.
    const std::string name = fmt::format("Building/Board/{}{}{}/{:g}x{:g}/{}", Hex(colors.background), Hex(colors.text),
                                         colors.lit ? "/lit" : "", size.x, size.y, text);
    if (MaterialPtr made = Materials::Find(name)) return made;
    const float scale = std::min(kBoardPixelsPerMetre, kWidestBoard / size.x);
    const int width = std::max(16, static_cast<int>(std::round(size.x * scale)));
    const int height = std::max(16, static_cast<int>(std::round(size.y * scale)));
    const float line = std::max(2.0f, height * 0.04f), margin = height * 0.1f;
    Painter paint(width, height, colors.background);
    // The next rectangle covers all but the edge of this one, which leaves a border `line` pixels
    // wide.
    paint.Rectangle({{margin, margin}, {width - margin, height - margin}}, colors.text.WithAlpha(0.35f), line * 2);
    paint.Rectangle({{margin + line, margin + line}, {width - margin - line, height - margin - line}},
                    colors.background, line);
    Image image = paint.Picture();
    const TextStyle style{.size = height * 0.5f, .minSize = height * 0.18f, .bold = true, .wraps = false};
    const Rect box{{margin * 2, margin * 1.6f}, {width - margin * 2, height - margin * 1.6f}};
    // Throws before the material is named, so a picture without its text is not kept.
    if (!PaintText(image, box, text, style, colors.text))
        throw std::invalid_argument(fmt::format("The name board \"{}\" is too small for its text", text));
    return Materials::Named(name, {.color = kWhite,
                                   .texture = std::make_shared<Texture>(std::move(image), Texture::Edges::Clamp),
                                   .nightGlow = colors.lit ? kLitBoard : kClear});
}
}  // namespace

void Site::NameBoard(const Vec3& position, float yaw, const Vec2& size, const std::string& text,
                     const BoardColors& colors) {
    // The face is inset by the rim on both sides, so at 0.1 m or less nothing would be left of it.
    if (size.x <= 2 * kBoardRim || size.y <= 2 * kBoardRim)
        throw std::invalid_argument(fmt::format("The name board \"{}\" is too small to make", text));
    const Quat turn = FromEuler(0, yaw, 0);
    // Half the depth outward, so that `position` is the middle of the board's back.
    const Vec3 center = position + turn * Vec3{0, 0, kBoardDepth / 2};
    MeshBuilder frame = Solids::BevelledCuboid({size.x, size.y, kBoardDepth}, 0.015f).Paint(colors.frame);
    Mesh(frame.Apply(Compose(center, turn)), MaterialFor({kWhite}));
    // The face, just proud of the frame's front, seen from the way the board faces.
    const Vec2 half = size / 2.0f - Vec2{kBoardRim};
    const float z = kBoardDepth + 0.004f;
    const auto at = [&](float x, float y) { return position + turn * Vec3{x, y, z}; };
    MeshBuilder face;
    // Wound as in Site::Faces, from the viewer's lower left upwards; +x is on the viewer's left,
    // so the order starts there.
    face.AddFace({at(half.x, -half.y), at(half.x, half.y), at(-half.x, half.y), at(-half.x, -half.y)});
    Mesh(face.Paint(kWhite), BoardFace(size, text, colors));
    Solid(Box::Around({0, 0, kBoardDepth / 2}, {size.x, size.y, kBoardDepth}), position, yaw);
}

void Site::Awning(const Vec3& position, float yaw, float width, float depth, const Color& stripe,
                  const Color& between) {
    constexpr float kDrop = 0.45f, kSheet = 0.03f, kValance = 0.22f, kStripe = 0.35f;
    // At least two, so that both colours appear; 3 m gives round(8.57) = 9 stripes of 0.333 m.
    const int stripes = std::max(2, static_cast<int>(std::round(width / kStripe)));
    const float each = width / stripes;
    const float pitch = Degrees(std::atan2(kDrop, depth)), slope = std::sqrt(depth * depth + kDrop * kDrop);
    const Quat turn = FromEuler(0, yaw, 0), tilt = turn * FromEuler(pitch, 0, 0);
    const MaterialPtr cloth = MaterialFor({kWhite});
    for (int s = 0; s < stripes; ++s) {
        const Color color = s % 2 ? between : stripe;
        const float x = -width / 2 + each * (s + 0.5f);
        // Half a sheet down, so that the top face, not the sheet's middle, passes through
        // `position`.
        const Vec3 middle = position + turn * Vec3{x, 0, 0} + tilt * Vec3{0, -kSheet / 2, slope / 2};
        Mesh(Solids::Cuboid({each, kSheet, slope}).Paint(color).Apply(Compose(middle, tilt)), cloth);
        // Turned but not tilted, so the valance hangs upright from the low edge.
        const Vec3 front = position + turn * Vec3{x, -kDrop - kValance / 2, depth};
        Mesh(Solids::Cuboid({each, kValance, kSheet}).Paint(color).Apply(Compose(front, turn)), cloth);
    }
    // One box serves the whole sheet; the valance gets none.
    Solid(Box::Around({0, -kSheet / 2, slope / 2}, {width, kSheet, slope}), tilt, position);
}

}  // namespace kiramo::Building
