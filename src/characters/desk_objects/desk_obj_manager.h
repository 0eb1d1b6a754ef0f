#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/utilities/scene_singleton.h"
#include "platform/math/math.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

/// The town's maker of the small things that people hold or put down: pencils, phones, books and notebooks, lunches,
/// drinks and cups, cutlery, dumbbells, the cafe's dishes and school bags.
///
/// A caller names a kind and an anchor: a hand bone (its name holds "Hand" or "wrist"), a shoulder bone or a seat.
/// GetObj takes a copy of the kind's template from the pool, stands it on the anchor and, when asked, hangs it from
/// the anchor at the kind's fixed offset, picked by the sex of the holder, the rig (an anchor named with "altrig"),
/// the body ("Child", the cat "nekoS" and the outfits), the side of the hand and the seat. The templates' models are
/// made to fit those offsets, so that a thing put at its offset lies in the hand or on the desk as it should. Give a
/// copy back with `Pool::Return` when it is done with.
class DeskObjManager : public SceneSingleton<DeskObjManager> {
public:
    /// Also what the status record's worn-prop slots hold: stored by value, never renumber.
    enum class Type : int {
        Enpitu = 0,
        SmartPhone = 1,
        Book = 2,
        Note = 3,
        Bentou = 4,
        Onigiri = 5,
        Sandwich = 6,
        YakisobaPan = 7,
        Coffee = 8,
        Greentea = 9,
        Hasi = 10,
        Knife = 11,
        Fork = 12,
        CoffeeDesk = 13,
        GreenteaDesk = 14,
        MeronSodaGlass = 15,
        OrangeJuiceGlass = 16,
        ColaGlass = 17,
        Danberu = 18,
        Spoon = 19,
        CoffeeCup = 20,
        CaptinoCup = 21,
        CafelatteCup = 22,
        ShortCake = 23,
        CheeseCake = 24,
        Hamburg = 25,
        Napori = 26,
        Curry = 27,
        Macaron = 28,
        Pizza = 29,
        TeaCup = 30,
        ForkLeft = 31,
        KabanBoy = 32,
        KabanGirl = 33,
        None = 34,
    };
    static constexpr int kTypeCount = 35;

    /// A local position in metres and a local rotation in Euler degrees, relative to an anchor.
    struct Offset {
        Vec3 position;
        Vec3 rotation;
        bool operator==(const Offset&) const = default;
    };

    /// What the fitting is picked by, read off an anchor and the body above it.
    struct AnchorKeys {
        bool hand = false;  ///< Otherwise a seat or a shoulder.
        int sex = 0;        ///< 1 a girl, anything else a boy.
        bool altrig = false;
        bool left = false, right = false;
        std::string_view body;  ///< The name of the character's object above the anchor; empty without one.
        std::string_view seat;  ///< The anchor's own name.
    };

    // The templates, one for each kind that has a model, by the names that GetObjType knows them by.
    Ref<SceneObject> Enpitu, Book, Note, SmartPhone, Hasi, Knife, Fork, Spoon, Bentou, Onigiri, Sandwich, YakisobaPan,
        Coffee, Greentea, MelonSodaGlass, OrangeJuiceGlass, ColaGlass, CoffeeCafelatte, CoffeeCappuccino, CoffeeBlack,
        BlackTea, ShortCake, CheeseCake, Macaron, HamburgSet, Neapolitan, CurryAndRice, Pizza, Danberu, KabanBoy,
        KabanGirl;
    Ref<SceneObject> HideDanberu;  ///< The spare dumbbell that stands in a room.
    Ref<Transform> DanberuPosKickBoxing, DanberuPosBoku;

    /// Puts a thing of kind `m_type` on `trm`: a new copy from the pool, or `mobj` when given. With `ParentSet` it
    /// hangs from the anchor at its fitting, else it stays where the pool put it, at the anchor's place and turned as
    /// the anchor is under its parent. On a seat its collider is on, in a hand off. Kinds without a model give none.
    Ref<SceneObject> GetObj(Transform& trm, Type m_type, bool ParentSet, int sex, Ref<SceneObject> mobj = {});
    /// The kind of a thing by its name: the first template name that it holds, in a fixed order; `Book` for none.
    static Type GetObjType(const SceneObject& gobj);
    static Type GetObjType(std::string_view name);

    static bool isTrmLeft(const Transform& trm);
    static bool isTrmRight(const Transform& trm);

    /// Shows or hides the spare dumbbell.
    void ShowDanbel(bool bl);
    void WarpDanbel(const Transform& trm);
    void WarpDanbelBoku();
    void WarpDanbelKickBoxing();

    /// The template of a kind, or none. The fork serves both hands.
    Ref<SceneObject> TemplateOf(Type type) const;
    /// The name its template goes by; empty for a kind without one.
    static std::string_view TemplateName(Type type);

    /// The fitting of a kind for these keys, before the cafe's seats move it on; none for a kind without one.
    static std::optional<Offset> Fitting(Type type, const AnchorKeys& keys);
    /// Moves a fitted offset onto the cafe's table ("kissatenisu") or counter ("counterchair") seats; other seats
    /// leave it as it is.
    static Offset CafeSeatRule(Type type, std::string_view seat, const Offset& fitted);
    /// How a kind's model is turned and moved from the way the thing naturally lies in the hand, on the shoulder or
    /// on the desk before a seat, so that hung at its usual fitting it lies so again.
    static Mat4 ModelBake(Type type);

    static AnchorKeys KeysOf(const Transform& trm, int sex);

private:
    /// The fittings the game has always used, which the models are made to fit; none for a tuned one.
    static std::optional<Offset> FixedFitting(Type type, const AnchorKeys& keys);
    /// Whether the model of a kind is made for a hand, rather than a seat or a shoulder.
    static bool ModelFittingIsHand(Type type);
};

/// The name of a kind, as written in code: "SmartPhone".
std::string_view DeskObjTypeName(DeskObjManager::Type type);

}  // namespace kiramo
