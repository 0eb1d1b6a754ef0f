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

class Furnisher {
public:
    explicit Furnisher(SceneObject& school) : school_(school) {}

    Spots Furnish() {
        int classroom = 0;
        for (const RoomSpec& room : kRooms) {
            if (room.use == Use::Stairs) continue;
            Building::Site site;
            SceneObject& furniture = school_.AddChild(fmt::format("{} furniture", room.name));
            Spots spots;
            switch (room.use) {
                case Use::Classroom: spots = Classroom(site, furniture, room, classroom++); break;
                case Use::Special: spots = SubjectRoom(site, furniture, room); break;
                case Use::Office: spots = Office(furniture, room); break;
                case Use::Nurse: spots = Nurse(furniture, room); break;
                case Use::Toilet: Toilet(site, room); break;
                case Use::Entrance: spots = Entrance(furniture, room); break;
                case Use::Store: Store(furniture, room); break;
                case Use::Stairs: break;
            }
            if (site.TriangleCount() > 0) site.Finish(furniture, "Fittings");
            LimitReach(furniture, kFurnitureReach);
            all_.Merge(spots, fmt::format("{}/", room.name));
        }
        FarDeskSets();
        return std::move(all_);
    }

private:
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

    Spots Office(SceneObject& furniture, const RoomSpec& room) {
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
        } else if (room.name == "Broadcast room") {
            for (int i = 0; i < 2; ++i) {
                const Props::Prop desk =
                    Props::AddComputerDesk(furniture, At(front + 2.0f + i * 1.6f, floor, kRoomSouth + 0.4f, 180));
                const Props::Prop chair = Props::AddOfficeChair(furniture, desk.spots.At("Chair"));
                spots.Add(SeatName(i + 1), chair.spots.At("Seat"));
            }
            Props::AddBookshelf(furniture, At(back, floor, kRoomMiddle, -90));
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
        }
        return spots;
    }

    Spots Nurse(SceneObject& furniture, const RoomSpec& room) {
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
        return spots;
    }

    /// Racks of shoe lockers along the west wall, where everyone changes into indoor shoes.
    Spots Entrance(SceneObject& furniture, const RoomSpec& room) {
        const float floor = kFloors[room.floor], front = room.west + kFace;
        Spots spots;
        for (int rack = 0; rack < 2; ++rack)
            Props::AddShoeLockers(furniture, At(front, floor, kRoomSouth + 2.6f + rack * 3.75f, 90), 12);
        spots.Add("Shoe lockers", At(front + 0.9f, floor, kRoomMiddle, -90));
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
