/*
 * Builds the templates for the things that lie on desks and cafe tables, or are held or carried,
 * and hands them to DeskObjManager. Small builders assemble each thing from painted solids in
 * code, and Make pairs the mesh with its plate, item kind, recovery and steam. AddTemplate moves
 * that mesh into the pose the manager gives for the kind, then adds models, item data, steam point
 * and collider. AddDeskObjectTemplates runs this once per kind under an inactive parent and stores
 * each result in the manager field at the same index, so the two lists must stay in step.
 */
#include "content/props/desk_objects.h"

#include <optional>
#include <string>
#include <vector>

#include "characters/desk_objects/desk_obj_manager.h"
#include "content/kits/solids.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "conversation/item_sub.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/actions/eat_trigger.h"
#include "world/props/effect_props.h"

namespace kiramo::Props {

namespace {
using Type = DeskObjManager::Type;

// Shorthand for a box from its lower corner to its upper one. Callers pass the smaller coordinate
// first on each axis; where the sign of a side could swap them, as in OpenBook, they are sorted
// beforehand.
Box B(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

/// Small things are not drawn from farther than this.
constexpr float kDrawMetres = 15;

// Several of these colours are shared, so changing one recolours unrelated things: kWhite is
// plates, cups, straws and the notebook's label, kWood is both the pencil's bared tip and the
// chopsticks, and kCream is both a drink and a cake.
constexpr Color kWhite = Color::Hex(0xFAFAF5);
constexpr Color kPaper = Color::Hex(0xF4F1E6);
constexpr Color kSteel = Color::Hex(0xC9CDD3);
constexpr Color kPencil = Color::Hex(0xF2C94C);
constexpr Color kEraser = Color::Hex(0xF29CB0);
constexpr Color kPhone = Color::Hex(0xF6B7C8);
constexpr Color kScreen = Color::Hex(0x3A4258);
constexpr Color kCoverBlue = Color::Hex(0x6F9BD1);
constexpr Color kCoverRed = Color::Hex(0xD9776A);
constexpr Color kBentouLid = Color::Hex(0x7FB8A4);
constexpr Color kCloth = Color::Hex(0xE8A0A0);
constexpr Color kRice = Color::Hex(0xFBFBF6);
constexpr Color kNori = Color::Hex(0x2F3B33);
constexpr Color kBread = Color::Hex(0xF3DDAF);
constexpr Color kCrust = Color::Hex(0xC98F4E);
constexpr Color kEgg = Color::Hex(0xF7D96B);
constexpr Color kLettuce = Color::Hex(0x9CCF6E);
constexpr Color kNoodles = Color::Hex(0xB5733C);
constexpr Color kCanCoffee = Color::Hex(0x8A5A3C);
constexpr Color kCanTea = Color::Hex(0x6FB36B);
constexpr Color kWood = Color::Hex(0xD9B27C);
constexpr Color kCoffee = Color::Hex(0x5A3A26);
constexpr Color kLatte = Color::Hex(0xC79B73);
constexpr Color kTea = Color::Hex(0xB5602E);
constexpr Color kMelon = Color::Hex(0x8FD66B);
constexpr Color kOrange = Color::Hex(0xF5A446);
constexpr Color kCola = Color::Hex(0x4A2C22);
constexpr Color kCream = Color::Hex(0xFFF6EA);
constexpr Color kStrawberry = Color::Hex(0xE5484D);
constexpr Color kCheese = Color::Hex(0xF2D38A);
constexpr Color kPatty = Color::Hex(0x7A4A2E);
constexpr Color kSpaghetti = Color::Hex(0xE9894A);
constexpr Color kCurry = Color::Hex(0xB9772B);
constexpr Color kPizza = Color::Hex(0xF1C65A);
constexpr Color kTomato = Color::Hex(0xD9543F);
// Macarons indexes this with a fixed count of three, so a shorter list would be read past its end.
constexpr Color kMacarons[] = {Color::Hex(0xF6A9C2), Color::Hex(0xB9E3A1), Color::Hex(0xC8B6EC)};
constexpr Color kWeight = Color::Hex(0x4C5566);
constexpr Color kBagBoy = Color::Hex(0x3F5A8C);
constexpr Color kBagGirl = Color::Hex(0xE58FAE);

// Colours the whole part at once, so a thing of several colours is made by painting each part
// before it is appended.
MeshBuilder Painted(MeshBuilder part, const Color& color) {
    return part.Paint(color);
}

/// A standing solid turned to lie along z, the way a thing held in the fist lies along the thumb.
MeshBuilder AlongZ(MeshBuilder part) {
    return part.Turn({90, 0, 0});
}

// Stands on y = 0 and grows upward, which the callers count on: a lid moved to the height of the
// body, as in Can, rests exactly on it.
MeshBuilder Cylinder(float radius, float height, const Color& color, int sides = 8) {
    return Painted(Solids::Cylinder(radius, height, sides), color);
}

// The profile runs out along the underside, up to the rim and back to the middle. The flat well
// covers 0.7 of the radius and its top is at 0.006, the rim's at 0.012; food and cups are placed
// to suit that well height.
MeshBuilder Plate(float radius) {
    return Painted(
        Solids::Lathe({{0, 0}, {radius * 0.7f, 0}, {radius, 0.012f}, {radius * 0.7f, 0.006f}, {0, 0.006f}}, 10),
        kWhite);
}

/// A rounded wedge standing in x and y, like a rice ball or a cut sandwich.
MeshBuilder Wedge(float width, float height, float depth, const Color& color) {
    // Half the width, as the outline is symmetrical about x = 0. The top edge is a quarter of the
    // base: a width of 0.1 gives w = 0.05 and a top running from -0.0125 to 0.0125.
    const float w = width / 2;
    return Painted(Solids::Extrude({{-w, 0}, {w, 0}, {w * 0.25f, height}, {-w * 0.25f, height}}, depth), color);
}

// The things, each made as it lies: standing on y = 0 and facing +z, or, for what is held, about the grip.

MeshBuilder Pencil() {
    MeshBuilder pencil = Painted(Rod({0, 0, -0.07f}, {0, 0, 0.06f}, 0.0045f, 6), kPencil);
    // A hair wider than the shaft, 0.0047 against 0.0045, so the eraser reads as a separate
    // sleeve.
    pencil.Append(Painted(Rod({0, 0, 0.06f}, {0, 0, 0.075f}, 0.0047f, 6), kEraser));
    // The cone is made upright with its base at y = 0, then turned so that up becomes -z. Its base
    // meets the shaft's end at z = -0.07 and the point comes out at -0.088, so the pencil writes
    // towards -z.
    pencil.Append(Painted(Solids::Lathe({{0.0045f, 0}, {0.0008f, 0.018f}, {0, 0.018f}}, 6), kWood)
                      .Turn({-90, 0, 0})
                      .Move({0, 0, -0.07f}));
    return pencil;
}

MeshBuilder Phone() {
    MeshBuilder phone = Painted(Slab(B(-0.07f, -0.004f, -0.035f, 0.07f, 0.004f, 0.035f), 0.002f), kPhone);
    // The screen is on the -y face and stands 0.0008 out of it; flush with the body, the two
    // surfaces would flicker against each other.
    phone.Append(Painted(Block(B(-0.064f, -0.0048f, -0.03f, 0.064f, -0.0040f, 0.03f)), kScreen));
    return phone;
}

MeshBuilder OpenBook() {
    MeshBuilder book;
    for (const float side : {-1.0f, 1.0f}) {
        // For the left half the outer edge is the smaller number, -0.15 against -0.004, hence the
        // min and max below. The pages are then inset by 0.005 at both ends, from -0.145 to
        // -0.009.
        const float inner = side * 0.004f, outer = side * 0.15f;
        book.Append(
            Painted(Block(B(std::min(inner, outer), 0, -0.105f, std::max(inner, outer), 0.004f, 0.105f)), kCoverRed));
        book.Append(Painted(
            Block(B(std::min(inner, outer) + 0.005f, 0.004f, -0.1f, std::max(inner, outer) - 0.005f, 0.018f, 0.1f)),
            kPaper));
    }
    return book;
}

MeshBuilder Notebook() {
    MeshBuilder note = Painted(Block(B(-0.09f, 0, -0.125f, 0.09f, 0.003f, 0.125f)), kCoverBlue);
    note.Append(Painted(Block(B(-0.086f, 0.003f, -0.121f, 0.086f, 0.009f, 0.121f)), kPaper));
    // Its top at 0.0095 is above the paper's 0.009, so the two do not share a plane.
    note.Append(Painted(Block(B(-0.06f, 0.0091f, 0.06f, 0.06f, 0.0095f, 0.09f)), kWhite));  // The name label.
    return note;
}

MeshBuilder LunchBox() {
    MeshBuilder box = Painted(Slab(B(-0.09f, 0, -0.055f, 0.09f, 0.055f, 0.055f), 0.01f), kBentouLid);
    // Wider than the box by 0.002 on each side and higher by 0.002, so the cloth shows over the
    // lid instead of being buried in it.
    box.Append(Painted(Block(B(-0.092f, 0.01f, -0.012f, 0.092f, 0.057f, 0.012f)), kCloth));  // The band.
    return box;
}

/// Food eaten from the hand is made this much larger than life.
constexpr float kFoodInHandScale = 1.3f;

MeshBuilder RiceBall() {
    // Lowered by half its height so that the grip is at its middle. This must come before the
    // scaling, which grows the ball about the origin.
    MeshBuilder ball = Wedge(0.075f, 0.07f, 0.032f, kRice).Move({0, -0.035f, 0});
    // The wrap reaches 0.0175 either way in z where the rice reaches 0.016, so it lies just
    // outside both faces.
    ball.Append(Painted(Block(B(-0.018f, -0.036f, -0.0175f, 0.018f, 0.0f, 0.0175f)), kNori));
    // A little larger than life, so that it shows in a hand from where the camera is.
    return ball.Scale(Vec3{kFoodInHandScale}).Turn({0, 90, 0});
}

MeshBuilder Sandwich() {
    // Three layers, each 0.012 thick and set 0.012 apart, so they touch without overlapping. The
    // filling is cut slightly smaller than the bread and sits back from its edges.
    MeshBuilder sandwich = Wedge(0.1f, 0.08f, 0.012f, kBread).Move({0, -0.04f, -0.012f});
    sandwich.Append(Wedge(0.095f, 0.075f, 0.012f, kEgg).Move({0, -0.038f, 0}));
    sandwich.Append(Wedge(0.1f, 0.08f, 0.012f, kBread).Move({0, -0.04f, 0.012f}));
    return sandwich.Scale(Vec3{kFoodInHandScale}).Turn({0, 90, 0});
}

MeshBuilder NoodleBun() {
    MeshBuilder bun = Painted(Solids::BevelledCuboid({0.13f, 0.04f, 0.05f}, 0.012f), kCrust);
    // Flattened and stretched before it is moved, so that the offset is not scaled too. The
    // noodles are centred on the bun's top face, and only their upper half shows.
    bun.Append(Painted(Solids::Sphere(0.022f, 6, 4), kNoodles).Scale({2.6f, 0.6f, 1}).Move({0, 0.02f, 0}));
    return bun;
}

MeshBuilder Can(const Color& color) {
    MeshBuilder can = Cylinder(0.026f, 0.11f, color);
    can.Append(Cylinder(0.022f, 0.004f, kSteel, 6).Move({0, 0.11f, 0}));
    return can;
}

MeshBuilder Chopsticks() {
    // The sticks draw together along z, from 0.012 between their centres at one end to 0.008 at
    // the other.
    MeshBuilder sticks = Painted(Rod({-0.006f, 0, -0.1f}, {-0.004f, 0, 0.12f}, 0.003f, 4), kWood);
    sticks.Append(Painted(Rod({0.006f, 0, -0.1f}, {0.004f, 0, 0.12f}, 0.003f, 4), kWood));
    return sticks;
}

MeshBuilder Knife() {
    MeshBuilder knife = Painted(Rod({0, 0, -0.05f}, {0, 0, 0.04f}, 0.006f, 6), kSteel);
    knife.Append(Painted(Block(B(-0.0015f, -0.008f, 0.04f, 0.0015f, 0.01f, 0.13f)), kSteel));
    return knife;
}

MeshBuilder Fork() {
    MeshBuilder fork = Painted(Rod({0, 0, -0.05f}, {0, 0, 0.08f}, 0.005f, 6), kSteel);
    for (const float x : {-0.009f, -0.003f, 0.003f, 0.009f})
        fork.Append(Painted(Block(B(x - 0.0015f, -0.0015f, 0.08f, x + 0.0015f, 0.0015f, 0.12f)), kSteel));
    // Joins the handle to the tines: both meet at z = 0.08, and the bar spans 0.076 to 0.084. Its
    // half width of 0.011 just covers the outer tines, which end at 0.0105.
    fork.Append(Painted(Block(B(-0.011f, -0.002f, 0.076f, 0.011f, 0.002f, 0.084f)), kSteel));
    return fork;
}

MeshBuilder Spoon() {
    MeshBuilder spoon = Painted(Rod({0, 0, -0.05f}, {0, 0, 0.08f}, 0.005f, 6), kSteel);
    // The bowl is 0.028 long either side of z = 0.1, so it begins at 0.072 and swallows the end of
    // the handle at 0.08.
    spoon.Append(Painted(Solids::Sphere(0.02f, 8, 4), kSteel).Scale({1, 0.3f, 1.4f}).Move({0, 0, 0.1f}));
    return spoon;
}

MeshBuilder Dumbbell() {
    MeshBuilder bell = Painted(Rod({0, 0, -0.08f}, {0, 0, 0.08f}, 0.012f, 6), kSteel);
    // A turned cylinder extends from its position towards +z, so the two starts are not mirror
    // images: -0.1 and 0.07 with a length of 0.03 put the weights at -0.1 to -0.07 and 0.07 to
    // 0.1. The bar ends 0.01 inside each.
    for (const float z : {-0.1f, 0.07f}) bell.Append(AlongZ(Cylinder(0.038f, 0.03f, kWeight)).Move({0, 0, z}));
    return bell;
}

MeshBuilder Glass(const Color& drink) {
    MeshBuilder glass =
        Painted(Solids::Lathe({{0, 0}, {0.03f, 0}, {0.036f, 0.13f}, {0.033f, 0.13f}, {0, 0.11f}}, 8), drink);
    // The lower end starts inside the solid drink, so only the part that rises out of it is seen.
    glass.Append(Painted(Rod({0.01f, 0.08f, 0}, {0.025f, 0.18f, 0}, 0.003f, 4), kWhite));  // The straw.
    return glass;
}

MeshBuilder Cup(const Color& drink) {
    // The foot starts at 0.008 and not at zero, because a cup is always paired with a saucer whose
    // well is 0.006 high.
    MeshBuilder cup = Painted(
        Solids::Lathe({{0, 0.008f}, {0.028f, 0.008f}, {0.04f, 0.075f}, {0.036f, 0.075f}, {0, 0.062f}}, 8), kWhite);
    cup.Append(Cylinder(0.036f, 0.002f, drink, 8).Move({0, 0.062f, 0}));
    cup.Append(Painted(Rod({0.038f, 0.05f, 0}, {0.052f, 0.035f, 0}, 0.005f, 4), kWhite));  // The handle.
    return cup;
}

MeshBuilder CakeSlice(const Color& cake, bool strawberry) {
    // The triangle is drawn flat and extruded, then turned so that the 0.06 of depth becomes the
    // height. Moving it back by half its length of 0.07 centres the slice on the plate. Raised to
    // 0.042 it spans 0.012 to 0.072, and the strawberry is centred on that top.
    MeshBuilder slice = Painted(Solids::Extrude({{0, 0}, {0.07f, -0.035f}, {0.07f, 0.035f}}, 0.06f), cake)
                            .Turn({90, 0, 0})
                            .Move({-0.035f, 0.042f, 0});
    if (strawberry) slice.Append(Painted(Solids::Sphere(0.012f, 6, 4), kStrawberry).Move({0.02f, 0.072f, 0}));
    return slice;
}

MeshBuilder HamburgSet() {
    // Squashed to a half height of 0.018 and centred at 0.022, the patty starts at 0.004, slightly
    // sunk into the plate's well so that no gap shows beneath it.
    MeshBuilder food = Painted(Solids::Sphere(0.045f, 8, 4), kPatty).Scale({1, 0.4f, 0.8f}).Move({-0.02f, 0.022f, 0});
    food.Append(Painted(Solids::Sphere(0.03f, 6, 4), kLettuce).Scale({1, 0.5f, 1}).Move({0.05f, 0.018f, 0.02f}));
    return food;
}

// A flattened ball whose lower part is hidden by the plate. For a radius of 0.06 the half height
// is 0.027, so the top comes to 0.039.
MeshBuilder Mound(float radius, const Color& color) {
    return Painted(Solids::Sphere(radius, 8, 4), color).Scale({1, 0.45f, 1}).Move({0, 0.012f, 0});
}

MeshBuilder CurryAndRice() {
    MeshBuilder food = Mound(0.05f, kRice).Move({-0.03f, 0, 0});
    // The mounds overlap in the middle. Lowering the curry by 0.004 keeps their surfaces from
    // coinciding there, and the rice stays on top where they meet.
    food.Append(Mound(0.05f, kCurry).Move({0.03f, -0.004f, 0}));
    return food;
}

MeshBuilder Macarons() {
    MeshBuilder food;
    // The middle one is pushed 0.01 along z. In a straight row the centres would be 0.035 apart,
    // less than the 0.036 diameter, and the discs would cut into each other; the shift makes it
    // about 0.0364.
    for (int i = 0; i < 3; ++i)
        food.Append(Cylinder(0.018f, 0.02f, kMacarons[i], 8).Move({-0.035f + 0.035f * i, 0.008f, 0.01f * (i % 2)}));
    return food;
}

MeshBuilder PizzaPie() {
    MeshBuilder pizza = Cylinder(0.1f, 0.01f, kPizza, 10).Move({0, 0.008f, 0});
    for (const Vec3& at :
         {Vec3{0.04f, 0, 0.02f}, Vec3{-0.03f, 0, 0.04f}, Vec3{-0.01f, 0, -0.05f}, Vec3{0.05f, 0, -0.04f}})
        pizza.Append(Cylinder(0.015f, 0.002f, kTomato, 6).Move(at + Vec3{0, 0.018f, 0}));
    return pizza;
}

// The origin is the middle of the bag, so its top is at y = 0.135, where both straps begin. They
// meet at one point above and to the -x side, which must be the same in both lines.
MeshBuilder Bag(const Color& color) {
    MeshBuilder bag = Painted(Solids::BevelledCuboid({0.09f, 0.27f, 0.38f}, 0.015f), color);
    bag.Append(Painted(Block(B(-0.047f, -0.02f, -0.04f, 0.047f, 0.02f, 0.04f)), kSteel));  // The clasp.
    // The strap, up to the shoulder it hangs from.
    bag.Append(Painted(Rod({0, 0.135f, -0.12f}, {-0.13f, 0.5f, 0.02f}, 0.008f, 4), color));
    bag.Append(Painted(Rod({0, 0.135f, 0.12f}, {-0.13f, 0.5f, 0.02f}, 0.008f, 4), color));
    return bag;
}

/// What a template is made of: the thing, and for a dish or a cup the plate or saucer left when it is gone.
struct Made {
    // Make fills these by position, so reordering the fields or adding one in between changes what
    // its lists mean.
    MeshBuilder thing;
    std::optional<MeshBuilder> cover;
    // None means the thing is not eaten or drunk, and a thing without a cover then gets no
    // ItemSub.
    ItemSub::Type item = ItemSub::Type::None;
    int recovery = 0;
    bool steams = false;
    // Height above the thing's own origin, before the bake. The default suits a cup, whose rim is
    // at 0.075; the flat dishes set a lower one.
    float steamHeight = 0.08f;
};

// Gives the mesh and data for one kind, still in the pose it was built in. A kind without a case
// yields an empty mesh and no item, so a new entry in kModelled needs a case here as well.
Made Make(Type type) {
    switch (type) {
        case Type::Enpitu: return {Pencil()};
        case Type::SmartPhone: return {Phone()};
        case Type::Book: return {OpenBook()};
        case Type::Note: return {Notebook()};
        case Type::Bentou: return {LunchBox(), {}, ItemSub::Type::Eat, 30};
        case Type::Onigiri: return {RiceBall(), {}, ItemSub::Type::Eat, 10};
        case Type::Sandwich: return {Sandwich(), {}, ItemSub::Type::Eat, 10};
        case Type::YakisobaPan: return {NoodleBun(), {}, ItemSub::Type::Eat, 15};
        case Type::Coffee: return {Can(kCanCoffee), {}, ItemSub::Type::Drink, 5};
        case Type::Greentea: return {Can(kCanTea), {}, ItemSub::Type::Drink, 5};
        case Type::Hasi: return {Chopsticks()};
        case Type::Knife: return {Knife()};
        case Type::Fork: return {Fork()};
        case Type::Spoon: return {Spoon()};
        case Type::Danberu: return {Dumbbell()};
        case Type::MeronSodaGlass: return {Glass(kMelon), {}, ItemSub::Type::Drink, 5};
        case Type::OrangeJuiceGlass: return {Glass(kOrange), {}, ItemSub::Type::Drink, 5};
        case Type::ColaGlass: return {Glass(kCola), {}, ItemSub::Type::Drink, 5};
        case Type::CoffeeCup: return {Cup(kCoffee), Plate(0.065f), ItemSub::Type::Drink, 5, true};
        case Type::CaptinoCup: return {Cup(kLatte), Plate(0.065f), ItemSub::Type::Drink, 5, true};
        case Type::CafelatteCup: return {Cup(kCream), Plate(0.065f), ItemSub::Type::Drink, 5, true};
        case Type::TeaCup: return {Cup(kTea), Plate(0.065f), ItemSub::Type::Drink, 5, true};
        case Type::ShortCake: return {CakeSlice(kCream, true), Plate(0.075f), ItemSub::Type::Eat, 15};
        case Type::CheeseCake: return {CakeSlice(kCheese, false), Plate(0.075f), ItemSub::Type::Eat, 15};
        case Type::Hamburg: return {HamburgSet(), Plate(0.11f), ItemSub::Type::Eat, 30, true, 0.05f};
        case Type::Napori: return {Mound(0.06f, kSpaghetti), Plate(0.11f), ItemSub::Type::Eat, 30, true, 0.05f};
        case Type::Curry: return {CurryAndRice(), Plate(0.12f), ItemSub::Type::Eat, 30, true, 0.05f};
        case Type::Macaron: return {Macarons(), Plate(0.075f), ItemSub::Type::Eat, 10};
        case Type::Pizza: return {PizzaPie(), Plate(0.12f), ItemSub::Type::Eat, 30, true, 0.04f};
        case Type::KabanBoy: return {Bag(kBagBoy)};
        case Type::KabanGirl: return {Bag(kBagGirl)};
        default: return {};
    }
}

/// How the cafe's dishes are eaten or drunk, seated before them; the rest are not for the player's table.
GenericAction::Type EatenWith(Type type) {
    // The result also chooses the collider in AddTemplate: None gives a solid box, anything else a
    // trigger for eating while seated. Packed food and cans are therefore None here although Make
    // marks them as items.
    switch (type) {
        case Type::MeronSodaGlass:
        case Type::OrangeJuiceGlass:
        case Type::ColaGlass: return GenericAction::Type::Drink;
        case Type::CoffeeCup:
        case Type::CaptinoCup:
        case Type::CafelatteCup:
        case Type::TeaCup: return GenericAction::Type::DrinkCup;
        case Type::ShortCake:
        case Type::CheeseCake:
        case Type::Napori: return GenericAction::Type::EatFork;
        case Type::Hamburg: return GenericAction::Type::EatKnifeFork;
        case Type::Curry: return GenericAction::Type::EatSpoon;
        case Type::Macaron:
        case Type::Pizza: return GenericAction::Type::EatHand;
        default: return GenericAction::Type::None;
    }
}
/// Round a dish on the table, reaching whoever sits before it.
constexpr float kEatReach = 0.9f;

/// The kinds with a template of their own; the left fork shares the fork's.
constexpr Type kModelled[] = {
    Type::Enpitu,
    Type::SmartPhone,
    Type::Book,
    Type::Note,
    Type::Bentou,
    Type::Onigiri,
    Type::Sandwich,
    Type::YakisobaPan,
    Type::Coffee,
    Type::Greentea,
    Type::Hasi,
    Type::Knife,
    Type::Fork,
    Type::Spoon,
    Type::Danberu,
    Type::MeronSodaGlass,
    Type::OrangeJuiceGlass,
    Type::ColaGlass,
    Type::CoffeeCup,
    Type::CaptinoCup,
    Type::CafelatteCup,
    Type::TeaCup,
    Type::ShortCake,
    Type::CheeseCake,
    Type::Hamburg,
    Type::Napori,
    Type::Curry,
    Type::Macaron,
    Type::Pizza,
    Type::KabanBoy,
    Type::KabanGirl,
};

// Makes one template object under the parent and returns it. The bake goes into the vertices and
// not into the object's transform, so every other position given in the thing's own space has to
// be passed through the same matrix.
SceneObject& AddTemplate(SceneObject& parent, Type type) {
    Made made = Make(type);
    const Mat4 bake = DeskObjManager::ModelBake(type);
    SceneObject& object = parent.AddChild(std::string(DeskObjManager::TemplateName(type)));
    // Copied before the bake, because the box collider at the end applies the bake to this copy
    // itself.
    MeshBuilder whole = made.thing;
    made.thing.Apply(bake);
    if (made.cover) {
        made.cover->Apply(bake);
        whole.Append(*made.cover);
        // Contents and plate are separate children so that one can go while the other stays;
        // CoverObj tells the item which of them is the plate.
        SceneObject& contents = object.AddChild("Contents");
        contents.Add<Model>(made.thing.Build(), PropMaterial(Setting::Indoors)).SetDrawDistance(kDrawMetres);
        SceneObject& cover = object.AddChild("Cover");
        cover.Add<Model>(made.cover->Build(), PropMaterial(Setting::Indoors)).SetDrawDistance(kDrawMetres);
        ItemSub& item = object.Add<ItemSub>();
        item.CoverObj = cover;
    } else {
        object.Add<Model>(made.thing.Build(), PropMaterial(Setting::Indoors)).SetDrawDistance(kDrawMetres);
        if (made.item != ItemSub::Type::None) object.Add<ItemSub>();
    }
    // Covers both branches above. It is empty for things such as the pencil or the bags, which
    // carry no item data.
    if (const Ref<ItemSub> item = object.Get<ItemSub>()) {
        item->Name = std::string(DeskObjTypeName(type));
        item->type = made.item;
        item->Recovery = made.recovery;
        item->Amount = 1;
    }
    // The steam point is a child with its own position, so it does not follow the baked vertices
    // by itself and is baked here.
    if (made.steams) object.AddChild("YugePos", ApplyToPoint(bake, {0, made.steamHeight, 0})).Add<YugePos>();
    if (const GenericAction::Type eaten = EatenWith(type); eaten != GenericAction::Type::None) {
        // A dish is reached round itself as it is drawn, wherever the object's own origin lies, and the meal it
        // offers is the dish itself: it heals, and it is cleared away when eaten.
        object.Add<Collider>(SphereShape{kEatReach}, ApplyToPoint(bake, {})).SetTrigger(true);
        EatTrigger& eat = object.Add<EatTrigger>();
        eat.type = eaten;
        eat.OnSit = true;
    } else {
        // Measured after the bake, so the box fits the thing as it is drawn and is centred on it,
        // even where that is away from the object's origin.
        const Box bounds = whole.Apply(bake).Bounds();
        // Each side is at least 0.01, so that a very flat thing still has a box with some
        // thickness. The phone, for one, is only 0.0088 thick as built.
        object.Add<Collider>(BoxShape{glm::max(bounds.Size(), Vec3{0.01f})}, bounds.Center());
    }
    return object;
}
}  // namespace

// Call it with the manager whose template fields are to be filled; whatever they held before is
// overwritten.
void AddDeskObjectTemplates(SceneObject& parent, DeskObjManager& manager) {
    SceneObject& templates = parent.AddChild("DeskObjTemplates");
    // Switched off before the first template is added, so the templates serve as patterns and are
    // not part of the visible scene.
    templates.SetActive(false);
    // Same order as kModelled, entry for entry. The names do not always match: MeronSodaGlass
    // fills MelonSodaGlass, CoffeeCup fills CoffeeBlack, TeaCup fills BlackTea and Napori fills
    // Neapolitan, so pair them by position.
    Ref<SceneObject>* const fields[] = {
        &manager.Enpitu,
        &manager.SmartPhone,
        &manager.Book,
        &manager.Note,
        &manager.Bentou,
        &manager.Onigiri,
        &manager.Sandwich,
        &manager.YakisobaPan,
        &manager.Coffee,
        &manager.Greentea,
        &manager.Hasi,
        &manager.Knife,
        &manager.Fork,
        &manager.Spoon,
        &manager.Danberu,
        &manager.MelonSodaGlass,
        &manager.OrangeJuiceGlass,
        &manager.ColaGlass,
        &manager.CoffeeBlack,
        &manager.CoffeeCappuccino,
        &manager.CoffeeCafelatte,
        &manager.BlackTea,
        &manager.ShortCake,
        &manager.CheeseCake,
        &manager.HamburgSet,
        &manager.Neapolitan,
        &manager.CurryAndRice,
        &manager.Macaron,
        &manager.Pizza,
        &manager.KabanBoy,
        &manager.KabanGirl,
    };
    // Catches an entry added to only one list. It compares lengths alone: two swapped entries
    // still compile and put the wrong thing in each field.
    static_assert(std::size(fields) == std::size(kModelled));
    for (std::size_t i = 0; i < std::size(kModelled); ++i) *fields[i] = AddTemplate(templates, kModelled[i]);
}

}  // namespace kiramo::Props
