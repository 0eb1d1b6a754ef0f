/*
 * Registers contact-sheet pages of dressed bodies with a plain ellipsoid for a head, and one page
 * of a butler cat. Each page pairs captions with a builder: the drawing program makes one cell per
 * caption and calls the builder with the cell's index, so both must walk the same list in the same
 * order. Captions are made while the constants here are initialised, from top to bottom, so a list
 * has to stand above the page that reads it. A builder's root keeps its rotation and scale, but
 * its position is replaced by the cell's place.
 */
#include <algorithm>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/people/body.h"
#include "content/people/cat_butler.h"
#include "content/people/motions.h"
#include "content/people/outfit.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/table.h"
#include "sheets/sheet.h"
#include "support/clip_pose.h"

namespace kiramo {

namespace {
using namespace People;

struct Wearer {
    Build build;
    // The key is copied because the parsed outfits are gone once Wearers returns.
    std::string outfit;
};

/// Every build in every outfit that fits it. The pages are laid out before any run, so they read the table themselves.
std::vector<Wearer> Wearers() {
    std::vector<Wearer> wearers;
    const std::vector<Outfit> outfits = ParseOutfits("outfits", ReadAsset("People/outfits.tsv"));
    // The index into this list is the cell number, and the list is made afresh for each cell
    // built, so its order may depend on nothing but kBuilds and the table.
    for (const Build build : kBuilds)
        for (const Outfit& outfit : outfits)
            if (outfit.Fits(build)) wearers.push_back({build, outfit.key});
    return wearers;
}

std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const Wearer& wearer : Wearers())
        captions.push_back(fmt::format("{}\n{}", BuildName(wearer.build), wearer.outfit));
    return captions;
}

const Color kStandInSkin = Color::Hex(0xFFE0C8);

/// A plain ellipsoid the size of the head that BuildHead makes, so that proportions can be judged without it.
void AddStandInHead(SceneObject& body, Build build) {
    const Proportions& p = ProportionsOf(build);
    const bool female = IsFemale(build);
    // Heights from the face's origin, before headScale. A female head gets a half height of (0.19
    // + 0.08) / 2 = 0.135 about a centre at 0.055, a male one 0.125 about 0.045, so the ellipsoid
    // runs from chin to crown.
    const float crown = female ? 0.19f : 0.17f, chin = -0.08f;
    MeshBuilder head = Solids::Sphere(1, 16, 10)
                           .Scale({0.10f, (crown - chin) / 2, 0.11f})
                           .Move({0, (crown + chin) / 2, 0})
                           .Scale(Vec3{p.headScale})
                           .Move(p.face)
                           .Paint(kStandInSkin);
    // The path names every level of the rig down to the head bone and must follow any change
    // there. As a child of the bone, the ellipsoid goes along when a clip moves the head.
    SceneObject& bone = *body.FindChild("root/center/groove/upper body/upper body2/neck/head");
    bone.AddChild("stand-in head")
        .Add<Model>(head.Build(), Materials::Named("People", {.shading = Material::Shading::Figure}));
}

Transform& BoneOf(SceneObject& body, Bone bone) {
    return *body.Get<Skeleton>()->Find(bone);
}

// The arms start out to the sides, so equal and opposite turns about z bring both down alike, 10
// degrees short of a right angle.
void ArmsDown(SceneObject& body) {
    BoneOf(body, Bone::LeftUpperArm).SetLocalEuler({0, 0, 80});
    BoneOf(body, Bone::RightUpperArm).SetLocalEuler({0, 0, -80});
}

// A body ready to be shown standing. Pages that pose it from a clip do so afterwards, so that the
// clip has the last word on any arm bone it moves.
SceneObject& Dressed(const Wearer& wearer) {
    SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
    AddStandInHead(body, wearer.build);
    ArmsDown(body);
    return body;
}

// The turn is only passed on here: the drawing program multiplies it onto each subject's rotation,
// so the builder must not apply it as well.
SheetPage Turned(std::string name, float turn) {
    return {.name = std::move(name),
            .captions = Captions(),
            .build = [](int cell) -> SceneObject& { return Dressed(Wearers().at(cell)); },
            .columns = 6,
            .cellSize = {0.8f, 2.0f},
            .turn = turn};
}

/// The upper bodies of a few, large enough to judge collars and shoulders.
const std::vector<Wearer> kCloseUps{{Build::Boy, "school blazer, boys"}, {Build::Girl, "school sailor, girls"},
                                    {Build::Man, "police, man"},         {Build::Girl, "school blazer, girls"},
                                    {Build::Man, "shop apron, man"},     {Build::Boy, "school high collar, boys"}};
// Two captions to a wearer, front then side, which the page's builder undoes with cell / 2 and
// cell % 2: cell 5 is wearer 2, the police man, from the side.
std::vector<std::string> CloseCaptions() {
    std::vector<std::string> captions;
    for (const Wearer& wearer : kCloseUps)
        for (const char* view : {"front", "side"}) captions.push_back(fmt::format("{}\n{}", wearer.outfit, view));
    return captions;
}
const bool kClose = AddSheetPage({.name = "bodies-close",
                                  .captions = CloseCaptions(),
                                  .build = [](int cell) -> SceneObject& {
                                      SceneObject& body = Dressed(kCloseUps.at(cell / 2));
                                      body.transform.SetRotation(FromEuler(0, cell % 2 == 0 ? 0.0f : 90.0f, 0));
                                      return body;
                                  },
                                  .columns = 6,
                                  .cellSize = {0.8f, 1.9f}});
/// A few at twice their size, from the front, the side and the back, to judge hems, collars, hands and shoes by.
constexpr float kNearZoom = 2;
const std::vector<Wearer> kNear{{Build::Girl, "school blazer, girls"},
                                {Build::Girl, "school sailor, girls"},
                                {Build::Woman, "teacher suit, woman"},
                                {Build::Man, "shop apron, man"},
                                {Build::Boy, "gym tracksuit"},
                                {Build::Woman, "shop apron, woman"},
                                {Build::Woman, "casual trousers, woman"},
                                {Build::Man, "police, man"}};
constexpr const char* kViews[] = {"front", "side", "back"};
// Three captions to a wearer, so the 3 in the builder must equal the length of kViews: cell 7 is
// wearer 2, the teacher suit, in view 1, the side.
std::vector<std::string> NearCaptions() {
    std::vector<std::string> captions;
    for (const Wearer& wearer : kNear)
        for (const char* view : kViews) captions.push_back(fmt::format("{}\n{}", wearer.outfit, view));
    return captions;
}
const bool kNearPage = AddSheetPage({.name = "bodies-near",
                                     .captions = NearCaptions(),
                                     .build = [](int cell) -> SceneObject& {
                                         SceneObject& stand = SceneObject::Create("Stand");
                                         stand.transform.SetLocalScale(Vec3{kNearZoom});
                                         stand.transform.SetRotation(FromEuler(0, 90.0f * (cell % 3), 0));
                                         // Keeping the local pose lets the body take on the
                                         // stand's scale and turn; keeping its place in the world
                                         // would leave it life size.
                                         Dressed(kNear.at(cell / 3)).SetParent(&stand, Keep::LocalPose);
                                         // Cell size and focus height grow by the same zoom, so
                                         // the framing stays that of life size. The page is 6 x
                                         // 1.2 = 7.2 metres across, 1656 pixels at 230 a metre,
                                         // which is under the limit of 2400, so the zoom does give
                                         // twice the pixels.
                                         return stand;
                                     },
                                     .columns = 6,
                                     .cellSize = Vec2{0.6f, 1.9f} * kNearZoom,
                                     .focusHeight = 0.9f * kNearZoom});
/// Those in skirts and a few others, front and side, in a kick as it lands, the knee up, the shin snapped out under it
/// and the standing leg bent a little: the skirt must lie over the raised thigh and fall from it, and no joint may open
/// or fold through itself.
const std::vector<Wearer> kPosed{
    {Build::Girl, "school blazer, girls"}, {Build::Girl, "school sailor, girls"}, {Build::Woman, "teacher suit, woman"},
    {Build::Girl, "casual, girl"},         {Build::Child, "casual skirt, child"}, {Build::Boy, "school blazer, boys"},
    {Build::Man, "shop apron, man"},       {Build::Woman, "casual, woman"},       {Build::Man, "teacher suit, man"}};
std::vector<std::string> PosedCaptions() {
    std::vector<std::string> captions;
    for (const Wearer& wearer : kPosed)
        for (const char* view : {"front", "side"}) captions.push_back(fmt::format("{}\n{}", wearer.outfit, view));
    return captions;
}
const bool kPosedPage = AddSheetPage({.name = "bodies-posed",
                                      .captions = PosedCaptions(),
                                      .build = [](int cell) -> SceneObject& {
                                          SceneObject& body = Dressed(kPosed.at(cell / 2));
                                          // Read twice, for the time of the cue and then for the
                                          // pose. Taking the time from the cue keeps the picture
                                          // at the moment of the hit if the clip is retimed.
                                          const ClipPtr kick = Motion("Kick");
                                          PoseFromClip(body, *kick, CueSeconds(*kick, "OnMeleeHit"));
                                          // Turned after posing, so that the pose cannot overwrite
                                          // the turn.
                                          body.transform.SetRotation(FromEuler(0, cell % 2 == 0 ? 0.0f : 90.0f, 0));
                                          return body;
                                      },
                                      .columns = 6,
                                      .cellSize = {1.1f, 2.0f}});
/// Sitting, as on a chair, in the game's own seated pose: thighs level, shins down, hands on the lap.
const std::vector<Wearer> kSitting{{Build::Girl, "school blazer, girls"}, {Build::Girl, "school sailor, girls"},
                                   {Build::Boy, "school blazer, boys"},   {Build::Woman, "teacher suit, woman"},
                                   {Build::Child, "casual skirt, child"}, {Build::Man, "police, man"}};
std::vector<std::string> SittingCaptions() {
    std::vector<std::string> captions;
    for (const Wearer& wearer : kSitting)
        for (const char* view : {"front", "side"}) captions.push_back(fmt::format("{}\n{}", wearer.outfit, view));
    return captions;
}
const bool kSittingPage = AddSheetPage({.name = "bodies-sitting",
                                        .captions = SittingCaptions(),
                                        .build = [](int cell) -> SceneObject& {
                                            SceneObject& body = Dressed(kSitting.at(cell / 2));
                                            // Time 0 is the start of the clip. The temporary
                                            // pointer from Motion lives until this call has
                                            // returned.
                                            PoseFromClip(body, *Motion("Sit_Movement"), 0);
                                            body.transform.SetRotation(FromEuler(0, cell % 2 == 0 ? 0.0f : 90.0f, 0));
                                            return body;
                                        },
                                        .columns = 6,
                                        .cellSize = {0.8f, 2.0f}});
/// One of each build as it stands at rest, arms out, as clips take it.
const bool kRest = AddSheetPage({.name = "bodies-rest",
                                 .captions = {"Boy", "Girl", "Man", "Woman", "Child"},
                                 .build = [](int cell) -> SceneObject& {
                                     // The captions are written out by hand and must keep the
                                     // order of kBuilds, as the cell number picks from both.
                                     const Build build = kBuilds.at(cell);
                                     const std::vector<Wearer> wearers = Wearers();
                                     // The first outfit in the table that fits the build is shown,
                                     // so each build needs at least one, and reordering the table
                                     // can change this page.
                                     const auto wearer = std::ranges::find(wearers, build, &Wearer::build);
                                     SceneObject& body = BuildBody({.build = build, .outfit = wearer->outfit}, "Body");
                                     // ArmsDown is not called, so the arms stay out, and the cells
                                     // are 1.5 wide to hold them.
                                     AddStandInHead(body, build);
                                     return body;
                                 },
                                 .columns = 5,
                                 .cellSize = {1.5f, 2.0f}});
/// The butler cat, whole, at twice his size, standing as his idle clip has him: from the front, the side and the back.
const bool kCatPage = AddSheetPage({.name = "bodies-cat",
                                    .captions = {"Mugi\nfront", "Mugi\nside", "Mugi\nback"},
                                    .build = [](int cell) -> SceneObject& {
                                        SceneObject& stand = SceneObject::Create("Stand");
                                        stand.transform.SetLocalScale(Vec3{kNearZoom});
                                        BuildCatButler("nekoS").SetParent(&stand, Keep::LocalPose);
                                        // With one subject, the cell number is the view: 0, 90 or
                                        // 180 degrees. For this single row the camera's centre is
                                        // at 1.4 - 0.05 = 1.35 and it takes in 3.1 metres, from
                                        // -0.2 to 2.9, which leaves room for captions below the
                                        // feet.
                                        stand.transform.SetRotation(FromEuler(0, 90.0f * cell, 0));
                                        return stand;
                                    },
                                    .columns = 3,
                                    .cellSize = Vec2{0.75f, 1.5f} * kNearZoom,
                                    .focusHeight = 0.7f * kNearZoom});
// Each of these calls reads the outfit table again for its captions; the bodies are built only
// when a page is drawn.
const bool kFront = AddSheetPage(Turned("bodies-front", 0));
const bool kSide = AddSheetPage(Turned("bodies-side", 90));
const bool kBack = AddSheetPage(Turned("bodies-back", 180));
}  // namespace

}  // namespace kiramo
