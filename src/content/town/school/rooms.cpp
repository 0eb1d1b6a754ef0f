#include <cmath>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/props/home.h"
#include "content/props/school.h"
#include "content/props/shops.h"
#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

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
constexpr int kMadeCharacterSeat = 8;
/// How far furniture is drawn: the windows do not show it from afar, and past it the far desk set stands in for the
/// classrooms' own.
constexpr float kFurnitureReach = 22;

/// Every model at or below `object` is drawn only within `metres`.
void LimitReach(SceneObject& object, float metres) {
    if (const Ref<Model> model = object.Get<Model>()) model->SetDrawDistance(metres);
    for (const Ref<SceneObject>& child : object.Children()) LimitReach(*child, metres);
}

std::string SeatName(int seat) {
    return fmt::format("Seat {:02}", seat);
}

Spot At(float x, float y, float z, float yaw) {
    return {Local(Vec3{x, y, z}), yaw};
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
        // The nurse's and the broadcast room's walls have their own things along them.
        if (room.use == Use::Nurse || room.name == "Broadcast room") return;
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
        Props::AddBlackboard(furniture, At(front, floor, kRoomMiddle, 90),
                             kClassLessons[index % std::size(kClassLessons)]);
        const Props::Prop lectern = Props::AddLectern(furniture, At(front + 1.3f, onPodium, kRoomMiddle, 90));
        Props::AddStaffDesk(furniture, At(front + 2.3f, floor, kRoomSouth + 0.9f, 90));
        Props::AddLockers(furniture, At(back, floor, kRoomMiddle - 1.5f, -90), 12);
        Props::AddBookshelf(furniture, At(back, floor, kRoomNorth - 1.4f, -90));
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
                // The made girl sits in 1-1 and the made boy in 2-1, both at the eighth place.
                if (seat == kMadeCharacterSeat && room.west < kMainDoorX && room.floor < 2)
                    chair.object.name = room.floor == 0 ? "MySeatGirl" : "MySeatBoy";
                spots.Add(SeatName(seat), chair.spots.At("Seat"));
                spots.Add(fmt::format("Desk {:02}", seat), desk);
                deskSpots_[index].push_back(desk);
            }
        LimitReach(set, kFurnitureReach);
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
                    seatAt(bench.spots.At("Use 1"));
                    seatAt(bench.spots.At("Use 2"));
                }
            if (cooking) Props::AddFridge(furniture, At(back, floor, kRoomNorth - 0.6f, -90));
            if (!cooking) Props::AddBookshelf(furniture, At(back, floor, kRoomMiddle, -90));
        } else if (room.name == "Library") {
            for (int row = 0; row < 2; ++row)
                for (const float z : {kRoomMiddle - 1.7f, kRoomMiddle + 1.7f}) {
                    const Props::Prop table =
                        Props::AddLibraryTable(furniture, At(front + 3.5f + row * 6.0f, floor, z, 0));
                    for (int chair = 1; chair <= 4; ++chair) seatAt(table.spots.At(fmt::format("Chair {}", chair)));
                }
            // Shelves along the back, clear of its window, and back to back down the far end of the room.
            for (const float z : {kRoomSouth + 0.9f, kRoomSouth + 1.95f, kRoomNorth - 1.95f, kRoomNorth - 0.9f})
                Props::AddBookshelf(furniture, At(back, floor, z, -90));
            for (int shelf = 0; shelf < 4; ++shelf)
                for (const float yaw : {90.0f, -90.0f})
                    Props::AddBookshelf(furniture, At(back - 3.2f + (yaw > 0 ? 0.01f : -0.01f), floor,
                                                      kRoomMiddle - 1.65f + shelf * 1.1f, yaw));
            Props::AddStaffDesk(furniture, At(front + 1.2f, floor, kRoomNorth - 1.2f, 90));
            site.NameBoard(Local(Vec3{(front + back) / 2, floor + 2.35f, kRoomNorth - 0.02f}), 180, {4.2f, 0.55f},
                           "LIBRARY - QUIET PLEASE",
                           {.background = Color::Hex(0x2F5D4A), .text = kWhite, .frame = Palette::kWoodDark});
        } else if (room.name == "Computer") {
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) {
                    const Props::Prop desk = Props::AddComputerDesk(
                        furniture, At(front + 3.2f + row * 2.4f, floor, kRoomMiddle + (column - 1.5f) * 1.7f, -90));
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
            Props::AddPiano(furniture, At(front, floor, kRoomSouth + 1.6f, 90));
            Props::AddBlackboard(furniture, At(front, floor, kRoomMiddle + 1.2f, 90), LessonOf(room.name));
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) {
                    const float x = front + 4.0f + row * 2.2f, z = kRoomMiddle + (column - 1.5f) * 1.6f;
                    Props::AddMusicStand(furniture, At(x - 0.6f, floor, z, 90));
                    seatAt(At(x, floor, z, -90));
                }
        }
        if (room.name != "Music" && room.name != "Library")
            Props::AddBlackboard(furniture, At(front, floor, kRoomMiddle, 90), LessonOf(room.name));
        Clock(site, Local(Vec3{front + 0.03f, kFloors[room.floor] + 2.55f, kRoomMiddle}), 90);
        return spots;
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
                Props::AddBookshelf(furniture, At(back, floor, kRoomSouth + 1.5f + shelf * 1.05f, -90));
        } else if (room.name == "Head's room") {
            const Props::Prop desk = Props::AddStaffDesk(furniture, At(front + 3.6f, floor, kRoomSouth + 1.6f, 0));
            spots.Add("Desk", desk.spots.At("Chair"));
            const Props::Prop sofa = Props::AddSofa(furniture, At(front, floor, kRoomMiddle + 1.5f, 90), 3, 2);
            spots.Add("Sofa", sofa.spots.At("Seat 1"));
            Props::AddBookshelf(furniture, At(back, floor, kRoomMiddle + 1.5f, -90));
            // Over the bookshelf, the school's motto; beside the desk, the flag on its stand.
            site.NameBoard(Local(Vec3{back - 0.02f, floor + 2.25f, kRoomMiddle + 1.5f}), -90, {2.2f, 0.5f},
                           "HEAD TEACHER",
                           {.background = Palette::kWoodDark, .text = kWhite, .frame = Palette::kWoodDark});
            site.Pillar(Local(Vec3{front + 1.6f, floor, kRoomSouth + 0.6f}), 2.1f, 0.04f,
                        Surface{Palette::kWoodDark, Pattern::None, 0, true}, true);
            site.Block(Box::Around(Local(Vec3{front + 2.05f, floor + 1.75f, kRoomSouth + 0.6f}), {0.85f, 0.55f, 0.02f}),
                       Surface{kWhite, Pattern::None, 0, true});
            site.Block(Box::Around(Local(Vec3{front + 2.05f, floor + 1.75f, kRoomSouth + 0.6f}), {0.3f, 0.3f, 0.03f}),
                       Surface{Palette::kRed, Pattern::None, 0, true});
        } else if (room.name == "Broadcast room") {
            spots = BroadcastRoom(site, furniture, room);
        } else {
            // The student council: one long meeting table and its shelves.
            for (int t = 0; t < 2; ++t) {
                const Props::Prop table =
                    Props::AddLibraryTable(furniture, At(front + 6.0f + t * 1.8f, floor, kRoomMiddle, 0));
                for (int chair = 1; chair <= 4; ++chair) {
                    const Props::Prop made =
                        Props::AddPupilChair(furniture, table.spots.At(fmt::format("Chair {}", chair)));
                    spots.Add(SeatName(t * 4 + chair), made.spots.At("Seat"));
                }
            }
            for (int shelf = 0; shelf < 3; ++shelf)
                Props::AddBookshelf(furniture, At(back, floor, kRoomSouth + 2.0f + shelf * 1.1f, -90));
            // The council's name over its shelves, and its notices on a board.
            const BoardColors council{.background = Palette::kNavy, .text = kWhite, .frame = Palette::kNavy};
            site.NameBoard(Local(Vec3{back - 0.02f, floor + 2.3f, kRoomSouth + 3.1f}), -90, {3.0f, 0.55f},
                           "STUDENT COUNCIL", council);
            // And over its notices on the wall toward the corridor.
            site.NameBoard(Local(Vec3{(front + back) / 2, floor + 2.35f, kRoomNorth - 0.02f}), 180, {3.0f, 0.55f},
                           "STUDENT COUNCIL", council);
        }
        return spots;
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
        Props::AddBookshelf(furniture, At(front, floor, kRoomNorth - 1.0f, 90));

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

    /// The desk with the mixing board faces a booth behind glass, in the corner by the corridor, with the
    /// microphones on its table and the "ON AIR" light over its window.
    static Spots BroadcastRoom(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], back = room.east - kFace;
        const float booth = room.east - 3.0f, boothSouth = kRoomNorth - 2.5f;
        const Surface foam{Color::Hex(0x5A6070), Pattern::Tiles, 0.3f, true};
        const float height = kCeilings[room.floor] - floor;
        // The booth's front, with its window, and its side toward the room's door, with the way in.
        site.Wall(
            Local(Vec2{back, boothSouth}), Local(Vec2{booth, boothSouth}), floor, height, 0.1f,
            {{.kind = Building::Opening::Kind::Window, .along = 1.45f, .width = 1.8f, .height = 1.1f, .sill = 0.9f}},
            foam, {Palette::kPlaster, Pattern::None, 0, true});
        site.Wall(Local(Vec2{booth, boothSouth}), Local(Vec2{booth, kRoomNorth}), floor, height, 0.1f,
                  {{.kind = Building::Opening::Kind::Doorway, .along = 1.35f, .width = 1.0f, .height = 2.1f}}, foam,
                  {Palette::kPlaster, Pattern::None, 0, true});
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
        Props::AddBookshelf(furniture, At(back, floor, kRoomMiddle - 1.0f, -90));
        return spots;
    }

    /// Racks of shoe lockers along the west wall, where everyone changes into indoor shoes.
    Spots Entrance(Building::Site& site, SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], front = room.west + kFace;
        Spots spots;
        for (int rack = 0; rack < 2; ++rack)
            Props::AddShoeLockers(furniture, At(front, floor, kRoomSouth + 2.6f + rack * 3.75f, 90), 12);
        spots.Add("Shoe lockers", At(front + 0.9f, floor, kRoomMiddle, -90));
        NoticeBoard(site, Local(Vec3{front, floor + 2.3f, kRoomMiddle - 0.1f}), 90, 3.0f);

        // The trophy case against the side of the stairs: open shelves of cups on a plinth, a pennant behind.
        const float back = StairFootprint(kStairs[0]).min.x - 0.04f, face = back - 0.45f;
        constexpr float kSouthEnd = 90.2f, kNorthEnd = 92.8f, kTop = 1.85f;
        const Surface wood{Palette::kWoodDark, Pattern::None, 0, true}, lining{Palette::kNavy, Pattern::None, 0, true};
        const Surface edge{Palette::kWoodLight, Pattern::None, 0, true};
        site.Faces(Box{Local(Vec3{back - 0.03f, floor, kSouthEnd}), Local(Vec3{back, floor + kTop, kNorthEnd})},
                   {lining, lining, lining, lining, lining, lining}, {}, 0, 0b111101);
        for (const float z : {kSouthEnd, kNorthEnd - 0.05f})
            site.Faces(Box{Local(Vec3{face, floor, z}), Local(Vec3{back, floor + kTop, z + 0.05f})},
                       {wood, wood, wood, wood, wood, wood}, {}, 0, 0b001001);
        for (const auto& [bottom, top] :
             {std::pair{0.0f, 0.3f}, std::pair{0.86f, 0.89f}, std::pair{1.36f, 1.39f}, std::pair{kTop - 0.04f, kTop}})
            site.Faces(Box{Local(Vec3{face, floor + bottom, kSouthEnd + 0.05f}),
                           Local(Vec3{back - 0.03f, floor + top, kNorthEnd - 0.05f})},
                       {edge, edge, edge, edge, edge, edge}, {}, 0, bottom == 0 ? 0b111001 : 0b110001);
        site.Solid(Box{Local(Vec3{face, floor, kSouthEnd}), Local(Vec3{back, floor + kTop, kNorthEnd})});
        const MaterialPtr plain = Building::MaterialFor({kWhite, Pattern::None, 0, true});
        const Color gold = Color::Hex(0xE8B83A);
        const std::vector<Vec2> cup{{0, 0}, {0.07f, 0}, {0.025f, 0.04f}, {0.025f, 0.12f}, {0.09f, 0.2f}, {0.1f, 0.3f}};
        int trophy = 0;
        for (const float shelf : {0.3f, 0.89f, 1.39f})
            for (int i = 0; i < 3; ++i, ++trophy) {
                const float scale = 0.8f + 0.25f * static_cast<float>((trophy * 5) % 3);
                const Vec3 at = Local(Vec3{face + 0.22f, floor + shelf, kSouthEnd + 0.5f + 0.8f * i});
                site.Mesh(
                    Solids::Lathe(cup, 6).Scale(Vec3{scale}).Paint(trophy % 4 == 3 ? Palette::kMetal : gold).Move(at),
                    plain);
            }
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
            Props::AddBookshelf(furniture, At(back, floor, kRoomSouth + 1.0f + shelf * 1.1f, -90));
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
