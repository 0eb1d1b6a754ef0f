#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;
using Building::Pattern;
using Building::Surface;

constexpr float kFittingsReach = 40;                      ///< As far as the rooms' insides are drawn.
constexpr float kCorridorWall = kRoomsNorth + kWall / 2;  ///< The corridor's face of the rooms' wall.
constexpr float kBoardHeight = 1.0f, kBoardBottom = 1.1f, kBoardWidth = 2.4f;

const Surface kCork{Color::Hex(0xC89A66), Pattern::None, 0, true};
const Surface kBoardFrame{Palette::kWoodDark, Pattern::None, 0, true};
const Surface kPaper{kWhite, Pattern::None, 0, true};

/// A flat rectangle on the corridor's face of the rooms' wall, `proud` out of it, from x `west` to `east` and height
/// `bottom` to `top`: the face of a poster, a sign, a line of print.
void OnWall(Building::Site& site, float west, float east, float bottom, float top, float proud,
            const Surface& surface) {
    const float z = kCorridorWall + proud;
    site.FaceToward({Local(Vec3{west, bottom, z}), Local(Vec3{east, bottom, z}), Local(Vec3{east, top, z}),
                     Local(Vec3{west, top, z})},
                    kForward, surface, kRight, kUp);
}

/// A cork board with a wooden frame and a few posters pinned on it, each a coloured sheet with a white panel and lines
/// of print: from along the corridor one sees a busy board, for a handful of triangles.
void NoticeBoard(Building::Site& site, float middle, float floor, int seed) {
    static constexpr std::array<Color, 5> kPosters{Palette::kRed, Palette::kBlue, Palette::kYellow, Palette::kOrange,
                                                   Color::Hex(0x7CC46A)};
    const float west = middle - kBoardWidth / 2, east = middle + kBoardWidth / 2;
    const float bottom = floor + kBoardBottom, top = bottom + kBoardHeight;
    const Box frame{Local(Vec3{west - 0.05f, bottom - 0.05f, kCorridorWall}),
                    Local(Vec3{east + 0.05f, top + 0.05f, kCorridorWall + 0.03f})};
    site.Faces(frame, {kBoardFrame, kBoardFrame, kBoardFrame, kBoardFrame, kBoardFrame, kBoardFrame}, {}, 0, 0b100000);
    OnWall(site, west, east, bottom, top, 0.035f, kCork);
    constexpr int kSheets = 3;
    const float width = (kBoardWidth - 0.2f * (kSheets + 1)) / kSheets;
    for (int i = 0; i < kSheets; ++i) {
        const float x0 = west + 0.2f + (width + 0.2f) * static_cast<float>(i), x1 = x0 + width;
        const float drop = 0.06f * static_cast<float>((seed + i) % 3);
        const float y1 = top - 0.1f - drop, y0 = y1 - 0.72f;
        OnWall(site, x0, x1, y0, y1, 0.04f, {kPosters[(seed + i) % kPosters.size()], Pattern::None, 0, true});
        OnWall(site, x0 + 0.06f, x1 - 0.06f, y0 + 0.06f, y1 - 0.24f, 0.045f, kPaper);
        for (int line = 0; line < 3; ++line) {
            const float y = y1 - 0.32f - 0.09f * static_cast<float>(line);
            OnWall(site, x0 + 0.1f, x1 - 0.1f - 0.08f * static_cast<float>(line % 2), y - 0.025f, y, 0.05f,
                   {Palette::kNavy, Pattern::None, 0, true});
        }
    }
}

/// A red extinguisher on the floor against the rooms' wall, and the red plate over it that says where it is.
void Extinguisher(Building::Site& site, float x, float floor) {
    const Surface red{Color::Hex(0xD8343C), Pattern::None, 0, true};
    const MaterialPtr plain = Building::MaterialFor(red);
    const Vec3 foot = Local(Vec3{x, floor, kCorridorWall + 0.14f});
    site.Mesh(Solids::Cuboid({0.17f, 0.5f, 0.17f}).Paint(red.color).Move(foot + Vec3{0, 0.25f, 0}), plain);
    site.Mesh(Solids::Cuboid({0.06f, 0.08f, 0.06f}).Paint(Palette::kNavy).Move(foot + Vec3{0, 0.54f, 0}), plain);
    site.Solid(Box::Around(foot + Vec3{0, 0.3f, 0}, {0.2f, 0.6f, 0.2f}));
    OnWall(site, x - 0.2f, x + 0.2f, floor + 1.0f, floor + 1.3f, 0.01f, red);
    OnWall(site, x - 0.14f, x + 0.14f, floor + 1.12f, floor + 1.18f, 0.012f, kPaper);
}

/// A floor's number, "1F" to "3F", in white strokes on a plate of the floor's colour facing `facing`: built of plain
/// faces rather than a painted board, so that it costs no draw call of its own wherever the building is in view.
void FloorNumber(Building::Site& site, const Vec3& middle, const Vec3& facing, int floor, const Color& colour,
                 float height) {
    // Strokes on a grid of a character 2 wide and 4 high: top, upper right, lower right, bottom, lower left, upper
    // left, middle.
    static constexpr std::array<Vec4, 7> kSegments{Vec4{0, 4, 2, 4}, Vec4{2, 2, 2, 4}, Vec4{2, 0, 2, 2},
                                                   Vec4{0, 0, 2, 0}, Vec4{0, 0, 0, 2}, Vec4{0, 2, 0, 4},
                                                   Vec4{0, 2, 2, 2}};
    static constexpr std::array<unsigned, 4> kGlyphs{0b0000110, 0b1011011, 0b1001111, 0b1110001};  // 1, 2, 3, F.
    const Vec3 right{-facing.z, 0, facing.x};
    const float unit = height / 7, stroke = unit * 0.55f, width = unit * 8;
    const Surface plate{colour, Pattern::None, 0, true}, ink{kWhite, Pattern::None, 0, true};
    const auto quad = [&](float x0, float y0, float x1, float y1, float proud, const Surface& surface) {
        const Vec3 o = middle + facing * proud;
        site.FaceToward({o + right * x0 + kUp * y0, o + right * x1 + kUp * y0, o + right * x1 + kUp * y1,
                         o + right * x0 + kUp * y1},
                        facing, surface, right, kUp);
    };
    quad(-width / 2, -height / 2, width / 2, height / 2, 0, plate);
    const std::array<unsigned, 2> glyphs{kGlyphs[floor], kGlyphs[3]};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const float left = -width / 2 + unit * (1.5f + 3.5f * static_cast<float>(i)),
                    bottom = -height / 2 + unit * 1.5f;
        for (size_t segment = 0; segment < kSegments.size(); ++segment) {
            if (!(glyphs[i] & (1u << segment))) continue;
            const Vec4& s = kSegments[segment];
            quad(left + s.x * unit - stroke / 2, bottom + s.y * unit - stroke / 2, left + s.z * unit + stroke / 2,
                 bottom + s.w * unit + stroke / 2, 0.006f, ink);
        }
    }
}

/// Where the free wall of a room toward the corridor lies between its doors, as the shell puts them.
std::pair<float, float> FreeWall(const RoomSpec& room) {
    const float first = room.west + kRoomDoorFromEnd + kRoomDoorWidth / 2 + 0.5f;
    const float last =
        room.east - room.west >= 12 ? room.east - kRoomDoorFromEnd - kRoomDoorWidth / 2 - 0.5f : room.east - 0.5f;
    return {first, last};
}
}  // namespace

void BuildCorridorFittings(SceneObject& school) {
    // Each floor has its own colour on its signs, as on its corridor's floor, so that one tells them apart at a glance.
    static constexpr std::array<Color, 3> kFloorColours{Color::Hex(0x3E9A6A), Color::Hex(0x3F79C4),
                                                        Color::Hex(0xE07A3C)};
    for (int slice = 0; slice + 1 < static_cast<int>(kSlices.size()); ++slice) {
        const float west = kSlices[slice], east = kSlices[slice + 1];
        Building::Site site;
        int seed = slice;
        for (const RoomSpec& room : kRooms) {
            if (room.west < west || room.east > east) continue;
            const float floor = kFloors[room.floor];
            if (room.use == Use::Classroom || room.use == Use::Special || room.use == Use::Office ||
                room.use == Use::Nurse) {
                const auto [from, to] = FreeWall(room);
                if (to - from >= kBoardWidth + 0.2f) NoticeBoard(site, (from + to) / 2, floor, seed++);
            }
            if (room.use != Use::Stairs && room.use != Use::Entrance) continue;
            // By the stairs: the floor's number, large on the hall's wall where one comes up, and hanging over the
            // corridor so that it is read from along it; and an extinguisher.
            const Color colour = kFloorColours[room.floor];
            FloorNumber(site, Local(Vec3{room.east - kWall / 2 - 0.01f, floor + 1.9f, kRoomsNorth - 1.6f}), -kRight,
                        room.floor, colour, 0.7f);
            const Vec3 hanging = Local(Vec3{room.east + 0.3f, floor + 2.55f, (kRoomsNorth + kNorth) / 2});
            for (const Vec3& facing : {kRight, -kRight})
                FloorNumber(site, hanging + facing * 0.01f, facing, room.floor, colour, 0.42f);
            const float hangTop = kCeilings[room.floor], hangBottom = floor + 2.76f;
            site.Block(
                Box::Around(Local(Vec3{room.east + 0.3f, (hangTop + hangBottom) / 2, (kRoomsNorth + kNorth) / 2}),
                            {0.03f, hangTop - hangBottom, 0.03f}),
                {Palette::kMetal, Pattern::None, 0, true});
            Extinguisher(site, room.east + 0.45f, floor);
        }
        if (site.TriangleCount() == 0) continue;
        SceneObject& fittings = site.Finish(school, fmt::format("School slice {} corridor", slice + 1));
        for (const Ref<Model>& model : fittings.GetAllInChildren<Model>(Search::IncludeInactive))
            model->SetDrawDistance(kFittingsReach);
    }
}

}  // namespace kiramo::SchoolParts
