#include <fmt/format.h>

#include "charamake/fitted_to_face.h"
#include "charamake/fitting.h"
#include "content/charamake/maker_heads.h"
#include "content/kits/solids.h"
#include "content/people/head.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "sheets/sheet.h"

// The character maker's faces, hair, glasses and hair accessories, put together as the maker puts them: the face on
// the head bone of the base body at its row, and each piece under the face, at local zero, then at its row, glasses
// then fitted to the face. Every hair on every face, every pair of glasses and every accessory on every face of both
// genders, from the front and from the side; and the eye colours close up.

namespace kiramo::MakerHeads {

namespace {
using People::Build;

constexpr float kZoom = 4;
constexpr float kFaceHeight = 0.42f;
constexpr float kCellHeight = 0.76f, kFocusHeight = kFaceHeight - 0.1f;
constexpr Vec2 kCell = Vec2{0.32f, kCellHeight} * kZoom;
/// Room over the heads for the straw hat's crown, and beside them for its brim.
constexpr float kHatRoom = 0.06f;
constexpr Vec2 kHatCell = Vec2{0.46f, kCellHeight} * kZoom;
constexpr std::string_view kBaseBodies[] = {"Boku(Make(Clone)", "mirekaItokoBody(Make(Clone)"};
/// The eye colours of the maker's ten buttons: hue in degrees, saturation and value.
constexpr Vec3 kEyeColors[] = {{162, 1, 1}, {200, 1, 1}, {270, 1, 1}, {0, 1, 1}, {82, 1, 1},
                               {162, 1, 2}, {227, 2, 2}, {270, 1, 2}, {0, 1, 2}, {82, 1, 2}};

Build BuildOf(int gender) {
    return gender == kBoy ? Build::Boy : Build::Girl;
}
const char* Name(int gender) {
    return gender == kBoy ? "boy" : "girl";
}

void EnsureRegistered() {
    if (!Templates::Find(FacePath(kBoy, 0))) RegisterMakerHeadTemplates();
}

void Place(SceneObject& piece, const Fitting::Pose& pose) {
    piece.transform.SetLocalPosition(pose.position);
    piece.transform.SetLocalRotation(FromEuler(pose.euler));
    piece.transform.SetLocalScale(pose.scale);
}

/// A piece as the maker wears it: a copy of its template under the face at local zero, then at its row.
SceneObject& Wear(SceneObject& face, std::string_view path, const Fitting::Pose& row) {
    SceneObject& piece = Templates::Spawn(path, face);
    Place(piece, {});
    Place(piece, row);
    return piece;
}

struct Head {
    SceneObject& stand;
    SceneObject& face;
};

/// A rig of the gender with a maker's face on its head bone, on a neck and shoulders, lowered so that the face's
/// origin is at `faceHeight`, and seen turned by `yaw`.
Head Stand(int gender, int faceNumber, float yaw = 0, float zoom = kZoom, float faceHeight = kFaceHeight) {
    EnsureRegistered();
    const Build build = BuildOf(gender);
    SceneObject& stand = SceneObject::Create("Stand", {}, FromEuler(0, yaw, 0));
    stand.transform.SetLocalScale(Vec3{zoom});
    const People::Proportions& p = People::ProportionsOf(build);
    const Fitting::FaceFit fit = Fitting::FaceOn(gender, faceNumber, 0, kBaseBodies[gender], {});
    const float faceY = p.head + fit.position->y;
    SceneObject& body = stand.AddChild("Body", {0, faceHeight - faceY, 0});
    SceneObject& headBone = People::BuildRig(body, build).Find(Bone::Head)->Object();
    SceneObject& face = Templates::Spawn(FacePath(gender, faceNumber), headBone);
    face.name = "face";
    Place(face, {*fit.position, {}, fit.scale});
    Model& model = *face.Get<Model>();
    model.SetShapeWeight(model.FindShape("MouthClose"), 100);

    AddHeadStand(body, build, faceY, faceY - faceHeight);
    return {stand, face};
}

// --- Hair on every face ------------------------------------------------------------------------------------------

struct HairCell {
    int face, hair;
};
std::vector<HairCell> HairCells(int gender) {
    std::vector<HairCell> cells;
    for (int hair = 0; hair < HairCount(gender); ++hair)
        for (int face = 0; face < FaceCount(gender); ++face) cells.push_back({face, hair});
    return cells;
}

bool AddHairPage(int gender, float turn) {
    std::vector<std::string> captions;
    for (const HairCell& cell : HairCells(gender)) captions.push_back(fmt::format("hair {} f{}", cell.hair, cell.face));
    return AddSheetPage({
        .name = fmt::format("maker-hair-{}{}", Name(gender),
                            turn == 0     ? ""
                            : turn == 90  ? "-side"
                            : turn == 145 ? "-three-quarter-back"
                                          : "-back"),
        .captions = captions,
        .build = [gender](int index) -> SceneObject& {
            const HairCell cell = HairCells(gender)[static_cast<std::size_t>(index)];
            const Head head = Stand(gender, cell.face);
            Wear(head.face, HairPath(gender, cell.hair), Fitting::HairOn(gender, cell.face, cell.hair));
            return head.stand;
        },
        .columns = gender == kBoy ? 9 : 12,
        .cellSize = kCell,
        .focusHeight = kFocusHeight* kZoom,
        .turn = turn,
    });
}

const bool kHairPages = [] {
    for (const int gender : {kBoy, kGirl})
        // From behind and to one side, too, where the ears and the nape show under the sides of the hair.
        for (const float turn : {0.0f, 90.0f, 145.0f, 180.0f}) AddHairPage(gender, turn);
    return true;
}();

// --- Glasses and accessories on every face -----------------------------------------------------------------------

struct FaceOfEither {
    int gender, face;
};
std::vector<FaceOfEither> AllFaces() {
    std::vector<FaceOfEither> faces;
    for (const int gender : {kGirl, kBoy})
        for (int face = 0; face < FaceCount(gender); ++face) faces.push_back({gender, face});
    return faces;
}

/// A page with one row for each of `count` pieces and a column for each face: `wear` puts piece `i` on a head. `raise`
/// lifts the view, in metres of the head, for pieces that stand high over it, and `cell` is wide enough for the
/// widest.
bool AddPiecePage(std::string name, int count, const std::function<std::string(int)>& caption,
                  const std::function<void(Head&, int gender, int face, int piece)>& wear, float turn, bool hair,
                  float raise = 0, Vec2 cell = kCell) {
    const int faces = static_cast<int>(AllFaces().size());
    std::vector<std::string> captions;
    for (int piece = 0; piece < count; ++piece)
        for (const FaceOfEither& face : AllFaces())
            captions.push_back(fmt::format("{} {} {}", caption(piece), Name(face.gender), face.face));
    return AddSheetPage({
        .name = std::move(name),
        .captions = captions,
        .build = [faces, wear, hair](int index) -> SceneObject& {
            const FaceOfEither face = AllFaces()[static_cast<std::size_t>(index % faces)];
            Head head = Stand(face.gender, face.face);
            if (hair) Wear(head.face, HairPath(face.gender, 0), Fitting::HairOn(face.gender, face.face, 0));
            wear(head, face.gender, face.face, index / faces);
            return head.stand;
        },
        .columns = faces,
        .cellSize = cell,
        .focusHeight = (kFocusHeight + raise) * kZoom,
        .turn = turn,
    });
}

void WearGlasses(Head& head, int gender, int face, int index) {
    SceneObject& glasses = Wear(head.face, GlassesPath(index + 1), Fitting::GlassesOn(gender, face, index + 1));
    glasses.Get<FittedToFace>()->FitTo(gender, face);
}

void WearAccessory(Head& head, int gender, int face, int index) {
    SceneObject& piece = Templates::Spawn(kAccessoryPaths[static_cast<std::size_t>(index)], head.face);
    Place(piece, {});
    Place(piece, Fitting::AccessoryOn(gender, face, piece.name));
}

std::string AccessoryCaption(int index) {
    const std::string_view path = kAccessoryPaths[static_cast<std::size_t>(index)];
    return std::string(path.substr(path.find('_') + 1));
}

const bool kPiecePages = [] {
    const auto glassesCaption = [](int index) { return fmt::format("glasses {}", index + 1); };
    struct View {
        const char* suffix;
        float turn;
    };
    // With the hair, under which the arms run behind the temples.
    for (const View view : {View{"", 0}, View{"-side", 90}, View{"-three-quarter", 35},
                            View{"-three-quarter-left", -35}, View{"-side-left", -90}, View{"-back", 180}}) {
        AddPiecePage(fmt::format("maker-glasses{}", view.suffix), kGlassesCount, glassesCaption, WearGlasses, view.turn,
                     true);
        AddPiecePage(fmt::format("maker-accessories{}", view.suffix), static_cast<int>(kAccessoryPaths.size()),
                     AccessoryCaption, WearAccessory, view.turn, true, kHatRoom, kHatCell);
    }
    return true;
}();

/// Each accessory on every hair style of a gender, seen from the side it is worn on: a page for each face and run of up
/// to nine styles.
constexpr int kStylesAPage = 9;
bool AddAccessoriesOnHairPage(int gender, int face, int firstStyle) {
    const int styles = std::min(kStylesAPage, HairCount(gender) - firstStyle);
    std::vector<std::string> captions;
    for (int piece = 0; piece < std::ssize(kAccessoryPaths); ++piece)
        for (int hair = firstStyle; hair < firstStyle + styles; ++hair)
            captions.push_back(fmt::format("{} hair {}", AccessoryCaption(piece), hair));
    return AddSheetPage({
        .name = fmt::format("maker-accessories-hair-{}-face-{}-{}", Name(gender), face, firstStyle / kStylesAPage + 1),
        .captions = captions,
        .build = [gender, face, firstStyle, styles](int index) -> SceneObject& {
            const int hair = firstStyle + index % styles;
            const std::string_view path = kAccessoryPaths[static_cast<std::size_t>(index / styles)];
            // Turned to show the side the accessory is worn on.
            const bool onTheLeft =
                path.find("Hirahira") != path.npos || path.find("Rose") != path.npos || path.find("Hane") != path.npos;
            Head head = Stand(gender, face, onTheLeft ? -35.0f : 35.0f);
            Wear(head.face, HairPath(gender, hair), Fitting::HairOn(gender, face, hair));
            WearAccessory(head, gender, face, index / styles);
            return head.stand;
        },
        .columns = styles,
        .cellSize = kHatCell,
        .focusHeight = (kFocusHeight + kHatRoom) * kZoom,
    });
}
const bool kAccessoriesOnHair = [] {
    for (const int gender : {kGirl, kBoy})
        for (int face = 0; face < FaceCount(gender); ++face)
            for (int first = 0; first < HairCount(gender); first += kStylesAPage)
                AddAccessoriesOnHairPage(gender, face, first);
    return true;
}();

// --- Eye colours -------------------------------------------------------------------------------------------------

/// Close up, as near as a camera comes in a talk. The pupils of one gender share a material in the game; here each
/// face has a copy, so that a page can show every colour at once. The ten colours of the maker's buttons, and no
/// more: the eyes as made are those of the ninth, which they start in.
constexpr float kEyeZoom = 12, kEyeFaceHeight = 0.065f;
/// A row of five for each gender's deeper colours and one for their bright ones, each bright one under its deeper.
constexpr int kEyeColumns = 5, kEyeCellsPerGender = static_cast<int>(std::size(kEyeColors));
const bool kEyeColorPage = AddSheetPage({
    .name = "maker-eye-colors",
    .captions =
        [] {
            std::vector<std::string> captions;
            for (const int gender : {kGirl, kBoy})
                for (int preset = 1; preset <= kEyeCellsPerGender; ++preset)
                    captions.push_back(fmt::format("{} colour {}", Name(gender), preset));
            return captions;
        }(),
    .build = [](int index) -> SceneObject& {
        const int gender = index < kEyeCellsPerGender ? kGirl : kBoy, preset = index % kEyeCellsPerGender;
        Head head = Stand(gender, 0, 0, kEyeZoom, kEyeFaceHeight);
        head.stand.FindChild("Body/Stand mesh")->Get<Model>()->SetEnabled(false);
        Model& pupils = *head.face.FindChild("pupil")->Get<Model>();
        MaterialPtr own = Materials::Make(*pupils.GetMaterial());
        const Vec3 hsv = kEyeColors[preset];
        own->recolor = Material::Recolor{hsv.x, hsv.y, hsv.z};
        pupils.SetMaterial(own);
        Wear(head.face, HairPath(gender, 0), Fitting::HairOn(gender, 0, 0)).Get<Model>()->SetEnabled(false);
        return head.stand;
    },
    .columns = kEyeColumns,
    // Wide and tall enough for the whole head from chin to crown, so that no face stands in front of the next one's
    // eyes or mouth and none is cut off; the middle of the cell is halfway between them.
    .cellSize = Vec2{0.25f, 0.32f} * kEyeZoom,
    .focusHeight = (kEyeFaceHeight + 0.055f) * kEyeZoom,
});
}  // namespace

}  // namespace kiramo::MakerHeads
