// The chalk writing of the classrooms' boards: three subjects' boards of pieces, hidden until a teacher writes them,
// and the six places on the classroom boards to which a teacher's walk brings them.
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/kits/painter.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/school.h"
#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text_painting.h"
#include "world/lessons/school_itagaki_manager.h"

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;

/// What a subject's board says, piece by piece from the left as the class sees it: a heading over a line or two.
struct Written {
    std::string_view heading;
    std::string_view lines;
};
struct Subject {
    const char* name;
    std::array<Written, 4> pieces;
};
const Subject kSubjects[] = {
    {"Itagaki_Sugaku",
     {{{"Equations", "x + 3 = 7\nx = 4"},
       {"Graphs", "y = 2x + 1\n(0, 1)\n(1, 3)"},
       {"Expanding", "(a + b)²\n= a² + 2ab\n   + b²"},
       {"Homework", "p. 48\nQ1 - Q6"}}}},
    {"Itagaki_Eigo",
     {{{"Lesson 5", "I like\napples.\nShe likes\ntennis."},
       {"Questions", "Do you\nlike music?\nYes, I do."},
       {"Past tense", "play - played\ngo - went\nsee - saw"},
       {"New words", "weekend\nlibrary\nfestival"}}}},
    {"Itagaki_Kokugo",
     {{{"枕草子", "春はあけぼの。\nやうやう\n白くなりゆく"},
       {"漢字", "季節\n朝焼け\n紫  雲"},
       {"文法", "名詞\n動詞\n形容詞"},
       {"宿題", "音読 三回\nノート\np.12"}}}},
};

/// The pieces side by side, each this wide and high, a hair in front of the board and its lesson.
constexpr float kPieceWidth = 0.85f, kPieceHeight = 1.06f, kPieceGap = 0.03f, kPieceFront = 0.045f;
constexpr float kPieceFoot = Props::kBlackboardFoot + 0.08f;
/// Where a teacher stands to write each piece, out from the board on the podium.
constexpr float kWriterOut = 0.55f;
/// Drawn only from near by.
constexpr float kChalkDrawDistance = 25;
constexpr float kPodiumHeight = 0.2f;

constexpr std::array<std::string_view, 6> kBoardRooms{"Classroom 1-1", "Classroom 1-2", "Classroom 2-1",
                                                      "Classroom 2-2", "Classroom 3-1", "Classroom 3-2"};

/// A piece's picture, in pixels, and the row at which it is cut in two: the lines below, in white chalk, and the
/// heading above, in yellow. Each part is the board's green and one chalk, so it waits for the graphics driver, and
/// is kept there, as the share of its chalk at each pixel: a quarter of the memory of its colours. The cut runs
/// through the green between the two, on a row that each mipmap seen from within the draw distance has a texel edge
/// at, so that the two parts look as the whole did.
constexpr int kPictureWidth = 256, kPictureHeight = 320, kCutRow = 224;

/// A piece's chalk on the board's green, on two materials of its own: the lines' and the heading's.
std::vector<MaterialPtr> ChalkMaterials(const Written& written) {
    const std::string name = fmt::format("School/Chalk/{}/{}", written.heading, written.lines);
    const std::string linesName = name + "/Lines", headingName = name + "/Heading";
    if (MaterialPtr lines = Materials::Find(linesName)) return {lines, Materials::Find(headingName)};
    constexpr int kWidth = kPictureWidth, kHeight = kPictureHeight;
    Image picture = Painter(kWidth, kHeight, Palette::kBlackboard).Picture();
    // The picture's rows run upward: the heading's box is the higher one.
    PaintText(picture, {{14, kHeight - 84}, {kWidth - 14, kHeight - 16}}, written.heading,
              {.size = 40, .minSize = 18, .align = {0, 0.5f}}, Palette::kYellow.WithAlpha(0.9f));
    PaintText(picture, {{18, 24}, {kWidth - 10, kHeight - 100}}, written.lines,
              {.size = 44, .minSize = 18, .align = {0, 1}, .wraps = false}, kWhite.WithAlpha(0.9f));
    Image lines(kWidth, kCutRow), heading(kWidth, kHeight - kCutRow);
    lines.Paste({0, 0}, picture);
    heading.Paste({0, -kCutRow}, picture);
    const auto material = [](const std::string& named, Image part) {
        return Materials::Named(
            named, {.texture = std::make_shared<Texture>(std::move(part)), .shading = Material::Shading::Interior});
    };
    return {material(linesName, std::move(lines)), material(headingName, std::move(heading))};
}

/// Across the board, from the class's left: the board's own x runs the other way.
float PieceX(int piece) {
    return (1.5f - static_cast<float>(piece)) * (kPieceWidth + kPieceGap);
}

/// The board's place in a classroom: its middle at the foot of the front wall, facing the room.
Spot BoardPlace(const RoomSpec& room) {
    constexpr float kOffWall = 0.015f;
    return {Local(Vec3{room.west + kWall / 2 + kOffWall, kFloors[room.floor], (kSouth + kRoomsNorth) / 2}), 90};
}

void AddPieces(SceneObject& board, const Subject& subject) {
    // Two levels down from the board that moves: the teacher's walk moves the piece's grandparent.
    SceneObject& chalk = board.AddChild("Chalk");
    for (int piece = 0; piece < static_cast<int>(subject.pieces.size()); ++piece) {
        const float w = kPieceWidth / 2, cut = kPieceHeight * kCutRow / kPictureHeight;
        MeshBuilder sheet = Solids::Polygon({{-w, 0}, {-w, cut}, {w, cut}, {w, 0}});
        sheet.Append(Solids::Polygon({{-w, cut}, {-w, kPieceHeight}, {w, kPieceHeight}, {w, cut}}).SetSection(1));
        sheet.Paint(kWhite).Turn({0, 180, 0}).Move({PieceX(piece), kPieceFoot, kPieceFront});
        SceneObject& written = chalk.AddChild(fmt::format("Piece {}", piece + 1));
        Model& model = written.Add<Model>(sheet.Build(), ChalkMaterials(subject.pieces[piece]));
        model.SetDrawDistance(kChalkDrawDistance);
        model.SetCastsShadow(false);
        model.ShowOnlyFrom(InsideSeenFrom());
        written.SetActive(false);
    }
}
}  // namespace

Spots BuildBlackboardWriting(SceneObject& school) {
    SceneObject& holder = school.AddChild("Itagaki");
    SchoolItagakiManager& boards = holder.Add<SchoolItagakiManager>();
    Spots spots;
    int place = 0;
    for (const std::string_view name : kBoardRooms) {
        const RoomSpec& room = *std::ranges::find(kRooms, name, &RoomSpec::name);
        const Spot at = BoardPlace(room);
        SceneObject& pos = holder.AddChild(fmt::format("ItagakiPos {}", place), at.position, FromEuler(0, at.yaw, 0));
        boards.ItagakiPos[place++] = pos.transform;
        // Where a teacher writes each piece, facing the board.
        for (int piece = 0; piece < 4; ++piece) {
            const Vec3 along = FromEuler(0, at.yaw, 0) * Vec3{PieceX(piece), 0, 0};
            const Vec3 out = at.Forward() * (kPieceFront + kWriterOut);
            spots.Add(fmt::format("{}/Board write {}", name, piece + 1),
                      {at.position + along + out + Vec3{0, kPodiumHeight, 0}, at.yaw + 180});
        }
    }
    Ref<SceneObject>* const fields[] = {&boards.Itagaki_Sugaku, &boards.Itagaki_Eigo, &boards.Itagaki_Kokugo};
    for (int subject = 0; subject < 3; ++subject) {
        const Spot at = BoardPlace(kRooms[3]);
        SceneObject& board = holder.AddChild(kSubjects[subject].name, at.position, FromEuler(0, at.yaw, 0));
        AddPieces(board, kSubjects[subject]);
        *fields[subject] = board;
    }
    return spots;
}

}  // namespace kiramo::SchoolParts
