#include "content/charamake/outfits.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "charamake/fitting.h"
#include "charamake/material_change_color_info.h"
#include "charamake/palette.h"
#include "content/charamake/outfit_pieces.h"
#include "content/people/body.h"
#include "content/people/costume.h"
#include "content/people/face.h"
#include "content/people/fitted_hood.h"
#include "content/people/hair.h"
#include "content/people/hands_clear.h"
#include "content/people/head.h"
#include "content/people/motions.h"
#include "content/people/outfit.h"
#include "content/people/playable.h"
#include "content/town/playable_characters.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/render/model.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/system/text.h"

namespace kiramo {

namespace {
using People::Build;
using People::Garment;
using People::Outfit;

constexpr int kBoy = 0, kGirl = 1;

constexpr MakerClothing kClothing[] = {
    {kBoy, 0, "CharaMakeBoy/Boku(Make"},
    {kBoy, 2, "CharaMakeBoy/swim_otoko(Make"},
    {kBoy, 3, "CharaMakeBoy/enji_otoko (Make"},
    {kBoy, 4, "CharaMakeBoy/costume_dog(Make"},
    {kBoy, 5, "CharaMakeBoy/cosutume_cat(Make"},
    {kBoy, 7, "CharaMakeBoy/MobMan_Hakutyou2(Make"},
    {kBoy, 18, "CharaMakeBoy/Boku_BodyGakuran(Make"},
    {kGirl, 0, "CharaMakeGirl/mirekaItokoBody(Make"},
    {kGirl, 1, "CharaMakeGirl/MobGirlGymCloth(Make"},
    {kGirl, 2, "CharaMakeGirl/Girl_SwimSchool(Make"},
    {kGirl, 3, "CharaMakeGirl/2_enji_f(Make"},
    {kGirl, 4, "CharaMakeBoy/costume_dog(Make"},
    {kGirl, 5, "CharaMakeBoy/cosutume_cat(Make"},
    {kGirl, 7, "CharaMakeGirl/MobGirl_Hakutyou(Make"},
    {kGirl, 14, "CharaMakeGirl/MobGirl_Weding2 (Make"},
    {kGirl, 16, "CharaMakeGirl/mirekaItokoSailor(Make"},
};

/// The maker stands the girl's smock body this far up and at this size, where every other stands on the floor at its
/// own: so that body is made larger by as much, with its feet below its origin, and stands as the rest do.
constexpr float kSmockStandsAt = 0.84f, kSmockStandsUp = 0.08f;
/// What a plush suit stands off the body, in metres for a boy.
constexpr float kPlush = 0.014f;
/// How far a veil stands off the shoulders and back, over the gown's neck and sash.
constexpr float kUnderTheVeil = 0.02f;
/// The middle of the skull, in face space: whatever of the hair lies beyond the veil, seen from here, is under it.
constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};

/// The smock's hat starts in this palette colour: the girl's may be recoloured, the boy's is drawn in it.
constexpr int kSmockHatCode = 35;
/// A swan's feathers, a shade cooler than the white they lie on.
constexpr Color kFeathers = Color::Hex(0xD3DCEB);
constexpr Color kSnow = Color::Hex(0xF6F7FA), kNavy = Color::Hex(0x34406E), kNurseryShoes = Color::Hex(0xEDEBE6);

/// A material of an outfit that the maker recolours, by the part it draws, and the palette code it starts in.
struct Paint {
    const char* part;
    int code;
};
/// A garment drawn in one of the outfit's paints.
struct Dyeing {
    Garment garment;
    int paint;
    float loose = 0;
};

enum class Pieces { None, Smock, Dog, Cat, Feathers, Tutu, Gown, TrackJacket };
enum class Extra { None, BoyHat, GirlHat, Veil };

/// One outfit: its two bodies, and what they are made of.
struct MakerBody {
    std::string_view path;             ///< The maker body's; for a body for play alone, its own.
    int gender;                        ///< Whose rig it is, and whose face its head is fitted for.
    int number;                        ///< In the maker's list; -1 for a body for play alone.
    const char* startsFrom;            ///< The row of the town's outfits that it starts from.
    void (*alter)(Outfit&) = nullptr;  ///< What it changes of that.
    std::vector<Paint> paints;
    std::vector<Dyeing> dyes;
    Pieces pieces = Pieces::None;
    Extra extra = Extra::None;
    /// Its first paint is the smock's prints, which the maker changes instead of its colour.
    bool printed = false;
};

void Smock(Outfit& outfit) {
    outfit.top = Outfit::Top::TShirt;
    outfit.sleeves = Outfit::Sleeves::Long;
    outfit.bottom = Outfit::Bottom::KneeShorts;
    outfit.socks = Outfit::Socks::Ankle;
    outfit.details = 0;
    outfit.topColor = Color::Hex(0xA9D4F2);
    outfit.trimColor = kSnow;
    outfit.bottomColor = kNavy;
    outfit.sockColor = kSnow;
    outfit.shoeColor = kNurseryShoes;
}
void PlushSuit(Outfit& outfit) {
    outfit.top = Outfit::Top::TShirt;
    outfit.sleeves = Outfit::Sleeves::Long;
    outfit.bottom = Outfit::Bottom::Trousers;
    outfit.socks = Outfit::Socks::Ankle;
    // All one, from the hood to the ankles.
    outfit.details = Outfit::OnePiece | Outfit::Hood;
}
void SwanBoy(Outfit& outfit) {
    outfit.sleeves = Outfit::Sleeves::Long;
    outfit.bottom = Outfit::Bottom::Trousers;  // Tights, as the legs' own shape.
    outfit.details = Outfit::Slippers;
    outfit.topColor = outfit.bottomColor = outfit.sockColor = kSnow;
    outfit.trimColor = kFeathers;
    outfit.shoeColor = Color::Hex(0xF2EEEE);
}
void SwanGirl(Outfit& outfit) {
    // A long-sleeved leotard, as the boy's top is: the arms, held out over the tutu, are white to the wrists.
    outfit.sleeves = Outfit::Sleeves::Long;
    outfit.bottom = Outfit::Bottom::KneeShorts;  // Under the tutu.
    outfit.details = Outfit::Slippers;
    outfit.topColor = outfit.bottomColor = outfit.sockColor = kSnow;
    outfit.trimColor = kFeathers;
}
void Gown(Outfit& outfit) {
    MakerOutfitPieces::DressAsGown(outfit, kSnow);
}

const std::vector<MakerBody>& Models() {
    using enum Garment;
    static const std::vector<MakerBody> models{
        {.path = "CharaMakeBoy/Boku(Make",
         .gender = kBoy,
         .number = 0,
         .startsFrom = "school blazer, boys",
         .paints = {{"Jacket", 62}, {"Trousers", 2}},
         .dyes = {{Top, 0}, {Bottom, 1}}},
        {.path = "CharaMakeBoy/swim_otoko(Make",
         .gender = kBoy,
         .number = 2,
         .startsFrom = "swimsuit, girls",
         .paints = {{"Suit", 62}, {"Trim", 65}},
         .dyes = {{Top, 0}, {Bottom, 0}, {Trim, 1}}},
        {.path = "CharaMakeBoy/enji_otoko (Make",
         .gender = kBoy,
         .number = 3,
         .startsFrom = "casual, boy",
         .alter = Smock,
         .paints = {{"Smock", 5}},
         .dyes = {{Top, 0}},
         .pieces = Pieces::Smock,
         .extra = Extra::BoyHat,
         .printed = true},
        {.path = "CharaMakeBoy/costume_dog(Make",
         .gender = kBoy,
         .number = 4,
         .startsFrom = "casual, boy",
         .alter = PlushSuit,
         .paints = {{"Fur", 77}, {"Patch", 5}},
         .dyes = {{Top, 0, kPlush}, {Bottom, 0, kPlush}, {Socks, 0}, {Shoes, 0}, {Trim, 1}},
         .pieces = Pieces::Dog},
        {.path = "CharaMakeBoy/cosutume_cat(Make",
         .gender = kBoy,
         .number = 5,
         .startsFrom = "casual, boy",
         .alter = PlushSuit,
         .paints = {{"Fur", 4}, {"Patch", 5}},
         .dyes = {{Top, 0, kPlush}, {Bottom, 0, kPlush}, {Socks, 0}, {Shoes, 0}, {Trim, 1}},
         .pieces = Pieces::Cat},
        {.path = "CharaMakeBoy/MobMan_Hakutyou2(Make",
         .gender = kBoy,
         .number = 7,
         .startsFrom = "ballet practice, boys",
         .alter = SwanBoy,
         .paints = {{"Top", 5}, {"Tights", 5}},
         .dyes = {{Top, 0}, {Bottom, 1}},
         .pieces = Pieces::Feathers},
        {.path = "CharaMakeBoy/Boku_BodyGakuran(Make",
         .gender = kBoy,
         .number = 18,
         .startsFrom = "school high collar, boys",
         .paints = {{"Jacket", 1}, {"Trousers", 1}},
         .dyes = {{Top, 0}, {Bottom, 1}}},
        {.path = "CharaMakeGirl/mirekaItokoBody(Make",
         .gender = kGirl,
         .number = 0,
         .startsFrom = "school blazer, girls",
         .paints = {{"Jacket", 62}, {"Skirt", 86}},
         .dyes = {{Top, 0}, {Bottom, 1}}},
        {.path = "CharaMakeGirl/MobGirlGymCloth(Make",
         .gender = kGirl,
         .number = 1,
         .startsFrom = "gym kit",
         .paints = {{"Shirt", 5}, {"Shorts", 62}},
         .dyes = {{Top, 0}, {Bottom, 1}}},
        {.path = "CharaMakeGirl/Girl_SwimSchool(Make",
         .gender = kGirl,
         .number = 2,
         .startsFrom = "swimsuit, girls",
         .paints = {{"Suit", 62}, {"Trim", 65}},
         .dyes = {{Top, 0}, {Bottom, 0}, {Trim, 1}}},
        {.path = "CharaMakeGirl/2_enji_f(Make",
         .gender = kGirl,
         .number = 3,
         .startsFrom = "casual, girl",
         .alter = Smock,
         .paints = {{"Smock", 15}, {"Hat", kSmockHatCode}},
         .dyes = {{Top, 0}},
         .pieces = Pieces::Smock,
         .extra = Extra::GirlHat},
        {.path = "CharaMakeGirl/MobGirl_Hakutyou(Make",
         .gender = kGirl,
         .number = 7,
         .startsFrom = "ballet practice, girls",
         .alter = SwanGirl,
         .paints = {{"Leotard", 5}, {"Tutu", 5}},
         .dyes = {{Top, 0}, {Bottom, 1}},
         .pieces = Pieces::Tutu},
        {.path = "CharaMakeGirl/MobGirl_Weding2 (Make",
         .gender = kGirl,
         .number = 14,
         .startsFrom = "ballet practice, girls",
         .alter = Gown,
         .paints = {{"Dress", 5}, {"Veil", 5}},
         .dyes = {{Top, 0}},
         .pieces = Pieces::Gown,
         .extra = Extra::Veil},
        {.path = "CharaMakeGirl/mirekaItokoSailor(Make",
         .gender = kGirl,
         .number = 16,
         .startsFrom = "school sailor, girls",
         .paints = {{"Blouse", 5}, {"Collar", 62}},
         .dyes = {{Top, 0}, {Trim, 1}, {Bottom, 1}}},
        {.path = kBoyTracksuitPath,
         .gender = kBoy,
         .number = -1,
         .startsFrom = "gym tracksuit",
         .paints = {{"Jersey", 63}},
         .dyes = {{Top, 0}, {Bottom, 0}},
         .pieces = Pieces::TrackJacket},
    };
    return models;
}

std::string_view NameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

Build BuildOf(const MakerBody& model) {
    return model.gender == kBoy ? Build::Boy : Build::Girl;
}

/// The model's paints, each the run's one material of its name, which both of its bodies draw with.
std::vector<MaterialPtr> MaterialsOf(const MakerBody& model) {
    std::string name(NameOf(model.path));
    name = name.substr(0, name.find('('));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::vector<MaterialPtr> materials;
    for (std::size_t i = 0; i < model.paints.size(); ++i) {
        const Paint& paint = model.paints[i];
        Material initial{.color = MakerPalette::ColorOf(paint.code), .shading = Material::Shading::Figure};
        if (model.printed && i == 0) initial.texture = MakerOutfitPieces::SmockPrints();
        // The veil is seen from inside as well, and is drawn whole (MakerOutfitPieces::Veil).
        if (model.extra == Extra::Veil && std::string_view(paint.part) == "Veil") initial.twoSided = true;
        // A plush hood is seen inside through its opening.
        if ((model.pieces == Pieces::Dog || model.pieces == Pieces::Cat) && i == 0) initial.twoSided = true;
        materials.push_back(Materials::Named(fmt::format("CharaMake/{}/{}", name, paint.part), initial));
    }
    return materials;
}

Vec3 FacePosition(const MakerBody& model, int face) {
    const Fitting::FaceFit fit = Fitting::FaceOn(model.gender, face, model.number, NameOf(model.path), {});
    if (!fit.position) throw std::logic_error(fmt::format("no face row covers {}", model.path));
    return *fit.position;
}

/// Where the head bone stands on the body: where the maker's placing of faces 0 and 1 lands each nearest where it sits
/// on the build's own body.
Vec3 HeadBoneOf(const MakerBody& model) {
    const Build build = BuildOf(model);
    Vec3 wanted{0};
    for (const int face : {0, 1})
        wanted += Vec3{0, People::ProportionsOf(build).head, 0} + People::BaseFacePlace(build, face).position -
                  FacePosition(model, face);
    return wanted / 2.0f;
}

/// What of a head a piece worn over it is made round: the face alone, or the face and the loose hair of every style,
/// without the tails and buns that are tied up out of it, which the piece hides under itself instead.
enum class Held { Faces, FacesAndLooseHair };

/// Which of the heads a piece is made round: every one, or one hair or one face alone, or one hair on one face.
struct Worn {
    int hair = -1;  ///< -1 for every style.
    int face = -1;  ///< -1 for every face.
};

/// How far apart, in metres, the points are that stand for what a piece is made round.
constexpr float kHeldSpacing = 0.008f;

/// Every head that the maker may put on the body, of `genders`, with what `held` of its hair, of those `worn`, as
/// points in the body's space, a few to each centimetre; the points of each gender's face moved by `shift` of them.
std::vector<Vec3> HeadsOn(const MakerBody& model, std::initializer_list<int> genders,
                          const std::function<Vec3(int gender, int face)>& shift, Held held, Worn worn = {}) {
    std::vector<Vec3> points;
    std::set<std::array<int, 3>> taken;
    const auto take = [&](const Vec3& at) {
        constexpr float kCell = kHeldSpacing;
        const std::array<int, 3> cell{static_cast<int>(std::floor(at.x / kCell)),
                                      static_cast<int>(std::floor(at.y / kCell)),
                                      static_cast<int>(std::floor(at.z / kCell))};
        if (taken.insert(cell).second) points.push_back(at);
    };
    const Vec3 headBone = HeadBoneOf(model);
    for (const int gender : genders) {
        const Build build = gender == kBoy ? Build::Boy : Build::Girl;
        const People::HeadShape shape = People::HeadShape::Of(build);
        std::vector<MeshPtr> hairs;
        const auto wornHair = [&](int hair) { return worn.hair < 0 || hair == worn.hair; };
        for (int hair = 0; hair < People::HairStyleCount(build); ++hair) {
            if (held == Held::Faces || !wornHair(hair)) {
                hairs.emplace_back();
                continue;
            }
            People::Hair::Style loose = People::Hair::StyleOf(build, hair);
            loose.tails.clear();
            loose.buns.clear();
            loose.tuft = false;
            hairs.push_back(People::Hair::Grow(shape, loose).Build());
        }
        for (int face = 0; face < People::FaceCount(build); ++face) {
            const Fitting::FaceFit fit = Fitting::FaceOn(gender, face, model.number, NameOf(model.path), {});
            if (!fit.position || (worn.face >= 0 && face != worn.face)) continue;
            const Mat4 toBody = Compose(headBone + *fit.position + shift(gender, face), {}, fit.scale);
            // The same for every body and hair held round it.
            static std::map<std::pair<Build, int>, MeshPtr> faceMeshes;
            MeshPtr& head = faceMeshes[{build, face}];
            if (!head) head = People::BuildFaceMesh(build, face, kWhite, kWhite);
            for (const Vertex& vertex : head->vertices) take(ApplyToPoint(toBody, vertex.position));
            if (held == Held::Faces) continue;
            for (int hair = 0; hair < People::HairStyleCount(build); ++hair) {
                if (!wornHair(hair)) continue;
                const Mat4 toHair = toBody * People::Hair::PlacementOf(build, hair, face).Matrix() *
                                    glm::inverse(People::Hair::PlacementOf(build, hair, 0).Matrix());
                // Along the sides of its locks' faces as well as at their corners: a long lock is a few long, narrow
                // faces, and what is made round its corners alone would cut in through it between them.
                const Mesh& grown = *hairs[static_cast<std::size_t>(hair)];
                for (std::size_t t = 0; t + 2 < grown.indices.size(); t += 3)
                    for (std::size_t side = 0; side < 3; ++side) {
                        const Vec3 a = ApplyToPoint(toHair, grown.vertices[grown.indices[t + side]].position),
                                   b = ApplyToPoint(toHair, grown.vertices[grown.indices[t + (side + 1) % 3]].position);
                        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / kHeldSpacing)));
                        for (int i = 0; i < steps; ++i) take(Lerp(a, b, static_cast<float>(i) / steps));
                    }
            }
        }
    }
    return points;
}

/// What a plush suit's hood for `gender` is made round: that gender's faces, without their hair.
const std::vector<Vec3>& HeadsInTheHood(const MakerBody& model, int gender) {
    static std::map<std::pair<std::string_view, int>, std::vector<Vec3>> held;
    std::vector<Vec3>& points = held[{model.path, gender}];
    if (points.empty())
        points = HeadsOn(
            model, {gender}, [](int, int) { return Vec3{0}; }, Held::Faces);
    return points;
}

/// Where the maker puts the faces of `gender` on the body's head bone.
std::vector<Vec3> FacesOn(const MakerBody& model, int gender) {
    std::vector<Vec3> faces;
    for (int face = 0; face < People::FaceCount(gender == kBoy ? Build::Boy : Build::Girl); ++face)
        if (const Fitting::FaceFit fit = Fitting::FaceOn(gender, face, model.number, NameOf(model.path), {});
            fit.position)
            faces.push_back(*fit.position);
    return faces;
}

/// The hood for `gender`: where, on the average, the maker puts that gender's faces on the body, against where the
/// body's own face sits, and at what size; but no lower and no further forward than the face whose features sit
/// lowest, so that its brim does not come down over that face's fringe. A face's features are where it sits on its
/// build's own head, which carries them where face 0 carries its own: a face whose own origin lies lower or further
/// forward carries them no lower.
People::Costume::HoodFit HoodFitOf(const MakerBody& model, int gender, const People::Figure& figure) {
    Vec3 offset{0};
    std::optional<Vec3> lowest;
    float scale = 0;
    int faces = 0;
    const Build build = gender == kBoy ? Build::Boy : Build::Girl;
    for (int face = 0; face < People::FaceCount(build); ++face) {
        const Fitting::FaceFit fit = Fitting::FaceOn(gender, face, model.number, NameOf(model.path), {});
        if (!fit.position) continue;
        const Vec3 placed = HeadBoneOf(model) + *fit.position - Vec3{0, figure.FaceHeight(), figure.joints.face.z};
        const Vec3 features =
            placed - (People::BaseFacePlace(build, face).position - People::BaseFacePlace(build, 0).position);
        if (!lowest || features.y < lowest->y) lowest = features;
        offset += placed;
        scale += fit.scale.x / figure.joints.headScale;
        ++faces;
    }
    offset /= static_cast<float>(faces);
    if (lowest) offset = {offset.x, std::max(offset.y, lowest->y), std::min(offset.z, lowest->z)};
    return {offset, scale / static_cast<float>(faces)};
}

People::Outfit OutfitOf(const MakerBody& model) {
    Outfit outfit = People::FindOutfit(model.startsFrom);
    if (model.alter) model.alter(outfit);
    return outfit;
}

/// What a veil lies over, in the face space of face 0 where it hangs for that face: the girl's heads and their loose
/// hair, of those `worn`, each moved as the veil moves for its face, and the shoulders and back, standing a little off
/// them. A tail or a bun tied up out of the hair is not held: the veil hides it, or lies over twin tails (FitVeil).
std::vector<Vec3> UnderTheVeil(const MakerBody& model, const Mat4& inFace, Worn worn) {
    const Vec3 veil = Fitting::FaceOn(kGirl, 0, model.number, NameOf(model.path), {}).headAccessory->position;
    const Vec3 headBone = HeadBoneOf(model);
    std::vector<Vec3> points = HeadsOn(
        model, {kGirl},
        [&](int, int face) {
            return veil - Fitting::FaceOn(kGirl, face, model.number, NameOf(model.path), {}).headAccessory->position;
        },
        Held::FacesAndLooseHair, worn);
    const Outfit outfit = OutfitOf(model);
    const People::Figure figure(BuildOf(model), outfit, {});
    const People::Tube tube{.origin = {}, .axis = kUp, .front = kForward};
    constexpr int kHeights = 12, kRound = 16;
    for (int step = 0; step < kHeights; ++step) {
        const float y = Lerp(People::NeckBase(figure), figure.joints.hip, static_cast<float>(step) / (kHeights - 1));
        People::Section section = People::TrunkAt(figure, y);
        section.halfWidth += kUnderTheVeil;
        section.front += kUnderTheVeil;
        section.back += kUnderTheVeil;
        for (int i = 0; i < kRound; ++i) points.push_back(tube.PointAt(section, 2 * kPi * i / kRound));
    }
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < kRound; ++i) {
            const float angle = 2 * kPi * i / kRound;
            points.push_back(figure.Shoulder(side) +
                             Vec3{std::sin(angle), std::cos(angle), 0} * (figure.shape.upperArm + kUnderTheVeil));
        }
    const Mat4 toFace = glm::inverse(inFace);
    for (Vec3& at : points) at = ApplyToPoint(toFace, at - headBone);
    return points;
}

std::function<MeshBuilder(const People::Figure&)> PiecesOf(const MakerBody& model) {
    using namespace People::Costume;
    switch (model.pieces) {
        case Pieces::None: return {};
        case Pieces::Smock:
            return [](const People::Figure& f) {
                return SmockSkirt(f).Append(ShoulderCollar(f, {.reach = 0.055f, .parted = true}));
            };
        case Pieces::Dog:
        case Pieces::Cat:
            return [&model](const People::Figure& f) {
                // The hoods last, the boy's then the girl's: the suit shows one of them at a time.
                const Animal animal = model.pieces == Pieces::Dog ? Animal::Dog : Animal::Cat;
                MeshBuilder pieces = PlushTail(f, animal, kPlush).Append(PlushBelly(f, kPlush));
                for (const int gender : {kBoy, kGirl})
                    pieces.Append(PlushHood(f, animal, HeadsInTheHood(model, gender), HoodFitOf(model, gender, f)));
                return pieces;
            };
        case Pieces::Feathers:
            return [](const People::Figure& f) {
                return TunicSkirt(f).Append(ShoulderCollar(f, {.reach = 0.09f, .points = 9}));
            };
        case Pieces::Tutu:
            return [](const People::Figure& f) {
                return Tutu(f).Append(ShoulderCollar(f, {.reach = 0.075f, .points = 9}));
            };
        case Pieces::Gown: return MakerOutfitPieces::GownPieces;
        case Pieces::TrackJacket: return [](const People::Figure& f) { return TrackJacketFront(f); };
    }
    return {};
}

/// Puts the head bone where the maker's placing of faces 0 and 1 lands each nearest where it sits on the build's own
/// body, and binds the skin again there: the body looks as it was modelled, and the head turns about that point.
void FitHead(SceneObject& body, const MakerBody& model) {
    Skeleton& skeleton = *body.Get<Skeleton>();
    Transform& head = *skeleton.Find(Bone::Head);
    head.SetLocalPosition(head.LocalPosition() + HeadBoneOf(model) - body.transform.PointToLocal(head.Position()));
    skeleton.SetBone(Bone::Head, head);
    People::BindToRig(*body.FindChild("Mesh")->Get<SkinnedModel>(), skeleton);
}

/// How low the veil comes, in the face space of face 0: to the shoulder blades, or, over the longest of the girl's
/// loose hair, this far below its ends behind, so that none of them shows under the hem.
constexpr float kVeilBelowTheHair = 0.04f;
float VeilHem(const MakerBody& model, const Mat4& inFace) {
    static std::map<std::string_view, float> made;
    if (const auto found = made.find(model.path); found != made.end()) return found->second;
    const Vec3 veil = Fitting::FaceOn(kGirl, 0, model.number, NameOf(model.path), {}).headAccessory->position;
    const Mat4 toFace = glm::inverse(inFace);
    const Vec3 headBone = HeadBoneOf(model);
    float hem = MakerOutfitPieces::kVeilHem;
    for (const Vec3& at : HeadsOn(
             model, {kGirl},
             [&](int, int face) {
                 return veil -
                        Fitting::FaceOn(kGirl, face, model.number, NameOf(model.path), {}).headAccessory->position;
             },
             Held::FacesAndLooseHair)) {
        const Vec3 inVeil = ApplyToPoint(toFace, at - headBone);
        if (inVeil.z < kSkullMiddle.z - 0.05f) hem = std::min(hem, inVeil.y - kVeilBelowTheHair);
    }
    return made[model.path] = hem;
}

/// The outfit's part worn on the head, on the head bone where the maker puts it; none for an outfit without one.
Ref<SceneObject> AddExtra(SceneObject& body, const MakerBody& model, const std::vector<MaterialPtr>& materials) {
    if (model.extra == Extra::None) return {};
    SceneObject& headBone = body.Get<Skeleton>()->Find(Bone::Head)->Object();
    const Fitting::FaceFit face = Fitting::FaceOn(model.gender, 0, model.number, NameOf(model.path), {});
    const Mat4 inFace = Compose(FacePosition(model, 0), {}, face.scale);
    MeshBuilder mesh;
    Fitting::Placing place;
    MaterialPtr material;
    switch (model.extra) {
        case Extra::BoyHat:
            mesh = MakerOutfitPieces::SmockHat(Build::Boy, MakerPalette::ColorOf(kSmockHatCode));
            place = *Fitting::ClothOptionOn(model.gender, 0, NameOf(model.path)).headAccessory;
            material = Materials::Named("People", {.shading = Material::Shading::Figure});
            break;
        case Extra::GirlHat:
            mesh = MakerOutfitPieces::SmockHat(Build::Girl, kiramo::kWhite);
            // Its own place: over the crown of face 0.
            place = {Vec3{inFace * Vec4{0, 0.11f, 0, 1}}, std::nullopt};
            material = materials.at(1);
            break;
        case Extra::Veil:
            // Until a hair is worn, shaped round them all.
            mesh = MakerOutfitPieces::Veil(kiramo::kWhite, UnderTheVeil(model, inFace, {}), VeilHem(model, inFace));
            place = *face.headAccessory;
            material = materials.at(1);
            break;
        case Extra::None: break;
    }
    const Vec3 scale = place.scale.value_or(Vec3{1});
    mesh.Apply(glm::inverse(Compose(place.position, {}, scale)) * inFace);
    SceneObject& extra = headBone.AddChild(model.extra == Extra::Veil ? "Veil" : "Hat", place.position);
    extra.transform.SetLocalScale(scale);
    extra.Add<Model>(mesh.Build(), material);
    return extra;
}

/// The box round a hair's own mesh, as the maker grows it: what the hoods and the veil know it by.
Box BoundsOfHair(Build build, int hair) {
    static std::map<std::pair<Build, int>, Box> made;
    if (const auto found = made.find({build, hair}); found != made.end()) return found->second;
    const Mat4 toOwn = glm::inverse(People::Hair::PlacementOf(build, hair, 0).Matrix());
    MeshBuilder grown = People::Hair::Grow(People::HeadShape::Of(build), People::Hair::StyleOf(build, hair));
    grown.Apply(toOwn);
    return made[{build, hair}] = grown.Build()->Bounds();
}

/// A hair's tails, plaits and buns, which come after the rest of it but a tuft: the vertices that they add to its own
/// mesh. None for a hair without.
std::vector<People::VertexRun> TiedUpOf(Build build, int hair) {
    const People::Hair::Style style = People::Hair::StyleOf(build, hair);
    if (style.tails.empty() && style.buns.empty()) return {};
    const People::HeadShape head = People::HeadShape::Of(build);
    People::Hair::Style loose = style;
    loose.tails.clear();
    loose.buns.clear();
    loose.tuft = false;
    const auto first = static_cast<std::uint32_t>(People::Hair::Grow(head, loose).Build()->vertices.size());
    loose.tails = style.tails;
    loose.buns = style.buns;
    const auto last = static_cast<std::uint32_t>(People::Hair::Grow(head, loose).Build()->vertices.size());
    return {{first, last - first}};
}

/// A hair's tuft, which comes after the rest of it: the vertices that it adds to its own mesh. None for a hair
/// without. A veil is shaped over the hair without it, and hides it, as a tuft pressed flat under the cloth: left
/// standing, it came up through the top of the veil, beyond its front edge, where nothing of the veil lies before it.
std::vector<People::VertexRun> TuftOf(Build build, int hair) {
    const People::Hair::Style style = People::Hair::StyleOf(build, hair);
    if (!style.tuft) return {};
    const People::HeadShape head = People::HeadShape::Of(build);
    People::Hair::Style flat = style;
    flat.tuft = false;
    const auto first = static_cast<std::uint32_t>(People::Hair::Grow(head, flat).Build()->vertices.size());
    const auto last = static_cast<std::uint32_t>(People::Hair::Grow(head, style).Build()->vertices.size());
    return {{first, last - first}};
}

/// Has a plush suit show the hood that fits whoever wears it, and tuck in whatever of their hair it cannot hold.
void FitHoods(SceneObject& body, const MakerBody& model) {
    using People::Costume::HoodShell;
    if (model.pieces != Pieces::Dog && model.pieces != Pieces::Cat) return;
    // The figure keeps a reference to the outfit, which must outlive it.
    const People::Outfit outfit = OutfitOf(model);
    const People::Figure figure(BuildOf(model), outfit, {});
    using People::Costume::Animal;
    const Animal animal = model.pieces == Pieces::Dog ? Animal::Dog : Animal::Cat;
    SkinnedModel& suit = *body.FindChild("Mesh")->Get<SkinnedModel>();
    const MeshPtr both = suit.GetMesh();
    // The two hoods' vertices, from the end of the mesh back.
    std::array<std::uint32_t, 2> counts{};
    for (const int gender : {kBoy, kGirl})
        counts.at(gender) = static_cast<std::uint32_t>(
            People::Costume::PlushHood(figure, animal, HeadsInTheHood(model, gender), HoodFitOf(model, gender, figure))
                .Build()
                ->vertices.size());
    const auto total = static_cast<std::uint32_t>(both->vertices.size());
    if (total < counts[0] + counts[1]) throw std::logic_error("a plush suit's mesh lacks its hoods");
    const std::array<std::uint32_t, 2> firsts{total - counts[1] - counts[0], total - counts[1]};
    static std::map<std::pair<std::string_view, int>, std::shared_ptr<const HoodShell>> shells;
    const Vec3 headBone = HeadBoneOf(model);
    People::FittedHood& hood = body.Add<People::FittedHood>();
    hood.headBone = body.Get<Skeleton>()->Find(Bone::Head);
    hood.suit = suit;
    for (const int gender : {kBoy, kGirl}) {
        std::shared_ptr<const HoodShell>& shell = shells[{model.path, gender}];
        if (!shell) {
            HoodShell inHead =
                People::Costume::ShellOfHood(figure, HeadsInTheHood(model, gender), HoodFitOf(model, gender, figure));
            for (Vec3& point : inHead.points) point -= headBone;
            inHead.middle -= headBone;
            inHead.brow -= headBone;
            shell = std::make_shared<const HoodShell>(std::move(inHead));
        }
        const int other = 1 - gender;
        hood.fits.push_back({.faces = FacesOn(model, gender),
                             .suit = People::LeavingOut(*both, firsts.at(other), counts.at(other)),
                             .shell = shell});
    }
    // A hair tied up in tails, plaits or buns has them tucked in whole: what of a plait came out of the opening beside
    // the cheek would show there as a stray curl.
    for (const int gender : {kBoy, kGirl}) {
        const Build build = gender == kBoy ? Build::Boy : Build::Girl;
        for (int hair = 0; hair < People::HairStyleCount(build); ++hair) {
            std::vector<People::VertexRun> tied = TiedUpOf(build, hair);
            if (tied.empty()) continue;
            People::FittedHood::Fit fit = hood.fits.at(static_cast<std::size_t>(gender));
            fit.hair = BoundsOfHair(build, hair);
            fit.pinned = std::move(tied);
            hood.fits.push_back(std::move(fit));
        }
    }
    // Until a head is worn, the boy's.
    suit.SetMesh(hood.fits.front().suit);
}

/// The veil's fit over a face, shaped as `mesh`, for the hair of `bounds` (any hair without).
People::FittedHood::Fit VeilFit(const MakerBody& model, int face, MeshPtr mesh, std::optional<Box> bounds) {
    const Fitting::FaceFit fit = Fitting::FaceOn(kGirl, face, model.number, NameOf(model.path), {});
    const Mat4 toHead = Compose(fit.headAccessory->position, {}, fit.headAccessory->scale.value_or(Vec3{1}));
    People::Costume::HoodShell shell{
        .triangles = mesh->indices, .middle = *fit.position + fit.scale * kSkullMiddle, .brow = *fit.position};
    for (const Vertex& vertex : mesh->vertices) shell.points.push_back(ApplyToPoint(toHead, vertex.position));
    return {.faces = {*fit.position},
            .suit = std::move(mesh),
            .shell = std::make_shared<const People::Costume::HoodShell>(std::move(shell)),
            .underVeil = true,
            .hair = bounds};
}

/// The girl's faces that the maker puts on the body, with a place for its veil.
std::vector<int> FacesUnderTheVeil(const MakerBody& model) {
    std::vector<int> faces;
    for (int face = 0; face < People::FaceCount(Build::Girl); ++face) {
        const Fitting::FaceFit fit = Fitting::FaceOn(kGirl, face, model.number, NameOf(model.path), {});
        if (fit.position && fit.headAccessory) faces.push_back(face);
    }
    return faces;
}

/// Whether a hair's tails come out from under a veil, one either side of the back of the head, rather than being
/// pinned under it: two of them, with nothing else tied up.
bool TailsBesideTheVeil(int hair) {
    const People::Hair::Style style = People::Hair::StyleOf(Build::Girl, hair);
    return style.tails.size() == 2 && style.buns.empty();
}

/// The points of a hair's tails, where the style grows them for face 0.
std::vector<Vec3> TailPointsOf(int hair) {
    const std::vector<People::VertexRun> tied = TiedUpOf(Build::Girl, hair);
    if (tied.empty()) return {};
    const MeshPtr grown =
        People::Hair::Grow(People::HeadShape::Of(Build::Girl), People::Hair::StyleOf(Build::Girl, hair)).Build();
    std::vector<Vec3> points;
    for (const People::VertexRun& run : tied)
        for (std::uint32_t i = run.first; i < std::min<std::size_t>(run.first + run.count, grown->vertices.size()); ++i)
            points.push_back(grown->vertices[i].position);
    return points;
}

/// A hair's tail points (TailPointsOf) on `face`, in the face space of face 0 where the veil hangs for that face,
/// moved as the veil moves for it: what a veil lies over besides the loose hair.
std::vector<Vec3> TailsOf(const MakerBody& model, const Mat4& inFace, const std::vector<Vec3>& points, int hair,
                          int face) {
    if (points.empty()) return {};
    const Fitting::FaceFit fit = Fitting::FaceOn(kGirl, face, model.number, NameOf(model.path), {});
    const Vec3 veil = Fitting::FaceOn(kGirl, 0, model.number, NameOf(model.path), {}).headAccessory->position;
    const Vec3 headBone = HeadBoneOf(model);
    const Mat4 toBody = Compose(headBone + *fit.position + veil - fit.headAccessory->position, {}, fit.scale);
    const Mat4 toHair = toBody * People::Hair::PlacementOf(Build::Girl, hair, face).Matrix() *
                        glm::inverse(People::Hair::PlacementOf(Build::Girl, hair, 0).Matrix());
    const Mat4 toFace = glm::inverse(inFace);
    std::vector<Vec3> tails;
    tails.reserve(points.size());
    for (const Vec3& point : points) tails.push_back(ApplyToPoint(toFace, ApplyToPoint(toHair, point) - headBone));
    return tails;
}

/// For each of the girl's faces and hairs, the veil as it hangs over that face and hair, in the veil's own space, and
/// the tails and buns that it hides, pinned under it, or the two tails that it lies over. Made once for the
/// outfit's two bodies.
const std::vector<People::FittedHood::Fit>& VeilsForEachHair(const MakerBody& model) {
    static std::map<std::string_view, std::vector<People::FittedHood::Fit>> made;
    std::vector<People::FittedHood::Fit>& fits = made[model.path];
    if (!fits.empty()) return fits;
    const Fitting::FaceFit face0 = Fitting::FaceOn(kGirl, 0, model.number, NameOf(model.path), {});
    const Mat4 inFace = Compose(FacePosition(model, 0), {}, face0.scale);
    const Mat4 toVeil =
        glm::inverse(Compose(face0.headAccessory->position, {}, face0.headAccessory->scale.value_or(Vec3{1})));
    for (int hair = 0; hair < People::HairStyleCount(Build::Girl); ++hair) {
        // Its tails and buns are pinned under the veil, for their roots would stand out beside its top or over it;
        // but twin tails, tied at either side, it lies over, and they come out from under its edges.
        const bool beside = TailsBesideTheVeil(hair);
        std::vector<People::VertexRun> tied = beside ? std::vector<People::VertexRun>{} : TiedUpOf(Build::Girl, hair);
        for (const People::VertexRun& tuft : TuftOf(Build::Girl, hair)) tied.push_back(tuft);
        const std::vector<Vec3> tailPoints = beside ? TailPointsOf(hair) : std::vector<Vec3>{};
        const Box bounds = BoundsOfHair(Build::Girl, hair);
        for (const int face : FacesUnderTheVeil(model)) {
            // Twin tails it lies over from their ties down, as it lies over the rest of the hair.
            std::vector<Vec3> under = UnderTheVeil(model, inFace, {hair, face});
            const std::vector<Vec3> tails = TailsOf(model, inFace, tailPoints, hair, face);
            under.insert(under.end(), tails.begin(), tails.end());
            People::FittedHood::Fit& fit = fits.emplace_back(VeilFit(
                model, face,
                MakerOutfitPieces::Veil(kiramo::kWhite, under, VeilHem(model, inFace)).Apply(toVeil * inFace).Build(),
                bounds));
            fit.pinned = tied;
        }
    }
    return fits;
}

/// Has the veil shaped round the head and the hair worn, and whatever of that hair it does not hold, a tail or a bun,
/// hidden under it, as pinned under a veil, but for twin tails, which come out from under its edges: for each of the
/// girl's faces and hairs, the veil as it hangs over that face and hair, and over any other hair the one shaped round
/// them all.
void FitVeil(SceneObject& body, const MakerBody& model, const Ref<SceneObject>& veil) {
    if (model.extra != Extra::Veil || !veil) return;
    People::FittedHood& hidden = body.Add<People::FittedHood>();
    hidden.headBone = body.Get<Skeleton>()->Find(Bone::Head);
    hidden.suit = veil->Get<Model>();
    for (const int face : FacesUnderTheVeil(model))
        hidden.fits.push_back(VeilFit(model, face, veil->Get<Model>()->GetMesh(), std::nullopt));
    const std::vector<People::FittedHood::Fit>& eachHair = VeilsForEachHair(model);
    hidden.fits.insert(hidden.fits.end(), eachHair.begin(), eachHair.end());
}

void AddColorInfo(SceneObject& body, const MakerBody& model, const std::vector<MaterialPtr>& materials,
                  Ref<SceneObject> extra) {
    MaterialChangeColorInfo& info = body.Add<MaterialChangeColorInfo>();
    info.m_mate = materials;
    for (const Paint& paint : model.paints) {
        info.StartColor.push_back(MakerPalette::ColorOf(paint.code));
        info.StartColorNum.push_back(paint.code);
    }
    if (model.printed)
        for (int print = 0; print < MakerOutfitPieces::kSmockPrints; ++print)
            info.Offsets.push_back({0, static_cast<float>(print) / MakerOutfitPieces::kSmockPrints});
    info.HairAcce = extra;
}

/// Makes the body larger by as much as the maker shrinks it, with its feet as far below its origin as the maker
/// raises it.
void EnlargeForTheMaker(SceneObject& body) {
    for (const char* part : {"root", "Mesh"}) {
        Transform& transform = body.FindChild(part)->transform;
        transform.SetLocalPosition({0, -kSmockStandsUp / kSmockStandsAt, 0});
        transform.SetLocalScale(Vec3{1 / kSmockStandsAt});
    }
}

void Furnish(SceneObject& body, const MakerBody& model, bool forPlay) {
    const Build build = BuildOf(model);
    const std::vector<MaterialPtr> materials = MaterialsOf(model);
    People::MadeBodyLook look{.build = build, .outfit = OutfitOf(model)};
    for (const Dyeing& dyeing : model.dyes) {
        People::Dye& dye = look.dyes.emplace_back(dyeing.garment, materials.at(dyeing.paint), dyeing.loose);
        if (model.printed && dyeing.paint == 0)
            dye.print = People::Print{.patterns = MakerOutfitPieces::kSmockPrints, .aspect = 1};
    }
    look.pieces = PiecesOf(model);
    People::FurnishMadeBody(body, look);
    FitHead(body, model);
    FitHoods(body, model);
    const Ref<SceneObject> extra = AddExtra(body, model, materials);
    FitVeil(body, model, extra);
    body.Add<AnimationPlayer>(
        People::HumanMotions(model.pieces == Pieces::Tutu ? People::Stance::ArmsOverATutu : People::Stance::ArmsDown));
    AddColorInfo(body, model, materials, extra);
    // On the maker's stand and in the town the arms keep the hands out of the clothes that were made.
    const SkinnedModel& suit = *body.FindChild("Mesh")->Get<SkinnedModel>();
    People::HandsClear::Add(body, *body.Get<Skeleton>(), *suit.GetMesh(), suit);
    if (!forPlay) {
        if (model.pieces == Pieces::Smock && model.gender == kGirl) EnlargeForTheMaker(body);
        return;
    }
    People::MakePlayable(body);
    TownParts::SettleInTown(body,
                            {.id = -1, .sex = model.gender, .age = 16, .stature = People::StandingHeight(build) * 100});
    body.Get<CharacterStatus>()->HeadPos = FacePosition(model, 0);
}
}  // namespace

std::span<const MakerClothing> MakerClothingList() {
    return kClothing;
}

std::string PlayerPathOf(std::string_view makerPath) {
    return ReplaceAll(makerPath, "Make", "Player");
}

void RegisterMakerOutfitTemplates() {
    for (const MakerBody& model : Models()) {
        const bool playOnly = model.number < 0;
        if (!playOnly)
            Templates::Register(std::string(model.path), [&model](SceneObject& body) { Furnish(body, model, false); });
        Templates::Register(playOnly ? std::string(model.path) : PlayerPathOf(model.path),
                            [&model](SceneObject& body) { Furnish(body, model, true); });
    }
}

}  // namespace kiramo
