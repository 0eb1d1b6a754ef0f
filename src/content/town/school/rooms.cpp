#include <array>
#include <cmath>

#include <fmt/format.h>

#include "content/kits/painter.h"
#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/school.h"
#include "content/props/shops.h"
#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text_painting.h"

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;
using Building::BoardColors;
using Building::Pattern;
using Building::Surface;

constexpr float kRoomSouth = kSouth + kWall / 2, kRoomNorth = kRoomsNorth - kWall / 2;
constexpr float kRoomMiddle = (kRoomSouth + kRoomNorth) / 2;
constexpr float kFace = kWall / 2;  ///< From a wall's middle line to its face.

// A classroom faces west: the board on the west wall, the windows on the pupils' left.
constexpr float kPodiumDepth = 1.6f, kPodiumLength = 6.4f, kPodiumHeight = 0.2f;
constexpr float kFirstDesk = 3.7f;  ///< From the board's wall to the front row's desks.

/// What is on the classrooms' boards today, one for each room.
constexpr std::string_view kClassLessons[] = {
    "Maths: fractions\n1/2 + 1/4 = 3/4\nHomework: page 32",
    "English: my weekend\nI went to the park.\nI played with my dog.",
    "History: the castle town\nmarkets, roads, bridges",
    "Maths: angles\na + b + c = 180\nQuiz on Friday!",
    "Japanese: kanji practice\nwrite each five times",
    "Geography: rivers and rain\nsource - valley - sea",
};

/// What is on a subject room's board.
std::string_view LessonOf(std::string_view room) {
    constexpr std::pair<std::string_view, std::string_view> kLessons[] = {
        {"Science", "Science: the water cycle\nevaporation - clouds - rain"},
        {"Music", "Music: rhythm\n4/4 time, count 1 2 3 4\nChoir after school"},
        {"Art", "Art: still life\nlook at the light and shade"},
        {"Computer", "Computing: typing\nhome row: A S D F  J K L ;"},
        {"Home economics", "Home economics:\na balanced lunch box\nrice, greens, egg, fruit"},
    };
    for (const auto& [name, lesson] : kLessons)
        if (name == room) return lesson;
    return "Self-study\nread quietly, please";
}
constexpr float kRowPitch = 1.6f, kColumnPitch = 1.5f;
/// How far furniture is drawn: the windows do not show it from afar, and past it the far desk set stands in for the
/// classrooms' own.
constexpr float kFurnitureReach = 22;

/// Every model at or below `object` is drawn only within `metres`.
void LimitReach(SceneObject& object, float metres) {
    if (const Ref<Model> model = object.Get<Model>()) model->SetDrawDistance(metres);
    for (const Ref<SceneObject>& child : object.Children()) LimitReach(*child, metres);
}

/// Every model at or below `object`, which stands inside a room, is drawn only where the room is seen (see
/// BuildSightZones), and merged with the rest of the room's. One whose object hears whether it is seen hears it as
/// before, wherever the eye is.
void ZoneWithTheRoom(SceneObject& object) {
    if (const Ref<Model> model = object.Get<Model>();
        model && !object.Handles(Callback::Shown) && !object.Handles(Callback::Hidden))
        model->SetZoned(true);
    for (const Ref<SceneObject>& child : object.Children()) ZoneWithTheRoom(*child);
}

std::string SeatName(int seat) {
    return fmt::format("Seat {:02}", seat);
}

Spot At(float x, float y, float z, float yaw) {
    return {Local(Vec3{x, y, z}), yaw};
}

/// How far what stands or hangs against a wall keeps off it, so that no face of its back lies in the wall's own.
constexpr float kOffWall = 0.015f;

/// A spot against a wall, moved that little way out from it, along its facing.
Spot OffWall(Spot spot) {
    spot.position += spot.Forward() * kOffWall;
    return spot;
}

/// A spot at a town point, against the wall behind it.
Spot AtWall(float x, float y, float z, float yaw) {
    return OffWall(At(x, y, z, yaw));
}

/// A painted sheet for a board: a heading in `headColor` over lines of `body` in `ink`, on `ground`.
MaterialPtr WrittenSheet(std::string_view heading, std::string_view body, const Color& ground, const Color& headColor,
                         const Color& ink) {
    const std::string name = fmt::format("School/Written/{}/{}", heading, body);
    if (MaterialPtr made = Materials::Find(name)) return made;
    constexpr int kWidth = 512, kHeight = 256;
    Image picture = Painter(kWidth, kHeight, ground).Picture();
    // The picture's rows run upward, so the heading's box is the one at the greater heights.
    PaintText(picture, {{24, kHeight - 64}, {kWidth - 24, kHeight - 10}}, heading,
              {.size = 46, .minSize = 20, .bold = true}, headColor);
    PaintText(picture, {{30, 12}, {kWidth - 16, kHeight - 72}}, body,
              {.size = 40, .minSize = 16, .align = {0, 1}, .wraps = false}, ink);
    return Materials::Named(
        name, {.texture = std::make_shared<Texture>(std::move(picture)), .shading = Material::Shading::Interior});
}

/// A flat sheet `size` across, drawn with `material`, its middle at `middle`, facing `yaw`.
void Sheet(Building::Site& site, const Vec3& middle, float yaw, const Vec2& size, const MaterialPtr& material) {
    const float w = size.x / 2, h = size.y / 2;
    MeshBuilder sheet = Solids::Polygon({{-w, -h}, {-w, h}, {w, h}, {w, -h}});
    site.Mesh(sheet.Paint(kWhite).Turn({0, yaw + 180, 0}).Move(middle), material);
}

/// A white board on the wall at `middle` (its back), facing `yaw`, with its pen tray, written up with `heading` and
/// `body`.
void Whiteboard(Building::Site& site, const Vec3& middle, float yaw, const Vec2& size, std::string_view heading,
                std::string_view body) {
    const Surface frame{Palette::kMetal, Pattern::None, 0, true}, face{kWhite, Pattern::None, 0, true};
    const float w = size.x / 2, h = size.y / 2;
    site.Faces(Box{{-w - 0.04f, -h - 0.04f, kOffWall}, {w + 0.04f, h + 0.04f, 0.03f}},
               {frame, frame, frame, frame, face, frame}, middle, yaw, 0b100000);
    site.Faces(Box{{-w + 0.1f, -h - 0.06f, 0.03f}, {w - 0.1f, -h - 0.03f, 0.1f}},
               {frame, frame, frame, frame, frame, frame}, middle, yaw, 0b100000);
    for (int pen = 0; pen < 3; ++pen) {
        const Color ink = std::array{Palette::kRed, Palette::kBlue, kBlack}[pen];
        const Surface cap{ink, Pattern::None, 0, true};
        const float x = w - 0.5f + 0.07f * static_cast<float>(pen);
        site.Faces(Box{{x, -h - 0.03f, 0.05f}, {x + 0.04f, -h - 0.005f, 0.08f}}, {cap, cap, cap, cap, cap, cap}, middle,
                   yaw, 0b101000);
    }
    Sheet(site, middle + FromEuler(0, yaw, 0) * Vec3{0, 0, 0.034f}, yaw, size - Vec2{0.12f},
          WrittenSheet(heading, body, kWhite, Palette::kRed, Palette::kNavy));
}

/// A flag, `size` across, on a round pole standing at `foot`; its cloth toward +x of `yaw`. A golden star on navy for
/// the school's, or a red disc on white.
void FlagOnStand(Building::Site& site, const Vec3& foot, float yaw, bool school) {
    const Surface pole{Palette::kWoodDark, Pattern::None, 0, true}, tip{Color::Hex(0xE8B83A), Pattern::None, 0, true};
    site.Pillar(foot, 2.1f, 0.04f, pole, true);
    const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
    site.Mesh(Solids::Cylinder(0.18f, 0.05f, 10).Paint(Palette::kWoodDark).Move(foot), plain);
    site.Mesh(Solids::Sphere(0.045f, 8, 4).Paint(tip.color).Move(foot + Vec3{0, 2.13f, 0}), plain);
    const Quat turn = FromEuler(0, yaw, 0);
    const Vec3 middle = foot + turn * Vec3{0.47f, 1.72f, 0};
    const Surface cloth{school ? Palette::kNavy : kWhite, Pattern::None, 0, true};
    site.Faces(Box{{-0.44f, -0.3f, -0.01f}, {0.44f, 0.3f, 0.01f}}, {cloth, cloth, cloth, cloth, cloth, cloth}, middle,
               yaw);
    if (school) {
        const Surface star{tip.color, Pattern::None, 0, true};
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 out = turn * Vec3{0, 0, side * 0.012f}, c = middle + out;
            const Vec3 a = turn * Vec3{0.15f, 0, 0}, u{0, 0.19f, 0};
            site.FaceToward({c + u, c + a, c - u, c - a}, turn * Vec3{0, 0, side}, star, turn * kRight, kUp);
        }
    } else {
        site.Mesh(Solids::Cylinder(0.16f, 0.03f, 16)
                      .Move({0, -0.015f, 0})
                      .Turn({90, 0, 0})
                      .Turn({0, yaw, 0})
                      .Paint(Palette::kRed)
                      .Move(middle),
                  plain);
    }
}

/// A wall clock: a white face in a dark rim, its hands at ten past ten, on the wall at `middle`, facing `yaw`.
void Clock(Building::Site& site, const Vec3& middle, float yaw) {
    const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
    const Quat turn = FromEuler(0, yaw, 0);
    const auto place = [&](MeshBuilder mesh) { return mesh.Turn({90, 0, 0}).Turn({0, yaw, 0}).Move(middle); };
    site.Mesh(place(Solids::Cylinder(0.19f, 0.05f, 12).Paint(Palette::kNavy)), plain);
    site.Mesh(place(Solids::Cylinder(0.16f, 0.06f, 12).Paint(kWhite)), plain);
    for (const auto& [angle, length] : {std::pair{-60.0f, 0.09f}, std::pair{60.0f, 0.13f}}) {
        MeshBuilder hand = Solids::Cuboid({0.015f, length, 0.01f}).Move({0, length / 2, 0});
        hand.Turn({0, 0, angle}).Move({0, 0, 0.065f}).Paint(Palette::kNavy);
        site.Mesh(hand.Turn({0, yaw, 0}).Move(middle), plain);
    }
    (void)turn;
}

/// A cork board with a few notices pinned on it, its back on the wall at `middle`.
void NoticeBoard(Building::Site& site, const Vec3& middle, float yaw, float width) {
    const Surface cork{Color::Hex(0xC99A6B), Pattern::None, 0, true};
    const Surface frame{Palette::kWoodDark, Pattern::None, 0, true};
    site.Faces(Box{{-width / 2, -0.45f, 0}, {width / 2, 0.45f, 0.03f}}, {frame, frame, frame, frame, cork, frame},
               middle, yaw);
    const std::array<Color, 4> papers{kWhite, Palette::kCream, Color::Hex(0xCDE7F5), Color::Hex(0xF8D7DF)};
    for (int i = 0; i < 4; ++i) {
        const Surface paper{papers[i], Pattern::None, 0, true};
        const float x = -width / 2 + width * (i + 0.5f) / 4;
        const float y = i % 2 == 0 ? 0.08f : -0.1f;
        site.Faces(Box{{x - 0.14f, y - 0.18f, 0.03f}, {x + 0.14f, y + 0.18f, 0.035f}},
                   {paper, paper, paper, paper, paper, paper}, middle, yaw);
    }
}

/// A sheet on a wall facing `yaw`, its back at `middle`: white, with a coloured band across its head and lines of
/// print under it. Only its face is drawn.
void Poster(Building::Site& site, const Vec3& middle, float yaw, const Vec2& size, const Color& band) {
    constexpr unsigned kFront = 0b101111;  // Of the six faces, only the one toward `yaw`.
    const Surface paper{kWhite, Pattern::None, 0, true}, head{band, Pattern::None, 0, true};
    const Surface ink{Palette::kNavy, Pattern::None, 0, true};
    const float w = size.x / 2, h = size.y / 2;
    site.Faces(Box{{-w, -h, 0}, {w, h, 0.008f}}, {paper, paper, paper, paper, paper, paper}, middle, yaw, kFront);
    site.Faces(Box{{-w + 0.03f, h - size.y * 0.3f, 0}, {w - 0.03f, h - 0.03f, 0.011f}},
               {head, head, head, head, head, head}, middle, yaw, kFront);
    for (int line = 0; line < 3; ++line) {
        const float y = h - size.y * 0.42f - size.y * 0.14f * static_cast<float>(line);
        site.Faces(Box{{-w + 0.06f, y - 0.015f, 0}, {w - 0.06f - 0.05f * static_cast<float>(line % 2), y, 0.012f}},
                   {ink, ink, ink, ink, ink, ink}, middle, yaw, kFront);
    }
}

/// A week's timetable: a white sheet ruled into days and periods, each lesson's cell in its subject's colour.
void Timetable(Building::Site& site, const Vec3& middle, float yaw, int seed) {
    constexpr unsigned kFront = 0b101111;
    static constexpr std::array<Color, 6> kSubjects{Palette::kRed,    Palette::kBlue,       Palette::kYellow,
                                                    Palette::kOrange, Color::Hex(0x7CC46A), Color::Hex(0xB58AD8)};
    const Surface paper{kWhite, Pattern::None, 0, true};
    site.Faces(Box{{-0.55f, -0.4f, 0}, {0.55f, 0.4f, 0.008f}}, {paper, paper, paper, paper, paper, paper}, middle, yaw,
               kFront);
    for (int day = 0; day < 5; ++day)
        for (int period = 0; period < 6; ++period) {
            const Surface cell{kSubjects[(day * 7 + period * 3 + seed) % kSubjects.size()].Shaded(1.15f), Pattern::None,
                               0, true};
            const float x = -0.5f + 0.2f * static_cast<float>(day), y = 0.28f - 0.12f * static_cast<float>(period);
            site.Faces(Box{{x + 0.01f, y - 0.1f, 0}, {x + 0.19f, y, 0.011f}}, {cell, cell, cell, cell, cell, cell},
                       middle, yaw, kFront);
        }
}

class Furnisher {
public:
    explicit Furnisher(SceneObject& school) : school_(school) {}

    Spots Furnish() {
        int classroom = 0, seed = 0;
        for (const RoomSpec& room : kRooms) {
            if (room.use == Use::Stairs) continue;
            Building::Site site;
            SceneObject& furniture = school_.AddChild(fmt::format("{} furniture", room.name));
            Spots spots;
            switch (room.use) {
                case Use::Classroom: spots = Classroom(site, furniture, room, classroom++); break;
                case Use::Special: spots = SubjectRoom(site, furniture, room); break;
                case Use::Office: spots = Office(site, furniture, room); break;
                case Use::Nurse: spots = Nurse(site, furniture, room); break;
                case Use::Toilet: Toilet(site, room); break;
                case Use::Entrance: spots = Entrance(site, furniture, room); break;
                case Use::Store: Store(furniture, room); break;
                case Use::Stairs: break;
            }
            if (site.TriangleCount() > 0) site.Finish(furniture, "Fittings");
            if (room.use == Use::Classroom || room.use == Use::Special || room.use == Use::Office ||
                room.use == Use::Nurse) {
                // The wall toward the corridor is seen from nowhere but the room itself.
                Building::Site wall;
                CorridorSide(wall, room, seed++);
                SceneObject& fittings = wall.Finish(school_, fmt::format("{} wall fittings", room.name));
                const float floor = kFloors[room.floor];
                for (const Ref<Model>& model : fittings.GetAllInChildren<Model>(Search::IncludeInactive))
                    model->ShowOnlyFrom(
                        {{room.west, floor - 0.5f, kSouth}, {room.east, kCeilings[room.floor] + 0.5f, kRoomsNorth}});
            }
            LimitReach(furniture, kFurnitureReach);
            if (room.use != Use::Entrance) ZoneWithTheRoom(furniture);
            all_.Merge(spots, fmt::format("{}/", room.name));
        }
        FarDeskSets();
        return std::move(all_);
    }

private:
    /// What hangs on the wall toward the corridor, between the doors: a notice board with notices, a clock, and a
    /// timetable in the classrooms, posters in the others, set out a little differently in each room.
    static void CorridorSide(Building::Site& site, const RoomSpec& room, int seed) {
        static constexpr std::array<Color, 5> kBands{Palette::kRed, Palette::kBlue, Palette::kOrange,
                                                     Color::Hex(0x7CC46A), Color::Hex(0xB58AD8)};
        const float floor = kFloors[room.floor], z = kRoomNorth;
        const float from = room.west + 2.4f;
        const float to = room.east - room.west >= 12 ? room.east - 2.4f : room.east - 0.6f;
        if (to - from < 1.6f) return;
        const float middle = (from + to) / 2 + (seed % 3 - 1) * 0.6f;
        const float board = std::min(2.6f, to - from - 0.4f);
        Clock(site, Local(Vec3{seed % 2 == 0 ? from + 0.3f : to - 0.3f, floor + 2.55f, z - 0.03f}), 180);
        // These rooms' walls have their own things along them.
        if (room.use == Use::Nurse || room.name == "Broadcast room" || room.name == "Student council" ||
            room.name == "Library" || room.name == "Head's room")
            return;
        NoticeBoard(site, Local(Vec3{middle, floor + 1.5f, z}), 180, board);
        const float side = seed % 2 == 0 ? 1.0f : -1.0f;
        const float beside = middle + side * (board / 2 + 0.75f);
        if (beside < from + 0.5f || beside > to - 0.5f) return;
        if (room.use == Use::Classroom)
            Timetable(site, Local(Vec3{beside, floor + 1.55f, z}), 180, seed);
        else
            Poster(site, Local(Vec3{beside, floor + 1.6f, z}), 180, {0.55f, 0.75f}, kBands[seed % kBands.size()]);
    }

    /// The board, podium, lectern, teacher's desk, lockers, clock and notice board; the pupils' sixteen desks and
    /// chairs are a set of their own, which the game shows and hides as one.
    Spots Classroom(Building::Site& site, SceneObject& furniture, const RoomSpec& room, int index) {
        const float floor = kFloors[room.floor], front = room.west + kFace, back = room.east - kFace;
        const Surface wood{Palette::kWoodLight, Pattern::WoodFloor, 0, true};
        const Surface edge{Palette::kWoodDark, Pattern::None, 0, true};
        const Box podium{Local(Vec3{front, floor, kRoomMiddle - kPodiumLength / 2}),
                         Local(Vec3{front + kPodiumDepth, floor + kPodiumHeight, kRoomMiddle + kPodiumLength / 2})};
        site.Faces(podium, {edge, edge, wood, edge, edge, edge});
        site.Solid(podium);
        const float onPodium = floor + kPodiumHeight;
        Props::AddBlackboard(furniture, AtWall(front, floor, kRoomMiddle, 90),
                             kClassLessons[index % std::size(kClassLessons)]);
        const Props::Prop lectern = Props::AddLectern(furniture, At(front + 1.3f, onPodium, kRoomMiddle, 90));
        Props::AddStaffDesk(furniture, At(front + 2.3f, floor, kRoomSouth + 0.9f, 90));
        Props::AddLockers(furniture, AtWall(back, floor, kRoomMiddle - 1.5f, -90), 12);
        Props::AddBookshelf(furniture, AtWall(back, floor, kRoomNorth - 1.4f, -90));
        Clock(site, Local(Vec3{front + 0.03f, floor + 2.55f, kRoomMiddle}), 90);
        NoticeBoard(site, Local(Vec3{back, floor + 2.35f, kRoomMiddle - 1.5f}), -90, 3.2f);

        Spots spots;
        spots.Add("Board", At(front + 0.6f, onPodium, kRoomMiddle, -90));
        spots.Add("Podium", lectern.spots.At("Use"));

        // Grade by floor, and room 1 to the west of the entrance, 2 to the east.
        SceneObject& set =
            school_.AddChild(fmt::format("Mesh_SchlTukueIsuSet{}_{}", room.floor + 1, room.west < kMainDoorX ? 1 : 2));
        set.Add<StaticGroup>();
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                const int seat = row * 4 + column + 1;
                const Spot desk =
                    At(front + kFirstDesk + row * kRowPitch, floor, kRoomMiddle + (column - 1.5f) * kColumnPitch, -90);
                const Props::Prop made = Props::AddPupilDesk(set, desk);
                const Props::Prop chair = Props::AddPupilChair(set, made.spots.At("Chair"));
                spots.Add(SeatName(seat), chair.spots.At("Seat"));
                spots.Add(fmt::format("Desk {:02}", seat), desk);
                deskSpots_[index].push_back(desk);
            }
        LimitReach(set, kFurnitureReach);
        ZoneWithTheRoom(set);
        return spots;
    }

    /// One box for each desk and its chair, for all six classrooms, seen from afar. The game switches it with the
    /// near sets, so it starts hidden.
    void FarDeskSets() {
        Building::Site site;
        const Surface top{Palette::kWoodLight, Pattern::None, 0, true};
        const Surface sides{Palette::kMetal, Pattern::None, 0, true};
        for (const std::vector<Spot>& desks : deskSpots_)
            for (const Spot& desk : desks)
                site.Faces(Box{{-0.32f, 0, -0.7f}, {0.32f, 0.7f, 0.22f}}, {sides, sides, top, sides, sides, sides},
                           desk.position, desk.yaw);
        SceneObject& far = school_.AddChild("Mesh_SchlTukueIsuSetLOD1");
        far.Add<StaticGroup>();
        site.Finish(far, "Desks");
        far.SetActive(false);
    }

    /// Sixteen places round the room's own furniture, facing west toward the teacher.
    Spots SubjectRoom(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], front = room.west + kFace, back = room.east - kFace;
        const float length = back - front;
        Spots spots;
        int seat = 1;
        const auto seatAt = [&](const Spot& spot) {
            spots.Add(SeatName(seat++), Props::AddPupilChair(furniture, spot).spots.At("Seat"));
        };
        if (room.name == "Home economics" || room.name == "Science") {
            // Eight benches in two files, two places at the front of each.
            const bool cooking = room.name == "Home economics";
            for (int row = 0; row < 4; ++row)
                for (const float z : {kRoomMiddle - 2.0f, kRoomMiddle + 2.0f}) {
                    const Spot at = At(front + 2.6f + row * (length - 4.0f) / 3.5f, floor, z, 90);
                    const Props::Prop bench =
                        cooking ? Props::AddCookingBench(furniture, at) : Props::AddLabBench(furniture, at);
                    // The lesson lays its dishes and cutlery on the cooking benches.
                    if (cooking) spots.Add(fmt::format("Bench {:02}", spots.Names("Bench ").size() + 1), at);
                    seatAt(bench.spots.At("Use 1"));
                    seatAt(bench.spots.At("Use 2"));
                }
            if (cooking) Props::AddFridge(furniture, AtWall(back, floor, kRoomNorth - 0.6f, -90));
            if (!cooking) Props::AddBookshelf(furniture, AtWall(back, floor, kRoomMiddle, -90));
        } else if (room.name == "Library") {
            spots.Merge(Library(site, furniture, room, seatAt));
        } else if (room.name == "Computer") {
            // Two files of desks each side of an aisle down the middle of the room.
            constexpr std::array<float, 4> kFiles{-2.8f, -1.2f, 1.2f, 2.8f};
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) {
                    const Props::Prop desk = Props::AddComputerDesk(
                        furniture, At(front + 3.2f + row * 2.4f, floor, kRoomMiddle + kFiles[column], -90));
                    const Props::Prop chair = Props::AddOfficeChair(furniture, desk.spots.At("Chair"));
                    spots.Add(SeatName(seat++), chair.spots.At("Seat"));
                }
            Props::AddStaffDesk(furniture, At(front + 1.2f, floor, kRoomMiddle, 90));
        } else if (room.name == "Art") {
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) {
                    const Props::Prop easel = Props::AddEasel(
                        furniture, At(front + 1.6f + row * 2.9f, floor, kRoomMiddle + (column - 1.5f) * 1.9f, 90));
                    seatAt(easel.spots.At("Use"));
                }
            Props::AddStaffDesk(furniture, At(front + 0.9f, floor, kRoomNorth - 1.2f, 90));
        } else {
            // Music: rows of chairs with their stands, toward the piano and the board.
            spots.Merge(Props::AddPiano(furniture, AtWall(front, floor, kRoomSouth + 1.6f, 90)).spots, "Piano/");
            Props::AddBlackboard(furniture, AtWall(front, floor, kRoomMiddle + 1.2f, 90), LessonOf(room.name));
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) {
                    const float x = front + 4.0f + row * 2.2f, z = kRoomMiddle + (column - 1.5f) * 1.6f;
                    Props::AddMusicStand(furniture, At(x - 0.6f, floor, z, 90));
                    seatAt(At(x, floor, z, -90));
                }
        }
        if (room.name != "Music" && room.name != "Library")
            Props::AddBlackboard(furniture, AtWall(front, floor, kRoomMiddle, 90), LessonOf(room.name));
        Clock(site, Local(Vec3{front + 0.03f, kFloors[room.floor] + 2.55f, kRoomMiddle}), 90);
        return spots;
    }

    /// Four reading tables either side of a clear aisle down the middle; along the wall toward the corridor, tall
    /// cases of books under the name board, the returns counter, a rack of magazines and a globe; more books along
    /// the end wall.
    template <typename SeatAt>
    static Spots Library(Building::Site& site, SceneObject& furniture, const RoomSpec& room, const SeatAt& seatAt) {
        const float floor = kFloors[room.floor], front = room.west + kFace, back = room.east - kFace;
        const float wall = kRoomNorth;
        for (const float x : {front + 4.2f, back - 4.2f})
            for (const float z : {kRoomMiddle - 1.9f, kRoomMiddle + 1.1f}) {
                const Props::Prop table = Props::AddLibraryTable(furniture, At(x, floor, z, 0));
                for (int chair = 1; chair <= 4; ++chair) seatAt(table.spots.At(fmt::format("Chair {}", chair)));
            }
        for (const float z : {kRoomSouth + 0.9f, kRoomSouth + 1.95f, kRoomNorth - 1.95f, kRoomNorth - 0.9f})
            Props::AddBookshelf(furniture, AtWall(back, floor, z, -90));
        // The cases along the wall, leaving a bay for the magazines.
        constexpr float kRack = 137.9f;
        for (float x = 127.6f; x < 140.7f; x += 1.0f) {
            if (std::abs(x - kRack) < 0.9f) continue;
            Props::AddBookshelf(furniture, AtWall(x, floor, wall, 180));
        }
        site.NameBoard(Local(Vec3{(front + back) / 2, floor + 2.35f, wall - kOffWall}), 180, {3.2f, 0.55f}, "LIBRARY",
                       {.background = Color::Hex(0x2F5D4A), .text = kWhite, .frame = Palette::kWoodDark});
        site.NameBoard(Local(Vec3{kRack, floor + 1.75f, wall - kOffWall}), 180, {1.3f, 0.36f}, "QUIET PLEASE",
                       {.background = Palette::kCream, .text = Color::Hex(0x2F5D4A), .frame = Palette::kWoodDark});
        MagazineRack(site, Local(Vec3{kRack, floor, wall}));
        Spots spots;
        spots.Add("Librarian", ReturnsCounter(site, furniture, floor, 131.4f));
        Globe(site, Local(Vec3{136.4f, floor, 95.75f}));
        return spots;
    }

    /// The librarian's counter, with books waiting on it and the card that asks for them. Hands back where the
    /// librarian sits, behind it.
    static Spot ReturnsCounter(Building::Site& site, SceneObject& furniture, float floor, float x) {
        const Surface wood{Palette::kWoodLight, Pattern::None, 0, true},
            top{Palette::kWoodDark, Pattern::None, 0, true};
        const Surface band{Color::Hex(0x2F5D4A), Pattern::None, 0, true};
        constexpr float kSouthFace = 95.5f, kNorthFace = 96.05f, kHeight = 0.95f, kHalf = 1.1f;
        const Box body{Local(Vec3{x - kHalf, floor, kSouthFace}),
                       Local(Vec3{x + kHalf, floor + kHeight - 0.04f, kNorthFace})};
        site.Faces(body, {wood, wood, wood, wood, wood, wood}, {}, 0, 0b001100);
        site.Faces(Box{Local(Vec3{x - kHalf - 0.03f, floor + kHeight - 0.04f, kSouthFace - 0.04f}),
                       Local(Vec3{x + kHalf + 0.03f, floor + kHeight, kNorthFace + 0.02f})},
                   {top, top, top, top, top, top});
        site.Faces(Box{Local(Vec3{x - kHalf, floor + 0.55f, kSouthFace - 0.01f}),
                       Local(Vec3{x + kHalf, floor + 0.65f, kSouthFace})},
                   {band, band, band, band, band, band}, {}, 0, 0b011111);
        site.Solid(Box{Local(Vec3{x - kHalf - 0.03f, floor, kSouthFace - 0.04f}),
                       Local(Vec3{x + kHalf + 0.03f, floor + kHeight, kNorthFace + 0.02f})});
        // Returned books in two piles, and the card between them.
        static constexpr std::array<Color, 6> kCovers{Palette::kRed,  Palette::kBlue,       Palette::kYellow,
                                                      Palette::kNavy, Color::Hex(0x7CC46A), Palette::kOrange};
        int book = 0;
        for (const float px : {x - 0.75f, x + 0.55f}) {
            float y = floor + kHeight;
            for (int i = 0; i < 3; ++i, ++book) {
                const Surface cover{kCovers[book % kCovers.size()], Pattern::None, 0, true};
                const float thick = 0.035f + 0.01f * static_cast<float>(book % 2),
                            shift = 0.02f * static_cast<float>(i % 2);
                site.Faces(
                    Box{Local(Vec3{px - 0.11f + shift, y, 95.66f}), Local(Vec3{px + 0.11f + shift, y + thick, 95.95f})},
                    {cover, cover, cover, cover, cover, cover}, {}, 0, 0b001000);
                y += thick;
            }
        }
        site.NameBoard(Local(Vec3{x - 0.05f, floor + kHeight + 0.15f, 95.7f}), 180, {0.8f, 0.28f}, "RETURNS",
                       {.background = kWhite, .text = Palette::kRed, .frame = Color::Hex(0x2F5D4A)});
        const Props::Prop chair = Props::AddOfficeChair(furniture, At(x, floor, 96.6f, 180));
        return chair.spots.At("Seat");
    }

    /// A rack of magazines against the wall at `foot` (the middle of its back, on the floor): three sloping tiers of
    /// covers, each with its title band.
    static void MagazineRack(Building::Site& site, const Vec3& foot) {
        const Surface wood{Palette::kWoodLight, Pattern::None, 0, true};
        constexpr float kHalf = 0.6f, kDepth = 0.36f, kHeight = 1.3f;
        const auto board = [&](const Box& box, unsigned hidden) {
            site.Faces(box, {wood, wood, wood, wood, wood, wood}, foot, 180, hidden);
        };
        for (const float x : {-kHalf, kHalf - 0.03f})
            board(Box{{x, 0, kOffWall}, {x + 0.03f, kHeight - 0.03f, kDepth}}, 0b101000);
        board(Box{{-kHalf + 0.03f, 0, kOffWall}, {kHalf - 0.03f, kHeight - 0.03f, kOffWall + 0.015f}}, 0b101000);
        board(Box{{-kHalf + 0.03f, 0, kOffWall + 0.015f}, {kHalf - 0.03f, 0.08f, kDepth}}, 0b101000);
        board(Box{{-kHalf, kHeight - 0.03f, kOffWall}, {kHalf, kHeight, kDepth}}, 0b100000);
        site.Solid(Box{{-kHalf, 0, 0}, {kHalf, kHeight, kDepth}}, foot, 180);
        static constexpr std::array<Color, 7> kCovers{Color::Hex(0xF4A6B8), Palette::kBlue,   Palette::kYellow,
                                                      Color::Hex(0x7CC46A), Palette::kOrange, Color::Hex(0xB58AD8),
                                                      Palette::kRed};
        const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
        int magazine = 0;
        for (int tier = 0; tier < 3; ++tier) {
            const float y = 0.12f + 0.38f * static_cast<float>(tier);
            // The tier's sloping shelf, and a lip along its front that holds the covers.
            MeshBuilder shelf = Solids::Cuboid({2 * kHalf - 0.06f, 0.02f, 0.3f}).Paint(Palette::kWoodDark);
            site.Mesh(shelf.Turn({-20, 0, 0}).Move({0, y + 0.05f, 0.2f}).Turn({0, 180, 0}).Move(foot), plain);
            for (int i = 0; i < 4; ++i, ++magazine) {
                const float x = -kHalf + 0.17f + 0.28f * static_cast<float>(i);
                const Color color = kCovers[(magazine * 3) % kCovers.size()];
                MeshBuilder cover = Solids::Cuboid({0.22f, 0.3f, 0.012f}).Paint(color);
                MeshBuilder title = Solids::Cuboid({0.18f, 0.05f, 0.004f}).Paint(kWhite).Move({0, 0.1f, 0.008f});
                for (MeshBuilder* part : {&cover, &title})
                    site.Mesh(part->Move({0, 0.15f, 0})
                                  .Turn({-20, 0, 0})
                                  .Move({x, y + 0.06f, 0.3f})
                                  .Turn({0, 180, 0})
                                  .Move(foot),
                              plain);
            }
        }
    }

    /// A globe on a turned wooden stand, at `foot`.
    static void Globe(Building::Site& site, const Vec3& foot) {
        const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
        site.Mesh(
            Solids::Lathe(
                {{0, 0}, {0.24f, 0}, {0.24f, 0.04f}, {0.05f, 0.08f}, {0.035f, 0.7f}, {0.06f, 0.75f}, {0, 0.75f}}, 10)
                .Paint(Palette::kWoodDark)
                .Move(foot),
            plain);
        const Vec3 middle = foot + Vec3{0, 1.02f, 0};
        const Quat tilt = FromEuler(0, 60, 0) * FromEuler(0, 0, 23);
        site.Mesh(Solids::Sphere(0.26f, 14, 9).Paint(Color::Hex(0x5FA8E0)).Move(middle), plain);
        // The lands, patches lying on the ball toward the room, and the axis and ring it turns in.
        for (const auto& [pitch, yaw, size] : {std::tuple{20.0f, 200.0f, 0.13f}, std::tuple{-25.0f, 160.0f, 0.1f},
                                               std::tuple{35.0f, 120.0f, 0.09f}, std::tuple{-5.0f, 250.0f, 0.08f}}) {
            const Quat at = FromEuler(0, yaw, 0) * FromEuler(-pitch, 0, 0);
            MeshBuilder land = Solids::Sphere(size, 8, 5).Scale(Vec3{1, 0.75f, 0.3f}).Paint(Color::Hex(0x7CC46A));
            site.Mesh(land.Apply(Compose(middle + at * Vec3{0, 0, 0.235f}, at)), plain);
        }
        site.Mesh(Solids::Cuboid({0.015f, 0.64f, 0.015f}).Paint(Palette::kMetal).Apply(Compose(middle, tilt)), plain);
        site.Mesh(
            Solids::Lathe({{0.29f, -0.012f}, {0.31f, -0.012f}, {0.31f, 0.012f}, {0.29f, 0.012f}, {0.29f, -0.012f}}, 16)
                .Turn({90, 0, 0})
                .Paint(Palette::kMetal)
                .Apply(Compose(middle, tilt)),
            plain);
        site.Solid(Box::Around(foot + Vec3{0, 0.65f, 0}, {0.5f, 1.3f, 0.5f}));
    }

    Spots Office(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], front = room.west + kFace, back = room.east - kFace;
        Spots spots;
        if (room.name == "Staff room") {
            // Two islands of six desks, face to face across each.
            int desk = 1;
            for (const float x0 : {front + 3.0f, front + 8.5f})
                for (const float side : {-1.0f, 1.0f})
                    for (int i = 0; i < 3; ++i) {
                        const Spot at = At(x0 + i * 1.2f, floor, kRoomMiddle + side * 0.35f, side < 0 ? 0.0f : 180.0f);
                        const Props::Prop made = Props::AddStaffDesk(furniture, at);
                        const Props::Prop chair = Props::AddOfficeChair(furniture, made.spots.At("Chair"));
                        spots.Add(fmt::format("Desk {:02}", desk), at);
                        spots.Add(SeatName(desk++), chair.spots.At("Seat"));
                    }
            for (int shelf = 0; shelf < 4; ++shelf)
                Props::AddBookshelf(furniture, AtWall(back, floor, kRoomSouth + 1.5f + shelf * 1.05f, -90));
        } else if (room.name == "Head's room") {
            spots = HeadsRoom(site, furniture, room);
        } else if (room.name == "Broadcast room") {
            spots = BroadcastRoom(site, furniture, room);
        } else {
            spots = StudentCouncil(site, furniture, room);
        }
        return spots;
    }

    /// The council meets round three tables end to end, a chair for each of its twelve members, its chairperson at
    /// their head under the whiteboard with the week's agenda; along the wall, the school's flag, the council's
    /// banner, the suggestion box and the binders and posters for the festival.
    static Spots StudentCouncil(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], back = room.east - kFace, wall = kRoomNorth;
        constexpr float kTables = 100.2f, kHead = 96.2f;
        // Seats 01-08 at the two tables by the head, 09-12 at the third, toward the windows.
        constexpr std::array<float, 3> kTableZ{93.2f, 95.0f, 91.4f};
        Spots spots;
        for (int t = 0; t < std::ssize(kTableZ); ++t) {
            const Props::Prop table =
                Props::AddLibraryTable(furniture, At(kTables, floor, kTableZ[static_cast<std::size_t>(t)], 90));
            for (int chair = 1; chair <= 4; ++chair) {
                const Props::Prop made =
                    Props::AddPupilChair(furniture, table.spots.At(fmt::format("Chair {}", chair)));
                spots.Add(SeatName(t * 4 + chair), made.spots.At("Seat"));
            }
        }
        // The chairperson's seat at the head, and the plate that says so on the table before it.
        const Props::Prop head = Props::AddOfficeChair(furniture, At(kTables, floor, kHead, 180));
        spots.Add("Chairperson", head.spots.At("Seat"));
        const BoardColors plate{.background = kWhite, .text = Palette::kNavy, .frame = Palette::kNavy};
        site.NameBoard(Local(Vec3{kTables, floor + 0.785f, 95.72f}), 180, {0.56f, 0.15f}, "CHAIRPERSON", plate);
        for (int shelf = 0; shelf < 3; ++shelf)
            Props::AddBookshelf(furniture, AtWall(back, floor, kRoomSouth + 2.0f + shelf * 1.1f, -90));

        // Over the head of the table, the council's name and the agenda.
        const BoardColors council{.background = Palette::kNavy, .text = kWhite, .frame = Palette::kNavy};
        site.NameBoard(Local(Vec3{back - kOffWall, floor + 2.3f, kRoomSouth + 3.1f}), -90, {3.0f, 0.55f},
                       "STUDENT COUNCIL", council);
        site.NameBoard(Local(Vec3{kTables + 0.4f, floor + 2.55f, wall - kOffWall}), 180, {3.0f, 0.5f},
                       "STUDENT COUNCIL", council);
        Whiteboard(site, Local(Vec3{kTables + 0.4f, floor + 1.5f, wall}), 180, {2.4f, 1.2f}, "Agenda - Friday",
                   "1. Festival stalls, posters\n2. Sports day helpers\n3. The suggestion box");
        FlagOnStand(site, Local(Vec3{97.75f, floor, wall - 0.35f}), 180, true);
        CouncilBanner(site, Local(Vec3{98.35f, floor + 1.55f, wall}));
        SuggestionBox(site, floor, wall);
        BinderCabinet(site, floor, wall);
        NoticeBoard(site, Local(Vec3{106.6f, floor + 1.5f, wall - kOffWall}), 180, 1.6f);
        Poster(site, Local(Vec3{106.2f, floor + 1.55f, wall - kOffWall - 0.035f}), 180, {0.42f, 0.6f},
               Palette::kOrange);
        return spots;
    }

    /// The council's banner: a navy pennant on a rod, with the school's star and a gold fringe.
    static void CouncilBanner(Building::Site& site, const Vec3& top) {
        const Surface navy{Palette::kNavy, Pattern::None, 0, true}, gold{Color::Hex(0xE8B83A), Pattern::None, 0, true};
        const Surface white{kWhite, Pattern::None, 0, true};
        site.Faces(Box{{-0.36f, -0.55f, kOffWall}, {0.36f, 0.55f, 0.025f}}, {navy, navy, navy, navy, navy, navy}, top,
                   180, 0b100000);
        site.FaceToward(
            {top + Vec3{0.36f, -0.55f, -0.025f}, top + Vec3{-0.36f, -0.55f, -0.025f}, top + Vec3{0, -0.85f, -0.025f}},
            -kForward, navy, kRight, kUp);
        site.Faces(Box{{-0.42f, 0.55f, kOffWall}, {0.42f, 0.6f, 0.05f}}, {gold, gold, gold, gold, gold, gold}, top, 180,
                   0b100000);
        site.Faces(Box{{-0.3f, -0.38f, 0.025f}, {0.3f, -0.33f, 0.028f}}, {white, white, white, white, white, white},
                   top, 180, 0b100000);
        const Vec3 c = top + Vec3{0, 0.05f, -0.028f};
        site.FaceToward({c + Vec3{0, 0.22f, 0}, c + Vec3{-0.17f, 0, 0}, c + Vec3{0, -0.22f, 0}, c + Vec3{0.17f, 0, 0}},
                        -kForward, gold, kRight, kUp);
    }

    /// A locked box with a slot, on a little stand, under the card that asks for ideas.
    static void SuggestionBox(Building::Site& site, float floor, float wall) {
        constexpr float kX = 102.55f;
        const Surface wood{Palette::kWoodLight, Pattern::None, 0, true}, box{Palette::kOrange, Pattern::None, 0, true};
        const Surface slot{Palette::kNavy, Pattern::None, 0, true};
        const Box stand{Local(Vec3{kX - 0.2f, floor, wall - 0.42f}),
                        Local(Vec3{kX + 0.2f, floor + 0.8f, wall - 0.04f})};
        site.Faces(stand, {wood, wood, wood, wood, wood, wood}, {}, 0, 0b011000);
        site.Solid(stand);
        const Box body{Local(Vec3{kX - 0.18f, floor + 0.8f, wall - 0.4f}),
                       Local(Vec3{kX + 0.18f, floor + 1.08f, wall - 0.08f})};
        site.Faces(body, {box, box, box, box, box, box}, {}, 0, 0b011000);
        site.Solid(body);
        site.Faces(Box{Local(Vec3{kX - 0.1f, floor + 1.08f, wall - 0.26f}),
                       Local(Vec3{kX + 0.1f, floor + 1.085f, wall - 0.22f})},
                   {slot, slot, slot, slot, slot, slot}, {}, 0, 0b011000);
        site.NameBoard(Local(Vec3{kX, floor + 1.55f, wall - kOffWall}), 180, {1.1f, 0.34f}, "SUGGESTIONS",
                       {.background = Palette::kCream, .text = Palette::kNavy, .frame = Palette::kOrange});
    }

    /// A low cabinet of ring binders, two shelves of spines, with boxes of festival posters and rolled ones on top.
    static void BinderCabinet(Building::Site& site, float floor, float wall) {
        constexpr float kWest = 103.3f, kEast = 105.1f, kHeight = 0.95f, kDepth = 0.4f;
        const Surface wood{Palette::kWoodLight, Pattern::None, 0, true},
            inside{Palette::kWoodDark, Pattern::None, 0, true};
        const float front = wall - kDepth, rear = wall - kOffWall;
        const auto box = [&](float x0, float y0, float z0, float x1, float y1, float z1, const Surface& s,
                             unsigned hidden) {
            site.Faces(Box{Local(Vec3{x0, floor + y0, z0}), Local(Vec3{x1, floor + y1, z1})}, {s, s, s, s, s, s}, {}, 0,
                       hidden);
        };
        box(kWest, 0, rear - 0.015f, kEast, kHeight - 0.03f, rear, inside, 0b011000);
        for (const float x : {kWest, kEast - 0.025f})
            box(x, 0, front, x + 0.025f, kHeight - 0.03f, rear - 0.015f, wood, 0b011000);
        for (const float y : {0.0f, 0.46f})
            box(kWest + 0.025f, y, front, kEast - 0.025f, y + 0.05f, rear - 0.015f, wood, 0b011000);
        box(kWest, kHeight - 0.03f, front - 0.01f, kEast, kHeight, rear, wood, 0b011000);
        site.Solid(Box{Local(Vec3{kWest, floor, front}), Local(Vec3{kEast, floor + kHeight, wall})});
        static constexpr std::array<Color, 5> kBinders{Palette::kRed, Palette::kBlue, Color::Hex(0x7CC46A),
                                                       Palette::kYellow, Color::Hex(0xB58AD8)};
        const Surface label{kWhite, Pattern::None, 0, true};
        int binder = 0;
        for (const float y : {0.05f, 0.51f})
            for (float x = kWest + 0.04f; x + 0.065f < kEast - 0.03f; x += 0.075f, ++binder) {
                const Surface spine{kBinders[(binder / 3 + binder) % kBinders.size()], Pattern::None, 0, true};
                const float tall = 0.32f + 0.03f * static_cast<float>(binder % 2);
                box(x, y, front + 0.03f, x + 0.065f, y + tall, rear - 0.03f, spine, 0b011000);
                box(x + 0.012f, y + tall - 0.12f, front + 0.027f, x + 0.053f, y + tall - 0.05f, front + 0.03f, label,
                    0b011111);
            }
        // On top: two flat boxes of posters, one labelled, and rolled posters standing in a third.
        const Surface card{Color::Hex(0xD9B98A), Pattern::None, 0, true};
        box(kWest + 0.03f, kHeight, front + 0.02f, kWest + 0.87f, kHeight + 0.16f, rear - 0.02f, card, 0b001000);
        box(kWest + 0.08f, kHeight + 0.16f, front + 0.04f, kWest + 0.82f, kHeight + 0.31f, rear - 0.04f, card,
            0b001000);
        site.NameBoard(Local(Vec3{kWest + 0.45f, floor + kHeight + 0.2f, front + 0.04f}), 180, {0.78f, 0.2f},
                       "FESTIVAL POSTERS", {.background = kWhite, .text = Palette::kRed, .frame = Palette::kRed});
        box(kEast - 0.55f, kHeight, front + 0.08f, kEast - 0.1f, kHeight + 0.3f, rear - 0.06f, card, 0b001000);
        const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
        static constexpr std::array<Color, 4> kRolls{Palette::kCream, Color::Hex(0xCDE7F5), Color::Hex(0xF8D7DF),
                                                     kWhite};
        for (int roll = 0; roll < 4; ++roll)
            site.Mesh(Solids::Cylinder(0.035f, 0.55f + 0.06f * static_cast<float>(roll % 3), 8)
                          .Paint(kRolls[roll])
                          .Move(Local(Vec3{kEast - 0.48f + 0.1f * static_cast<float>(roll), floor + kHeight + 0.02f,
                                           wall - 0.22f + 0.04f * static_cast<float>(roll % 2)})),
                      plain);
    }

    Spots Nurse(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], front = room.west + kFace, back = room.east - kFace;
        Spots spots;
        // Three beds in a row, their heads to the south wall, each with its curtain.
        for (int bed = 0; bed < 3; ++bed) {
            const Props::Prop made =
                Props::AddNurseBed(furniture, At(back - 1.2f - bed * 1.9f, floor, kRoomSouth + 1.35f, 180));
            spots.Add(fmt::format("Bed {}", bed + 1), made.spots.At("Bed"));
        }
        const Props::Prop desk = Props::AddStaffDesk(furniture, At(front + 1.5f, floor, kRoomMiddle, 90));
        const Props::Prop chair = Props::AddOfficeChair(furniture, desk.spots.At("Chair"));
        spots.Add("Desk", chair.spots.At("Seat"));
        Props::AddPupilChair(furniture, At(front + 2.6f, floor, kRoomMiddle + 0.2f, -90));
        Props::AddBookshelf(furniture, AtWall(front, floor, kRoomNorth - 1.0f, 90));

        // Along the wall toward the corridor: the medicine cabinet, a basin under the poster about washing hands,
        // the scale and the height measure.
        const Surface white{kWhite, Pattern::None, 0, true}, glass{Palette::kGlass, Pattern::None, 0, true};
        const Surface red{Palette::kRed, Pattern::None, 0, true}, steel{Palette::kMetal, Pattern::None, 0, true};
        const float wall = kRoomNorth;
        const float cabinet = room.west + 4.2f;
        const Box body{Local(Vec3{cabinet - 0.5f, floor, wall - 0.42f}),
                       Local(Vec3{cabinet + 0.5f, floor + 1.85f, wall})};
        site.Faces(body, {white, white, white, white, white, white}, {}, 0, 0b011000);
        site.Solid(body);
        for (const float x : {cabinet - 0.47f, cabinet + 0.02f})
            site.Faces(
                Box{Local(Vec3{x, floor + 0.9f, wall - 0.425f}), Local(Vec3{x + 0.45f, floor + 1.78f, wall - 0.42f})},
                {glass, glass, glass, glass, glass, glass}, {}, 0, 0b011111);
        for (const float y : {1.2f, 1.5f}) {
            const Surface bottles{y < 1.3f ? Palette::kOrange : Palette::kBlue, Pattern::None, 0, true};
            site.Faces(Box{Local(Vec3{cabinet - 0.4f, floor + y, wall - 0.428f}),
                           Local(Vec3{cabinet + 0.4f, floor + y + 0.16f, wall - 0.425f})},
                       {bottles, bottles, bottles, bottles, bottles, bottles}, {}, 0, 0b011111);
        }
        // A red cross over its doors.
        for (const Vec2& arm : {Vec2{0.22f, 0.07f}, Vec2{0.07f, 0.22f}})
            site.Faces(Box{Local(Vec3{cabinet - arm.x, floor + 0.6f - arm.y, wall - 0.43f}),
                           Local(Vec3{cabinet + arm.x, floor + 0.6f + arm.y, wall - 0.42f})},
                       {red, red, red, red, red, red}, {}, 0, 0b011111);
        const float basin = room.west + 6.6f;
        const Box sink{Local(Vec3{basin - 0.35f, floor, wall - 0.45f}),
                       Local(Vec3{basin + 0.35f, floor + 0.82f, wall})};
        site.Faces(sink, {white, white, white, white, white, white}, {}, 0, 0b011000);
        site.Solid(sink);
        site.Faces(Box{Local(Vec3{basin - 0.25f, floor + 0.81f, wall - 0.38f}),
                       Local(Vec3{basin + 0.25f, floor + 0.825f, wall - 0.08f})},
                   {steel, steel, steel, steel, steel, steel}, {}, 0, 0b111011);
        site.NameBoard(Local(Vec3{basin, floor + 1.55f, wall}), 180, {1.1f, 0.55f}, "Wash hands!",
                       {.background = Color::Hex(0xCDE7F5), .text = Palette::kNavy, .frame = Palette::kBlue});
        Poster(site, Local(Vec3{basin + 1.2f, floor + 1.6f, wall}), 180, {0.55f, 0.75f}, Color::Hex(0x7CC46A));
        // The scale: a platform on the floor and a column with its dial, and the height measure on the wall by it.
        const float scale = room.west + 8.8f;
        const Box platform{Local(Vec3{scale - 0.2f, floor, wall - 0.6f}),
                           Local(Vec3{scale + 0.2f, floor + 0.07f, wall - 0.2f})};
        site.Faces(platform, {white, white, white, white, white, white}, {}, 0, 0b001000);
        site.Faces(Box{Local(Vec3{scale - 0.03f, floor + 0.07f, wall - 0.2f}),
                       Local(Vec3{scale + 0.03f, floor + 1.15f, wall - 0.14f})},
                   {steel, steel, steel, steel, steel, steel}, {}, 0, 0b001000);
        site.Faces(Box{Local(Vec3{scale - 0.13f, floor + 1.15f, wall - 0.2f}),
                       Local(Vec3{scale + 0.13f, floor + 1.4f, wall - 0.12f})},
                   {white, white, white, white, white, white});
        site.Solid(Box{Local(Vec3{scale - 0.2f, floor, wall - 0.6f}), Local(Vec3{scale + 0.2f, floor + 1.4f, wall})});
        const float measure = scale + 0.9f;
        site.Faces(Box{Local(Vec3{measure - 0.06f, floor + 0.2f, wall - 0.01f}),
                       Local(Vec3{measure + 0.06f, floor + 2.0f, wall})},
                   {white, white, white, white, white, white}, {}, 0, 0b011111);
        for (int mark = 0; mark < 9; ++mark)
            site.Faces(Box{Local(Vec3{measure - 0.05f, floor + 0.3f + 0.2f * mark, wall - 0.012f}),
                           Local(Vec3{measure + (mark % 2 == 0 ? 0.05f : 0.0f), floor + 0.315f + 0.2f * mark, wall})},
                       {red, red, red, red, red, red}, {}, 0, 0b011111);
        Poster(site, Local(Vec3{measure + 1.3f, floor + 1.6f, wall}), 180, {0.55f, 0.75f}, Palette::kOrange);
        return spots;
    }

    /// The head teacher's desk faces the room from before the wall toward the corridor, between the school's flags
    /// and under its crest; a sofa for visitors along the west wall, and the books along the east.
    static Spots HeadsRoom(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], front = room.west + kFace, back = room.east - kFace;
        const float wall = kRoomNorth;
        constexpr float kDesk = 39.8f, kDeskZ = 95.6f;
        Spots spots;
        // A broad desk of dark wood: a top over two pedestals of drawers and a panel before the knees.
        const Surface wood{Color::Hex(0x7A4E2D), Pattern::None, 0, true},
            leather{Color::Hex(0x2E5E48), Pattern::None, 0, true};
        const Surface brass{Color::Hex(0xE8B83A), Pattern::None, 0, true}, paper{kWhite, Pattern::None, 0, true};
        constexpr float kHalf = 0.95f, kHalfDepth = 0.45f, kHeight = 0.76f;
        const auto box = [&](float x0, float y0, float z0, float x1, float y1, float z1, const Surface& surface,
                             unsigned hidden) {
            site.Faces(
                Box{Local(Vec3{kDesk + x0, floor + y0, kDeskZ + z0}), Local(Vec3{kDesk + x1, floor + y1, kDeskZ + z1})},
                {surface, surface, surface, surface, surface, surface}, {}, 0, hidden);
        };
        box(-kHalf, kHeight - 0.05f, -kHalfDepth, kHalf, kHeight, kHalfDepth, wood, 0);
        for (const float x : {-kHalf + 0.03f, kHalf - 0.48f}) {
            box(x, 0, -kHalfDepth + 0.03f, x + 0.45f, kHeight - 0.05f, kHalfDepth - 0.03f, wood, 0b001100);
            for (int drawer = 0; drawer < 3; ++drawer) {
                const float y = 0.06f + 0.22f * static_cast<float>(drawer);
                // Drawers open toward the head's chair, on the north; their handles are brass.
                box(x + 0.03f, y, kHalfDepth - 0.03f, x + 0.42f, y + 0.19f, kHalfDepth - 0.02f, wood, 0b101100);
                box(x + 0.17f, y + 0.13f, kHalfDepth - 0.02f, x + 0.28f, y + 0.15f, kHalfDepth - 0.005f, brass,
                    0b101000);
            }
        }
        box(-kHalf + 0.48f, 0.2f, -kHalfDepth + 0.05f, kHalf - 0.48f, kHeight - 0.05f, -kHalfDepth + 0.08f, wood,
            0b001100);
        box(-0.55f, kHeight, -0.2f, 0.55f, kHeight + 0.006f, 0.3f, leather, 0b001000);
        box(-0.4f, kHeight + 0.006f, -0.05f, -0.1f, kHeight + 0.014f, 0.22f, paper, 0b001000);
        box(0.35f, kHeight, 0.05f, 0.75f, kHeight + 0.1f, 0.3f, paper, 0b001000);  // A tray of letters.
        const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
        site.Mesh(Solids::Cylinder(0.04f, 0.1f, 8)
                      .Paint(Palette::kNavy)
                      .Move(Local(Vec3{kDesk - 0.7f, floor + kHeight, kDeskZ + 0.2f})),
                  plain);  // The pen pot.
        site.Solid(Box{Local(Vec3{kDesk - kHalf, floor, kDeskZ - kHalfDepth}),
                       Local(Vec3{kDesk + kHalf, floor + kHeight + 0.1f, kDeskZ + kHalfDepth})});
        // The plate that says whose it is, on its front edge toward the door and the sofa.
        site.NameBoard(Local(Vec3{kDesk, floor + kHeight + 0.11f, kDeskZ - kHalfDepth + 0.06f}), 180, {0.9f, 0.22f},
                       "HEAD TEACHER",
                       {.background = Color::Hex(0xE8B83A), .text = Palette::kNavy, .frame = Palette::kWoodDark});
        Props::AddOfficeChair(furniture, At(kDesk, floor, kDeskZ + 0.95f, 180));
        spots.Add("Desk", At(kDesk, floor, kDeskZ + 0.95f, 180));
        // The flags either side, and the crest and the school's motto on the wall over the chair.
        FlagOnStand(site, Local(Vec3{kDesk - 1.55f, floor, wall - 0.4f}), 180, true);
        FlagOnStand(site, Local(Vec3{kDesk + 1.55f, floor, wall - 0.4f}), 0, false);
        const Surface navy{Palette::kNavy, Pattern::None, 0, true}, star{brass.color, Pattern::None, 0, true};
        const Vec3 crest = Local(Vec3{kDesk, floor + 2.05f, wall});
        site.Faces(Box{{-0.32f, -0.38f, kOffWall}, {0.32f, 0.38f, 0.04f}}, {navy, navy, navy, navy, navy, navy}, crest,
                   180, 0b100000);
        site.FaceToward({crest + Vec3{0, 0.26f, -0.045f}, crest + Vec3{0.2f, 0, -0.045f},
                         crest + Vec3{0, -0.26f, -0.045f}, crest + Vec3{-0.2f, 0, -0.045f}},
                        -kForward, star, kRight, kUp);
        site.NameBoard(Local(Vec3{kDesk, floor + 2.7f, wall - kOffWall}), 180, {2.2f, 0.36f}, "BE KIND - WORK HARD",
                       {.background = Palette::kCream, .text = Palette::kNavy, .frame = Palette::kWoodDark});
        Props::AddRug(furniture, At(kDesk - 0.3f, floor, 94.6f, 0), {3.2f, 2.6f}, 2);

        const Props::Prop sofa = Props::AddSofa(furniture, AtWall(front, floor, kRoomMiddle + 0.2f, 90), 3, 2);
        spots.Add("Sofa", sofa.spots.At("Seat 1"));
        Props::AddLowTable(furniture, At(front + 1.55f, floor, kRoomMiddle + 0.2f, 90));
        Props::AddWallPicture(furniture, AtWall(front, floor + 0.2f, kRoomMiddle + 0.2f, 90), 3);
        Props::AddBookshelf(furniture, AtWall(back, floor, kRoomMiddle + 1.0f, -90));
        Props::AddBookshelf(furniture, AtWall(back, floor, kRoomMiddle, -90));
        site.NameBoard(Local(Vec3{back - kOffWall, floor + 2.25f, kRoomMiddle + 0.5f}), -90, {2.2f, 0.5f},
                       "HEAD TEACHER", {.background = Palette::kWoodDark, .text = kWhite, .frame = Palette::kWoodDark});
        return spots;
    }

    /// The desk with the mixing board faces a booth behind glass, in the corner by the corridor, with the
    /// microphones on its table and the "ON AIR" light over its window.
    static Spots BroadcastRoom(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], back = room.east - kFace;
        const float booth = room.east - 3.0f, boothSouth = kRoomNorth - 2.5f;
        const Surface foam{Color::Hex(0x5A6070), Pattern::Tiles, 0.3f, true};
        const float height = kCeilings[room.floor] - floor;
        // The booth's front, with its window, and its side toward the room's door, with the way in. Each reaches into
        // the wall at its far end, and a plastered post stands over the corner where they meet, so that neither's
        // dark end shows there.
        constexpr float kThin = 0.1f, kTuck = 0.06f, kPost = 0.13f;
        const Surface plaster{Palette::kPlaster, Pattern::None, 0, true};
        site.Wall(Local(Vec2{back + kTuck, boothSouth}), Local(Vec2{booth, boothSouth}), floor, height, kThin,
                  {{.kind = Building::Opening::Kind::Window,
                    .along = 1.45f + kTuck,
                    .width = 1.8f,
                    .height = 1.1f,
                    .sill = 0.9f}},
                  foam, plaster);
        site.Wall(Local(Vec2{booth, boothSouth}), Local(Vec2{booth, kRoomNorth + kTuck}), floor, height, kThin,
                  {{.kind = Building::Opening::Kind::Doorway, .along = 1.35f, .width = 1.0f, .height = 2.1f}}, foam,
                  plaster);
        site.Block(Box::Around(Local(Vec3{booth, floor + height / 2, boothSouth}), {kPost, height, kPost}), plaster);
        const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
        // In the booth: a table with two microphones on it.
        const float table = (booth + back) / 2;
        const Box top{Local(Vec3{table - 0.8f, floor, kRoomNorth - 1.1f}),
                      Local(Vec3{table + 0.8f, floor + 0.72f, kRoomNorth - 0.4f})};
        const Surface wood{Palette::kWoodLight, Pattern::None, 0, true};
        site.Faces(top, {wood, wood, wood, wood, wood, wood}, {}, 0, 0b001000);
        site.Solid(top);
        for (const float dx : {-0.4f, 0.4f}) {
            const Vec3 foot = Local(Vec3{table + dx, floor + 0.72f, kRoomNorth - 0.9f});
            site.Mesh(Solids::Cylinder(0.07f, 0.02f, 8).Paint(Palette::kNavy).Move(foot), plain);
            site.Mesh(Solids::Cuboid({0.02f, 0.3f, 0.02f}).Paint(Palette::kMetal).Move(foot + Vec3{0, 0.15f, 0}),
                      plain);
            site.Mesh(Solids::Cylinder(0.04f, 0.1f, 8).Paint(Color::Hex(0x303640)).Move(foot + Vec3{0, 0.3f, 0}),
                      plain);
        }
        // The mixing desk in the room, facing the booth: faders and knobs on a sloping board, a speaker at each end.
        const float desk = table, deskZ = boothSouth - 1.3f;
        const Surface grey{Color::Hex(0x4A505C), Pattern::None, 0, true};
        const Box body{Local(Vec3{desk - 1.0f, floor, deskZ - 0.4f}),
                       Local(Vec3{desk + 1.0f, floor + 0.74f, deskZ + 0.4f})};
        site.Faces(body, {wood, wood, wood, wood, wood, wood}, {}, 0, 0b001000);
        site.Solid(body);
        const Box board{Local(Vec3{desk - 0.6f, floor + 0.74f, deskZ - 0.3f}),
                        Local(Vec3{desk + 0.6f, floor + 0.82f, deskZ + 0.25f})};
        site.Faces(board, {grey, grey, grey, grey, grey, grey}, {}, 0, 0b001000);
        static constexpr std::array<Color, 4> kKnobs{Palette::kRed, Palette::kYellow, Palette::kBlue, kWhite};
        for (int column = 0; column < 10; ++column)
            for (int row = 0; row < 3; ++row) {
                const Vec3 at = Local(Vec3{desk - 0.54f + 0.12f * column, floor + 0.83f, deskZ - 0.2f + 0.12f * row});
                site.Mesh(
                    Solids::Cuboid({0.03f, 0.02f, row == 0 ? 0.08f : 0.03f}).Paint(kKnobs[(column + row) % 4]).Move(at),
                    plain);
            }
        for (const float dx : {-0.85f, 0.85f}) {
            const Vec3 at = Local(Vec3{desk + dx, floor + 0.74f + 0.22f, deskZ});
            site.Mesh(Solids::Cuboid({0.24f, 0.44f, 0.24f}).Paint(Color::Hex(0x2C313A)).Move(at), plain);
            site.Mesh(Solids::Cylinder(0.08f, 0.01f, 10)
                          .Turn({90, 0, 0})
                          .Paint(Palette::kMetal)
                          .Move(at + Vec3{0, 0.04f, 0.125f}),
                      plain);
        }
        // "ON AIR" over the window, lit red.
        site.NameBoard(Local(Vec3{(booth + back) / 2, floor + 2.55f, boothSouth - 0.05f}), 180, {0.9f, 0.32f}, "ON AIR",
                       {.background = Palette::kRed, .text = kWhite, .frame = Palette::kNavy, .lit = true});
        Spots spots;
        for (int i = 0; i < 2; ++i) {
            const Props::Prop chair =
                Props::AddOfficeChair(furniture, At(desk - 0.45f + 0.9f * i, floor, deskZ - 0.85f, 0));
            spots.Add(SeatName(i + 1), chair.spots.At("Seat"));
        }
        Props::AddComputerDesk(furniture, At(room.west + 2.0f, floor, kRoomSouth + 0.4f, 180));
        // Shelves of records and tapes on the wall toward the corridor, between the door and the booth.
        for (const float x : {booth - 2.05f, booth - 1.05f})
            Props::AddBookshelf(furniture, AtWall(x, floor, kRoomNorth, 180));
        return spots;
    }

    /// Racks of shoe lockers along the west wall, where everyone changes into indoor shoes.
    Spots Entrance(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], front = room.west + kFace;
        Spots spots;
        for (int rack = 0; rack < 2; ++rack)
            Props::AddShoeLockers(furniture, AtWall(front, floor, kRoomSouth + 2.6f + rack * 3.75f, 90), 12);
        spots.Add("Shoe lockers", At(front + 0.9f, floor, kRoomMiddle, -90));
        NoticeBoard(site, Local(Vec3{front, floor + 2.3f, kRoomMiddle - 0.1f}), 90, 3.0f);

        // The trophy case against the side of the stairs, by the main doors: open shelves of cups on a plinth, each
        // cup well under the shelf over it.
        const float back = StairFootprint(kStairs[0]).min.x - 0.04f, face = back - 0.4f;
        constexpr float kSouthEnd = 88.6f, kNorthEnd = 90.5f, kTop = 1.6f, kBoard = 0.03f;
        constexpr std::array<float, 3> kShelves{0.3f, 0.74f, 1.17f};  // The tops of the plinth and the shelves.
        const Surface wood{Palette::kWoodDark, Pattern::None, 0, true}, lining{Palette::kNavy, Pattern::None, 0, true};
        const Surface edge{Palette::kWoodLight, Pattern::None, 0, true};
        site.Faces(Box{Local(Vec3{back - 0.03f, floor, kSouthEnd}), Local(Vec3{back, floor + kTop, kNorthEnd})},
                   {lining, lining, lining, lining, lining, lining}, {}, 0, 0b111101);
        for (const float z : {kSouthEnd, kNorthEnd - 0.05f})
            site.Faces(Box{Local(Vec3{face, floor, z}), Local(Vec3{back, floor + kTop - kBoard, z + 0.05f})},
                       {wood, wood, wood, wood, wood, wood}, {}, 0, 0b001001);
        site.Faces(Box{Local(Vec3{face, floor + kTop - kBoard, kSouthEnd}), Local(Vec3{back, floor + kTop, kNorthEnd})},
                   {edge, edge, edge, edge, edge, edge}, {}, 0, 0b000001);
        for (const float top : kShelves)
            site.Faces(Box{Local(Vec3{face, floor + (top == kShelves[0] ? 0 : top - kBoard), kSouthEnd + 0.05f}),
                           Local(Vec3{back - 0.03f, floor + top, kNorthEnd - 0.05f})},
                       {edge, edge, edge, edge, edge, edge}, {}, 0, top == kShelves[0] ? 0b111001 : 0b110001);
        site.Solid(Box{Local(Vec3{face, floor, kSouthEnd}), Local(Vec3{back, floor + kTop, kNorthEnd})});
        const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
        const Color gold = Color::Hex(0xE8B83A);
        // A cup 0.3 m high at full size; the tallest stands a good hand under the shelf over it.
        const std::vector<Vec2> cup{{0, 0}, {0.07f, 0}, {0.025f, 0.04f}, {0.025f, 0.12f}, {0.09f, 0.2f}, {0.1f, 0.3f}};
        int trophy = 0;
        for (size_t shelf = 0; shelf < kShelves.size(); ++shelf) {
            const float room =
                (shelf + 1 < kShelves.size() ? kShelves[shelf + 1] - kBoard : kTop - kBoard) - kShelves[shelf];
            for (int i = 0; i < 3; ++i, ++trophy) {
                const float scale = (0.55f + 0.15f * static_cast<float>((trophy * 5) % 3)) * room / 0.4f;
                const Vec3 at = Local(Vec3{face + 0.2f, floor + kShelves[shelf], kSouthEnd + 0.37f + 0.58f * i});
                site.Mesh(
                    Solids::Lathe(cup, 6).Scale(Vec3{scale}).Paint(trophy % 4 == 3 ? Palette::kMetal : gold).Move(at),
                    plain);
            }
        }
        // Beyond it on the stairs' side, the school's news, read on the way in.
        NoticeBoard(site, Local(Vec3{back - 0.01f, floor + 1.45f, 91.95f}), -90, 1.9f);
        Poster(site, Local(Vec3{back - 0.05f, floor + 1.4f, 91.55f}), -90, {0.45f, 0.62f}, Palette::kRed);
        site.NameBoard(Local(Vec3{back - 0.01f, floor + 2.2f, 91.95f}), -90, {1.7f, 0.36f}, "SCHOOL NEWS",
                       {.background = Palette::kNavy, .text = kWhite, .frame = Palette::kNavy});

        // The school's crest over the main doors: a navy shield with a golden star.
        const Surface navy{Palette::kNavy, Pattern::None, 0, true}, star{gold, Pattern::None, 0, true};
        const Vec3 crest = Local(Vec3{kMainDoorX, floor + 2.85f, kRoomSouth});
        site.Faces(Box{{-0.4f, -0.35f, 0}, {0.4f, 0.35f, 0.03f}}, {navy, navy, navy, navy, navy, navy}, crest, 0,
                   0b100000);
        site.FaceToward({crest + Vec3{0, 0.25f, 0.035f}, crest + Vec3{0.2f, 0, 0.035f}, crest + Vec3{0, -0.25f, 0.035f},
                         crest + Vec3{-0.2f, 0, 0.035f}},
                        kForward, star, kRight, kUp);
        return spots;
    }

    void Store(SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], back = room.east - kFace;
        for (int shelf = 0; shelf < 6; ++shelf)
            Props::AddBookshelf(furniture, AtWall(back, floor, kRoomSouth + 1.0f + shelf * 1.1f, -90));
    }

    /// Stalls along the east wall and a row of basins along the west.
    static void Toilet(Building::Site& site, const RoomSpec& room) {
        const float floor = kFloors[room.floor], east = room.east - kFace, west = room.west + kFace;
        const Surface panel{Color::Hex(0xB9D4E6), Pattern::None, 0, true};
        const Surface door{Color::Hex(0x9CC3DC), Pattern::None, 0, true};
        const Surface basin{kWhite, Pattern::None, 0, true};
        const float x = east - 1.4f;
        for (int stall = 0; stall <= 4; ++stall) {
            const float z = kRoomSouth + 0.4f + stall * 1.25f;
            const Box side{Local(Vec3{x, floor + 0.12f, z}), Local(Vec3{east - 0.005f, floor + 2, z + 0.04f})};
            site.Faces(side, {panel, panel, panel, panel, panel, panel});
            site.Solid(side);
            if (stall < 4) {
                // A door left ajar, into the stall.
                const Box leaf{Local(Vec3{x, floor + 0.12f, z + 0.5f}), Local(Vec3{x + 0.04f, floor + 2, z + 1.2f})};
                site.Faces(leaf, {door, door, door, door, door, door});
                site.Solid(leaf);
            }
        }
        const Box counter{Local(Vec3{west, floor, kRoomSouth + 0.5f}),
                          Local(Vec3{west + 0.5f, floor + 0.8f, kRoomSouth + 3.2f})};
        site.Faces(counter, {basin, basin, basin, basin, basin, basin});
        site.Solid(counter);
        const Surface mirror{Palette::kGlass, Pattern::None, 0, true};
        site.Faces(Box{Local(Vec3{west, floor + 1.1f, kRoomSouth + 0.6f}),
                       Local(Vec3{west + 0.02f, floor + 1.8f, kRoomSouth + 3.1f})},
                   {mirror, mirror, mirror, mirror, mirror, mirror});
    }

    SceneObject& school_;
    Spots all_;
    std::array<std::vector<Spot>, 6> deskSpots_;
};
}  // namespace

Spots FurnishRooms(SceneObject& school) {
    return Furnisher(school).Furnish();
}

}  // namespace kiramo::SchoolParts
