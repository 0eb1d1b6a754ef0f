#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/building/site.h"
#include "content/kits/solids.h"

namespace kiramo::Building {

namespace {
constexpr float kHighestRiser = 0.2f, kShortestTread = 0.25f;
constexpr float kSteepestRamp = 1.0f / 6;
constexpr float kRailHeight = 0.9f, kUpstand = 1.0f;
constexpr float kNosing = 0.04f;      ///< The darker strip along the front of each tread.
constexpr float kFlightGap = 0.2f;    ///< Between the two flights of a stairwell.
constexpr float kSpotOffset = 0.45f;  ///< From the first or last step, for a body to stand.
constexpr Color kNosingColor = Palette::kMetal;
constexpr Color kRailColor = Palette::kMetal;

Spot LocalSpot(const Vec3& origin, float yaw, const Vec3& local, float facing) {
    return {origin + FromEuler(0, yaw, 0) * local, facing};
}
}  // namespace

Spots Site::Stair(const Vec3& foot, float yaw, float width, int steps, float rise, float tread, const Surface& surface,
                  Guard left, Guard right) {
    if (steps < 1 || width <= 0 || rise <= 0 || rise > kHighestRiser + 1e-4f || tread < kShortestTread - 1e-4f)
        throw std::invalid_argument(fmt::format(
            "A stair of {} steps, {:g} m high and {:g} m deep, is refused: risers are at most {:g} m and treads at "
            "least {:g} m",
            steps, rise, tread, kHighestRiser, kShortestTread));
    const float half = width / 2;
    const Quat turn = FromEuler(0, yaw, 0);
    const auto at = [&](float x, float y, float z) { return foot + turn * Vec3{x, y, z}; };
    const Vec3 across = turn * kRight, along = turn * kForward;
    Surface nosing = surface;
    nosing.color = kNosingColor;
    nosing.pattern = Pattern::None;
    for (int step = 0; step < steps; ++step) {
        const float z0 = step * tread, z1 = z0 + tread, top = (step + 1) * rise, under = step * rise;
        // Riser, tread with its nosing, and the two sides down to the foot.
        Face({at(-half, under, z0), at(-half, top, z0), at(half, top, z0), at(half, under, z0)}, surface, across, kUp);
        Face({at(-half, top, z0), at(-half, top, z0 + kNosing), at(half, top, z0 + kNosing), at(half, top, z0)}, nosing,
             across, along);
        Face({at(-half, top, z0 + kNosing), at(-half, top, z1), at(half, top, z1), at(half, top, z0 + kNosing)},
             surface, across, along);
        Face({at(half, 0, z0), at(half, top, z0), at(half, top, z1), at(half, 0, z1)}, surface, -along, kUp);
        Face({at(-half, 0, z1), at(-half, top, z1), at(-half, top, z0), at(-half, 0, z0)}, surface, along, kUp);
        if (step == steps - 1)
            Face({at(half, 0, z1), at(half, top, z1), at(-half, top, z1), at(-half, 0, z1)}, surface, -across, kUp);
        Solid({{-half, 0, z0}, {half, top, z1}}, foot, yaw);
    }

    const float run = steps * tread;
    const float pitch = Degrees(std::atan2(rise, tread));
    const float slope = std::sqrt(run * run + (steps * rise) * (steps * rise));
    for (const auto& [guard, side] : {std::pair{left, -1.0f}, std::pair{right, 1.0f}}) {
        if (guard == Guard::None) continue;
        if (guard == Guard::Rail) {
            // A handrail along the nosings, on posts at both ends and between; solid up to its height.
            const float x = side * (half - 0.05f);
            const Quat tilt = turn * FromEuler(-pitch, 0, 0);
            const Vec3 middle = at(x, rise + steps * rise / 2 + kRailHeight, run / 2);
            Mesh(Solids::Cuboid({0.05f, 0.05f, slope}).Paint(kRailColor).Apply(Compose(middle, tilt)),
                 MaterialFor({kWhite, Pattern::None, 0, surface.indoors}));
            for (int step = 0; step < steps; step += 3) {
                const float top = (step + 1) * rise;
                const Vec3 base = at(x, top, step * tread + tread / 2);
                Mesh(Solids::Cuboid({0.04f, kRailHeight, 0.04f}).Paint(kRailColor).Move(base + kUp * (kRailHeight / 2)),
                     MaterialFor({kWhite, Pattern::None, 0, surface.indoors}));
            }
            Solid({{-0.03f, -kRailHeight / 2, -slope / 2}, {0.03f, kRailHeight / 2, slope / 2}}, tilt,
                  at(x, rise + steps * rise / 2 + kRailHeight / 2, run / 2));
        } else {
            // An upstand from the floor to a metre over the treads, on the outside of the flight.
            const float x = side * (half + 0.06f);
            MeshBuilder upstand =
                Solids::Extrude({{0, 0}, {0, rise + kUpstand}, {run, steps * rise + kUpstand}, {run, 0}}, 0.12f, 10);
            upstand.Turn({0, -90, 0}).Move({x, 0, 0}).Turn({0, yaw, 0}).Move(foot);
            SolidMesh(upstand);
            Mesh(upstand.Paint(surface.color).TileTexture(TileMetres(surface)), MaterialFor(surface));
        }
    }

    Spots spots;
    spots.Add("Foot", LocalSpot(foot, yaw, {0, 0, -kSpotOffset}, yaw));
    spots.Add("Top", LocalSpot(foot, yaw, {0, steps * rise, run - tread / 2}, yaw));
    return spots;
}

Site::Flights Site::Stairwell(const Vec3& foot, float yaw, float flightWidth, float floorHeight,
                              const Surface& surface) {
    const float quarters = yaw / 90;
    if (std::abs(quarters - std::round(quarters)) > 1e-4f)
        throw std::invalid_argument(
            fmt::format("A stairwell turned {:g} degrees is refused: it must face along x or z", yaw));
    const int steps = static_cast<int>(std::ceil(floorHeight / 2 / 0.18f - 1e-4f));
    const float rise = floorHeight / 2 / steps, tread = 0.28f;
    const float run = steps * tread, w = flightWidth;
    const Quat turn = FromEuler(0, yaw, 0);
    const auto at = [&](float x, float y, float z) { return foot + turn * Vec3{x, y, z}; };

    Flights flights;
    const Spots up = Stair(foot, yaw, w, steps, rise, tread, surface, Guard::None, Guard::Rail);
    const float secondX = w + kFlightGap;
    const Box landing{{-w / 2, 0, run}, {secondX + w / 2, floorHeight / 2, run + w}};
    Faces(landing, {surface, surface, surface, surface, surface, surface}, foot, yaw);
    Solid(landing, foot, yaw);
    const Spots back =
        Stair(at(secondX, floorHeight / 2, run), yaw + 180, w, steps, rise, tread, surface, Guard::None, Guard::Rail);
    flights.spots.Add("Foot", up.At("Foot"));
    flights.spots.Add("Landing", {at(secondX / 2, floorHeight / 2, run + w / 2), yaw + 90});
    flights.spots.Add("Top", LocalSpot(foot, yaw, {secondX, floorHeight, -kSpotOffset}, yaw + 180));
    const Box footprint = Box{{-w / 2, 0, 0}, {secondX + w / 2, 0, run + w}}.Transformed(Compose(foot, turn));
    flights.footprint = {{footprint.min.x, footprint.min.z}, {footprint.max.x, footprint.max.z}};
    (void)back;
    return flights;
}

Spots Site::Ramp(const Vec3& foot, float yaw, float width, float length, float rise, const Surface& surface,
                 Guard sides) {
    if (width <= 0 || length <= 0 || rise <= 0 || rise / length > kSteepestRamp + 1e-4f)
        throw std::invalid_argument(
            fmt::format("A ramp rising {:g} m over {:g} m is refused: it may be at most 1 in 6, for a car to drive up",
                        rise, length));
    const Quat turn = FromEuler(0, yaw, 0);
    MeshBuilder wedge = Solids::Extrude({{0, 0}, {length, rise}, {length, 0}}, width, 10);
    wedge.Turn({0, -90, 0}).Turn({0, yaw, 0}).Move(foot);
    SolidMesh(wedge);
    Mesh(wedge.Paint(surface.color).TileTexture(TileMetres(surface)), MaterialFor(surface));
    // The slope itself as a box, so that wheels and feet meet one flat face.
    const float pitch = Degrees(std::atan2(rise, length)), slope = std::sqrt(length * length + rise * rise);
    const Quat tilt = turn * FromEuler(-pitch, 0, 0);
    Solid({{-width / 2, -0.3f, 0}, {width / 2, 0, slope}}, tilt, foot);

    if (sides != Guard::None) {
        for (const float side : {-1.0f, 1.0f}) {
            if (sides == Guard::Rail) {
                const float x = side * (width / 2 - 0.05f);
                const Vec3 middle = foot + turn * Vec3{x, rise / 2 + kRailHeight, length / 2};
                const MaterialPtr metal = MaterialFor({kWhite, Pattern::None, 0, surface.indoors});
                Mesh(Solids::Cuboid({0.05f, 0.05f, slope}).Paint(kRailColor).Apply(Compose(middle, tilt)), metal);
                Mesh(Solids::Cuboid({0.04f, 0.04f, slope}).Paint(kRailColor).Apply(Compose(middle - kUp * 0.45f, tilt)),
                     metal);
                const int posts = std::max(2, static_cast<int>(std::ceil(length / 2)) + 1);
                for (int post = 0; post < posts; ++post) {
                    const float z = length * post / (posts - 1);
                    const Vec3 base = foot + turn * Vec3{x, rise * z / length, std::clamp(z, 0.05f, length - 0.05f)};
                    Mesh(Solids::Cuboid({0.05f, kRailHeight, 0.05f})
                             .Paint(kRailColor)
                             .Move(base + kUp * (kRailHeight / 2)),
                         metal);
                }
                Solid({{-0.03f, 0, 0}, {0.03f, kRailHeight, slope}}, tilt, foot + turn * Vec3{x, 0, 0});
            } else {
                const float x = side * (width / 2 + 0.1f);
                MeshBuilder upstand =
                    Solids::Extrude({{0, 0}, {0, kUpstand}, {length, rise + kUpstand}, {length, 0}}, 0.2f, 10);
                upstand.Turn({0, -90, 0}).Move({x, 0, 0}).Turn({0, yaw, 0}).Move(foot);
                SolidMesh(upstand);
                Mesh(upstand.Paint(surface.color).TileTexture(TileMetres(surface)), MaterialFor(surface));
            }
        }
    }
    Spots spots;
    spots.Add("Foot", LocalSpot(foot, yaw, {0, 0, -kSpotOffset}, yaw));
    spots.Add("Top", LocalSpot(foot, yaw, {0, rise, length + kSpotOffset}, yaw));
    return spots;
}

Spots Site::Steps(const Vec3& threshold, float yaw, float width, int count, const Surface& surface, float rise) {
    if (count < 1 || rise <= 0 || rise > kHighestRiser + 1e-4f || width <= 0)
        throw std::invalid_argument(fmt::format("Door steps, {} of {:g} m, are refused: a riser is at most {:g} m",
                                                count, rise, kHighestRiser));
    constexpr float kLanding = 0.5f, kTread = 0.3f;
    const float ground = threshold.y - count * rise;
    const std::array<Surface, 6> faces = {surface, surface, surface, surface, surface, surface};
    float z = 0;
    for (int step = 0; step < count; ++step) {
        const float deep = step == 0 ? kLanding : kTread;
        const Box box{{-width / 2, ground - threshold.y, z}, {width / 2, -step * rise, z + deep}};
        Faces(box, faces, threshold, yaw);
        Solid(box, threshold, yaw);
        z += deep;
    }
    Spots spots;
    spots.Add("Top", LocalSpot(threshold, yaw, {0, 0, 0.3f}, yaw + 180));
    spots.Add("Foot", LocalSpot(threshold, yaw, {0, ground - threshold.y, z + kSpotOffset}, yaw + 180));
    return spots;
}

}  // namespace kiramo::Building
