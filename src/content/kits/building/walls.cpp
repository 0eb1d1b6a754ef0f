#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/building/site.h"

namespace kiramo::Building {

namespace {
constexpr float kFrame = 0.06f;       ///< The width of a door or window frame.
constexpr float kFrameProud = 0.02f;  ///< How far a frame stands out of the wall's face.
/// The faces of a box, one bit each, as Site::Faces counts them.
constexpr unsigned kEastFace = 1, kWestFace = 2, kUpFace = 4, kDownFace = 8;
constexpr float kLeastLintel = 0.05f;  ///< Of wall left over an opening.
constexpr float kLeastBetween = 0.1f;  ///< Of wall left between two openings.
constexpr float kSkirting = 0.08f, kSkirtingProud = 0.015f;
constexpr float kBaseBand = 0.35f, kBaseProud = 0.025f;

const char* KindName(Opening::Kind kind) {
    switch (kind) {
        case Opening::Kind::Doorway: return "doorway";
        case Opening::Kind::Door: return "door";
        case Opening::Kind::Window: return "window";
        case Opening::Kind::Gap: return "gap";
    }
    return "opening";
}

bool ReachesFloor(Opening::Kind kind) {
    return kind != Opening::Kind::Window;
}

/// The rough hole that an opening needs in the wall, frame and all, along and up.
struct Hole {
    float left, right, bottom, top;
};

Hole HoleOf(const Opening& opening) {
    const float frame = opening.kind == Opening::Kind::Gap ? 0 : kFrame;
    const float rough = opening.width + 2 * frame;
    const float bottom = opening.kind == Opening::Kind::Window ? opening.sill : 0;
    const float top =
        opening.kind == Opening::Kind::Window ? opening.sill + opening.height + 2 * frame : opening.height + frame;
    return {opening.along - rough / 2, opening.along + rough / 2, bottom, top};
}
}  // namespace

void Site::Wall(const Vec2& from, const Vec2& to, float bottom, float height, float thickness,
                const std::vector<Opening>& openings, const Surface& inside, const Surface& outside,
                const WallTrim& trim) {
    const Vec2 line = to - from;
    const float length = glm::length(line);
    const std::string name = fmt::format("The wall from ({:g}, {:g}) to ({:g}, {:g})", from.x, from.y, to.x, to.y);
    if (length < 0.01f || height <= 0 || thickness <= 0)
        throw std::invalid_argument(name + " needs a length, a height and a thickness");

    std::vector<Opening> sorted = openings;
    std::sort(sorted.begin(), sorted.end(), [](const Opening& a, const Opening& b) { return a.along < b.along; });
    std::vector<Hole> holes;
    for (const Opening& opening : sorted) {
        const Hole hole = HoleOf(opening);
        const std::string what = fmt::format("{}: the {} at {:g} m, {:g} m wide and {:g} m high,", name,
                                             KindName(opening.kind), opening.along, opening.width, opening.height);
        if (opening.width <= 0 || opening.height <= 0 || opening.sill < 0)
            throw std::invalid_argument(what + " has no size");
        if (hole.left < 0 || hole.right > length)
            throw std::invalid_argument(fmt::format("{} runs past the wall's end ({:g} m long)", what, length));
        if (hole.top > height - kLeastLintel)
            throw std::invalid_argument(fmt::format("{} leaves no lintel under the wall's top ({:g} m)", what, height));
        if (!holes.empty() && hole.left < holes.back().right + kLeastBetween)
            throw std::invalid_argument(what + " overlaps the opening before it");
        holes.push_back(hole);
    }

    // The wall's own frame: x along it, y up from its foot, z across toward the outside.
    const Vec3 origin{from.x, bottom, from.y};
    const float yaw = Degrees(std::atan2(-line.y, line.x));
    const float half = thickness / 2;
    const Surface& reveal = inside;
    const std::array<Surface, 6> body = {reveal, reveal, outside, inside, outside, inside};
    // A piece's ends are seen only where they face a hole or end the wall, its foot never, and its top where it
    // is the wall's or a window's sill.
    const auto piece = [&](float x0, float x1, float y0, float y1, unsigned hidden) {
        if (x1 - x0 > 1e-4f && y1 - y0 > 1e-4f) Faces({{x0, y0, -half}, {x1, y1, half}}, body, origin, yaw, hidden);
    };
    const Surface frame{trim.frameColor, Pattern::None, 0, outside.indoors};
    const std::array<Surface, 6> frameFaces = {frame, frame, frame, frame, frame, frame};
    const auto trimBox = [&](const Box& box, const std::array<Surface, 6>& faces, unsigned hidden = 0) {
        Faces(box, faces, origin, yaw, hidden);
    };

    // A frame and its pane laid just proud of the face, a bar down the middle of a wide one, and a sill.
    const auto shallowWindow = [&](const Opening& opening, const Hole& hole) {
        const Quat turn = FromEuler(0, yaw, 0);
        const auto at = [&](float px, float py, float pz) { return origin + turn * Vec3{px, py, pz}; };
        const auto quad = [&](float l, float r, float b, float t, float z, const Color& color,
                              const MaterialPtr& material) {
            MeshBuilder face;
            face.AddFace({at(r, b, z), at(r, t, z), at(l, t, z), at(l, b, z)});
            Mesh(face.Paint(color), material);
        };
        const float l = hole.left, r = hole.right, b = hole.bottom, t = hole.top;
        quad(l, r, b, t, half + 0.01f, trim.frameColor, MaterialFor(frame));
        quad(l + kFrame, r - kFrame, b + kFrame, t - kFrame, half + 0.015f, Palette::kGlass, OutsideGlass());
        if (opening.width >= 0.9f)
            quad(opening.along - kFrame / 3, opening.along + kFrame / 3, b + kFrame, t - kFrame, half + 0.02f,
                 trim.frameColor, MaterialFor(frame));
        const Surface sill{trim.frameColor, Pattern::None, 0, outside.indoors};
        trimBox({{l - 0.05f, b - 0.05f, half}, {r + 0.05f, b, half + 0.07f}}, {sill, sill, sill, sill, sill, sill});
    };

    float x = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const Opening& opening = sorted[i];
        const Hole& hole = holes[i];
        if (opening.kind == Opening::Kind::Window && trim.shallowWindows) {
            shallowWindow(opening, hole);
            continue;
        }
        piece(x, hole.left, 0, height, kDownFace);
        piece(hole.left, hole.right, 0, hole.bottom, kEastFace | kWestFace | kDownFace);
        piece(hole.left, hole.right, hole.top, height, kEastFace | kWestFace);
        x = hole.right;
        if (opening.kind == Opening::Kind::Gap) continue;

        const float l = hole.left, r = hole.right, b = hole.bottom, t = hole.top;
        if (opening.kind == Opening::Kind::Window) {
            // A frame set toward the outside, a pane split down the middle, and a sill that sheds the rain.
            // Each member's faces against the reveal or against the next member are never seen.
            const float back = half - 0.1f, front = half + kFrameProud;
            trimBox({{l, b, back}, {l + kFrame, t, front}}, frameFaces, kWestFace | kUpFace | kDownFace);
            trimBox({{r - kFrame, b, back}, {r, t, front}}, frameFaces, kEastFace | kUpFace | kDownFace);
            trimBox({{l + kFrame, t - kFrame, back}, {r - kFrame, t, front}}, frameFaces,
                    kEastFace | kWestFace | kUpFace);
            trimBox({{l + kFrame, b, back}, {r - kFrame, b + kFrame, front}}, frameFaces,
                    kEastFace | kWestFace | kDownFace);
            if (opening.width >= 0.9f)
                trimBox({{opening.along - kFrame / 3, b + kFrame, back + 0.01f},
                         {opening.along + kFrame / 3, t - kFrame, half + 0.01f}},
                        frameFaces, kUpFace | kDownFace);
            const Quat turn = FromEuler(0, yaw, 0);
            const auto at = [&](float px, float py, float pz) { return origin + turn * Vec3{px, py, pz}; };
            const float outer = half - 0.06f, inner = half - 0.07f;
            const float gl = l + kFrame, gr = r - kFrame, gb = b + kFrame, gt = t - kFrame;
            MeshBuilder glass;
            glass.AddFace({at(gr, gb, outer), at(gr, gt, outer), at(gl, gt, outer), at(gl, gb, outer)});
            Mesh(glass.Paint(Palette::kGlass), OutsideGlass());
            MeshBuilder pane;
            pane.AddFace({at(gl, gb, inner), at(gl, gt, inner), at(gr, gt, inner), at(gr, gb, inner)});
            Mesh(pane.Paint(Palette::kGlass), InsideGlass());
            const Surface sill{trim.frameColor, Pattern::None, 0, outside.indoors};
            trimBox({{l - 0.05f, b - 0.05f, half}, {r + 0.05f, b, half + 0.07f}}, {sill, sill, sill, sill, sill, sill});
        } else {
            // Jambs and a head that stand proud of both faces.
            const float back = -half - kFrameProud, front = half + kFrameProud;
            trimBox({{l, 0, back}, {l + kFrame, t, front}}, frameFaces);
            trimBox({{r - kFrame, 0, back}, {r, t, front}}, frameFaces);
            trimBox({{l + kFrame, t - kFrame, back}, {r - kFrame, t, front}}, frameFaces);
            if (opening.kind == Opening::Kind::Door) {
                const Surface leaf{trim.doorColor, Pattern::Planks, 0.8f, outside.indoors};
                const Surface metal{Palette::kMetal, Pattern::None, 0, outside.indoors};
                trimBox({{l + kFrame, 0, -0.03f}, {r - kFrame, t - kFrame, 0.03f}},
                        {leaf, leaf, leaf, leaf, leaf, leaf});
                const float handle = r - kFrame - 0.12f;
                trimBox({{handle - 0.03f, 0.95f, 0.03f}, {handle + 0.03f, 1.05f, 0.08f}},
                        {metal, metal, metal, metal, metal, metal});
            }
        }
    }
    piece(x, length, 0, height, kDownFace);

    // Solid along the runs between ways through, with a lintel over each way.
    float run = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].kind == Opening::Kind::Window || sorted[i].kind == Opening::Kind::Door) continue;
        const Hole& hole = holes[i];
        const float innerLeft = hole.left + (sorted[i].kind == Opening::Kind::Gap ? 0 : kFrame);
        const float innerRight = hole.right - (sorted[i].kind == Opening::Kind::Gap ? 0 : kFrame);
        if (innerLeft > run) Solid({{run, 0, -half}, {innerLeft, height, half}}, origin, yaw);
        Solid({{innerLeft, hole.top - kFrame, -half}, {innerRight, height, half}}, origin, yaw);
        run = innerRight;
    }
    if (length > run) Solid({{run, 0, -half}, {length, height, half}}, origin, yaw);

    // Skirting inside and a band outside, broken where the way goes through.
    const Surface skirting{trim.skirtingColor, Pattern::None, 0, true};
    const Surface base{trim.baseColor, Pattern::None, 0, outside.indoors};
    float along = 0;
    const auto bands = [&](float until) {
        if (until - along < 0.01f) return;
        if (trim.skirting)
            trimBox({{along, 0, -half - kSkirtingProud}, {until, kSkirting, -half}},
                    {skirting, skirting, skirting, skirting, skirting, skirting});
        if (trim.baseBand)
            trimBox({{along, 0, half}, {until, kBaseBand, half + kBaseProud}}, {base, base, base, base, base, base});
    };
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (!ReachesFloor(sorted[i].kind)) continue;
        bands(holes[i].left);
        along = holes[i].right;
    }
    bands(length);
}

void Site::Band(const Rect& outline, float bottom, float height, const Surface& surface, float proud) {
    // The north and south runs take the corners; the east and west ones stop at them, so no two faces meet in a
    // plane.
    const float depth = 0.06f;
    const Vec2 a = outline.min, b = outline.max;
    const std::array<Surface, 6> faces = {surface, surface, surface, surface, surface, surface};
    Faces({{a.x - proud, bottom, b.y - depth}, {b.x + proud, bottom + height, b.y + proud}}, faces);
    Faces({{a.x - proud, bottom, a.y - proud}, {b.x + proud, bottom + height, a.y + depth}}, faces);
    Faces({{b.x - depth, bottom, a.y + depth}, {b.x + proud, bottom + height, b.y - depth}}, faces);
    Faces({{a.x - proud, bottom, a.y + depth}, {a.x + depth, bottom + height, b.y - depth}}, faces);
}

}  // namespace kiramo::Building
