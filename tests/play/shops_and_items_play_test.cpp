/*
 * Plays shopping, eating, gifts and pickups in a running town and checks the money, the bag,
 * hunger, mood and liking that follow. The ShopsAndItems fixture starts a new game for each test,
 * and its helpers bring the player to a counter or onto a seat, because the buttons and menus
 * tapped afterwards appear only there. Gifts builds on it with a receiver standing by. The
 * accessors read the hub at each call, so they still hold after a restart and load, while
 * references taken earlier do not. Actions need time, so waits stand between a tap and the check
 * of its result.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/generic_action.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "characters/student_manager/student_manager.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "conversation/chat_event.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_list_manager.h"
#include "conversation/items/item_manager.h"
#include "conversation/items/pickups.h"
#include "conversation/shops/shopping.h"
#include "core/hub/area_visibility.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/interact_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/interactable.h"
#include "platform/character/inventory.h"
#include "platform/physics/casts.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "world/actions/susi_eat.h"
#include "world/sushi/susiya.h"

// Buying, carrying, eating and finding things in the town, by the player's own taps: the counters' lists, the item
// menu, the cafe's tables, the sushi shop, the shrine's charms and the things lying about, and how they are saved.
namespace kiramo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The school bag among the pickups that stay taken in a saved game.
Ref<SceneObject> Bag() {
    // The first listed item with a Kaban component is the bag. With none in the list the result is
    // an empty Ref.
    for (const Ref<SceneObject>& item : PickupItemActiveManager::Instance->Items)
        if (item->Get<Kaban>()) return item;
    return {};
}

// Finds a component by part of its object's name, inactive objects included. The first match wins,
// so the part must be specific enough. An empty Ref means that no such object exists at all, not
// merely that it is hidden.
template <class T>
Ref<T> Named(std::string_view part) {
    for (const Ref<T>& found : FindAll<T>(Search::IncludeInactive))
        if (found->Object().name.find(part) != std::string::npos) return found;
    return {};
}

/// Where a thing is drawn: the middle of its models' bounds, wherever its object's origin lies.
Vec3 DrawnAt(const SceneObject& thing) {
    // The bounds start inside out, so the first model replaces both ends. For a thing without
    // models they cancel out, and the result is the origin.
    Vec3 low{1e9f}, high{-1e9f};
    for (const Ref<Model>& model : thing.GetAllInChildren<Model>()) {
        low = glm::min(low, model->Bounds().min);
        high = glm::max(high, model->Bounds().max);
    }
    return (low + high) / 2.0f;
}

// Looks for a part of a text, whereas Contains with a plain string needs the whole of it. Notices
// with more words or a line break around the part are found this way.
bool AnyTextHas(const std::vector<std::string>& texts, std::string_view part) {
    return std::ranges::any_of(texts, [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

class ShopsAndItems : public testing::Test {
protected:
    // The short wait lets the new town run a few frames before a test reads or moves anything.
    ShopsAndItems() {
        play.NewGame();
        play.Wait(0.2f);
    }

    SystemManager& hub() const { return *SystemManager::Instance; }
    SceneObject& player() const { return *hub().m_Character; }
    CharacterStatus& status() const { return *hub().m_CharacterStatus; }
    const Spots& spots() const { return FindFirst<TownSpots>()->spots; }
    // Money is changed by a difference, not set: with 5000 in hand and 299 wanted, -4701 is added.
    void SetMoney(int money) { hub().MoneyAddPay(money - hub().Money(), false); }

    /// Stands the player at a counter, before its clerk.
    void StandAt(const std::string& spot) {
        // The player is set down 5 cm above the spot, then gets 0.3 s to settle and for the
        // counter to show its buttons.
        const Spot& at = spots().At(spot);
        play.Place(at.position + Vec3{0, 0.05f, 0}, at.yaw);
        play.Wait(0.3f);
    }
    /// The player can walk off: a short push on the stick back the way it came moves it.
    void ExpectCanMove() {
        // A list still waiting for an answer would hold the player, so this comes first. A failed
        // ASSERT leaves this helper alone: the calling test goes on, with the failure recorded.
        ASSERT_FALSE(hub().isWaitingSentaku);
        const Vec3 before = player().transform.Position();
        play.Stick({0, -1}, 0.6f);
        EXPECT_GT(glm::length(player().transform.Position() - before), 0.3f) << "the player is free to walk again";
    }
    /// Seats the player on `seat` as the sit ability does when "Action" finds it.
    void SitOn(SitObject& seat) {
        // The last term cancels the seat's height and leaves 0.1: for a seat at 0.44 it is 0.44 -
        // 0.34. The player thus starts just above a floor at height 0, 0.8 m from the seat against
        // its forward direction.
        const Transform& at = seat.Object().transform;
        play.Place(at.Position() - at.Forward() * 0.8f - Vec3{0, at.Position().y - 0.1f, 0}, 0);
        play.Wait(0.3f);
        Sit& sit = *player().Get<Sit>();
        // The seat has to be set first, since TryStartAbility is told only which ability to start
        // and not where to sit.
        sit.SetSitObject(seat);
        ASSERT_TRUE(player().Get<CharacterMover>()->TryStartAbility(sit));
        // Time for the sitting motion to finish. What a seat brings, such as the cafe's menu, is
        // checked by the tests after this returns.
        play.Wait(2.5f);
        ASSERT_TRUE(sit.isSat) << seat.Object().name;
    }

    Playthrough play;
};

// Follows one onigiri from the shelf to the bag, into the hand and out of the world, with money
// and hunger checked at each stage.
TEST_F(ShopsAndItems, BuyingAtTheStoreTakesTheMoneyAndEatingFromTheItemMenuFillsTheStomach) {
    StandAt("Convenience store/Customer");
    ASSERT_THAT(play.Controls(), Contains("Buy")) << "the counter shows the Buy button";
    EXPECT_THAT(play.Controls(), Contains("Talk")) << "and the clerk across it can be talked to";
    ASSERT_TRUE(status().GiveChara);
    EXPECT_TRUE(status().GiveChara->Get<ChatEvent>() && status().GiveChara->Get<ChatEvent>()->ShopMember)
        << "the store's clerk";
    const int money = hub().Money();
    // High enough for the whole meal to count. The division is in whole numbers: 150 / 20 is 7,
    // which leaves 53.
    status().Hungry = 60;

    play.Tap("Buy");
    EXPECT_EQ(hub().Money(), money) << "opening the list costs nothing";
    // The control's name includes the price, so a changed price in the catalogue breaks the tap as
    // well as the sum below.
    play.Tap("Onigiri ￥150");
    EXPECT_EQ(hub().Money(), money - 150);
    ASSERT_EQ(status().items->size(), 1u);
    EXPECT_EQ(status().items->front()->Name, "Onigiri");
    EXPECT_TRUE(AnyTextHas(play.Texts(), "Onigiri\n-￥150"));
    ExpectCanMove();

    play.Tap("Item");
    ASSERT_THAT(play.Texts(), Contains("Onigiri"));
    // This Ref is kept while the item leaves the bag. It still holds during the meal and turns
    // empty once the object is destroyed, which is how the end of the meal is checked.
    const Ref<ItemSub> onigiri = status().items->front();
    play.Tap("Onigiri");
    EXPECT_EQ(status().Hungry, 60 - 150 / 20) << "eating an onigiri of ￥150 takes 7 off the hunger";
    EXPECT_TRUE(status().items->empty());
    EXPECT_THAT(play.Texts(), Contains("Munch munch... Delicious!"));
    EXPECT_TRUE(onigiri && onigiri->Object().IsWithin(player())) << "in hand while it is eaten";
    // Eating takes a while and holds the player, so walking is tried after four seconds.
    play.Wait(4);
    ExpectCanMove();
    EXPECT_FALSE(onigiri) << "and then thrown away";

    play.Tap("Item");
    EXPECT_TRUE(AnyTextHas(play.Texts(), "You have no items.")) << "an empty bag opens no menu";
    EXPECT_FALSE(hub().isWaitingSentaku);
}

// The Buy button must survive leaving one till's zone while entering the next, whichever of the
// two is noticed first.
TEST_F(ShopsAndItems, WalkingFromOneTillToTheNextKeepsTheBuyButtonAtTheTillOneStandsAt) {
    const Spot& first = spots().At("Convenience store/Customer");
    const Spot& second = spots().At("Convenience store/Customer 2");
    // Between the two tills, facing the counter.
    play.Place((first.position + second.position) / 2.0f + Vec3{0, 0.05f, 0}, first.yaw);
    play.Wait(0.3f);
    EXPECT_THAT(play.Controls(), Contains("Buy")) << "anywhere before the counter";
    // Standing at the second till but facing the first, so that pushing the stick forward walks
    // along the counter.
    play.Place(second.position + Vec3{0, 0.05f, 0}, YawOf(first.position - second.position));
    play.Wait(0.3f);
    ASSERT_THAT(play.Controls(), Contains("Buy"));
    // A step at a time along the counter to the other till, and a moment to stand there.
    for (int step = 0; step < 12 && glm::distance(Flat(player().transform.Position()), Flat(first.position)) > 0.2f;
         ++step)
        play.Stick({0, 1}, 0.08f);
    // The walk ends within 0.2 m of the till or after 12 pushes, 0.96 s in all. The assertion
    // below also catches a walk that ran out of pushes, with 0.35 m to allow for coasting.
    play.Wait(0.5f);
    ASSERT_LT(glm::distance(Flat(player().transform.Position()), Flat(first.position)), 0.35f);
    EXPECT_THAT(play.Controls(), Contains("Buy")) << "at the other till";
}

// The money is not set here, so a new game has to start with at least the potion's 3000.
TEST_F(ShopsAndItems, TheFriendshipPotionDrunkByThePlayerOnlyCheersThePlayerUp) {
    StandAt("Convenience store/Customer");
    play.Tap("Buy");
    play.Tap("Friendship Potion ￥3000");
    ASSERT_EQ(status().items->size(), 1u);
    play.Tap("Item");
    play.Tap("Friendship Potion");
    play.Wait(4);
    EXPECT_THAT(play.Texts(), Contains("I feel wonderful!!"));
    EXPECT_TRUE(status().items->empty());
    ExpectCanMove();
}

// Goes through the ways a purchase can end without a sale: too little money, a full bag and the
// Close button. Each must leave the money alone and free the player.
TEST_F(ShopsAndItems, TheListRefusesWantOfMoneyAndAFullBagAndItsCloseButtonLetsGo) {
    StandAt("Convenience store/Customer");
    // One yen short of the sandwich's 300, the nearest case that must be refused. The purchase
    // with exactly 300 follows.
    SetMoney(299);
    play.Tap("Buy");
    play.Tap("Sandwich ￥300");
    EXPECT_EQ(hub().Money(), 299);
    EXPECT_TRUE(status().items->empty());
    EXPECT_TRUE(AnyTextHas(play.Texts(), "You don't have enough money."));
    // This also walks the player back from the counter, which is why StandAt is called again
    // before the next purchase.
    ExpectCanMove();

    // Money equal to the price buys it.
    StandAt("Convenience store/Customer");
    SetMoney(300);
    play.Tap("Buy");
    play.Tap("Sandwich ￥300");
    EXPECT_EQ(hub().Money(), 0);
    EXPECT_EQ(status().items->size(), 1u);

    SetMoney(5000);
    // Tea fills the places left behind the sandwich bought above, up to kMaxItems exactly, so that
    // the cola is one too many.
    const Ref<ItemSub> tea = ItemManager::Instance->ByObjectName("Item_GreenTea");
    while (std::ssize(*status().items) < CharacterStatus::kMaxItems) status().AddItem(*tea);
    play.Tap("Buy");
    play.Tap("Cola ￥130");
    EXPECT_EQ(hub().Money(), 5000) << "a full bag pays nothing";
    EXPECT_EQ(std::ssize(*status().items), CharacterStatus::kMaxItems);
    EXPECT_TRUE(AnyTextHas(play.Texts(), "Your item box is full."));

    // A refusal closes the list, so it has to be opened again before its Close button can be
    // tried.
    play.Tap("Buy");
    play.Tap("Close");
    EXPECT_EQ(hub().Money(), 5000);
    EXPECT_THAT(play.Texts(), Not(Contains("Cola ￥130")));
    ExpectCanMove();

    // The item menu has its own way out, and lists more than a screen of things.
    play.Tap("Item");
    EXPECT_THAT(play.Texts(), Contains("Green Tea"));
    // The tenth entry exists only while kMaxItems is at least 10. Reaching it requires the list to
    // scroll.
    play.Tap("CanvasItemList 10");
    EXPECT_EQ(std::ssize(*status().items), CharacterStatus::kMaxItems - 1) << "the tenth, scrolled to, was drunk";
    play.Wait(4);
    play.Tap("Item");
    play.Tap("Close");
    EXPECT_EQ(std::ssize(*status().items), CharacterStatus::kMaxItems - 1);
    ExpectCanMove();
}

// The charm is followed by the town's clock and not by waiting: the clock is set to just before
// and just after its end.
TEST_F(ShopsAndItems, ACharmFromTheShrineRunsForFiveHoursAndThenRunsOut) {
    play.SetClock(12, 0);
    StandAt("Shrine/Charm customer");
    const int money = hub().Money();
    play.Tap("Buy");
    play.Tap("Charm (More Healing) ￥1000");
    EXPECT_EQ(hub().Money(), money - 1000);
    EXPECT_TRUE(status().items->empty()) << "a charm is worn, not carried";
    // The field holds the time of day, in seconds, at which the charm ends: 43200 for noon plus
    // 18000 for five hours is 61200, which is 17:00. Zero means that no charm is running.
    EXPECT_NEAR(status().TimeCharmRecoverUp, 12 * 3600 + 18000, 30) << "bought a few frames after noon";
    ExpectCanMove();

    // One minute before the end the charm must still run, and one minute after it must be gone.
    // The wait gives the town time to notice the new hour.
    play.SetClock(16, 59);
    play.Wait(1);
    EXPECT_GT(status().TimeCharmRecoverUp, 0);
    play.SetClock(17, 1);
    play.Wait(1);
    EXPECT_EQ(status().TimeCharmRecoverUp, 0);
    EXPECT_TRUE(AnyTextHas(play.Texts(), "Charm (More Healing)"));
}

// Sitting down opens the menu, the order puts a dish on the table, and the dish in turn offers the
// eating action. Each step depends on the one before.
TEST_F(ShopsAndItems, SittingAtACafeTableOrdersADishForIt) {
    const Ref<SitObject> seat = Named<SitObject>("Cafe/Table seat 01");
    ASSERT_TRUE(seat);
    SitOn(*seat);
    ASSERT_THAT(play.Texts(), Contains("Curry and Rice ￥800")) << "sitting down opens the cafe's menu";
    const int money = hub().Money();
    play.Tap("Curry and Rice ￥800");
    EXPECT_EQ(hub().Money(), money - 800);
    EXPECT_TRUE(status().items->empty()) << "the dish is set on the table, not carried";
    // The curry stands on the round table before the chair, at the table's height.
    const Spot& chair = spots().At("Cafe/Table seat 01");
    // The table's middle is taken as 0.6 m in front of the chair, in the direction the chair
    // faces.
    const Vec3 table = chair.position + chair.Forward() * 0.6f;
    // A served dish is a child of the seat's object. Only active children count, so a dish kept
    // hidden there is not mistaken for one that was served.
    Ref<SceneObject> curry;
    for (const Ref<SceneObject>& thing : seat->Object().Children())
        if (thing->IsActive() && thing->name.find("Curry") != std::string::npos) curry = thing;
    ASSERT_TRUE(curry) << "a curry is served";
    // The drawn bounds are measured because the object's origin need not lie in the middle of the
    // plate.
    const Vec3 dish = DrawnAt(*curry);
    // The sum comes to 0.28 m above the chair's spot, give or take 6 cm. The next check leaves
    // height out and measures sideways only.
    EXPECT_NEAR(dish.y, chair.position.y - 0.44f + 0.72f, 0.06f) << "on the table top";
    EXPECT_LT(glm::length(Vec2{dish.x - table.x, dish.z - table.z}), 0.3f) << "on the table, not beside it";
    // Seated before it, Action eats it with a spoon in hand; the plate is cleared when the meal ends.
    play.Wait(0.5f);
    const Ref<GenericAction> action = player().Get<GenericAction>();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->type, GenericAction::Type::EatSpoon) << "the dish offers itself";
    Health& health = *player().Get<Health>();
    // Lowered so that healing has room to show; at full health the curry could not raise it.
    health.SetHealth(40);
    play.Tap("Action");
    EXPECT_TRUE(action->IsActive()) << "eating";
    EXPECT_GT(health.CurrentHealth(), 40) << "the curry heals";
    // A push on the stick gets the player up, and that ends the meal as well.
    play.Stick({0, -1}, 0.5f);
    play.Wait(0.5f);
    EXPECT_FALSE(player().Get<Sit>()->IsActive()) << "the player gets up again";
    // The plate may be destroyed or just hidden, and either counts as cleared.
    EXPECT_FALSE(curry && curry->IsActive()) << "and the plate is cleared";
}

// Repeats the placing check for all eight chairs, since each faces its table from its own side and
// one wrong direction would put a plate on the floor.
TEST_F(ShopsAndItems, EveryCafeChairGetsItsDishOnTheTableBeforeIt) {
    // Plenty for eight curries, which come to 6400, so that no order fails for want of money.
    SetMoney(100000);
    for (int number = 1; number <= 8; ++number) {
        // The number is padded to two digits, from 01 to 08, to match the names of the spots.
        const std::string name = fmt::format("Cafe/Table seat {:02}", number);
        const Ref<SitObject> seat = Named<SitObject>(name);
        ASSERT_TRUE(seat) << name;
        SitOn(*seat);
        play.Tap("Curry and Rice ￥800");
        const Spot& chair = spots().At(name);
        const Vec3 table = chair.position + chair.Forward() * 0.6f;
        Ref<SceneObject> curry;
        for (const Ref<SceneObject>& thing : seat->Object().Children())
            if (thing->IsActive() && thing->name.find("Curry") != std::string::npos) curry = thing;
        ASSERT_TRUE(curry) << name;
        const Vec3 dish = DrawnAt(*curry);
        EXPECT_NEAR(dish.y, chair.position.y - 0.44f + 0.72f, 0.06f) << name << " has its curry off the table top";
        EXPECT_LT(glm::length(Vec2{dish.x - table.x, dish.z - table.z}), 0.3f)
            << name << " has its curry off the table";
        // The player has to be up from this chair before SitOn can start the sit ability for the
        // next one.
        play.Stick({0, -1}, 0.6f);
        play.Wait(0.5f);
    }
}

// A dish belongs to its seat: it stays when the customer leaves, and it must stop a second order
// from being sold there.
TEST_F(ShopsAndItems, ADishLeftUneatenIsOfferedAgainWhenThePlayerSitsBackAndNoSecondOrderIsTaken) {
    const Ref<SitObject> seat = Named<SitObject>("Cafe/Table seat 02");
    ASSERT_TRUE(seat);
    SitOn(*seat);
    play.Tap("Curry and Rice ￥800");
    // Leaves the table without tapping Action, so the curry is not eaten.
    play.Stick({0, -1}, 0.5f);
    play.Wait(1.0f);
    const Ref<GenericAction> action = player().Get<GenericAction>();
    ASSERT_TRUE(action);
    ASSERT_FALSE(player().Get<Sit>()->IsActive()) << "up and away from the table";
    // Away from the table nothing may be on offer. Without this, the check after sitting down
    // again could pass on an offer that had never gone away.
    ASSERT_EQ(action->type, GenericAction::Type::None);
    const int money = hub().Money();
    SitOn(*seat);
    EXPECT_THAT(play.Texts(), Not(Contains("Curry and Rice ￥800"))) << "no second order while the curry waits";
    EXPECT_EQ(hub().Money(), money);
    EXPECT_NE(action->type, GenericAction::Type::None) << "the waiting curry offers itself again";
}

// One visit from order to closing time: the chef serves, the customer eats, and the shop stays
// open late until the customer is out of sight.
TEST_F(ShopsAndItems, TheSushiChefServesASeatedCustomerAndTheShopShutsAtNineOnceLeft) {
    // The shop opens by the town's clock, so the hour is set first and the town is given time to
    // act on it.
    play.SetClock(12, 0);
    play.Wait(1.5f);
    const Ref<SusiyaManager> shop = SusiyaManager::Instance;
    ASSERT_TRUE(shop && shop->Open);
    const Ref<SitObject> stool = Named<SitObject>("Sushi shop/Seat 02");
    ASSERT_TRUE(stool);
    SitOn(*stool);
    const InteractAbility& use = *player().Get<InteractAbility>();
    EXPECT_FALSE(use.Target()) << "nothing on the bar to take yet";
    ASSERT_THAT(play.Texts(), Contains("Special Set ￥2800")) << "the chef asks for the order";
    const int money = hub().Money();
    play.Tap("Special Set ￥2800");
    EXPECT_EQ(hub().Money(), money - 2800);
    // The chef needs a few seconds after the order to bring the set out.
    play.Wait(4);
    const Ref<EventSusiya> chef = FindFirst<EventSusiya>(Search::IncludeInactive);
    ASSERT_TRUE(chef);
    EXPECT_TRUE(chef->SusiSet_TokuJou->IsActive()) << "the special set is served";
    const Vec3 board = chef->SusiSet_Susigeta->transform.Position(), place = spots().At("Sushi shop/Plate 02").position;
    EXPECT_LT(glm::length(board - place), 0.05f) << "on the bar before the stool";
    EXPECT_EQ(status().Event_EatType, SusiEatType::Tokujou);
    // The order's flag is down again once the set is on the bar, which leaves the chef ready for
    // another.
    EXPECT_FALSE(chef->isEventSusiSet);
    // Before the served plate, Action eats it: the special set cheers the eater up.
    const Ref<Interactable> sushi = use.Target();
    ASSERT_TRUE(sushi) << "the served sushi is there to take";
    EXPECT_TRUE(sushi->Object().Get<SusiEat>());
    EXPECT_TRUE(use.IndicatorShown());
    // The mood is read just before eating, so the gain of 10 is measured from whatever it was.
    const int mood = status().isMood;
    play.Tap("Action");
    play.Wait(4);
    EXPECT_EQ(status().isMood, mood + 10) << "the sushi was eaten";
    EXPECT_FALSE(chef->SusiSet_Susi->IsActive());
    EXPECT_FALSE(use.Target()) << "and is gone from the board";

    // Past nine with the player inside, it stays open; once out in the street, it shuts and shows its sign. The
    // door's spot faces in.
    play.SetClock(21, 5);
    // It is 21:05, but the player is still inside, and that outweighs the hour.
    play.Wait(2);
    EXPECT_TRUE(shop->Open);
    play.Stick({0, -1}, 0.5f);
    const Spot& door = FindFirst<TownSpots>()->spots.At("Sushi shop/Door");
    // Since the door's spot faces in, going 12 m against its direction leads into the street.
    // Turning by 180 degrees makes the player look away from the shop.
    play.Place(door.position - door.Forward() * 12.0f, door.yaw + 180);
    play.Wait(3);
    // The flag is checked ahead of the closing because the shop waits for its inside to be out of
    // view.
    EXPECT_FALSE(AreaVisibility::Flags().Visible_SusiyaNaka) << "the inside is out of view";
    EXPECT_FALSE(shop->Open);
    EXPECT_TRUE(shop->ClosedPlate->IsActive());
}

// The people come into being with their shop's view but go by a wider range than the fittings, so
// nobody is seen to vanish.
TEST_F(ShopsAndItems, TheStoreClerkAndTheSushiChefAreAboutOnlyWhileTheirShopsAreInView) {
    const AreaVisibility& areas = hub().m_AreaVisibility;
    const StudentManager& roster = *StudentManager::Instance;
    ASSERT_TRUE(areas.Human_Conveni1 && areas.Human_Susiya1);
    // The area's reference and the roster's must be one and the same person. Hiding a different
    // object would leave the real clerk standing there.
    EXPECT_EQ(areas.Human_Conveni1, roster.Clerks[0]) << "the clerk at the store's first till";
    EXPECT_EQ(areas.Human_Susiya1, SusiyaManager::Instance->HobunObj) << "the sushi chef";
    play.Wait(1);
    EXPECT_FALSE(areas.Human_Conveni1->IsActiveSelf()) << "away at the start of the day, the store is out of view";
    EXPECT_FALSE(areas.ConvenienceOdenYuge->IsActiveSelf());

    StandAt("Convenience store/Customer");
    EXPECT_TRUE(areas.Human_Conveni1->IsActiveSelf());
    EXPECT_TRUE(areas.ConvenienceOdenYuge->IsActiveSelf()) << "the oden steams while one is in the aisles";
    // Uses the menu's warp points, which lie outside the shops, whereas StandAt goes to spots
    // inside them.
    const auto warpTo = [&](const char* place) {
        const Spot& at = TownPlan::WarpPointNamed(place).spot;
        play.Place(at.position, at.yaw);
        play.Wait(0.5f);
    };
    warpTo("ConvenienceStore");
    // Two distances are told apart here: the steam stops as soon as the aisles are left, while the
    // clerk stays as long as the store is close.
    EXPECT_FALSE(areas.ConvenienceOdenYuge->IsActiveSelf());
    EXPECT_TRUE(areas.Human_Conveni1->IsActiveSelf()) << "he does not vanish before the player's eyes";
    StandAt("Convenience store/Customer");
    warpTo("Sushi");
    EXPECT_FALSE(areas.Human_Conveni1->IsActiveSelf()) << "left far behind, where no one sees him go";

    // The chef comes with the shop's opening, and goes once the shop is left far behind.
    play.SetClock(12, 0);
    play.Wait(1.5f);
    ASSERT_TRUE(SusiyaManager::Instance->Open);
    EXPECT_TRUE(areas.Human_Susiya1->IsActiveSelf());
    StandAt("Sushi shop/Door inside");
    EXPECT_TRUE(AreaVisibility::Flags().Visible_SusiyaNaka);
    warpTo("ConvenienceStore");
    EXPECT_FALSE(AreaVisibility::Flags().Visible_SusiyaNaka);
    EXPECT_FALSE(areas.Human_Susiya1->IsActiveSelf());
}

// Picks up coins, a hair clip and the bag by standing on them, saves, and checks in a loaded game
// that what was taken is gone from the ground and still in hand.
TEST_F(ShopsAndItems, TakenPickupsAndCarriedItemsComeBackWithTheSavedGame) {
    // These two belong to the first run. After the restart the checks go through Instance again to
    // reach the loaded town's managers.
    const Ref<MoneyActiveManager> moneys = MoneyActiveManager::Instance;
    const Ref<PickupItemActiveManager> found = PickupItemActiveManager::Instance;
    ASSERT_TRUE(moneys && found);
    // Each lies out in the open on the ground: nothing overhead, and the ground just below.
    std::vector<Ref<SceneObject>> all = moneys->Moneys;
    all.insert(all.end(), found->Items.begin(), found->Items.end());
    for (const Ref<SceneObject>& pickup : all) {
        SCOPED_TRACE(pickup->name);
        const Vec3 at = pickup->transform.Position();
        // The line starts 1.5 m up, clear of the pickup itself, and must meet nothing as far as 20
        // m.
        EXPECT_FALSE(Physics::CastLine(at + kUp * 1.5f, at + kUp * 20.0f)) << "under a roof";
        if (pickup->Get<Kaban>()) continue;  // A bag lies where it falls.
        // Half a metre above to half a metre below: a pickup that floats or is buried by more than
        // 6 cm fails.
        const std::optional<CastHit> ground = Physics::CastLine(at + kUp * 0.5f, at - kUp * 0.5f);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, at.y, 0.06f) << "lying on the ground";
    }
    // The amount is noted before the first pickup, and all later sums in this test are measured
    // from it, also after the load.
    const int money = hub().Money();
    const Ref<SceneObject> coins = moneys->Moneys[0];
    play.Place(coins->transform.Position() + Vec3{0, 0.05f, 0}, 0);
    play.Wait(0.3f);
    EXPECT_EQ(hub().Money(), money + 500);
    EXPECT_FALSE(coins->IsActiveSelf());
    EXPECT_TRUE(AnyTextHas(play.Texts(), "You got ￥500!"));

    // Relies on the hair clip being first in the manager's list, as its name is checked below.
    const Ref<SceneObject> clip = found->Items[0];
    play.Place(clip->transform.Position() + Vec3{0, 0.05f, 0}, 0);
    play.Wait(0.3f);
    ASSERT_EQ(status().items->size(), 1u);
    EXPECT_EQ(status().items->front()->Name, "Hair Clip");
    EXPECT_TRUE(AnyTextHas(play.Texts(), "You got Hair Clip!"));
    EXPECT_EQ(hub().Money(), money + 500) << "a found thing is free";

    // The bag goes onto the right shoulder, and a second is not taken.
    const Ref<SceneObject> bag = Bag();
    ASSERT_TRUE(bag->Get<Kaban>());
    play.Place(bag->transform.Position() + Vec3{0, 0.05f, 0}, 0);
    play.Wait(0.3f);
    // The shoulder slot records the kind of thing carried as a number, so the enum is converted
    // for the comparison.
    EXPECT_EQ(status().EquipSubItemShoulderR, static_cast<int>(DeskObjManager::Type::KabanBoy));
    EXPECT_TRUE(bag->Get<ItemGetTrigger>()->Got);
    EXPECT_TRUE(bag->GetInParents<CharacterStatus>()) << "carried by the player";
    EXPECT_TRUE(bag->IsActive()) << "and seen on the shoulder";
    const Ref<Model> look = bag->GetInChildren<Model>();
    ASSERT_TRUE(look) << "the bag has its model";
    // The model must be within 0.4 m of a point 0.9 m above the player's feet. A bag that was
    // attached but left lying where it was found would fail.
    EXPECT_LT(glm::distance(look->Object().transform.Position(), player().transform.Position() + kUp * 0.9f), 0.4f)
        << "at the player's side";

    play.Tap("Save");
    play.Wait(1);
    play.Restart();
    play.LoadGame();
    play.Wait(0.5f);
    EXPECT_EQ(hub().Money(), money + 500);
    EXPECT_FALSE(MoneyActiveManager::Instance->Moneys[0]->IsActiveSelf()) << "the coins stay taken";
    // The second heap was not taken and must still lie there, which shows that each heap is saved
    // on its own.
    EXPECT_TRUE(MoneyActiveManager::Instance->Moneys[1]->IsActiveSelf());
    EXPECT_FALSE(PickupItemActiveManager::Instance->Items[0]->IsActiveSelf());
    ASSERT_EQ(status().items->size(), 1u);
    EXPECT_EQ(status().items->front()->Name, "Hair Clip");
    EXPECT_EQ(status().items->front()->type, ItemSub::Type::HairAcce) << "loaded as the catalogue's own";
}

}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {

/// Gifts from the player to one who stands by, by the Give command's rule.
class Gifts : public ShopsAndItems {
protected:
    // The receiver has its AI switched off, so it stays put and does not act on the gifts. Its ID
    // of 20 is the index under which others record their liking for it, and setting GiveChara
    // makes it the one who receives.
    Gifts() {
        SceneObject& body = SceneObject::Create("Receiver", player().transform.Position() + Vec3{0, 0, 1});
        body.Add<CharacterAI>().SetEnabled(false);
        receiver = body.Add<CharacterStatus>();
        receiver->ID = 20;
        status().GiveChara = body;
    }

    // Puts an item of the given kind and price straight into the giver's bag, past any check made
    // when buying. The object is inactive, so nothing of it is seen in the town.
    ItemSub& Held(ItemSub::Type type, int value) {
        SceneObject& object = SceneObject::Create("Gift");
        object.SetActive(false);
        ItemSub& item = object.Add<ItemSub>();
        item.Name = "Gift";
        item.type = type;
        item.value = value;
        status().items->push_back(item);
        return item;
    }
    // Likability is indexed by the other person's ID, so the ID must not be negative: -1 would
    // turn into a huge index.
    int LikingOf(const CharacterStatus& who, int id) const { return (*who.Likability)[static_cast<std::size_t>(id)]; }

    Ref<CharacterStatus> receiver;
};

TEST_F(Gifts, WhatAGiftIsWorthByItsKindPriceAndTheReceiversHunger) {
    using Type = ItemSub::Type;
    // Worth is counted in whole fiftieths of the price, with half the hunger added for food and
    // drink: (100 + 8 / 2) / 50 is 2. Past 50 the liking grows slowly, while the mood takes the
    // full amount: 3000 gives 51 and 60. Medicine of 5000 gives 1 and 100.
    const struct {
        Type type;
        int value, hungry;
        int gain, mood;
    } cases[] = {
        {Type::None, 300, 0, 6, 6},          // 300 / 50
        {Type::None, 3000, 0, 51, 60},       // 60 is past 50: 60 / 50 + 50
        {Type::Eat, 300, 20, 6, 6},          // (300 + 20 / 2) / 50
        {Type::Medicine, 5000, 20, 1, 100},  // a medicine is always worth 1
        {Type::Drink, 100, 8, 2, 2},         // 8 is hungry enough
    };
    for (const auto& gift : cases) {
        // Makes one number of kind and price, so that a failure names its row.
        SCOPED_TRACE(static_cast<int>(gift.type) * 10000 + gift.value);
        (*receiver->Likability)[static_cast<std::size_t>(status().ID)] = 0;
        (*status().Likability)[static_cast<std::size_t>(receiver->ID)] = 0;
        // Liking, bag and mood start from nothing in each row; otherwise the gains would add up,
        // or an earlier gift would affect the next one.
        receiver->items->clear();
        receiver->isMood = 0;
        receiver->Hungry = gift.hungry;
        ItemSub& item = Held(gift.type, gift.value);
        ItemListManager::Instance->Give(status(), item);
        EXPECT_EQ(LikingOf(*receiver, status().ID), gift.gain);
        EXPECT_EQ(LikingOf(status(), receiver->ID), gift.gain) << "both ways";
        EXPECT_EQ(receiver->isMood, gift.mood);
        EXPECT_EQ(receiver->items->size(), 1u);
        // Looks for the very object that was given, by its address, so another item with the same
        // name would not count as the gift still being there.
        EXPECT_TRUE(
            std::ranges::none_of(*status().items, [&](const Ref<ItemSub>& held) { return held.Get() == &item; }));
        status().items->clear();
    }
}

TEST_F(Gifts, ARefusedGiftStaysWithTheGiver) {
    // Shared check for a gift that did not go through. The receiver holds nothing in the first
    // cases and two things in the last, so a count of 1 or 3 would mean that the gift arrived. The
    // giver's bag is emptied for the next case.
    const auto refused = [&](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_TRUE(receiver->items->empty() || receiver->items->size() == 2u);
        EXPECT_EQ(status().items->size(), 1u) << "the giver keeps it";
        EXPECT_EQ(LikingOf(*receiver, status().ID), 0);
        status().items->clear();
    };
    // One below the 8 that counts as hungry enough in the test above.
    receiver->Hungry = 7;
    ItemListManager::Instance->Give(status(), Held(ItemSub::Type::Eat, 300));
    refused("too full to eat");

    // Hungry enough now, so that a refusal can only come from the kind of thing offered.
    receiver->Hungry = 50;
    ItemListManager::Instance->Give(status(), Held(ItemSub::Type::RollingPlate, 300));
    refused("a plate to spin is not wanted");

    // Nobody (ID -1) has no record to keep it in: nothing changes hands at all.
    receiver->ID = -1;
    ItemListManager::Instance->Give(status(), Held(ItemSub::Type::None, 300));
    EXPECT_TRUE(receiver->items->empty()) << "no copy is left with a receiver of ID -1";
    refused("the receiver is nobody");
    // Given back its ID, so that the next refusal is due to the meal in hand and not to the
    // missing record.
    receiver->ID = 20;

    // Hands full with a meal first; a drink first leaves room.
    const Ref<ItemSub> bread = ItemManager::Instance->ByObjectName("Item_YakisobaPan");
    const Ref<ItemSub> tea = ItemManager::Instance->ByObjectName("Item_GreenTea");
    // The order of these two decides: with the bread first the gift is refused. Further down the
    // tea goes first, the gift is taken, and 2 + 1 makes 3.
    receiver->AddItem(*bread);
    receiver->AddItem(*tea);
    ItemListManager::Instance->Give(status(), Held(ItemSub::Type::None, 300));
    refused("a meal in hand");
    receiver->items->clear();
    receiver->AddItem(*tea);
    receiver->AddItem(*bread);
    ItemListManager::Instance->Give(status(), Held(ItemSub::Type::None, 300));
    EXPECT_EQ(receiver->items->size(), 3u);
    EXPECT_TRUE(status().items->empty());
}

// Fills the shopping list directly with chosen goods, so that the rule for rounds can be tried
// first without a gun and then with one.
TEST_F(ShopsAndItems, RoundsAreOfferedAndSoldOnlyForAGunInTheBag) {
    StandAt("Convenience store/Customer");
    const Ref<ItemSub> rounds = ItemManager::Instance->ByObjectName("Bullet_Pistol");
    ShoppingSentakuManager& list = *ShoppingSentakuManager::Instance;
    // With the rounds left out the list is empty. It then reports false and must not leave the
    // player waiting for a choice that cannot be made.
    EXPECT_FALSE(list.UpdateSentakusiCanvas({rounds})) << "nothing to load them into";
    EXPECT_FALSE(hub().isWaitingSentaku);

    Inventory& bag = *player().Get<Inventory>();
    // The rounds are entered with a count of 0, and the gun names them as its ammunition. That
    // link is what lets the shop find a gun to sell them for.
    bag.Add({.name = "PistolBullet"}, 0, false);
    bag.Add(
        {.name = "Pistol", .category = ItemKind::Category::Weapon, .ammunition = "PistolBullet", .magazineSize = 12}, 1,
        false);
    // Both are read before the sale, which must add 30 rounds and take 500.
    const int reserve = bag.Reserve("Pistol"), money = hub().Money();
    ASSERT_TRUE(list.UpdateSentakusiCanvas({rounds, ItemManager::Instance->ByObjectName("Item_ColaCan")}));
    play.Tap("Pistol Rounds ￥500");
    EXPECT_EQ(bag.Reserve("Pistol"), reserve + 30);
    EXPECT_EQ(hub().Money(), money - 500);
    EXPECT_TRUE(status().items->empty()) << "rounds go to the gun, not the bag";
    ExpectCanMove();
}

// Sends the order straight to the chef while the player stands by the door, a case the menu does
// not lead to, since it opens on sitting down.
TEST_F(ShopsAndItems, TheSushiChefTakesNoMoneyFromACustomerWhoIsNotSeated) {
    play.SetClock(12, 0);
    play.Wait(1.5f);
    const Ref<EventSusiya> chef = FindFirst<EventSusiya>(Search::IncludeInactive);
    ASSERT_TRUE(chef);
    const Spot& inside = spots().At("Sushi shop/Door inside");
    play.Place(inside.position, inside.yaw);
    const int money = hub().Money();
    // Neither a payment, a pending order nor a served set may remain, and the player must not be
    // held.
    chef->EventSusiSet(1);
    play.Wait(0.5f);
    EXPECT_EQ(hub().Money(), money);
    EXPECT_FALSE(chef->isEventSusiSet);
    EXPECT_FALSE(chef->SusiSet_TokuJou->IsActive());
    ExpectCanMove();
}

}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {

// Takes the bag up, puts it down and takes it up again, to show that putting it down undoes all
// that taking it had set.
TEST_F(ShopsAndItems, ABagTakenUpIsPutDownByThePutButtonAndCanBeTakenAgain) {
    const Ref<SceneObject> bag = Bag();
    ASSERT_TRUE(bag->Get<Kaban>());
    EXPECT_THAT(play.Controls(), Not(Contains("Put")));
    play.Place(bag->transform.Position() + Vec3{0, 0.05f, 0}, 0);
    play.Wait(0.3f);
    ASSERT_TRUE(bag->GetInParents<CharacterStatus>()) << "carried";
    ASSERT_THAT(play.Controls(), Contains("Put"));

    play.Tap("Put");
    // The bag lies close by during this half second. If it were picked up again at once, it would
    // be back on the shoulder by now.
    play.Wait(0.5f);
    EXPECT_FALSE(bag->GetInParents<CharacterStatus>()) << "put down";
    EXPECT_EQ(status().EquipSubItemShoulderR, CharacterStatus::kEquipNone);
    // Got marks a pickup as taken. It has to be cleared here, or the bag could not be taken a
    // second time.
    EXPECT_FALSE(bag->Get<ItemGetTrigger>()->Got);
    EXPECT_THAT(play.Controls(), Not(Contains("Put")));
    EXPECT_LT(glm::distance(Flat(bag->transform.Position()), Flat(player().transform.Position())), 1.5f)
        << "before the player's feet";
    // The walk also takes the player away from the bag, so that the next placing is a fresh
    // arrival at it.
    ExpectCanMove();

    play.Place(bag->transform.Position() + Vec3{0, 0.05f, 0}, 0);
    play.Wait(0.5f);
    EXPECT_TRUE(bag->GetInParents<CharacterStatus>()) << "taken again";
}

TEST_F(ShopsAndItems, TheArmourByTheStoreGivesItsWholeShieldAtOnceAndIsGone) {
    const Ref<ShieldUpTrigger> armour = Named<ShieldUpTrigger>("ShieldUp");
    ASSERT_TRUE(armour);
    const Ref<Health> health = player().Get<Health>();
    ASSERT_EQ(health->CurrentShield(), 0) << "a new game's player has no shield";
    // Copied beforehand, because the trigger no longer exists once the armour is taken.
    const auto amount = static_cast<float>(armour->amount);
    play.Place(armour->Object().transform.Position() + Vec3{0, 0.05f, 0}, 0);
    play.Wait(0.3f);
    EXPECT_EQ(health->CurrentShield(), amount) << "the whole shield, not one grown later";
    EXPECT_TRUE(AnyTextHas(play.Texts(), "armour")) << "and the player is told";
    // Named searches inactive objects too, so an empty result means that the armour is destroyed
    // and not just hidden.
    EXPECT_FALSE(Named<ShieldUpTrigger>("ShieldUp"));
}

// The desk is a second way to put the bag down: sitting at the player's own desk does it without
// the Put button.
TEST_F(ShopsAndItems, ABagCarriedToTheOwnDeskIsPutDownThereOnSittingAndCanBeTakenAgain) {
    const Ref<SceneObject> bag = Bag();
    play.Place(bag->transform.Position() + Vec3{0, 0.05f, 0}, 0);
    play.Wait(0.3f);
    ASSERT_TRUE(bag->GetInParents<CharacterStatus>()) << "carried";

    const Ref<SitObject> desk = Named<SitObject>("MySeatGirl");
    ASSERT_TRUE(desk);
    EXPECT_THAT(desk->Object().name, HasSubstr("Classroom 1-1/Seat 08")) << "the girl's own";
    ASSERT_TRUE(Named<SitObject>("MySeatBoy"));
    EXPECT_THAT(Named<SitObject>("MySeatBoy")->Object().name, HasSubstr("Classroom 2-1/Seat 16")) << "the boy's";
    SitOn(*desk);
    // Compares addresses, so the bag must hang from this very desk and not from another with a
    // similar name.
    EXPECT_EQ(bag->Parent().Get(), &desk->Object()) << "laid by the desk";
    EXPECT_EQ(status().EquipSubItemShoulderR, CharacterStatus::kEquipNone);
    EXPECT_FALSE(bag->Get<ItemGetTrigger>()->Got);
    EXPECT_THAT(play.Controls(), Not(Contains("Put")));

    // The player gets up first, as moving a seated player onto the bag would not be a normal
    // arrival.
    play.Stick({0, -1}, 1);
    play.Place(bag->transform.Position() + Vec3{0, 0.05f, 0}, 0);
    play.Wait(0.5f);
    EXPECT_TRUE(bag->GetInParents<CharacterStatus>()) << "taken again";
}

}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {

// Damage to the building counts against the shooter with both clerks, but repeated hits must not
// add up.
TEST_F(ShopsAndItems, AShotAtTheStoreFromOutsideTurnsBothItsClerksAgainstTheShooterOnce) {
    const StudentManager& roster = *FindFirst<StudentManager>();
    const int me = status().ID;
    std::vector<std::int16_t> before;
    // The clerks' liking is noted first, since the check is for a change of 100 and not for a
    // fixed value.
    for (const int slot : {0, 1}) before.push_back((*roster.Clerks[slot]->Get<CharacterStatus>()->Likability)[me]);
    // Aimed at the west wall from the car park's side, at chest height.
    const std::optional<CastHit> hit = Physics::CastRay({{-26, 1.4f, -24}, {1, 0, 0}}, 10);
    // The ray starts at x = -26 and is 10 m long, so the store must be met before x = -16.
    ASSERT_TRUE(hit);
    // The trigger is looked for among the parents of the collider that was hit, so any collider
    // belonging to the store leads to it.
    const Ref<ShopDestroyTrigger> store = hit->collider->Object().GetInParents<ShopDestroyTrigger>();
    ASSERT_TRUE(store) << "the shot meets the store's own skin before the wall, not " << hit->collider->Object().name;
    // Two blows in a row: a clerk who started at 0 must end at -100 and not at -200.
    for (int blow = 0; blow < 2; ++blow) store->Damage(10, hit->point, {}, 0, player(), hit->collider);
    for (const int slot : {0, 1})
        EXPECT_EQ((*roster.Clerks[slot]->Get<CharacterStatus>()->Likability)[me], before[slot] - 100)
            << "clerk " << slot << " likes the shooter 100 less, once";
    for (const int slot : {0, 1})
        EXPECT_EQ(roster.Clerks[slot]->Get<CharacterAI>()->GetAttacker(), Ref<SceneObject>(player()))
            << "clerk " << slot << " counts the shooter among its attackers";
    EXPECT_TRUE(hub().m_AreaVisibility.HumanConveniRunaway);
}

// Tries the roof on foot first and then with a car, so that the first check shows the trigger is
// not set off by just anybody.
TEST_F(ShopsAndItems, TheMoneyOnTheSchoolRoofShowsOnlyForACarDrivenUpThere) {
    const Ref<MoneyActiveTrigger> roof = Named<MoneyActiveTrigger>("Roof reward");
    ASSERT_TRUE(roof && roof->MoneyObj);
    // The player walks about the roof a few steps from where the money lies hidden.
    const Vec3 money = roof->MoneyObj->transform.Position();
    // Six metres to one side of the hidden money, so that the player is on the roof but not
    // standing on it.
    play.Place(money + Vec3{6, 0.05f, 0}, 0);
    play.Wait(0.5f);
    EXPECT_FALSE(roof->MoneyObj->IsActiveSelf()) << "walking onto the roof shows nothing";
    // A car's body coming onto the roof while the player drives.
    hub().DriveModeNow = true;
    // No real car is driven up. A box with a physics body and the Car tag, together with the drive
    // mode set above, is enough to set off the trigger. It appears on the far side of the money
    // from the player.
    SceneObject& car = SceneObject::Create("Test car", money + Vec3{-12, 0.8f, 0});
    car.tag = "Car";
    car.Add<PhysicsBody>();
    car.Add<Collider>(BoxShape{{1.7f, 1.4f, 4.2f}});
    play.Wait(0.2f);
    EXPECT_TRUE(roof->MoneyObj->IsActiveSelf()) << "the money shows";
    EXPECT_TRUE(TrophyManager::Instance()->MissionCheck(Trophy::ID::CarSchoolRoof));
}

}  // namespace
}  // namespace kiramo
