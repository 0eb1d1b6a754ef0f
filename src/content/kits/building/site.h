#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/kits/building/surface.h"
#include "content/kits/mesh_builder.h"
#include "content/kits/palette.h"
#include "content/kits/spots.h"
#include "platform/math/shapes.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::Building {

class Room;
struct RoomPlan;

/// A hole along a wall. `along` is the metres from the wall's start to the middle of the hole; `width` and `height`
/// are what is left clear inside the frame, so a doorway 0.9 m wide lets a 0.9 m body through.
struct Opening {
    enum class Kind {
        Doorway,  ///< An open way to the floor, framed, with a lintel over it.
        Door,     ///< The same, shut by a door leaf: solid, for a building that has no inside.
        Window,   ///< A framed pane on a sill. It is solid, and glows at night.
        Gap,      ///< An unframed way to the floor, as between a corridor and a hall.
    };

    Kind kind = Kind::Window;
    float along = 0;
    float width = 1.2f;
    float height = 1.2f;
    float sill = 0.9f;  ///< A window's bottom above the foot of the wall.
};

/// What a wall looks like besides its two faces.
struct WallTrim {
    bool skirting = true;   ///< A low board along the inside at the floor.
    bool baseBand = false;  ///< A darker band along the outside at the ground.
    Color skirtingColor = Palette::kWoodDark;
    Color baseColor = Palette::kConcrete;
    Color frameColor = Palette::kWindowFrame;
    Color doorColor = Palette::kDoor;
    /// Windows laid on the wall's outer face, with no hole behind them: for a building that no one goes into, at a
    /// sixth of the triangles. They glow at night as the others do.
    bool shallowWindows = false;
};

/// What guards the sides of a stair or ramp.
enum class Guard {
    None,
    Rail,  ///< Posts and a handrail, 0.9 m over the treads.
    Wall,  ///< A solid upstand 1 m over the slope, for a car ramp.
};

enum class RoofKind {
    Gable,  ///< Two slopes meeting at a ridge along the longer side, with gable ends.
    Hip,    ///< Four slopes.
    Flat,   ///< A deck with a parapet, and a railing on it if asked: walkable.
    Shed,   ///< One gentle slope, down toward the front: a bicycle shed, a lean-to.
};

struct RoofLook {
    Surface surface{Palette::kRoofRed, Pattern::RoofTiles};
    Surface gables{Palette::kPlaster};  ///< The triangles under a gable's slopes.
    float pitch = 28;                   ///< Degrees; a shed's slope is a third of it.
    float overhang = 0.4f;              ///< Of the eaves beyond the walls.
    bool railing = false;               ///< On a flat roof's parapet, for one that people walk on.
    float shedFalls = 180;              ///< The yaw toward which a shed roof slopes down: a multiple of 90.
};

enum class FenceKind {
    ChainLink,  ///< Wire mesh on posts, that one sees through.
    Railing,    ///< Iron bars between rails.
    BlockWall,  ///< A low wall of concrete blocks with a coping.
    Hedge,      ///< Clipped, leafy and bumpy.
};

struct BoardColors {
    Color background = Palette::kTrim;
    Color text = Palette::kNavy;
    Color frame = Palette::kWoodDark;
    bool lit = false;  ///< Lit from within after dark, as a shop's sign is.
};

/// Builds scenery in a space of its own: every piece adds its faces to the meshes of a few shared materials and its
/// solid parts as colliders, and Finish makes one object of the lot. A street of houses built on one site is a
/// handful of draw calls.
///
///     Site site;
///     site.Slab({{0, 0}, {8, 6}}, 0, 0.2f, {Palette::kPaving, Pattern::Paving}, {Palette::kConcrete});
///     site.Wall({0, 6}, {8, 6}, 0, 3, 0.2f, {{.kind = Opening::Kind::Doorway, .along = 4, .width = 0.9f, .height =
///     2}},
///               {Palette::kPlaster, Pattern::None, 0, true}, {Palette::kBrick, Pattern::Brick});
///     site.Finish(town, "Shop");
///
/// Points on the ground are (x, z) pairs. A yaw says which way a piece faces or climbs: 0 north, 90 east. Whatever is
/// refused throws std::invalid_argument, saying which piece and why. Faces of different pieces never lie in one plane
/// facing the same way, so nothing flickers, as long as the pieces themselves do not overlap that way.
class Site {
public:
    Site();
    ~Site();
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    // Solids.

    /// A solid box, its edges rounded off by `bevel` metres if that is given.
    void Block(const Box& box, const Surface& surface, float bevel = 0);
    /// A floor or ceiling over `area` ((x, z) from min to max), its top at `top`, with rectangular holes such as
    /// stairwells. Each hole must lie within the area.
    void Slab(const Rect& area, float top, float thickness, const Surface& topSurface, const Surface& underSurface,
              const std::vector<Rect>& holes = {});
    /// A square post, or a round column when `round`, standing on `base`.
    void Pillar(const Vec3& base, float height, float width, const Surface& surface, bool round = false);

    // Walls.

    /// A straight wall on the line from `from` to `to`, standing from `bottom` up `height`. Its inside is on the right
    /// of one who walks from `from` to `to`, so a room's walls run clockwise as seen from above. Openings must lie
    /// within the wall, keep clear of each other by a frame's width, and leave a lintel over them.
    void Wall(const Vec2& from, const Vec2& to, float bottom, float height, float thickness,
              const std::vector<Opening>& openings, const Surface& inside, const Surface& outside,
              const WallTrim& trim = {});
    /// A band around the outside of a rectangle of walls, standing a little proud of their faces: a plinth at the
    /// ground, a string course between floors, a coping along the top.
    void Band(const Rect& outline, float bottom, float height, const Surface& surface, float proud = 0.03f);

    // Ways up.

    /// A straight flight of `steps` solid steps, from the middle of the first step's front edge at `foot`, climbing
    /// toward `yaw`. The last step is level with what it leads to. Risers over 0.2 m and treads under 0.25 m are
    /// refused. Spots "Foot" before the first step and "Top" on the last, both facing up the flight.
    Spots Stair(const Vec3& foot, float yaw, float width, int steps, float rise, float tread, const Surface& surface,
                Guard left = Guard::None, Guard right = Guard::None);
    /// One floor of a school's stairwell: a flight up along `yaw`, a landing half way, and a flight back beside the
    /// first, turning to the right, to `floorHeight` above `foot`. Its footprint is what the floor above must leave
    /// open. `yaw` must be a multiple of 90. Spots "Foot", "Landing" and "Top", where the next floor's flight starts.
    struct Flights {
        Spots spots;
        Rect footprint;
    };
    Flights Stairwell(const Vec3& foot, float yaw, float flightWidth, float floorHeight, const Surface& surface);
    /// A slope from the middle of its foot, rising `rise` over `length` toward `yaw`, on a solid wedge. Steeper than
    /// 1 in 6 is refused: a car must be able to drive up it. Spots "Foot" and "Top".
    Spots Ramp(const Vec3& foot, float yaw, float width, float length, float rise, const Surface& surface,
               Guard sides = Guard::Rail);
    /// Steps down from a door: `threshold` is the middle of the doorstep, and they come down toward `yaw`, each
    /// `rise` high, to the ground. Spots "Top" and "Foot", facing the door.
    Spots Steps(const Vec3& threshold, float yaw, float width, int count, const Surface& surface, float rise = 0.15f);

    // Roofs.

    /// A roof over the walls whose outer faces bound `area`, its eaves at `eaves`. Spot "Roof" on a flat roof's deck.
    Spots Roof(const Rect& area, float eaves, RoofKind kind, const RoofLook& look = {});

    // Boundaries.

    /// A fence along points on the ground, `height` high (a hedge's bumps rise a little over it).
    void Fence(const std::vector<Vec3>& points, FenceKind kind, float height, const Color& color);
    /// Two posts with caps, either side of a way `width` wide through a fence or wall. Spot "Gate", facing `yaw`.
    Spots GatePosts(const Vec3& middle, float yaw, float width, float height, const Surface& surface);

    // Signs and shelter.

    /// A painted board, `size` metres across and up, its back against `position` and its face toward `yaw`. Boards
    /// with the same text and colours share a texture. A text that does not fit even when shrunk is refused.
    void NameBoard(const Vec3& position, float yaw, const Vec2& size, const std::string& text,
                   const BoardColors& colors = {});
    /// A striped canopy sloping out from a wall over a door or a shop front. `position` is the middle of its top edge
    /// on the wall, and it reaches `depth` toward `yaw`.
    void Awning(const Vec3& position, float yaw, float width, float depth, const Color& stripe,
                const Color& between = Palette::kTrim);

    // Light.

    /// Where a ceiling light hangs: in a room, whose inside alone it lights, or under a canopy or a deck out of doors,
    /// where it lights the walls and the ground round it.
    enum class Hangs { Indoors, Outdoors };
    /// A ceiling light: a glowing panel under `position`, and a warm lamp that lights the room after dark.
    void CeilingLight(const Vec3& position, float range = 7, Hangs hangs = Hangs::Indoors);

    // Rooms.

    /// A room that is built at Finish, so that doors and windows can be added to it first.
    Room& AddRoom(const RoomPlan& plan);

    // Low-level, for pieces of other kits.

    /// The six faces of a box in a frame turned by `yaw` about `origin`, each face with its own surface in the order
    /// east, west, up, down, north, south (of the frame). No collider. The faces in `hidden`, one bit each in that
    /// order (bit 0 east), are left out: those that lie against something and are never seen.
    void Faces(const Box& box, const std::array<Surface, 6>& surfaces, const Vec3& origin = {}, float yaw = 0,
               unsigned hidden = 0);
    /// A flat convex face, clockwise as seen from the front, tiled along `across` and `up`.
    void Face(const std::vector<Vec3>& corners, const Surface& surface, const Vec3& across, const Vec3& up);
    /// The same, its corners taken in whichever order makes it face `outward`.
    void FaceToward(std::vector<Vec3> corners, const Vec3& outward, const Surface& surface, const Vec3& across,
                    const Vec3& up);
    /// A finished mesh in this site's space, drawn with `material`.
    void Mesh(const MeshBuilder& mesh, const MaterialPtr& material);
    /// A box collider in a frame turned by `yaw` about `origin`.
    void Solid(const Box& box, const Vec3& origin = {}, float yaw = 0);
    void Solid(const Box& box, const Quat& rotation, const Vec3& origin);
    void SolidMesh(const MeshBuilder& hull);

    int TriangleCount() const;
    /// One object under `parent` with a model of all the faces and a collider for each solid, lamps as children.
    /// The site is empty afterwards.
    SceneObject& Finish(SceneObject& parent, std::string name);

private:
    struct Part {
        MaterialPtr material;
        MeshBuilder mesh;
    };
    struct SolidBox {
        Vec3 center;
        Vec3 size;
        Quat rotation;
    };

    MeshBuilder& MeshOf(const MaterialPtr& material);
    void BuildRooms();

    std::map<const Material*, Part> parts_;  ///< One for each material.
    std::vector<SolidBox> solids_;
    std::vector<MeshPtr> hulls_;
    struct LampSpot {
        Vec3 position;
        float range;
        Hangs hangs;
    };
    std::vector<LampSpot> lamps_;
    std::vector<std::unique_ptr<Room>> rooms_;
};

}  // namespace kiramo::Building
