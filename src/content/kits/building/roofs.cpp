#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/building/site.h"
#include "content/kits/solids.h"

namespace kiramo::Building {

namespace {
constexpr float kFascia = 0.12f;      ///< The depth of a sloped roof's edge.
constexpr float kSoffitLift = 0.01f;  ///< Of the soffit over the top of the walls, clear of a ceiling there.
constexpr float kVerge = 0.12f;       ///< How far a gable's slopes reach past its end walls.
constexpr float kRidgeCap = 0.18f;    ///< The width of the tiles along a ridge.
constexpr float kDeck = 0.2f, kParapet = 0.5f, kParapetThickness = 0.2f, kRailing = 1.1f;

Color Darker(const Color& color, float by) {
    return {color.r * by, color.g * by, color.b * by, color.a};
}
}  // namespace

Spots Site::Roof(const Rect& area, float eaves, RoofKind kind, const RoofLook& look) {
    if (area.IsEmpty()) throw std::invalid_argument("A roof needs an area");
    const Vec2 middle = area.Center();
    Spots spots;
    const Surface& tiles = look.surface;
    const Surface edge{Darker(tiles.color, 0.85f), Pattern::None, 0, tiles.indoors};
    const float slopeTan = std::tan(Radians(look.pitch));

    if (kind == RoofKind::Flat) {
        const float deckTop = eaves + kDeck;
        Slab(area, deckTop, kDeck, tiles, edge);
        const Surface& wall = look.gables;
        const std::array<Surface, 6> faces = {wall, wall, wall, wall, wall, wall};
        const Vec2 a = area.min, b = area.max;
        const float t = kParapetThickness, top = deckTop + kParapet;
        // North and south runs take the corners.
        for (const Box& run :
             {Box{{a.x, deckTop, b.y - t}, {b.x, top, b.y}}, Box{{a.x, deckTop, a.y}, {b.x, top, a.y + t}},
              Box{{b.x - t, deckTop, a.y + t}, {b.x, top, b.y - t}},
              Box{{a.x, deckTop, a.y + t}, {a.x + t, top, b.y - t}}}) {
            Faces(run, faces);
            Solid(run);
        }
        Band(area, top, 0.06f, {Palette::kTrim, Pattern::None, 0, tiles.indoors});
        if (look.railing) {
            // Posts and two rails on the parapet, as high as a body needs to be safe on a roof people use.
            const Surface metal{Palette::kMetal, Pattern::None, 0, tiles.indoors};
            const std::array<Surface, 6> bar = {metal, metal, metal, metal, metal, metal};
            const float railFrom = top + 0.06f, railTop = deckTop + kRailing;
            const Vec2 in = a + Vec2{t / 2}, out = b - Vec2{t / 2};
            for (const float y : {railTop - 0.05f, (railFrom + railTop) / 2}) {
                Faces({{in.x - 0.03f, y, out.y - 0.03f}, {out.x + 0.03f, y + 0.05f, out.y + 0.03f}}, bar);
                Faces({{in.x - 0.03f, y, in.y - 0.03f}, {out.x + 0.03f, y + 0.05f, in.y + 0.03f}}, bar);
                Faces({{out.x - 0.03f, y, in.y + 0.03f}, {out.x + 0.03f, y + 0.05f, out.y - 0.03f}}, bar);
                Faces({{in.x - 0.03f, y, in.y + 0.03f}, {in.x + 0.03f, y + 0.05f, out.y - 0.03f}}, bar);
            }
            const auto posts = [&](const Vec2& from, const Vec2& to) {
                const int count = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / 2)));
                for (int post = 0; post < count; ++post) {
                    const Vec2 p = glm::mix(from, to, static_cast<float>(post) / count);
                    Faces({{p.x - 0.025f, railFrom, p.y - 0.025f}, {p.x + 0.025f, railTop - 0.05f, p.y + 0.025f}}, bar);
                }
            };
            posts({in.x, in.y}, {out.x, in.y});
            posts({out.x, in.y}, {out.x, out.y});
            posts({out.x, out.y}, {in.x, out.y});
            posts({in.x, out.y}, {in.x, in.y});
            Solid({{a.x, top, b.y - t}, {b.x, railTop, b.y}});
            Solid({{a.x, top, a.y}, {b.x, railTop, a.y + t}});
            Solid({{b.x - t, top, a.y + t}, {b.x, railTop, b.y - t}});
            Solid({{a.x, top, a.y + t}, {a.x + t, railTop, b.y - t}});
        }
        spots.Add("Roof", {{middle.x, deckTop, middle.y}, 0});
        return spots;
    }

    if (kind == RoofKind::Shed) {
        const float quarters = look.shedFalls / 90;
        if (std::abs(quarters - std::round(quarters)) > 1e-4f)
            throw std::invalid_argument("A shed roof must fall along x or z");
        // In a frame whose -z is the way down.
        const float yaw = look.shedFalls + 180;
        const bool across = static_cast<int>(std::round(quarters)) % 2 != 0;
        const Vec2 half = (across ? Vec2{area.Size().y, area.Size().x} : area.Size()) / 2.0f + Vec2{look.overhang};
        const float pitch = look.pitch / 3;
        const float slope = 2 * half.y / std::cos(Radians(pitch));
        const Vec3 center{middle.x, eaves + half.y * std::tan(Radians(pitch)) + 0.06f, middle.y};
        const Quat tilt = FromEuler(0, yaw, 0) * FromEuler(-pitch, 0, 0);
        MeshBuilder sheet = Solids::Cuboid({2 * half.x, 0.08f, slope}).Paint(tiles.color);
        sheet.Apply(Compose(center, tilt)).TileTexture(TileMetres(tiles));
        Mesh(sheet, MaterialFor(tiles));
        Solid(Box::Around({}, {2 * half.x, 0.08f, slope}), tilt, center);
        return spots;
    }

    // Gable and hip, built with the ridge along the frame's x.
    const bool alongX = area.Size().x >= area.Size().y;
    const float yaw = alongX ? 0 : 90;
    const Quat turn = FromEuler(0, yaw, 0);
    const float a = (alongX ? area.Size().x : area.Size().y) / 2, b = (alongX ? area.Size().y : area.Size().x) / 2;
    const Vec3 origin{middle.x, 0, middle.y};
    const auto at = [&](float x, float y, float z) { return origin + turn * Vec3{x, y, z}; };
    const float B = b + look.overhang, ridgeY = eaves + b * slopeTan, edgeY = eaves - look.overhang * slopeTan;
    const float underY = edgeY - kFascia;
    const Vec3 east = turn * kRight, north = turn * kForward;
    const float A = kind == RoofKind::Gable ? a + kVerge : a + look.overhang;
    const float ridge = kind == RoofKind::Gable ? A : std::max(0.0f, A - B);
    MeshBuilder hull;
    const auto face = [&](std::vector<Vec3> corners, const Vec3& outward, const Surface& surface, const Vec3& u,
                          const Vec3& v) {
        // A hip roof over a square comes to a point, and its long slopes to triangles.
        corners.erase(std::unique(corners.begin(), corners.end(),
                                  [](const Vec3& p, const Vec3& q) { return glm::distance(p, q) < 1e-5f; }),
                      corners.end());
        if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), outward) < 0)
            std::reverse(corners.begin(), corners.end());
        Face(corners, surface, u, v);
        hull.AddFace(corners);
    };
    const Vec3 upNorth = glm::normalize(turn * Vec3{0, slopeTan, -1}),
               upSouth = glm::normalize(turn * Vec3{0, slopeTan, 1});
    // The two long slopes, tiled along the eaves and up the slope.
    face({at(-A, edgeY, B), at(-ridge, ridgeY, 0), at(ridge, ridgeY, 0), at(A, edgeY, B)}, kUp + north, tiles, east,
         upNorth);
    face({at(-A, edgeY, -B), at(-ridge, ridgeY, 0), at(ridge, ridgeY, 0), at(A, edgeY, -B)}, kUp - north, tiles, east,
         upSouth);
    // The fascia round the eaves, and the soffit under it.
    face({at(-A, underY, B), at(-A, edgeY, B), at(A, edgeY, B), at(A, underY, B)}, north, edge, east, kUp);
    face({at(-A, underY, -B), at(-A, edgeY, -B), at(A, edgeY, -B), at(A, underY, -B)}, -north, edge, east, kUp);
    // The soffit spans the whole roof, so it stands no lower than the walls' tops: under them it would be the
    // ceiling of the room within.
    const float soffitY = std::max(underY, eaves + kSoffitLift);
    face({at(-A, soffitY, -B), at(-A, soffitY, B), at(A, soffitY, B), at(A, soffitY, -B)}, -kUp, edge, east, north);
    if (kind == RoofKind::Hip) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 out = east * side;
            const Vec3 upEnd = glm::normalize(turn * Vec3{-side, slopeTan, 0});
            face({at(side * A, edgeY, -B), at(side * ridge, ridgeY, 0), at(side * A, edgeY, B)}, kUp + out, tiles,
                 north, upEnd);
            face({at(side * A, underY, -B), at(side * A, edgeY, -B), at(side * A, edgeY, B), at(side * A, underY, B)},
                 out, edge, north, kUp);
        }
    } else {
        // The gable ends: the wall's triangle under a verge of the roof's edge colour.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 out = east * side;
            face({at(side * A, underY, -B), at(side * A, edgeY, -B), at(side * A, ridgeY, 0), at(side * A, edgeY, B),
                  at(side * A, underY, B)},
                 out, edge, north, kUp);
            const float inset = 0.14f / std::cos(Radians(look.pitch));
            std::vector<Vec3> triangle = {at(side * (A + 0.01f), eaves - 0.02f, -b),
                                          at(side * (A + 0.01f), ridgeY - inset, 0),
                                          at(side * (A + 0.01f), eaves - 0.02f, b)};
            if (glm::dot(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]), out) < 0)
                std::reverse(triangle.begin(), triangle.end());
            Face(triangle, look.gables, north, kUp);
        }
    }
    // Ridge tiles, and a collider over the whole roof.
    if (ridge > 0) {
        const Surface cap{Darker(tiles.color, 0.9f), Pattern::None, 0, tiles.indoors};
        Faces({{-ridge - 0.02f, ridgeY - 0.05f, -kRidgeCap / 2}, {ridge + 0.02f, ridgeY + 0.06f, kRidgeCap / 2}},
              {cap, cap, cap, cap, cap, cap}, origin, yaw);
    }
    SolidMesh(hull);
    return spots;
}

}  // namespace kiramo::Building
