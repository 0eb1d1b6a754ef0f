#include "content/town/school/lesson_props.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/creatures/creatures.h"
#include "content/kits/solids.h"
#include "content/kits/spots.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/lessons/kateika_manager.h"
#include "world/lessons/pe_lesson_holders.h"

namespace kiramo::TownParts {

namespace {
constexpr Color kPorcelain = Color::Hex(0xFAFAF5), kRim = Color::Hex(0x8FB8E0), kSteel = Color::Hex(0xC9CDD3),
                kChopsticks = Color::Hex(0xB5603A), kWood = Color::Hex(0xD9B27C), kBall = Color::Hex(0xE8782E),
                kSeam = Color::Hex(0x3A2A22);

/// The room, as the seat check and the end of lesson know it.
constexpr Vec3 kRoomMin{19.6f, 4, 88}, kRoomMax{35.23f, 7.174f, 97.73f};
/// A cooking bench's top, and in the bench's own frame (its places along +z) where the dish and each place lie.
constexpr float kBenchTop = 0.85f;
/// The dish stands on a low wooden stand between the hob and the sink, toward the bench's far side: there a player
/// reaching over the bench punches the fish on it, and those seated at the bench are clear of it.
constexpr float kStand = 0.1f;
constexpr Vec3 kDishOnBench{0.07f, kBenchTop + kStand, -0.22f};
constexpr float kPlaces[] = {-0.45f, 0.52f};
constexpr float kPlaceZ = 0.3f;
/// Small things are not drawn from farther than this.
constexpr float kDrawMetres = 15;
constexpr float kDishRadius = 0.19f;

Vec3 OnBench(const Spot& bench, const Vec3& local) {
    return bench.position + FromEuler(0, bench.yaw, 0) * local;
}

/// Inside the school building, a model is zoned: seen only from the school's inside, as what is in its rooms is.
Model& Show(SceneObject& object, MeshBuilder mesh, bool inSchool = true) {
    Model& model = object.Add<Model>(mesh.Build(), Props::PropMaterial(Props::Setting::Indoors));
    model.SetDrawDistance(kDrawMetres);
    model.SetZoned(inSchool);
    return model;
}

MeshBuilder Dish() {
    MeshBuilder dish = Solids::Lathe({{0, 0},
                                      {kDishRadius * 0.65f, 0},
                                      {kDishRadius, 0.025f},
                                      {kDishRadius * 0.96f, 0.028f},
                                      {kDishRadius * 0.65f, 0.01f},
                                      {0, 0.01f}},
                                     16)
                           .Paint([](const Vec3& at) {
                               return glm::length(Vec2{at.x, at.z}) > kDishRadius * 0.9f ? kRim : kPorcelain;
                           });
    // The round wooden stand beneath it.
    dish.Append(Solids::Cylinder(kDishRadius * 1.05f, kStand, 16).Move({0, -kStand, 0}).Paint(kWood));
    return dish;
}

/// A knife on the right of the place and a fork on its left, both pointing away from the sitter.
MeshBuilder KnifeAndFork(float x) {
    MeshBuilder set;
    set.Append(Solids::Cuboid({0.016f, 0.004f, 0.2f}).Move({x + 0.12f, 0.002f, 0}).Paint(kSteel));
    set.Append(Solids::Cuboid({0.012f, 0.005f, 0.12f}).Move({x - 0.12f, 0.0025f, 0.04f}).Paint(kSteel));
    for (int tine = 0; tine < 3; ++tine)
        set.Append(Solids::Cuboid({0.004f, 0.004f, 0.06f})
                       .Move({x - 0.128f + 0.008f * static_cast<float>(tine), 0.002f, -0.05f})
                       .Paint(kSteel));
    return set;
}

/// A pair of chopsticks across the place, before the sitter.
MeshBuilder Chopsticks(float x) {
    MeshBuilder pair;
    for (const float z : {0.065f, 0.08f})
        pair.Append(Props::Rod({x - 0.11f, 0.005f, z}, {x + 0.11f, 0.005f, z}, 0.004f, 5).Paint(kChopsticks));
    return pair;
}

/// A spoon beside the knife.
MeshBuilder Spoon(float x) {
    MeshBuilder spoon = Solids::Cuboid({0.012f, 0.004f, 0.12f}).Move({x + 0.17f, 0.002f, 0.03f}).Paint(kSteel);
    spoon.Append(
        Solids::Sphere(1, 8, 4).Scale({0.022f, 0.006f, 0.032f}).Move({x + 0.17f, 0.004f, -0.055f}).Paint(kSteel));
    return spoon;
}

MeshBuilder Basketball() {
    return Solids::Sphere(0.12f, 12, 8).Move({0, 0.12f, 0}).Paint([](const Vec3& at) {
        const float seam = 0.008f;
        return std::abs(at.x) < seam || std::abs(at.z) < seam || std::abs(at.y - 0.12f) < seam ? kSeam : kBall;
    });
}

std::vector<Ref<Transform>> Points(SceneObject& parent, const Spots& spots, const std::vector<std::string>& names) {
    std::vector<Ref<Transform>> points;
    for (const std::string& name : names) {
        const Spot spot = spots.At(name);
        points.push_back(
            parent.AddChild(name.substr(name.rfind('/') + 1), spot.position, FromEuler(0, spot.yaw, 0)).transform);
    }
    return points;
}
}  // namespace

void BuildHomeEconomicsLesson(SceneObject& town, const Spots& spots) {
    SceneObject& root = town.AddChild("Home economics lesson");
    // The manager on the room's box, which stays off until the lesson's end tells the class to eat.
    const Vec3 centre = (kRoomMin + kRoomMax) / 2.0f;
    SceneObject& room = root.AddChild("KateikaManager", centre);
    room.SetLayer(GameLayers::kAreas);
    Collider& box = room.Add<Collider>(BoxShape{kRoomMax - kRoomMin});
    box.SetTrigger(true);
    box.SetEnabled(false);
    KateikaManager& manager = room.Add<KateikaManager>();
    root.AddChild("AnkouEventManager").Add<AnkouEventManager>();

    int number = 0;
    for (const std::string& name : spots.Names("School/Home economics/Bench ")) {
        const Spot bench = spots.At(name);
        ++number;
        const Quat facing = FromEuler(0, bench.yaw, 0);
        SceneObject& dish = root.AddChild(fmt::format("Ankou dish {}", number), OnBench(bench, kDishOnBench), facing);
        Show(dish, Dish());
        dish.Add<Collider>(BoxShape{{kDishRadius * 2, kStand + 0.02f, kDishRadius * 2}},
                           Vec3{0, (0.02f - kStand) / 2, 0});
        SceneObject& fish = Creatures::BuildAnglerfish(fmt::format("Ankou {}", number));
        fish.SetParent(dish, Keep::LocalPose);
        fish.transform.SetLocalPose({0, 0.012f, 0}, FromEuler(0, 0, 0));
        for (const Ref<Model>& model : fish.GetAllInChildren<Model>(Search::IncludeInactive)) model->SetZoned(true);
        manager.Ankous.push_back(fish);

        const auto laid = [&](const char* what, MeshBuilder (*make)(float), std::vector<Ref<SceneObject>>& list) {
            SceneObject& pieces =
                root.AddChild(fmt::format("{} {}", what, number), OnBench(bench, {0, kBenchTop, kPlaceZ}), facing);
            MeshBuilder both;
            for (const float x : kPlaces) both.Append(make(x));
            Show(pieces, std::move(both));
            list.push_back(pieces);
        };
        laid("KnifeFork", KnifeAndFork, manager.KnifeFork);
        laid("Hashi", Chopsticks, manager.Hashi);
        laid("Spoon", Spoon, manager.Spoon);
    }
}

void BuildPeLessonHolders(SceneObject& town, const Spots& spots) {
    SceneObject& root = town.AddChild("PE lesson holders");
    const std::vector<std::string> floor = spots.Names("School grounds/Gym/Floor ");
    const std::vector<std::string> near(floor.begin(), floor.begin() + static_cast<long>(floor.size() / 2));
    const std::vector<std::string> far(floor.begin() + static_cast<long>(floor.size() / 2), floor.end());

    SceneObject& basket = root.AddChild("BasketManager");
    BasketManager& baske = basket.Add<BasketManager>();
    const Spot hoop = spots.At("School grounds/Gym/Hoop West");
    SceneObject& ball = basket.AddChild("BasketBall", hoop.position + hoop.Forward() * 0.6f);
    Show(ball, Basketball(), false);
    baske.BasketBall = ball;
    baske.RandomPoint1 = Points(basket, spots, near);
    baske.RandomPoint2 = Points(basket, spots, far);
    baske.ShootPoint1 = Points(basket, spots, {"School grounds/Gym/Hoop West"});
    baske.ShootPoint2 = Points(basket, spots, {"School grounds/Gym/Hoop East"});

    SceneObject& ballet = root.AddChild("BalletManager");
    BalletManager& dancers = ballet.Add<BalletManager>();
    dancers.RandomPoint1 = Points(ballet, spots, near);
    dancers.RandomPoint2 = Points(ballet, spots, far);

    SceneObject& group = root.AddChild("KumitaisouManager");
    KumitaisouManager& gymnasts = group.Add<KumitaisouManager>();
    gymnasts.RandomPoint1 = Points(group, spots, near);
    gymnasts.RandomPoint2 = Points(group, spots, far);
}

}  // namespace kiramo::TownParts
