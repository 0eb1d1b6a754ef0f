/*
 * Puts props into a room and checks them as built: triangles, footing, colliders, seats and
 * refused arguments. The tests over the whole catalogue build one prop at a time at the same
 * turned and raised spot, measure it in world coordinates, then destroy it and run a frame before
 * the next. A second fixture builds a small shop with solid walls, bakes a walk mesh from it and
 * asks for paths, so that a prop's named spots are tested for being within reach as well as for
 * being in place.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "content/props/catalogue.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/walk_mesh.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "support/fixtures.h"

namespace kiramo::Props {
namespace {

using Navigation::FindPath;

/// Turned a quarter and raised, so that a prop that ignores its spot shows it.
const Spot kAt{{12, 0.5f, -7}, 90};

// The boxes start empty and grow with each part, so a prop without colliders leaves its colliders
// box empty, which the tests can ask for.
struct Measured {
    Box mesh;
    Box colliders;
    int triangles = 0;
};

// Takes in the object and its descendants. Three indices make one triangle, so a mesh with 210
// indices adds 70.
Measured Measure(const SceneObject& prop) {
    Measured measured;
    for (const Ref<Model>& model : prop.GetAllInChildren<Model>()) {
        measured.mesh.Add(model->Bounds());
        measured.triangles += static_cast<int>(model->GetMesh()->indices.size() / 3);
    }
    for (const Ref<Collider>& collider : prop.GetAllInChildren<Collider>()) measured.colliders.Add(collider->Bounds());
    return measured;
}

// Climbs from the object to the root, counting the prop itself as a part. A ray may hit a collider
// on a child, so comparing the hit object with the prop alone would not do.
bool IsPartOf(const SceneObject& object, const SceneObject& prop) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        if (at == &prop) return true;
    return false;
}

class PropsTest : public EngineTest {
protected:
    // GoogleTest makes a new fixture for each test, so each one starts with a room of its own.
    SceneObject& room = SceneObject::Create("Room");
};

TEST_F(PropsTest, EveryPropStandsOnItsSpotWithinBudgetAndIsSolidWhereItsMeshIs) {
    for (const CataloguedProp& entry : PropCatalogue()) {
        SCOPED_TRACE(entry.name);
        const Prop prop = entry.add(room, kAt);
        EXPECT_EQ(prop.object.Parent().Get(), &room);
        const Measured measured = Measure(prop.object);
        EXPECT_LE(measured.triangles, entry.triangleBudget);
        EXPECT_NEAR(measured.mesh.min.y, kAt.position.y + entry.lowest, 0.01f) << "the prop floats or sinks";
        // An empty box has no faces to compare, so the test stops here rather than go on to the
        // next entry.
        ASSERT_FALSE(measured.colliders.IsEmpty()) << "the prop has no collider";
        // Each face of the colliders' box lies near the same face of the mesh's: a collider left at the origin, or a
        // part left without one, shows as a face that is far out.
        const Vec3 size = measured.mesh.Size();
        for (int axis = 0; axis < 3; ++axis) {
            // The allowance is 12% of the mesh's length on that axis but at least 0.1 m: an axis
            // of 2 m gets 0.24 m, and one of 0.5 m gets 0.1 m rather than 0.06 m, which would be
            // too strict for thin props.
            const float slack = std::max(0.1f, 0.12f * size[axis]);
            EXPECT_NEAR(measured.colliders.min[axis], measured.mesh.min[axis], slack) << "axis " << axis;
            EXPECT_NEAR(measured.colliders.max[axis], measured.mesh.max[axis], slack) << "axis " << axis;
        }
        Destroy(prop.object);
        RunFrames();
    }
}

TEST_F(PropsTest, NearlyAllOfEveryPropsMeshLiesInItsColliders) {
    // Bounds alone would pass a prop whose seat has no collider so long as its back has one.
    constexpr float kNear = 0.05f, kShare = 0.97f;
    for (const CataloguedProp& entry : PropCatalogue()) {
        SCOPED_TRACE(entry.name);
        const Prop prop = entry.add(room, kAt);
        const std::vector<Ref<Collider>> colliders = prop.object.GetAllInChildren<Collider>();
        int inside = 0, all = 0;
        Vec3 farthest;
        float worst = 0;
        for (const Ref<Model>& model : prop.object.GetAllInChildren<Model>()) {
            const Mat4 toWorld = model->GetTransform().LocalToWorld();
            for (const Vertex& vertex : model->GetMesh()->vertices) {
                // Vertices are stored in the model's own space. The fourth component of 1 makes
                // the matrix apply its translation as well as its turn and scale.
                const Vec3 point = toWorld * Vec4(vertex.position, 1);
                // With no collider to shorten it the distance stays infinite, so every vertex of
                // such a prop counts as outside.
                float nearest = INFINITY;
                for (const Ref<Collider>& collider : colliders)
                    nearest = std::min(nearest, glm::distance(collider->NearestPoint(point), point));
                inside += nearest <= kNear;
                ++all;
                // Distance and point are replaced together, so the failure message names the
                // vertex that the distance belongs to.
                if (nearest > worst) std::tie(worst, farthest) = std::tuple(nearest, point);
            }
        }
        // The share is one of vertices, not of surface: of 1,000 vertices at least 970 must be
        // near a collider, and a finely modelled part weighs more than a plain one of the same
        // size.
        EXPECT_GE(static_cast<float>(inside), kShare * static_cast<float>(all))
            << "farthest out, by " << worst << " m: " << testing::PrintToString(farthest - kAt.position);
        Destroy(prop.object);
        RunFrames();
    }
}

TEST_F(PropsTest, SeatsAndBedsLieOnTheTopOfTheirProps) {
    // Counts the spots really tested. Without the check at the end, the test would pass without a
    // single cast if the spots lost the names it looks for.
    int checked = 0;
    for (const CataloguedProp& entry : PropCatalogue()) {
        const Prop prop = entry.add(room, kAt);
        RunFrames();
        for (const std::string& name : prop.spots.Names()) {
            if (!name.starts_with("Seat") && !name.starts_with("Bed")) continue;
            SCOPED_TRACE(entry.name + ": " + name);
            const Spot& spot = prop.spots.At(name);
            // Starts 0.3 m above the spot and reaches 0.3 m below it, so a surface that is too
            // high or too low is still hit and its error reported by the height check.
            const std::optional<CastHit> hit = Physics::CastRay({spot.position + kUp * 0.3f, -kUp}, 0.6f);
            ASSERT_TRUE(hit) << "nothing under the spot";
            EXPECT_TRUE(IsPartOf(hit->collider->Object(), prop.object)) << hit->collider->Object().name;
            EXPECT_NEAR(hit->point.y, spot.position.y, 0.02f);
            ++checked;
        }
        Destroy(prop.object);
        RunFrames();
    }
    EXPECT_GE(checked, 40);
}

// The chair is placed on the spot that the desk offers for it, so the desk's own position and turn
// carry over to the seat.
TEST_F(PropsTest, APupilSitsAtHerDeskFacingItAndTheChairClearsTheDesk) {
    const Prop desk = AddPupilDesk(room, kAt);
    const Prop chair = AddPupilChair(room, desk.spots.At("Chair"));
    const Spot& seat = chair.spots.At("Seat");
    const Spot& book = desk.spots.At("Item");
    EXPECT_NEAR(seat.position.y, kAt.position.y + kSeatHeight, 1e-4f);
    // The dot product is how far ahead of the seat the book lies, in the direction the sitter
    // faces; it would be negative for a chair turned round.
    EXPECT_GT(glm::dot(seat.Forward(), book.position - seat.position), 0.3f) << "the seat faces away from the desk";
    EXPECT_LT(glm::distance(Vec2{seat.position.x, seat.position.z}, Vec2{book.position.x, book.position.z}), 0.6f);
    for (const Ref<Collider>& a : chair.object.GetAllInChildren<Collider>())
        for (const Ref<Collider>& b : desk.object.GetAllInChildren<Collider>()) {
            // Two boxes cut into each other only if the overlap is positive on all three axes. One
            // axis of 5 mm or less is enough to pass: an overlap of (0.2, 0.003, 0.3) is mere
            // touching.
            const Box overlap{glm::max(a->Bounds().min, b->Bounds().min), glm::min(a->Bounds().max, b->Bounds().max)};
            EXPECT_TRUE(glm::any(glm::lessThanEqual(overlap.max - overlap.min, Vec3{0.005f})))
                << "the chair stands in the desk";
        }
}

TEST_F(PropsTest, TreesOfOneSeedAreAlikeAndOfAnotherDiffer) {
    const auto bounds = [&](std::uint64_t seed) {
        // Earlier trees stay in the room, but only the new tree's own object is measured, so they
        // don't affect the result.
        const Prop tree = AddBroadleafTree(room, {}, Broadleaf::Round, seed);
        return Measure(tree.object).mesh;
    };
    const Box first = bounds(3), again = bounds(3), other = bounds(4);
    EXPECT_EQ(first.min, again.min);
    EXPECT_EQ(first.max, again.max);
    EXPECT_NE(first.max, other.max);
}

TEST_F(PropsTest, CountsOutOfRangeAreRefusedAndAddNothing) {
    // The counts lie on both sides of what is accepted. NaN is here because it compares false with
    // everything: a test for too small or too large would let it through.
    const std::function<void()> bad[] = {
        [&] { AddShoeLockers(room, {}, 0); },  [&] { AddLockers(room, {}, 13); },
        [&] { AddDiningTable(room, {}, 5); },  [&] { AddSofa(room, {}, 0); },
        [&] { AddLaneRope(room, {}, -1); },    [&] { AddLaneRope(room, {}, std::nanf("")); },
        [&] { AddLaneRope(room, {}, 500); },   [&] { AddBicycleRack(room, {}, 21); },
        [&] { AddSushiCounter(room, {}, 7); }, [&] { AddWaitingBench(room, {}, -2); },
    };
    for (const auto& add : bad) EXPECT_THROW(add(), std::invalid_argument);
    // Checked after all the calls, so a builder has to look at its arguments before it adds its
    // first child to the room.
    EXPECT_TRUE(room.Children().empty());
}

/// A shop of 6 by 5 m with its door in the middle of the south wall, a counter across it, and a torii gate and a row
/// of bicycles outside.
class PropsOnFoot : public PropsTest {
protected:
    // The floor's top is at height 0, and the two southern walls leave a doorway 1 m wide, from x
    // -0.5 to 0.5. Baking comes last because the mesh is made from what the room holds at that
    // moment.
    PropsOnFoot() {
        Solid({-20, -1, -20}, {20, 0, 20});
        Solid({-3, 0, 0}, {-0.5f, 3, 0.2f});
        Solid({0.5f, 0, 0}, {3, 3, 0.2f});
        Solid({-3.2f, 0, 0}, {-3, 3, 5});
        Solid({3, 0, 0}, {3.2f, 3, 5});
        Solid({-3.2f, 0, 5}, {3.2f, 3, 5.2f});
        counter = AddShopCounter(room, {{0.6f, 0, 3.2f}, 180}).spots;
        gate = AddToriiGate(room, {{0, 0, -10}, 0}).spots;
        AddBicycleRack(room, {{-8, 0, -4}, 0}, 4);
        mesh.Bake({room});
    }

    // Takes two opposite corners, the lower first on every axis. From (-3, 0, 0) and (-0.5, 3,
    // 0.2) come the centre (-1.75, 1.5, 0.1) and the size (2.5, 3, 0.2).
    void Solid(const Vec3& min, const Vec3& max) {
        room.AddChild("Wall", (min + max) / 2.0f).Add<Collider>(BoxShape{max - min});
    }

    WalkMesh& mesh = SceneObject::Create("Walk mesh").Add<WalkMesh>();
    Spots counter, gate;
};

TEST_F(PropsOnFoot, TheClerkAndTheCustomerReachTheirPlacesFromTheDoor) {
    // A metre outside the south wall, so a path to either place has to pass through the doorway.
    const Vec3 door{0, 0, -1};
    for (const char* name : {"Customer", "Clerk"}) {
        SCOPED_TRACE(name);
        const Vec3 goal = counter.At(name).position;
        const WalkPath path = FindPath(door, goal);
        ASSERT_EQ(path.status, PathStatus::Complete);
        EXPECT_THAT(path.corners.back(), IsNear(goal, 0.15f));
    }
    // The clerk goes round an end of the counter; the customer walks straight up to it.
    EXPECT_GT(FindPath(door, counter.At("Clerk").position).Length(), 5.0f);
    EXPECT_LT(FindPath(door, counter.At("Customer").position).Length(), 3.5f);
}

TEST_F(PropsOnFoot, OneWalksStraightThroughTheToriiGateBetweenItsPillars) {
    const WalkPath path = FindPath({0, 0, -14}, {0, 0, -6});
    ASSERT_EQ(path.status, PathStatus::Complete);
    // Start and goal are 8 m apart in a straight line through the gate, so a way round a pillar
    // would show as extra length.
    EXPECT_NEAR(path.Length(), 8, 0.1f);
    // Nor can one walk through a pillar: the way past it bends clear of its foot.
    const WalkPath pillar = FindPath({2.2f, 0, -12}, {2.2f, 0, -8});
    ASSERT_EQ(pillar.status, PathStatus::Complete);
    // Start and goal both have x 2.2, so only a bend between them can satisfy this.
    EXPECT_TRUE(
        std::ranges::any_of(pillar.corners, [](const Vec3& corner) { return std::abs(corner.x - 2.2f) > 0.28f; }));
}

}  // namespace
}  // namespace kiramo::Props
