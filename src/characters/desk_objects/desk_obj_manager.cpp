/*
 * Hands out the things characters hold or have before them on a desk or table. GetObj takes a copy
 * of the kind's template from the pool, or the object passed in, reads from the anchor's name
 * whether it is a hand or a seat, and lays the object there by Fitting and, at a seat,
 * CafeSeatRule. Kinds, template names and template fields are tied together by position in
 * parallel tables, and GetObjType goes the other way, from an object's name back to its kind. The
 * Danbel methods at the end move and show one object already in the scene.
 */
#include "characters/desk_objects/desk_obj_manager.h"

#include <string>

#include "characters/character_status.h"
#include "characters/effects/particle_manager.h"
#include "conversation/item_sub.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "platform/system/log.h"
#include "world/props/effect_props.h"

namespace kiramo {

namespace {
using Type = DeskObjManager::Type;

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// A kind's name in code and the name of its template, in the order of the kinds.
struct KindNames {
    std::string_view kind;
    std::string_view model;
};
// Indexed by the kind's number, so a new kind needs its row at the same place here and in
// TemplateOf. Two kinds may share a model: Fork and ForkLeft both use "Fork".
constexpr KindNames kKindNames[DeskObjManager::kTypeCount] = {
    {"Enpitu", "Enpitu"},
    {"SmartPhone", "SmartPhone"},
    {"Book", "Book"},
    {"Note", "Note"},
    {"Bentou", "Bentou"},
    {"Onigiri", "Onigiri"},
    {"Sandwich", "Sandwich"},
    {"YakisobaPan", "YakisobaPan"},
    // The can goes by a name that none of the coffee cups' names holds, so that they are not taken for it.
    {"Coffee", "CanCoffee"},
    {"Greentea", "Greentea"},
    {"Hasi", "Hasi"},
    {"Knife", "Knife"},
    {"Fork", "Fork"},
    {"CoffeeDesk", ""},
    {"GreenteaDesk", ""},
    {"MeronSodaGlass", "MelonSodaGlass"},
    {"OrangeJuiceGlass", "OrangeJuiceGlass"},
    {"ColaGlass", "ColaGlass"},
    {"Danberu", "Danberu"},
    {"Spoon", "Spoon"},
    {"CoffeeCup", "CoffeeBlack"},
    {"CaptinoCup", "CoffeeCappuccino"},
    {"CafelatteCup", "CoffeeCafelatte"},
    {"ShortCake", "ShortCake"},
    {"CheeseCake", "CheeseCake"},
    {"Hamburg", "HamburgSet"},
    {"Napori", "Neapolitan"},
    {"Curry", "CurryAndRice"},
    {"Macaron", "Macaron"},
    {"Pizza", "Pizza"},
    {"TeaCup", "BlackTea"},
    {"ForkLeft", "Fork"},
    {"KabanBoy", "KabanBoy"},
    {"KabanGirl", "KabanGirl"},
    {"None", ""},
};

/// The order in which a thing's name is matched against the templates' names.
constexpr Type kMatchOrder[] = {
    Type::Enpitu,         Type::SmartPhone,
    Type::Note,           Type::Book,
    Type::Onigiri,        Type::Bentou,
    Type::Sandwich,       Type::YakisobaPan,
    Type::Coffee,         Type::Greentea,
    Type::Hasi,           Type::Knife,
    Type::Fork,           Type::Spoon,
    Type::Danberu,        Type::CoffeeCup,
    Type::CafelatteCup,   Type::CaptinoCup,
    Type::TeaCup,         Type::ColaGlass,
    Type::MeronSodaGlass, Type::OrangeJuiceGlass,
    Type::CheeseCake,     Type::ShortCake,
    Type::Macaron,        Type::Hamburg,
    Type::Curry,          Type::Napori,
    Type::Pizza,
};

// Decides between the two ways of laying a thing: an anchor whose name holds neither word is
// treated as a seat.
bool IsHandName(std::string_view name) {
    return Has(name, "Hand") || Has(name, "wrist");
}

bool IsCup(Type type) {
    return type == Type::CoffeeCup || type == Type::CaptinoCup || type == Type::CafelatteCup || type == Type::TeaCup;
}

// The offset is local, so the object must already have its parent when this is called.
void Apply(Transform& transform, const DeskObjManager::Offset& offset) {
    transform.SetLocalPose(offset.position, FromEuler(offset.rotation));
}
}  // namespace

std::string_view DeskObjTypeName(Type type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < DeskObjManager::kTypeCount ? kKindNames[index].kind : std::string_view{};
}

std::string_view DeskObjManager::TemplateName(Type type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kTypeCount ? kKindNames[index].model : std::string_view{};
}

Ref<SceneObject> DeskObjManager::TemplateOf(Type type) const {
    // Pointers to the fields, so that a kind with no template of its own can be told by nullptr. A
    // field that was left empty gives an empty result as well.
    const Ref<SceneObject>* const templates[kTypeCount] = {
        &Enpitu,
        &SmartPhone,
        &Book,
        &Note,
        &Bentou,
        &Onigiri,
        &Sandwich,
        &YakisobaPan,
        &Coffee,
        &Greentea,
        &Hasi,
        &Knife,
        &Fork,
        nullptr,
        nullptr,
        &MelonSodaGlass,
        &OrangeJuiceGlass,
        &ColaGlass,
        &Danberu,
        &Spoon,
        &CoffeeBlack,
        &CoffeeCappuccino,
        &CoffeeCafelatte,
        &ShortCake,
        &CheeseCake,
        &HamburgSet,
        &Neapolitan,
        &CurryAndRice,
        &Macaron,
        &Pizza,
        &BlackTea,
        &Fork,
        &KabanBoy,
        &KabanGirl,
        nullptr,
    };
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kTypeCount || templates[index] == nullptr) return {};
    return *templates[index];
}

// The first kind in kMatchOrder whose template name occurs anywhere in the name wins, and a name
// that matches none counts as a Book. "CoffeeBlack_2" does not hold "CanCoffee", so it passes
// Coffee and is found as CoffeeCup. A name with "Fork" gives Fork, never ForkLeft, which is not in
// the order.
Type DeskObjManager::GetObjType(std::string_view name) {
    for (const Type type : kMatchOrder)
        if (Has(name, TemplateName(type))) return type;
    return Type::Book;
}

Type DeskObjManager::GetObjType(const SceneObject& gobj) {
    return GetObjType(gobj.name);
}

// Matches anywhere in the name and heeds case: "Hand_L" is left, "hand_l" is not. Left and right
// are tested apart, so an anchor can be both or neither.
bool DeskObjManager::isTrmLeft(const Transform& trm) {
    const std::string& name = trm.Object().name;
    return Has(name, "Left") || Has(name, "_L");
}

bool DeskObjManager::isTrmRight(const Transform& trm) {
    const std::string& name = trm.Object().name;
    return Has(name, "Right") || Has(name, "_R");
}

// The anchor's own name gives all the keys but sex and body; body is the name of the object that
// carries the nearest CharacterStatus above. The seat key is filled for a hand too, and GetObj
// uses it for the cafe rule only when hand is false.
DeskObjManager::AnchorKeys DeskObjManager::KeysOf(const Transform& trm, int sex) {
    const SceneObject& anchor = trm.Object();
    AnchorKeys keys{.hand = IsHandName(anchor.name),
                    .sex = sex,
                    .altrig = Has(anchor.name, "altrig"),
                    .left = isTrmLeft(trm),
                    .right = isTrmRight(trm),
                    .seat = anchor.name};
    // Without a character above the anchor, the body counts as none of the variants.
    if (const Ref<CharacterStatus> holder = anchor.GetInParents<CharacterStatus>()) keys.body = holder->Object().name;
    return keys;
}

// Without ParentSet the object keeps the pose it came with and gets no fitting. The result is
// empty only when no object was passed and the kind has no template.
Ref<SceneObject> DeskObjManager::GetObj(Transform& trm, Type m_type, bool ParentSet, int sex, Ref<SceneObject> mobj) {
    if (!mobj) {
        const Ref<SceneObject> original = TemplateOf(m_type);
        if (!original) return {};
        mobj = Pool::Take(*original, trm.Position(), trm.LocalRotation());
    }
    SceneObject& object = *mobj;
    const Ref<ItemSub> item = object.Get<ItemSub>();
    // An object passed in again may have lost its cover in an earlier call, so each call starts
    // from the reset state; a cup going into a hand loses it further down.
    if (item) item->ResetCover();
    // The object is switched on only at the end, so the search has to include inactive children.
    if (const Ref<YugePos> steam = object.GetInChildren<YugePos>(Search::IncludeInactive))
        if (const Ref<ParticleManager> effects = ParticleManager::Instance())
            effects->MakeParticle(steam->Object(), ParticleManager::Ptype::Yuge, true);
    const AnchorKeys keys = KeysOf(trm, sex);
    // On a table or desk it can be bumped and picked up; in a hand it must not push the holder about.
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) collider->SetEnabled(!keys.hand);
    if (ParentSet) {
        object.SetParent(trm.Object());
        // Clears what is left of an earlier place. A Danberu on a hand that is neither left nor
        // right gets no fitting and stays at this zero pose.
        object.transform.SetLocalPose({}, {});
        if (m_type == Type::KabanBoy || m_type == Type::KabanGirl) Log::Info("KabanObj");
        const std::optional<Offset> fitted = Fitting(m_type, keys);
        if (fitted) Apply(object.transform, *fitted);
        if (IsCup(m_type) && keys.hand && item) item->RemoveCover();
        // Works from the fitting, not from the pose just applied, and replaces that pose. A
        // ShortCake fitted at x 0.8178, z -0.166 gets the spot x 0.1028, z 0.634 at a
        // "kissatenisu" seat, before the correction for its model. Other seats give the fitting
        // back unchanged.
        if (!keys.hand) Apply(object.transform, CafeSeatRule(m_type, keys.seat, fitted.value_or(Offset{})));
    }
    // Last, so that whatever wakes with the object finds its parent, pose and colliders already
    // set.
    object.SetActive(true);
    return mobj;
}

void DeskObjManager::ShowDanbel(bool bl) {
    if (HideDanberu) HideDanberu->SetActive(bl);
}

// Copies the world pose without taking trm as parent, so the object does not follow if trm moves
// later.
void DeskObjManager::WarpDanbel(const Transform& trm) {
    if (HideDanberu) HideDanberu->transform.SetPose(trm.Position(), trm.Rotation());
}

void DeskObjManager::WarpDanbelBoku() {
    if (DanberuPosBoku) WarpDanbel(*DanberuPosBoku);
}

void DeskObjManager::WarpDanbelKickBoxing() {
    if (DanberuPosKickBoxing) WarpDanbel(*DanberuPosKickBoxing);
}

}  // namespace kiramo
