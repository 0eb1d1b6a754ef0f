#include <glm/gtc/matrix_inverse.hpp>

#include "characters/desk_objects/desk_obj_manager.h"

namespace kiramo {

namespace {
using Type = DeskObjManager::Type;
using Offset = DeskObjManager::Offset;
using Keys = DeskObjManager::AnchorKeys;

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

Mat4 ToMatrix(const Offset& offset) {
    return Compose(offset.position, FromEuler(offset.rotation));
}

Offset FromMatrix(const Mat4& matrix) {
    const Quat turn = glm::normalize(glm::quat_cast(glm::mat3(matrix)));
    return {Vec3(matrix[3]), ToEuler(turn)};
}

// The offsets the game has always used; the models are made to lie right at them.
constexpr Offset kEnpituBoy{{0.1353f, 0.0275f, 0.0877f}, {-137.825f, -7.174f, -3.666f}};
constexpr Offset kEnpituGirl{{0.0869f, 0.0171f, 0.0653f}, {217.57f, 0, 0}};
constexpr Offset kKnifeBoy{{0.3242f, 0.0317f, 0.1314f}, {-117.537f, 3.359f, 147.127f}};
constexpr Offset kKnifeBoyAltrig{{-0.0992f, 0.2677f, 0.0485f}, {-9.86f, -191.997f, 252.56f}};
constexpr Offset kKnifeGirl{{0.2476f, 0.0095f, 0.0933f}, {-62.463f, 183.36f, -32.873f}};
constexpr Offset kKnifeGirlAltrig{{-0.172f, 0.258f, -0.071f}, {-185.163f, -30.919f, 49.484f}};
constexpr Offset kBookOnSeat{{-0.384f, 0.397f, 0.375f}, {0, 90, 0}};
constexpr Offset kBentouOnSeat{{-0.4332f, 0.7208f, 0.097f}, {0, 0, 0}};
constexpr Offset kNoteAtOfficeChair{{0.108f, 0.398f, 0.735f}, {0, 0, 0}};
constexpr Offset kNoteOnSeat{{-0.2122f, 0.7428f, 0.0831f}, {0, -90, 0}};
constexpr Offset kGlassOnSeat{{0.8808f, 0.41f, -0.259f}, {0, 90, 0}};
constexpr Offset kCupOnSeat{{0.885f, 0.4187f, -0.278f}, {0, 90, 0}};
constexpr Offset kCupInChildHand{{0.1011f, -0.1435f, -0.0586f}, {-39.204f, 98.266f, 91.295f}};
constexpr Offset kCupInCatHand{{0.156f, -0.277f, -0.117f}, {-52.388f, 97.782f, 91.644f}};

struct DishOnSeat {
    Type type;
    Offset offset;
};
constexpr DishOnSeat kDishesOnSeat[] = {
    {Type::ShortCake, {{0.8178f, 0.41f, -0.166f}, {0, 90, 0}}},
    {Type::CheeseCake, {{0.8198f, 0.41f, -0.173f}, {0, 90, 0}}},
    {Type::Hamburg, {{0.776f, 0.41f, -0.2f}, {0, 90, 0}}},
    {Type::Napori, {{0.835f, 0.41f, -0.194f}, {0, 90, 0}}},
    {Type::Curry, {{0.821f, 0.41f, -0.496f}, {0, 0, 0}}},
    {Type::Macaron, {{0.855f, 0.41f, -0.206f}, {0, 90, 0}}},
    {Type::Pizza, {{0.791f, 0.41f, -0.12f}, {0, 90, 0}}},
};

bool IsGlass(Type type) {
    return type == Type::MeronSodaGlass || type == Type::OrangeJuiceGlass || type == Type::ColaGlass;
}
bool IsCup(Type type) {
    return type == Type::CoffeeCup || type == Type::CaptinoCup || type == Type::CafelatteCup || type == Type::TeaCup;
}

// Where things naturally lie, in the space of what holds them. A hand bone at rest points its fingers out along x
// (toward -x on the left), its palm down and its thumb forward along z; a thing held in the fist lies along the thumb.
// A seat's space has its origin on the middle of the cushion, facing the desk or table along z.
constexpr Vec3 kGripRight{0.075f, -0.03f, 0};
constexpr float kGirlHand = 0.9f;  ///< A girl's hand against a boy's.
/// A drink held upright in the fist: its foot this far below the grip, along the thumb.
constexpr float kDrinkBelowGrip = 0.05f;
/// The pupil's desk top above the cushion, and the middle of where things lie on it, ahead of the seat.
constexpr float kDeskTop = 0.262f, kDeskAhead = 0.36f;
/// A dining or cafe table's top above the cushion, and the middle of one's place on it.
constexpr float kTableTop = 0.282f, kTableAhead = 0.33f;
/// The bag on the shoulder hangs by the hip, to the outside.
constexpr Vec3 kBagAtShoulder{0.15f, -0.5f, -0.02f};

Offset InHand(const Keys& keys, const Vec3& rotation = {}, const Vec3& shift = {}) {
    const float size = keys.sex == 1 ? kGirlHand : 1.0f;
    Vec3 at = (kGripRight + shift) * size;
    if (keys.left) at.x = -at.x;
    return {at, rotation};
}

/// The way a thing of this kind naturally lies for these keys.
Offset Natural(Type type, const Keys& keys) {
    switch (type) {
        case Type::Coffee:
        case Type::Greentea:
        case Type::MeronSodaGlass:
        case Type::OrangeJuiceGlass:
        case Type::ColaGlass:
        case Type::CoffeeCup:
        case Type::CaptinoCup:
        case Type::CafelatteCup:
        case Type::TeaCup:
            if (!keys.hand) {
                const float side = IsCup(type) ? 0.16f : 0.2f;
                return {{side, kTableTop, kTableAhead + 0.06f}, {}};
            }
            // Standing models turned to lie along the thumb.
            return InHand(keys, {90, 0, 0}, {0, 0, -kDrinkBelowGrip});
        case Type::Book: return {{-0.02f, kDeskTop, kDeskAhead}, {}};
        case Type::Note: return {{0.13f, kDeskTop, kDeskAhead}, {}};
        case Type::Bentou: return {{0, kDeskTop, kDeskAhead + 0.04f}, {}};
        case Type::ShortCake:
        case Type::CheeseCake:
        case Type::Hamburg:
        case Type::Napori:
        case Type::Curry:
        case Type::Macaron:
        case Type::Pizza: return {{0, kTableTop, kTableAhead}, {}};
        case Type::KabanBoy:
        case Type::KabanGirl: return {kBagAtShoulder * (keys.sex == 1 ? kGirlHand : 1.0f), {}};
        default: return InHand(keys);
    }
}

/// A tuned fitting: whatever puts the kind's model the way it naturally lies for these keys.
Offset Tuned(Type type, const Keys& keys) {
    return FromMatrix(ToMatrix(Natural(type, keys)) * glm::inverse(DeskObjManager::ModelBake(type)));
}
}  // namespace

Mat4 DeskObjManager::ModelBake(Type type) {
    Keys boy;
    boy.hand = ModelFittingIsHand(type);
    boy.right = boy.hand;
    Keys girl = boy;
    girl.sex = 1;
    const std::optional<Offset> forBoy = FixedFitting(type, boy), forGirl = FixedFitting(type, girl);
    if (!forBoy || !forGirl) return Mat4{1};
    // One model serves both: it is made for the middle of a boy's fitting and a girl's, in the middle of their hands.
    const Offset fixed{(forBoy->position + forGirl->position) / 2.0f, forBoy->rotation};
    const Offset natural{(Natural(type, boy).position + Natural(type, girl).position) / 2.0f,
                         Natural(type, boy).rotation};
    return glm::inverse(ToMatrix(fixed)) * ToMatrix(natural);
}

bool DeskObjManager::ModelFittingIsHand(Type type) {
    return !(type == Type::Book || type == Type::Note || type == Type::Bentou || IsGlass(type) || IsCup(type) ||
             (type >= Type::ShortCake && type <= Type::Pizza) || type == Type::KabanBoy || type == Type::KabanGirl);
}

std::optional<Offset> DeskObjManager::FixedFitting(Type type, const AnchorKeys& keys) {
    const bool girl = keys.sex == 1;
    switch (type) {
        case Type::Enpitu: return girl ? kEnpituGirl : kEnpituBoy;
        case Type::Knife:
            if (keys.altrig) return girl ? kKnifeGirlAltrig : kKnifeBoyAltrig;
            return girl ? kKnifeGirl : kKnifeBoy;
        case Type::Book: return kBookOnSeat;
        case Type::Bentou: return kBentouOnSeat;
        case Type::Note:
            if (Has(keys.seat, "Group 2906") || Has(keys.seat, "officechairblue") || Has(keys.seat, "officechairBlue"))
                return kNoteAtOfficeChair;
            return kNoteOnSeat;
        default: break;
    }
    if (IsGlass(type) || IsCup(type)) {
        if (!keys.hand) return IsGlass(type) ? kGlassOnSeat : kCupOnSeat;
        if (Has(keys.body, "Child")) return kCupInChildHand;
        if (Has(keys.body, "nekoS")) return kCupInCatHand;
        return {};
    }
    for (const DishOnSeat& dish : kDishesOnSeat)
        if (dish.type == type) return dish.offset;
    return {};
}

std::optional<Offset> DeskObjManager::Fitting(Type type, const AnchorKeys& keys) {
    if (type == Type::CoffeeDesk || type == Type::GreenteaDesk || type == Type::None) return {};
    if (type == Type::Danberu && !keys.left && !keys.right) return {};
    if (const std::optional<Offset> fixed = FixedFitting(type, keys)) return fixed;
    // Every other fitting, by sex, rig, side and outfit, is tuned to our bodies, whose hands are one shape in every
    // outfit and on either rig: it lays the model as the thing lies in such a hand.
    return Tuned(type, keys);
}

namespace {
/// Where a dish lies on a cafe table or on the bar, by the seat's kind: the spot of the dish itself.
std::optional<Offset> CafeSpot(Type type, std::string_view seat, const Offset& fitted) {
    const Vec3& at = fitted.position;
    if (Has(seat, "kissatenisu")) {
        switch (type) {
            case Type::Pizza: return Offset{{0.076f, 0.385f, 1.09f}, {0, 90, 0}};
            case Type::Curry: return Offset{{0.35f, 0.385f, 0.75f}, {0, -90, 0}};
            case Type::ShortCake:
            case Type::CheeseCake: return Offset{{at.x - 0.715f, 0.385f, at.z + 0.8f}, {}};
            default: return Offset{{at.x - 0.715f, 0.385f, at.z + 1.0f}, {}};
        }
    }
    if (Has(seat, "counterchair")) {
        switch (type) {
            case Type::Pizza: return Offset{{0.67f, 1.065f, 0.46f}, {0, 90, 0}};
            case Type::Curry: return Offset{{0.66f, 1.065f, 0.15f}, {}};
            case Type::Macaron: return Offset{{0.8f, 1.065f, 0.46f}, {0, 90, 0}};
            case Type::ShortCake:
            case Type::CheeseCake: return Offset{{0.68f, 1.065f, 0.48f}, {0, 90, 0}};
            default: return Offset{{at.x - 0.15f, 1.065f, at.z + 0.665f}, {0, 90, 0}};
        }
    }
    return std::nullopt;
}
}  // namespace

Offset DeskObjManager::CafeSeatRule(Type type, std::string_view seat, const Offset& fitted) {
    // The dish's model is made to lie right at the desk fitting; placed at a spot of its own, it is moved by as much.
    if (const std::optional<Offset> spot = CafeSpot(type, seat, fitted))
        return FromMatrix(ToMatrix(*spot) * glm::inverse(ModelBake(type)));
    return fitted;
}

}  // namespace kiramo
