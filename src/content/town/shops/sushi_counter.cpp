#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/student_manager/student_manager.h"
#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/kits/spots.h"
#include "content/props/prop.h"
#include "content/town/seating.h"
#include "content/town/shops/shops.h"
#include "conversation/chat_change.h"
#include "conversation/chat_event.h"
#include "conversation/shops/shopping.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/actions/susi_eat.h"
#include "world/sushi/susiya.h"

namespace kiramo::TownParts {

namespace {
constexpr int kChefSlot = 5;
/// The bar's stools, the first of the shop's seats, and how high they are.
constexpr int kBarStools = 8;
constexpr float kStoolHeight = 0.65f;
constexpr float kDrawMetres = 20;
/// Where the plate comes to rest under its holder: the holder is set before a bar stool's seat as the chef's orders
/// put it, and the bar's top before that stool is this far from it, turned half round with it.
constexpr Vec3 kOnTheBar{0.226f, -0.105f, -0.92f};
/// Round the served plate and the customer seated before it, in the holder's own space when it is set before a seat:
/// sitting there is what offers the sushi to eat.
constexpr Vec3 kHolderBox{0.8f, 1.2f, 1.0f}, kHolderBoxCentre{0.226f, 0.1f, -0.6f};

const Color kCedar = Color::Hex(0xC9A074), kRice = Color::Hex(0xF7F4EC), kTuna = Color::Hex(0xD8434A),
            kSalmon = Color::Hex(0xF28C5B), kEgg = Color::Hex(0xF5D77A), kWasabi = Color::Hex(0x8DBB5A),
            kNori = Color::Hex(0x24332A), kBone = Color::Hex(0xEDE6D6), kRoe = Color::Hex(0xF06A2A),
            kCup = Color::Hex(0xE9E2D0);

SceneObject& AddPart(SceneObject& holder, const std::string& name, MeshBuilder mesh) {
    SceneObject& part = holder.AddChild(name, kOnTheBar);
    part.Add<Model>(mesh.Build(), Props::PropMaterial(Props::Setting::Indoors)).SetDrawDistance(kDrawMetres);
    part.SetActive(false);
    return part;
}

/// A row of nigiri across the board, each a rice block with its topping.
MeshBuilder Nigiri(const std::vector<Color>& toppings, float from) {
    MeshBuilder mesh;
    for (std::size_t piece = 0; piece < toppings.size(); ++piece) {
        const Vec3 middle{from + 0.056f * static_cast<float>(piece), 0.05f, 0};
        mesh.Append(Solids::BevelledCuboid({0.04f, 0.03f, 0.07f}, 0.01f).Move(middle).Paint(kRice));
        mesh.Append(Solids::BevelledCuboid({0.045f, 0.012f, 0.08f}, 0.004f)
                        .Move(middle + Vec3{0, 0.021f, 0})
                        .Paint(toppings[piece]));
    }
    return mesh;
}

/// A gunkan: rice in a band of nori, heaped with `top`.
MeshBuilder Gunkan(const Color& top, float x) {
    MeshBuilder mesh = Solids::Cylinder(0.024f, 0.035f, 10).Move({x, 0.035f, 0.1f}).Paint(kNori);
    mesh.Append(Solids::Sphere(0.022f, 8, 5).Scale({1, 0.6f, 1}).Move({x, 0.07f, 0.1f}).Paint(top));
    return mesh;
}

void AddPlates(SceneObject& holder, EventSusiya& chef) {
    chef.SusiSet_Susigeta =
        AddPart(holder, "SusiSet_Susigeta",
                Solids::BevelledCuboid({0.34f, 0.03f, 0.16f}, 0.006f).Move({0, 0.02f, 0}).Paint(kCedar));
    MeshBuilder cup = Solids::Cylinder(0.035f, 0.08f, 10).Move({0.24f, 0, 0.05f}).Paint(kCup);
    cup.Append(Solids::Cylinder(0.04f, 0.01f, 10).Move({0.22f, 0, -0.09f}).Paint(kCup));
    chef.SusiSetAll = AddPart(holder, "SusiSetAll", std::move(cup));
    chef.SusiSet_Susi = AddPart(holder, "SusiSet_Susi", Nigiri({kTuna, kSalmon, kEgg}, -0.13f));
    chef.SusiSet_TokuJou = AddPart(holder, "SusiSet_TokuJou", Nigiri({kTuna, kSalmon}, 0.04f));
    MeshBuilder jou = Nigiri({kSalmon}, 0.04f);
    jou.Append(Gunkan(kRoe, 0.1f));
    chef.SusiSet_Jou = AddPart(holder, "SusiSet_Jou", std::move(jou));
    chef.SusiSet_Nami = AddPart(holder, "SusiSet_Nami", Nigiri({kEgg}, 0.04f));
    chef.SusiSet_WasabiYama =
        AddPart(holder, "SusiSet_WasabiYama",
                Solids::Lathe({{0.07f, 0}, {0.04f, 0.05f}, {0, 0.09f}}, 12).Move({0.08f, 0.035f, 0}).Paint(kWasabi));
    chef.SusiSet_WasabiGunkan = AddPart(holder, "SusiSet_WasabiGunkan", Gunkan(kWasabi, 0.08f));
    MeshBuilder bones = Solids::Cuboid({0.16f, 0.008f, 0.008f}).Move({0.08f, 0.04f, 0}).Paint(kBone);
    for (int rib = 0; rib < 6; ++rib)
        bones.Append(Solids::Cuboid({0.004f, 0.004f, 0.06f})
                         .Move({0.02f + 0.024f * static_cast<float>(rib), 0.04f, 0})
                         .Paint(kBone));
    bones.Append(Solids::Extrude({{0, -0.02f}, {0.04f, 0}, {0, 0.02f}}, 0.006f).Move({0.16f, 0.037f, 0}).Paint(kBone));
    chef.SusiSet_SakanaHone = AddPart(holder, "SusiSet_SakanaHone", std::move(bones));
}

/// The chef's questions and what his order panel offers, in the order of his prices, and a way out.
void SetUpChef(ChatEvent& speech) {
    // He greets whoever comes in, liked or not, and asks for the order once they sit down: his own greeting opens
    // that, so the town's greetings by the hour are not his.
    if (const Ref<ChatChange> byTheHour = speech.Object().Get<ChatChange>())
        byTheHour->ForTime = byTheHour->ForChild = byTheHour->ForCat = false;
    speech.ComeNearTalk = true;
    speech.Like1OverAisatu = false;
    speech.str_Aisatu = "へい、らっしゃい！";
    speech.ShopMember = true;
    speech.SitNearTalk = true;
    speech.SitNearOrder = true;
    speech.str_SitNearTalk = "いらっしゃい！";
    speech.str_SentakuTitie = "ご注文は？";
    speech.str_Sentaku = {"特上 ￥2800", "上 ￥2000", "並 ￥1200", "お任せ ￥500～1500", "No, thanks"};
}
}  // namespace

void BuildSushiCounter(SceneObject& town, const Spots& spots, const StudentManager& roster) {
    SceneObject& shop = town.AddChild("Susiya");
    SusiyaManager& hours = shop.Add<SusiyaManager>();

    // The door: the shop counts customers in while it is open.
    const Spot& door = spots.At("Sushi shop/Door inside");
    SceneObject& doorway = shop.AddChild("SusiyaDoor", door.position, FromEuler(0, door.yaw, 0));
    Collider& doorZone = doorway.Add<Collider>(BoxShape{{1.4f, 2.2f, 0.8f}}, Vec3{0, 1.1f, 0});
    doorZone.SetTrigger(true);
    ShopEnterTrigger& entrance = doorway.Add<ShopEnterTrigger>();
    hours.DoorTrigger = doorZone;

    // "CLOSED", hung on the lintel outside.
    const Spot& outside = spots.At("Sushi shop/Door");
    Building::Site sign;
    sign.NameBoard(outside.position + Vec3{0, 1.55f, 0.05f}, outside.yaw + 180, {1.1f, 0.36f}, "CLOSED",
                   {.background = Color::Hex(0x33406B), .text = kRice, .frame = Palette::kWoodDark});
    SceneObject& closed = sign.Finish(shop, "ClosedPlate");
    // It hangs in the doorway, and so must not bar it.
    for (const Ref<Collider>& solid : closed.GetAllInChildren<Collider>(Search::IncludeInactive)) Destroy(solid);
    hours.ClosedPlate = closed;

    const Ref<SceneObject> chef = kChefSlot < std::ssize(roster.Clerks) ? roster.Clerks[kChefSlot] : Ref<SceneObject>{};
    if (!chef) return;
    hours.HobunObj = chef;
    const Ref<ChatEvent> speech = chef->Get<ChatEvent>();
    if (!speech) return;
    SetUpChef(*speech);
    speech->ShopEnterINPoint = entrance;
    EventSusiya& orders = chef->Add<EventSusiya>();
    EventSentaku& asked = chef->Add<EventSentaku>();
    asked.event.Bind(orders, &EventSusiya::EventSusiSet);
    speech->m_EventSentaku = asked;
    EventExitShop& left = chef->Add<EventExitShop>();
    left.event.Bind(orders, &EventSusiya::EventExitShop);
    speech->m_EventExitShop = left;

    const auto seats = SeatsByName(town);
    for (int stool = 1; stool <= kBarStools; ++stool)
        if (const auto seat = seats.find(fmt::format("Sushi shop/Seat {:02}", stool)); seat != seats.end())
            ReachFloor(*seat->second, kStoolHeight);

    // The plate holder waits on the middle of the bar until an order brings it before a seat.
    const Spot& plate = spots.At("Sushi shop/Plate 03");
    SceneObject& holder = shop.AddChild("SusiPosition", plate.position, FromEuler(0, plate.yaw, 0));
    holder.Add<Collider>(BoxShape{kHolderBox}, kHolderBoxCentre).SetTrigger(true);
    orders.SusiPosition.push_back(holder.transform);
    AddPlates(holder, orders);
    // Sitting before a served plate offers the sushi to eat, as the plate the chef set says.
    SusiEatTrigger& eat = holder.Add<SusiEatTrigger>();
    eat.SushiObj = orders.SusiSet_Susi;
    orders.m_SusiEatTrigger = eat;
    // And the sushi itself, for a seated customer to take with "Action" while it is on the board.
    holder.Add<SusiEat>().Susi = orders.SusiSet_Susi;
}

}  // namespace kiramo::TownParts
