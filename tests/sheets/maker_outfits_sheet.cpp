#include <algorithm>

#include <fmt/format.h>

#include "characters/is_rendered.h"
#include "charamake/fitting.h"
#include "charamake/material_change_color_info.h"
#include "charamake/yuremono/yure_manager.h"
#include "content/charamake/outfits.h"
#include "content/people/head.h"
#include "content/people/motions.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "sheets/sheet.h"

// The character maker's outfits as the maker shows them, each wearing faces 0 and 1 of its gender (and, for the dog
// and the cat, of both), placed as the maker places them: whole, from the front, the side and the back, and the
// heads close on every face of the gender; then the bodies for play, with the heads that the maker hands them,
// standing in the town's light.

namespace kiramo {

namespace {
using People::Build;

/// One body of the maker's with one face on it, and a hair: by default hair 0 on face 0 and the ponytail or its
/// like, hair 2, on any other.
struct Fitted {
    MakerClothing clothing;
    int face;
    int hair = -1;
};

std::vector<Fitted> Fittings() {
    std::vector<Fitted> fittings;
    for (const MakerClothing& clothing : MakerClothingList())
        for (const int face : {0, 1}) fittings.push_back({clothing, face});
    return fittings;
}

std::string_view NameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::string ShortName(const MakerClothing& clothing) {
    std::string name(NameOf(clothing.makerPath));
    name = name.substr(0, name.find('('));
    while (name.back() == ' ') name.pop_back();
    return fmt::format("{} {}", clothing.gender == 0 ? "boy" : "girl", name);
}

/// For a page's name, which is a file's.
std::string Hyphenated(std::string name) {
    std::ranges::replace(name, ' ', '-');
    return name;
}

Transform& HeadBoneOf(SceneObject& body) {
    return *body.Get<Skeleton>()->Find(Bone::Head);
}

/// A made head, as the maker would make one.
void PutOnHead(SceneObject& body, int gender, int face, int hair, int number, bool asTheMakerPlaces) {
    const Build build = gender == 0 ? Build::Boy : Build::Girl;
    if (hair < 0) hair = face == 0 ? 0 : 2;
    SceneObject& head =
        People::BuildHead(HeadBoneOf(body).Object(), {.build = build, .face = face, .hair = hair, .playable = true});
    const Fitting::FaceFit fit = Fitting::FaceOn(gender, face, number, body.name, {});
    head.transform.SetLocalPosition(*fit.position);
    head.transform.SetLocalScale(fit.scale);
    if (fit.hidesHair) head.FindChild("hair")->SetActive(false);
    if (!asTheMakerPlaces) return;
    // The outfit's own head piece, where the maker moves it for this face.
    const Ref<SceneObject> extra = body.Get<MaterialChangeColorInfo>()->HairAcce;
    if (!extra) return;
    std::optional<Fitting::Placing> place = Fitting::ClothOptionOn(gender, face, body.name).headAccessory;
    if (!place) place = fit.headAccessory;
    if (!place) return;
    extra->transform.SetLocalPosition(place->position);
    if (place->scale) extra->transform.SetLocalScale(*place->scale);
}

/// The maker's body for one fitting, standing as the maker stands it, under a stand that the page may move.
SceneObject& MakerBody(const Fitted& fitted, float yaw, float zoom) {
    if (!Templates::Find(fitted.clothing.makerPath)) RegisterMakerOutfitTemplates();
    SceneObject& stand = SceneObject::Create("Stand", {}, FromEuler(0, yaw, 0));
    stand.transform.SetLocalScale(Vec3{zoom});
    SceneObject& body = Templates::Spawn(fitted.clothing.makerPath);
    body.SetParent(&stand, Keep::LocalPose);
    const std::string_view name = NameOf(fitted.clothing.makerPath);
    if (name.find("2_enji") != std::string_view::npos) {
        body.transform.SetLocalPosition({0, 0.08f, 0});
        body.transform.SetLocalScale(Vec3{0.84f});
    } else if (fitted.clothing.gender == 1 &&
               (name.find("_dog") != std::string_view::npos || name.find("_cat") != std::string_view::npos)) {
        body.transform.SetLocalScale(Vec3{0.87f});
    }
    PutOnHead(body, fitted.clothing.gender, fitted.face, fitted.hair, fitted.clothing.number, true);
    // Hair sways by the world's measures, so on a body shown larger it would swing as hair of a giant does: close, it
    // hangs as it is modelled.
    if (zoom != 1)
        for (const Ref<Yuremono::YureManager>& sway : stand.GetAllInChildren<Yuremono::YureManager>())
            sway->SetEnabled(false);
    return stand;
}

constexpr const char* kViews[] = {"front", "side", "back"};
constexpr int kPerPage = 2;

/// Two outfits a page, whole: each face from the front, the side and the back.
const bool kWhole = [] {
    const std::vector<Fitted> fittings = Fittings();
    const int outfits = static_cast<int>(fittings.size()) / 2;
    for (int first = 0; first < outfits; first += kPerPage) {
        std::vector<std::string> captions;
        const int last = std::min(outfits, first + kPerPage);
        for (int outfit = first; outfit < last; ++outfit)
            for (const int face : {0, 1})
                for (const char* view : kViews)
                    captions.push_back(
                        fmt::format("{}\nface {} {}", ShortName(fittings[2 * outfit].clothing), face, view));
        AddSheetPage({.name = fmt::format("maker-outfits-{}", first / kPerPage + 1),
                      .captions = captions,
                      .build = [first](int cell) -> SceneObject& {
                          const std::vector<Fitted> all = Fittings();
                          return MakerBody(all.at(2 * first + cell / 3), 90.0f * (cell % 3), 1);
                      },
                      .columns = 6,
                      .cellSize = {1.0f, 2.25f},
                      .focusHeight = 1.0f,
                      .secondsBeforeShot = 0.4f});
    }
    return true;
}();

/// Each outfit's heads, close: every face of its gender from the front, the side and the back, head and shoulders,
/// with room over them for a hood's ears and room between them for a dog's.
constexpr float kCloseZoom = 3, kCloseAbove = 0.05f;
constexpr Vec2 kCloseCell{0.62f, 0.68f};
const bool kClose = [] {
    for (const MakerClothing& clothing : MakerClothingList()) {
        std::vector<std::string> captions;
        for (int face = 0; face < People::FaceCount(clothing.gender == 0 ? Build::Boy : Build::Girl); ++face)
            for (const char* view : kViews) captions.push_back(fmt::format("face {} {}", face, view));
        const float faceHeight = clothing.gender == 0 ? 1.48f : 1.4f;
        AddSheetPage({.name = "maker-close-" + Hyphenated(ShortName(clothing)),
                      .captions = captions,
                      .build = [clothing](int cell) -> SceneObject& {
                          return MakerBody({clothing, cell / 3}, 90.0f * (cell % 3), kCloseZoom);
                      },
                      .columns = static_cast<int>(captions.size()),
                      .cellSize = kCloseCell * kCloseZoom,
                      .focusHeight = (faceHeight + kCloseAbove) * kCloseZoom,
                      .secondsBeforeShot = 0.4f});
    }
    return true;
}();

/// The hoods, the smock's hat and the veil over each hair, close, from the front, the side and the back: a page for
/// each hair, on its gender's faces in turn.
struct Headwear {
    std::string_view path;
    const char* piece;
};
const std::vector<Headwear> kHeadwear[2] = {{{"CharaMakeBoy/costume_dog(Make", "dog"},
                                             {"CharaMakeBoy/cosutume_cat(Make", "cat"},
                                             {"CharaMakeBoy/enji_otoko (Make", "smock"}},
                                            {{"CharaMakeBoy/costume_dog(Make", "dog"},
                                             {"CharaMakeBoy/cosutume_cat(Make", "cat"},
                                             {"CharaMakeGirl/2_enji_f(Make", "smock"},
                                             {"CharaMakeGirl/MobGirl_Weding2 (Make", "veil"}}};
const bool kHeadwearPages = [] {
    for (const int gender : {0, 1}) {
        const Build build = gender == 0 ? Build::Boy : Build::Girl;
        for (int hair = 0; hair < People::HairStyleCount(build); ++hair) {
            const int face = hair % People::FaceCount(build);
            std::vector<std::string> captions;
            for (const Headwear& headwear : kHeadwear[gender])
                for (const char* view : kViews)
                    captions.push_back(fmt::format("face {} {} {}", face, headwear.piece, view));
            AddSheetPage({.name = fmt::format("maker-headwear-{}-hair-{}", gender == 0 ? "boy" : "girl", hair),
                          .captions = captions,
                          .build = [gender, hair, face](int cell) -> SceneObject& {
                              const std::string_view path = kHeadwear[gender][static_cast<std::size_t>(cell / 3)].path;
                              const MakerClothing clothing =
                                  *std::ranges::find_if(MakerClothingList(), [&](const MakerClothing& entry) {
                                      return entry.gender == gender && entry.makerPath == path;
                                  });
                              return MakerBody({clothing, face, hair}, 90.0f * (cell % 3), kCloseZoom);
                          },
                          .columns = static_cast<int>(kHeadwear[gender].size()) * 3,
                          .cellSize = kCloseCell * kCloseZoom,
                          .focusHeight = ((gender == 0 ? 1.48f : 1.4f) + kCloseAbove) * kCloseZoom,
                          .secondsBeforeShot = 0.4f});
        }
    }
    return true;
}();

/// Every outfit's body for play once, walking as the town has it walk, from the side and from in front: hems, hoods
/// and tails as the legs swing. One page catches the stride as the left heel meets the ground, the other a quarter of
/// a pass later, as the right leg swings through past the left.
std::vector<Fitted> OncePerBody() {
    std::vector<Fitted> bodies;
    for (const MakerClothing& clothing : MakerClothingList())
        if (clothing.gender == 0 || clothing.makerPath.starts_with("CharaMakeGirl/")) bodies.push_back({clothing, 0});
    return bodies;
}
/// Of play before the picture: long enough for the hair to swing as it does while walking.
constexpr float kWalkingSeconds = 1.2f;

/// A body for play, walking on the spot at the walk's own pace. Its controller would set the animator's pace from
/// how fast the body goes, so it is switched off, and so is what would switch it on again once the body is seen.
SceneObject& WalkingBody(const Fitted& fitted, float yaw, float passes) {
    if (!Templates::Find(fitted.clothing.makerPath)) RegisterMakerOutfitTemplates();
    SceneObject& body = Templates::Spawn(PlayerPathOf(fitted.clothing.makerPath));
    body.transform.SetRotation(FromEuler(0, yaw, 0));
    PutOnHead(body, fitted.clothing.gender, fitted.face, fitted.hair, fitted.clothing.number, false);
    body.Get<CharacterMover>()->SetEnabled(false);
    for (const Ref<IsRendered>& shown : body.GetAllInChildren<IsRendered>()) shown->AnimatorStop = false;
    AnimationPlayer& player = *body.Get<AnimationPlayer>();
    player.SetFloat(MotionStates::kForward, People::kWalkSpeed);
    // Played a little slower or faster, so that the picture falls at the moment the page asks.
    player.speed = passes * People::Motion("Walk")->Seconds() / kWalkingSeconds;
    return body;
}

bool AddWalkingPage(std::string name, float passes) {
    std::vector<std::string> captions;
    for (const Fitted& fitted : OncePerBody())
        for (const char* view : {"side", "front"})
            captions.push_back(fmt::format("{}\n{}", ShortName(fitted.clothing), view));
    return AddSheetPage({.name = std::move(name),
                         .captions = captions,
                         .build = [passes](int cell) -> SceneObject& {
                             return WalkingBody(OncePerBody().at(cell / 2), cell % 2 == 0 ? 90 : 0, passes);
                         },
                         .columns = 8,
                         .cellSize = {1.15f, 2.25f},
                         .focusHeight = 1.0f,
                         .secondsBeforeShot = kWalkingSeconds});
}
const bool kWalking = AddWalkingPage("maker-walking", 1);
const bool kWalkingPassing = AddWalkingPage("maker-walking-passing", 1.25f);

/// The boy's smock in each of its prints, as the maker's pattern button steps them; the print is the material's, so a
/// page shows one.
const bool kPrints = [] {
    const MakerClothing smock = *std::ranges::find(
        MakerClothingList(), std::string_view("CharaMakeBoy/enji_otoko (Make"), &MakerClothing::makerPath);
    for (int print = 0; print < 3; ++print)
        AddSheetPage({.name = fmt::format("maker-smock-print-{}", print),
                      .captions = {"front", "side", "back"},
                      .build = [smock, print](int cell) -> SceneObject& {
                          SceneObject& stand = MakerBody({smock, 0}, 90.0f * cell, 1);
                          const MaterialChangeColorInfo& info = *stand.GetInChildren<MaterialChangeColorInfo>();
                          info.m_mate[0]->textureOffset = info.Offsets.at(static_cast<std::size_t>(print));
                          return stand;
                      },
                      .columns = 3,
                      .cellSize = {0.8f, 1.9f}});
    return true;
}();

/// Every body for play, in its outfit's maker colours, with face 0 of whoever may wear it put on as the maker hands
/// a head on.
struct Player {
    std::string path;
    int gender;
    int number;
};
std::vector<Player> Players() {
    std::vector<Player> players;
    for (const MakerClothing& clothing : MakerClothingList())
        players.push_back({PlayerPathOf(clothing.makerPath), clothing.gender, clothing.number});
    players.push_back({std::string(kBoyTracksuitPath), 0, -1});
    return players;
}
const bool kPlayers = [] {
    std::vector<std::string> captions;
    for (const Player& player : Players())
        captions.push_back(fmt::format("{}\n{}", player.gender == 0 ? "boy" : "girl",
                                       NameOf(player.path).substr(0, NameOf(player.path).find('('))));
    return AddSheetPage({.name = "maker-players",
                         .captions = captions,
                         .build = [](int cell) -> SceneObject& {
                             const Player player = Players().at(cell);
                             if (!Templates::Find(player.path)) RegisterMakerOutfitTemplates();
                             SceneObject& body = Templates::Spawn(player.path);
                             PutOnHead(body, player.gender, 0, -1, player.number, false);
                             return body;
                         },
                         .columns = 8,
                         .cellSize = {0.95f, 2.25f},
                         .focusHeight = 1.0f,
                         .secondsBeforeShot = 0.4f,
                         .townLight = true});
}();
}  // namespace

}  // namespace kiramo
