#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/people/head.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"

// Heads on a plain stand of neck and shoulders, their faces at the middle of the cells: every face, every face
// shape, and every hair style from the front and the back.

namespace kiramo::People {

namespace {
/// Stands are shown four times their size, so that a sheet's pixels are enough to judge a face by.
constexpr float kZoom = 4;
/// Where every face's origin is put: high enough over its shelf that the longest hair ends above the caption.
constexpr float kFaceHeight = 0.42f;
/// A cell holds the head from its caption to above the highest crown, with the face a little above the middle.
constexpr float kCellHeight = 0.76f, kFocusHeight = kFaceHeight - 0.1f;
constexpr Vec2 kCell = Vec2{0.3f, kCellHeight} * kZoom;
const Color kHairColors[] = {Color::Hex(0x4A3328), Color::Hex(0x2B2B3A), Color::Hex(0x8A5436), Color::Hex(0xE3C07A),
                             Color::Hex(0xE89AB0), Color::Hex(0x5A6FA8), Color::Hex(0xB5B5BA), Color::Hex(0x6B3B2A)};
const Color kEyeColors[] = {Color::Hex(0x5B4636), Color::Hex(0x3E6FB0), Color::Hex(0x3F8A5C), Color::Hex(0x8A4FA0),
                            Color::Hex(0xA0582E)};

template <class List>
auto Pick(const List& list, int index) {
    return list[index % std::size(list)];
}

/// A rig of the build with its head, and a neck, shoulders and chest for it to stand on, lowered so that the face's
/// origin is at kFaceHeight.
SceneObject& Stand(const HeadLook& look, float yaw = 0, float zoom = kZoom, float across = 0) {
    SceneObject& stand = SceneObject::Create("Stand", {}, FromEuler(0, yaw, 0));
    stand.transform.SetLocalScale(Vec3{zoom});
    const Proportions& p = ProportionsOf(look.build);
    const float faceY = p.head + p.face.y * p.headScale;
    SceneObject& body = stand.AddChild("Body", {-across, kFaceHeight - faceY, 0});
    const Skeleton& skeleton = BuildRig(body, look.build);
    SceneObject& head = skeleton.Find(Bone::Head)->Object();
    BuildHead(head, look);

    AddHeadStand(body, look.build, faceY, faceY - kFaceHeight);
    return stand;
}

HeadLook Look(Build build, int face, int hair, int tint) {
    return {.build = build,
            .face = face,
            .hair = hair,
            .hairColor = Pick(kHairColors, tint),
            .eyes = Pick(kEyeColors, tint)};
}

void SetShape(SceneObject& stand, std::string_view path, std::string_view shape, float weight) {
    Model& model = *stand.FindChild(path)->Get<Model>();
    model.SetShapeWeight(model.FindShape(shape), weight);
}
/// As the game keeps a face between expressions.
void AtRest(SceneObject& stand) {
    SetShape(stand, "Body/root/center/groove/upper body/upper body2/neck/head/face", "MouthClose", 100);
}

constexpr std::string_view kFace = "Body/root/center/groove/upper body/upper body2/neck/head/face";
constexpr std::string_view kPupil = "Body/root/center/groove/upper body/upper body2/neck/head/face/pupil";

struct FaceCell {
    Build build;
    int face;
    bool turned;
};
std::vector<FaceCell> FaceCells() {
    std::vector<FaceCell> cells;
    for (const Build build : kBuilds)
        for (int face = 0; face < FaceCount(build); ++face)
            for (const bool turned : {false, true}) cells.push_back({build, face, turned});
    return cells;
}

const bool kFaces = AddSheetPage({
    .name = "faces",
    .captions =
        [] {
            std::vector<std::string> captions;
            for (const FaceCell& cell : FaceCells())
                captions.push_back(fmt::format("{} {}{}", BuildName(cell.build), cell.face, cell.turned ? " 3/4" : ""));
            return captions;
        }(),
    .build = [](int index) -> SceneObject& {
        const FaceCell cell = FaceCells()[index];
        SceneObject& stand = Stand(Look(cell.build, cell.face, 0, index / 2), cell.turned ? 35.0f : 0.0f);
        AtRest(stand);
        return stand;
    },
    .columns = 8,
    .cellSize = kCell,
    .focusHeight = kFocusHeight * kZoom,
});

/// The same at their own size: about as large as a head three metres off fills a screen 720 pixels high.
const bool kFacesLifeSize = AddSheetPage({
    .name = "faces-life-size",
    .captions =
        [] {
            std::vector<std::string> captions;
            for (const FaceCell& cell : FaceCells())
                if (!cell.turned) captions.push_back(fmt::format("{} {}", BuildName(cell.build), cell.face));
            return captions;
        }(),
    .build = [](int index) -> SceneObject& {
        const FaceCell cell = FaceCells()[index * 2];
        SceneObject& stand = Stand(Look(cell.build, cell.face, 0, index), 0, 1);
        AtRest(stand);
        return stand;
    },
    .columns = 13,
    .cellSize = {0.3f, kCellHeight},
    .focusHeight = kFocusHeight,
});

/// Each shape at 100 over the face at rest (MouthClose at 100), but MouthClose itself shown let go.
const std::vector<std::string> kShapeCells{
    "rest",      "MouthClose 0", "EyeSmile",  "EyeClose",     "EyeBigOpen",  "Eyeanger",      "MouthSmile",
    "MouthOpen", "MouthAfraid",  "MouthGrin", "EyeBrowAnger", "EyeBrowDown", "EyeBrowAfraid", "EyeBrowAnger2",
    "EyeSmall",  "EyeBig",       "EyeSlim",   "EyeFat",       "no pupils",   "EyeSmile+Close"};

SceneObject& ShapeCell(Build build, int index, float zoom = kZoom, float across = 0) {
    SceneObject& stand = Stand(Look(build, 0, 0, 1), 0, zoom, across);
    AtRest(stand);
    const std::string& cell = kShapeCells[index];
    if (cell == "MouthClose 0") {
        SetShape(stand, kFace, "MouthClose", 0);
    } else if (cell == "no pupils") {
        stand.FindChild(kPupil)->Get<Model>()->SetEnabled(false);
    } else if (cell == "EyeSmile+Close") {
        SetShape(stand, kFace, "EyeSmile", 50);
        SetShape(stand, kFace, "EyeClose", 50);
    } else if (cell.starts_with("Eye") && stand.FindChild(kPupil)->Get<Model>()->FindShape(cell) >= 0) {
        SetShape(stand, kPupil, cell, 100);
    } else if (cell != "rest") {
        SetShape(stand, kFace, cell, 100);
    }
    return stand;
}

const bool kGirlShapes = AddSheetPage({
    .name = "face-shapes-girl",
    .captions = kShapeCells,
    .build = [](int index) -> SceneObject& { return ShapeCell(Build::Girl, index); },
    .columns = 5,
    .cellSize = kCell,
    .focusHeight = kFocusHeight * kZoom,
});
const bool kBoyShapes = AddSheetPage({
    .name = "face-shapes-boy",
    .captions = kShapeCells,
    .build = [](int index) -> SceneObject& { return ShapeCell(Build::Boy, index); },
    .columns = 5,
    .cellSize = kCell,
    .focusHeight = kFocusHeight * kZoom,
});

/// The shapes again, close enough to see every lid and lash: as near as a camera comes in a talk, and nearer.
constexpr float kEyeZoom = 12;
const bool kEyeShapes = AddSheetPage({
    .name = "eye-shapes",
    .captions = kShapeCells,
    .build = [](int index) -> SceneObject& {
        SceneObject& stand = ShapeCell(Build::Girl, index, kEyeZoom, 0.045f);
        stand.FindChild(fmt::format("{}/hair", kFace))->Get<Model>()->SetEnabled(false);
        return stand;
    },
    .columns = 4,
    .cellSize = Vec2{0.21f, 0.07f} * kEyeZoom,  // Wide, or the next face's cheek would stand in front.
    .focusHeight = (kFaceHeight + 0.045f) * kEyeZoom,
});

std::vector<std::string> StyleCaptions(Build build) {
    std::vector<std::string> captions;
    for (int style = 0; style < HairStyleCount(build); ++style)
        captions.push_back(fmt::format("{} hair {}", BuildName(build), style));
    return captions;
}

/// A page of every style of a build, from the front or the back.
bool AddHairPage(Build build, bool back) {
    return AddSheetPage({
        .name = fmt::format("hair-{}{}", BuildName(build), back ? "-back" : ""),
        .captions = StyleCaptions(build),
        .build = [build](int style) -> SceneObject& {
            SceneObject& stand = Stand(Look(build, 0, style, style));
            AtRest(stand);
            return stand;
        },
        .columns = 6,
        .cellSize = Vec2{0.32f, kCellHeight} * kZoom,
        .focusHeight = kFocusHeight* kZoom,
        .turn = back ? 180.0f : 0.0f,
    });
}

const bool kHairPages = [] {
    for (const Build build : kBuilds)
        for (const bool back : {false, true}) AddHairPage(build, back);
    return true;
}();
}  // namespace

}  // namespace kiramo::People
