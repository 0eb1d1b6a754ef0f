#include <string>
#include <string_view>
#include <vector>

#include "characters/controller/seats.h"
#include "characters/student_manager/student_manager.h"
#include "content/kits/spots.h"
#include "content/props/items/item_catalogue.h"
#include "content/props/shops.h"
#include "content/town/shops/shops.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_manager.h"
#include "conversation/shops/shopping.h"
#include "conversation/talk_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// A counter's zone: where a customer stands before it. Two tills side by side leave more than a body's width between
/// their talk zones, for a body in both would lose the Talk button on stepping out of the one it is leaving.
constexpr Vec3 kCounterZone{0.9f, 2.0f, 1.2f};

/// The roster's clerks' places in its list, as the roster table gives them.
enum ClerkSlot { kStoreClerk = 0, kStoreClerk2 = 1, kCafeClerk = 2, kCakeClerk = 3, kStallClerk = 8, kCharmClerk = 9 };

const std::vector<std::string_view> kStoreGoods = {"Item_Onigiri",          "Item_Sandwich", "Item_YakisobaPan",
                                                   "Item_GreenTea",         "Item_ColaCan",  "Item_FriendshipPotion",
                                                   "Item_ConfusionMedicine"};
const std::vector<std::string_view> kCakeGoods = {"Item_ShortCake_Whole", "Item_IceCream", "Item_MacaronBox"};
const std::vector<std::string_view> kStallGoods = {"Item_Popcorn", "Item_Takoyaki", "Item_Ramune"};
const std::vector<std::string_view> kCharms = {"Item_Charm_RecoverUp", "Item_Charm_DamageDown",
                                               "Item_Charm_LikabilityUp"};
const std::vector<std::string_view> kCafeMenu = {
    "Cafe_Curry",  "Cafe_Napori", "Cafe_Pizza",     "Cafe_Hamburg", "Cafe_ShortCake", "Cafe_CheeseCake",
    "Cafe_Coffee", "Cafe_Tea",    "Cafe_Cafelatte", "Cafe_Cola",    "Cafe_MeronSoda", "Cafe_OrangeJuice"};

std::vector<Ref<ItemSub>> Stock(const ItemManager& catalogue, const std::vector<std::string_view>& goods) {
    std::vector<Ref<ItemSub>> stock;
    for (const std::string_view name : goods) stock.push_back(Props::CatalogueItem(catalogue, name));
    return stock;
}

Ref<SceneObject> Clerk(const StudentManager& roster, int slot) {
    return slot < std::ssize(roster.Clerks) ? roster.Clerks[static_cast<std::size_t>(slot)] : Ref<SceneObject>{};
}

/// A zone `size` across standing on `at`, its trigger from the floor up.
SceneObject& AddZone(SceneObject& parent, const std::string& name, const Spot& at, const Vec3& size) {
    SceneObject& zone = parent.AddChild(name, at.position, FromEuler(0, at.yaw, 0));
    zone.Add<Collider>(BoxShape{size}, Vec3{0, size.y / 2, 0}).SetTrigger(true);
    return zone;
}

void AddShopping(SceneObject& zone, const ItemManager& catalogue, const std::vector<std::string_view>& goods,
                 Ref<SceneObject> clerk) {
    ShoppingTrigger& counter = zone.Add<ShoppingTrigger>();
    counter.itemsub = Stock(catalogue, goods);
    counter.ShopCharacter = std::move(clerk);
}

/// The zone before a counter, standing on the customer's spot. Across the counter the clerk can be talked to as
/// well as bought from.
void AddCounter(SceneObject& parent, const ItemManager& catalogue, const std::string& name, const Spot& customer,
                const std::vector<std::string_view>& goods, Ref<SceneObject> clerk) {
    SceneObject& zone = AddZone(parent, name, customer, kCounterZone);
    zone.Add<TalkAreaTrigger>().TCharacter = clerk;
    AddShopping(zone, catalogue, goods, std::move(clerk));
}

/// A counter with two tills: one zone to buy in along the whole counter, so that the Buy button stands wherever the
/// customer stops before it, and a zone before each till to talk to its clerk, apart from the other's.
void AddTwoTillCounter(SceneObject& parent, const ItemManager& catalogue, const std::string& name, const Spot& first,
                       const Spot& second, const std::vector<std::string_view>& goods, Ref<SceneObject> clerk,
                       Ref<SceneObject> clerk2) {
    const Spot middle{(first.position + second.position) / 2.0f, first.yaw};
    const float along = glm::distance(first.position, second.position) + kCounterZone.x;
    AddShopping(AddZone(parent, name, middle, {along, kCounterZone.y, kCounterZone.z}), catalogue, goods, clerk);
    AddZone(parent, name + " talk 1", first, kCounterZone).Add<TalkAreaTrigger>().TCharacter = std::move(clerk);
    AddZone(parent, name + " talk 2", second, kCounterZone).Add<TalkAreaTrigger>().TCharacter = std::move(clerk2);
}

/// The dishes of a cafe order are laid at fixed places from the seat's origin: for a table's chair on a table top
/// 0.385 over it and some 0.6 to 1.1 ahead, for a bar stool on a bar 1.065 over it and 0.6 to 0.8 to its right. The
/// origins of our chairs and stools are moved so that those places fall on our tables and our bar, and what hangs
/// from the origin (the sitter's point and the seat's box) is moved back the other way.
constexpr Vec3 kTableSeatOrigin{-0.2f, -0.105f, -0.26f}, kBarStoolOrigin{-0.7f, -0.785f, 0.5f};

constexpr float kCafeStoolHeight = 0.72f;

void MoveSeatOrigin(SceneObject& seat, const Vec3& shift) {
    Transform& at = seat.transform;
    at.SetPosition(at.Position() + at.Rotation() * shift);
    for (const Ref<SceneObject>& child : seat.Children())
        child->transform.SetLocalPosition(child->transform.LocalPosition() - shift);
    for (const Ref<Collider>& collider : seat.GetAll<Collider>()) collider->SetCenter(collider->Center() - shift);
}

/// Every seat of the cafe takes orders from the menu once someone sits down; the dishes come to its table.
void BindCafeSeats(SceneObject& town, const ItemManager& catalogue, Ref<SceneObject> waiter) {
    const Ref<SceneObject> seats = town.FindChild("Seats");
    if (!seats) return;
    for (const Ref<SceneObject>& seat : seats->Children()) {
        const bool table = seat->name.starts_with("Cafe/Table seat");
        const bool bar = seat->name.starts_with("Cafe/Counter seat");
        if (!table && !bar) continue;
        // The dishes' fittings know a cafe table's chairs and the bar's stools by these words in their names.
        seat->name += table ? " kissatenisu" : " counterchair";
        if (bar) ReachFloor(*seat, kCafeStoolHeight);
        MoveSeatOrigin(*seat, table ? kTableSeatOrigin : kBarStoolOrigin);
        const Ref<SitObject> sit = seat->Get<SitObject>();
        if (!sit) continue;
        CafeOrder& order = seat->Add<CafeOrder>();
        order.itemsub = Stock(catalogue, kCafeMenu);
        order.ShopCharacter = waiter;
        sit->SitEventON = true;
        sit->m_Event.Bind(order, &CafeOrder::OrderStart);
    }
}
}  // namespace

void ReachFloor(SceneObject& seat, float height) {
    for (const Ref<Collider>& collider : seat.GetAll<Collider>())
        if (const BoxShape* box = collider->ShapeAs<BoxShape>()) {
            collider->SetShape(BoxShape{{box->size.x, height, box->size.z}});
            collider->SetCenter({collider->Center().x, -height / 2, collider->Center().z});
        }
}

void BuildShopCounters(SceneObject& town, const Spots& spots, const StudentManager& roster) {
    const ItemManager& catalogue = Props::BuildItemCatalogue(town);
    SceneObject& counters = town.AddChild("ShopCounters");
    AddTwoTillCounter(counters, catalogue, "ConvenienceShopping", spots.At("Convenience store/Customer"),
                      spots.At("Convenience store/Customer 2"), kStoreGoods, Clerk(roster, kStoreClerk),
                      Clerk(roster, kStoreClerk2));
    AddCounter(counters, catalogue, "CakeShopping 1", spots.At("Cake shop/Customer"), kCakeGoods,
               Clerk(roster, kCakeClerk));
    AddCounter(counters, catalogue, "StallShopping", spots.At("Fairground/Stall customer"), kStallGoods,
               Clerk(roster, kStallClerk));
    AddCounter(counters, catalogue, "CharmShopping", spots.At("Shrine/Charm customer"), kCharms,
               Clerk(roster, kCharmClerk));
    BindCafeSeats(town, catalogue, Clerk(roster, kCafeClerk));
    // Whoever strikes the store has both its clerks to answer to.
    if (const Ref<SceneObject> faces = town.FindDescendant(kShopDamageFaces))
        if (const Ref<ShopDestroyTrigger> store = faces->Get<ShopDestroyTrigger>())
            store->Clerk = {Clerk(roster, kStoreClerk), Clerk(roster, kStoreClerk2)};
}

}  // namespace kiramo::TownParts
