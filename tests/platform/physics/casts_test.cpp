/*
 * Sets up colliders at known places and compares what ray, sphere, capsule and overlap queries
 * report with values worked out by hand or by a second way of asking. Queries follow the setup
 * with no physics step in between, so a move, a layer change or a switch-off has to show in the
 * very next one. Where a test puts several targets on one spot in turn, it takes the old one out
 * of play first. Random cases draw from a RandomSource built with a fixed number.
 */
#include "platform/physics/casts.h"

#include <fmt/format.h>

#include "physics_fixture.h"
#include "platform/math/random.h"

namespace kiramo {
namespace {

using namespace Physics;
using testing::ElementsAre;
using testing::IsEmpty;

using PhysicsCasts = PhysicsTest;

TEST_F(PhysicsCasts, RaysAndSpheresMeetEveryShapeWhereItsScaledSurfaceIs) {
    const Vec3 place{300, 5, -300};
    const Quat facingSouth = FromEuler(-90, 0, 0);
    // The last value is how far the surface reaches from the centre towards the ray after scaling
    // by 2: a box 3 deep becomes 6 and reaches 3, flat tiles reach 0. A sphere of radius 0.4 must
    // thus travel 10 - 3 - 0.4 = 6.6 to the box.
    const std::tuple<ColliderShape, Quat, float> cases[] = {{BoxShape{{1, 1, 3}}, {}, 3},
                                                            {SphereShape{1}, {}, 2},
                                                            {kFigure, {}, 0.6f},
                                                            {CapsuleShape{0.5f, 4, CapsuleShape::Axis::Z}, {}, 4},
                                                            {Tiles(4, 1), facingSouth, 0}};
    for (const auto& [shape, turn, depth] : cases) {
        SCOPED_TRACE(shape.index());
        Collider& target = AddScenery("target", shape, place, turn);
        target.GetTransform().SetLocalScale(Vec3{2});
        const Ray ray{place - kForward * 10.0f, kForward};
        for (const float radius : {0.0f, 0.4f}) {
            const std::optional<CastHit> hit = CastSphere(ray, radius, 20);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider.Get(), &target);
            EXPECT_NEAR(hit->distance, 10 - depth - radius, 1e-3f);
            EXPECT_THAT(hit->point, IsNear(place - kForward * depth));
            EXPECT_THAT(hit->normal, IsNear(-kForward));
            // Cut 1 cm short the cast must miss: the range limits the sphere's travel, with no
            // reach added for its radius.
            EXPECT_FALSE(CastSphere(ray, radius, hit->distance - 0.01f));
        }
        EXPECT_THAT(target.NearestPoint(ray.origin), IsNear(place - kForward * depth));
        EXPECT_NEAR(target.Bounds().min.z, place.z - depth, 1e-3f);
        target.SetEnabled(false);
    }
}

TEST_F(PhysicsCasts, ARayDownASeamOrCornerOfAFloorStillLandsOnIt) {
    // Tiles of 1 m, each split along its diagonal, far from the origin as a town's floors are; and a block.
    const Vec3 place{412, 0.03f, -187};
    AddScenery("tiles", Tiles(4, 1), place);
    AddScenery("block", BoxShape{{0.6f, 0.1f, 0.6f}}, place + Vec3{0, 0.05f, 3}, FromEuler(0, 45, 0));
    // Offsets from the floor's centre, with the height expected there. They fall on shared corners
    // such as (-1, 1), on a tile's middle, which its diagonal crosses, on an edge such as (1.3, 1)
    // and on the outermost corner (-2, -2), where rounding could let a ray slip between triangles.
    // The last two land on the block, whose top is 0.05 + 0.1 / 2 = 0.1 up.
    const std::pair<Vec2, float> cases[] = {{{0, 0}, 0},    {{0.5f, 0.5f}, 0}, {{-1, 1}, 0},   {{0.25f, 0.25f}, 0},
                                            {{1.3f, 1}, 0}, {{-2, -2}, 0},     {{0, 3}, 0.1f}, {{0.2f, 3.2f}, 0.1f}};
    for (const auto& [across, height] : cases) {
        SCOPED_TRACE(::testing::Message() << across.x << ", " << across.y);
        const Vec3 above = place + Vec3{across.x, 1, across.y};
        const std::optional<CastHit> hit = CastRay({above, -kUp}, 2);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, place.y + height, 1e-4f);
        EXPECT_THAT(hit->normal, IsNear(kUp));
        EXPECT_FALSE(CastRay({above - kUp * (1 + height + 0.01f), -kUp}, 2)) << "it has no back, nor a way out";
    }
    // The tiles are 4 m across and end at 2, so this ray passes 1 cm outside.
    EXPECT_FALSE(CastRay({place + Vec3{2.01f, 1, 0}, -kUp}, 2));
}

TEST_F(PhysicsCasts, ACastSkipsWhatItStartsInTriggersAndOtherLayersAndSeesChangesAtOnce) {
    AddBody("self", kFigure, {});
    Collider& ring = AddScenery("ring", kBall, {0, 0, 2});
    Collider& near = AddScenery("near", kCrate, {0, 0, 4});
    Collider& far = AddScenery("far", kCrate, {0, 0, 6});
    ring.SetTrigger(true);
    // Joins the names in the order the cast returns them, so one comparison checks both what was
    // hit and that the nearest comes first.
    const auto names = [](const CastFilter& filter) {
        std::string all;
        for (const CastHit& hit : CastSphereAll({}, 0.2f, INFINITY, filter)) all += hit.collider->Object().name + " ";
        return all;
    };
    EXPECT_EQ(names({}), "near far ");
    EXPECT_EQ(names({.triggers = true}), "ring near far ");
    // The front of the 1 m crate at 4 is at 3.5, just out of reach, and the ring that the line
    // does cross is a trigger, left out by default.
    EXPECT_FALSE(CastLine({}, {0, 0, 3.4f}));
    ring.SetTrigger(false);
    EXPECT_EQ(names({}), "ring near far ");
    ring.SetTrigger(true);
    EXPECT_EQ(names({}), "near far ");

    near.Object().SetLayer(kIgnoreRaycastLayer);
    EXPECT_EQ(names({}), "far ");
    EXPECT_EQ(names({.layers = {kIgnoreRaycastLayer}}), "near ");
    far.GetTransform().SetPosition({50, 0, 6});
    EXPECT_EQ(names({}), "");
    // Centred at x = 50 and 120 wide, the box spans -10 to 110 and lies across the cast again
    // without being moved.
    far.SetShape(BoxShape{{120, 1, 1}});
    EXPECT_EQ(names({}), "far ");
    far.Object().SetActive(false);
    EXPECT_EQ(names({}), "");
    EXPECT_FALSE(CastRay({Vec3{NAN}, kForward}, 10));
}

TEST_F(PhysicsCasts, RaysCastTogetherFindWhatEachFindsAlone) {
    // A step, a slope, a ball, a trigger and a floor under a ring of rays, as under a body's feet.
    AddScenery("floor", BoxShape{{10, 1, 10}}, {0, -0.5f, 0});
    AddScenery("step", BoxShape{{1, 0.2f, 1}}, {0.5f, 0.1f, 0});
    AddScenery("slope", BoxShape{{1, 0.1f, 1}}, {-0.4f, 0.05f, 0.4f}, FromEuler(0, 0, 30));
    AddScenery("ball", kBall, {0, 0.1f, -0.45f});
    AddScenery("ring", kBall, {-0.3f, 0, -0.3f}).SetTrigger(true);
    // The first four are fixed: down, level, a NaN origin and no direction. The broken ones must
    // keep their place in the answer, as entry i belongs to ray i.
    std::vector<Ray> rays{{{0, 1, 0}, -kUp}, {{0, 1, 0}, kForward}, {{NAN, 1, 0}, -kUp}, {{0, 1, 0}, {}}};
    RandomSource random(7);
    for (int i = 0; i < 12; ++i) rays.push_back({{random.Float(-0.6f, 0.6f), 1, random.Float(-0.6f, 0.6f)}, -kUp});
    for (const CastFilter filter : {CastFilter{}, CastFilter{.triggers = true}}) {
        const std::vector<std::vector<CastHit>> together = CastRaysAll(rays, 2, filter);
        ASSERT_EQ(together.size(), rays.size());
        for (std::size_t i = 0; i < rays.size(); ++i) {
            const std::vector<CastHit> alone = CastRayAll(rays[i], 2, filter);
            // Sizes must agree first, because the loop below reads both lists up to the length of
            // one.
            ASSERT_EQ(together[i].size(), alone.size()) << i;
            for (std::size_t k = 0; k < alone.size(); ++k) {
                EXPECT_EQ(together[i][k].collider.Get(), alone[k].collider.Get()) << i;
                EXPECT_NEAR(together[i][k].distance, alone[k].distance, 1e-5f) << i;
                EXPECT_THAT(together[i][k].normal, IsNear(alone[k].normal)) << i;
            }
        }
    }
    EXPECT_THAT(CastRaysAll({}, 2), IsEmpty());
}

TEST_F(PhysicsCasts, AFieldOfSceneryThatStaysPutIsSearchedAlikeBeforeAndAfterItSettlesAndSeesChangesAtOnce) {
    // Crates of 1 m every 2 m, enough for a deep tree; the searches that follow are many more than it takes for the
    // still scenery to be searched by its settled copy, and every change is searched at once after.
    constexpr int kAcross = 24;
    std::vector<Ref<Collider>> crates;
    for (int x = 0; x < kAcross; ++x)
        for (int z = 0; z < kAcross; ++z)
            crates.push_back(AddScenery(fmt::format("{},{}", x, z), kCrate, {2.0f * x, 0, 2.0f * z}));
    // Follows the order of the loops above, x outside and z inside: crate (1, 2) is number 1 * 24
    // + 2 = 26.
    const auto crateAt = [&](int x, int z) { return crates[static_cast<std::size_t>(x * kAcross + z)].Get(); };
    const auto below = [](float x, float z) -> Collider* {
        const std::optional<CastHit> hit = CastRay({{x, 3, z}, -kUp}, 5);
        return hit ? hit->collider.Get() : nullptr;
    };
    RandomSource random(11);
    const auto checkRandomRays = [&] {
        for (int i = 0; i < 40; ++i) {
            // Int must leave out its upper bound here, as an x of 24 would index past the crates.
            const int x = random.Int(0, kAcross), z = random.Int(0, kAcross);
            if (z == 5) continue;  // The row that is changed.
            // An offset of up to 0.45 stays on the crate, which reaches 0.5 from its centre, and
            // its top at 0.5 makes the distance 3 - 0.5 = 2.5. Shifted by 1 both ways, the ray
            // passes 0.55 to 1.45 from that centre, inside the gap from 0.5 to 1.5.
            const Vec3 above{2.0f * x + random.Float(-0.45f, 0.45f), 3, 2.0f * z + random.Float(-0.45f, 0.45f)};
            const std::optional<CastHit> hit = CastRay({above, -kUp}, 5);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider.Get(), crateAt(x, z));
            EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
            EXPECT_FALSE(CastRay({above + Vec3{1, 0, 1}, -kUp}, 5)) << "between the crates";
        }
    };
    // Sweeps towards positive x from before the first crate, so hits sorted by distance come in
    // the order of wholeRow.
    const auto row = [&](int z) {
        std::vector<Collider*> found;
        for (const CastHit& hit : CastSphereAll({{-3, 0, 2.0f * z}, kRight}, 0.2f, 100))
            found.push_back(hit.collider.Get());
        return found;
    };
    std::vector<Collider*> wholeRow;
    for (int x = 0; x < kAcross; ++x) wholeRow.push_back(crateAt(x, 5));
    for (int round = 0; round < 3; ++round) {
        checkRandomRays();
        EXPECT_EQ(row(5), wholeRow);
        // Midway between four crates, whose nearest edges are 0.5 off along both axes and so 0.71
        // away. They are listed in the order they were added.
        EXPECT_THAT(InSphere({3, 0, 3}, 1), ElementsAre(crateAt(1, 1), crateAt(1, 2), crateAt(2, 1), crateAt(2, 2)));
    }

    Collider& added = AddScenery("added", kCrate, {3, 0, 3});
    EXPECT_EQ(below(3, 3), &added);
    crateAt(3, 5)->SetEnabled(false);
    wholeRow.erase(wholeRow.begin() + 3);
    EXPECT_EQ(row(5), wholeRow);
    // Fits the gap between the crates at x = 8 and 10 of row 15. The rays sent between crates are
    // shifted in z too, so they still pass it by.
    crateAt(4, 5)->GetTransform().SetPosition({9, 0, 30});
    // With crate 3 already erased, index 3 now holds crate 4.
    wholeRow.erase(wholeRow.begin() + 3);
    EXPECT_EQ(row(5), wholeRow);
    EXPECT_EQ(below(9, 30), crateAt(4, 5));
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(row(5), wholeRow);
        EXPECT_EQ(below(3, 3), &added);
        // Crate (3, 5) stood here, at 2 * 3 and 2 * 5, until it was disabled.
        EXPECT_EQ(below(6, 10), nullptr);
    }
    // Must go before the random rays run again, since a shifted ray from crate (1, 1) expects the
    // gap it fills to be empty.
    added.Object().SetActive(false);
    EXPECT_EQ(below(3, 3), nullptr);
    checkRandomRays();
}

TEST_F(PhysicsCasts, ATurnedBoxIsBoundedByItsOuterCorners) {
    const Vec3 place{40, 2, -25}, size{3, 1, 0.5f};
    for (const Vec3& degrees : {Vec3{0, 0, 0}, Vec3{0, 30, 0}, Vec3{20, 0, 70}, Vec3{-35, 120, 15}}) {
        SCOPED_TRACE(::testing::Message() << degrees.x << ", " << degrees.y << ", " << degrees.z);
        Collider& box = AddScenery("box", BoxShape{size}, place, FromEuler(degrees));
        // Has to start out holding no point. If the origin counted, min.x could not rise above 0,
        // while the unturned box starts at 40 - 1.5 = 38.5.
        Box corners;
        for (const float x : {-0.5f, 0.5f})
            for (const float y : {-0.5f, 0.5f})
                for (const float z : {-0.5f, 0.5f}) corners.Add(box.GetTransform().PointToWorld(Vec3{x, y, z} * size));
        const Box bounds = box.Bounds();
        EXPECT_THAT(bounds.min, IsNear(corners.min, 1e-4f));
        EXPECT_THAT(bounds.max, IsNear(corners.max, 1e-4f));
        box.Object().SetActive(false);
    }
}

TEST_F(PhysicsCasts, ARestingCapsuleGlidesAlongTheFloorAndIsStoppedAtOnceByWhatItLeansOn) {
    AddScenery("tiles", Tiles(10, 1), {});
    AddScenery("slab", BoxShape{{10, 1, 10}}, {0, -0.5f, 10});
    Collider& wall = AddScenery("wall", BoxShape{{10, 4, 1}}, {0, 2, 12.5f});
    // A lower centre at 0.2995 with a radius of 0.3 sinks the capsule 0.5 mm into the floor. A
    // sweep that took this for an obstacle would stop at distance 0.
    const auto standingAt = [](float z) { return Capsule{{0.2f, 0.2995f, z}, {0.2f, 1.3f, z}, 0.3f}; };

    const std::vector<CastHit> hits = CastCapsuleAll(standingAt(0), kForward, 20);
    // The way leads from the tiles onto the slab at z = 5, yet only the wall may count. Its front
    // is at 12.5 - 0.5 = 12, less the radius 11.7.
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].collider.Get(), &wall);
    EXPECT_NEAR(hits[0].distance, 11.7f, 1e-3f);
    // Here the capsule is 1 mm inside the wall: going further in is blocked at once, while backing
    // out is free.
    EXPECT_EQ(CastCapsule(standingAt(11.701f), kForward, 1).value().distance, 0);
    EXPECT_FALSE(CastCapsule(standingAt(11.701f), -kForward, 1));
    EXPECT_THAT(CastCapsule(standingAt(0), -kUp, 1).value().normal, IsNear(kUp));
    EXPECT_FALSE(CastRay({{0, -1, 0}, kUp}, 5)) << "a mesh has no back";
}

TEST_F(PhysicsCasts, ASweepStopsExactlyWhereAnOverlapWouldBegin) {
    RandomSource random(7);
    const auto anyTurn = [&] { return AroundAxis(random.Direction(), random.Float(0, 360)); };
    int hits = 0;
    for (int round = 0; round < 600; ++round) {
        const ColliderShape shapes[] = {BoxShape{{0.2f, 2, 3}}, kFigure, Tiles(2, 1)};
        Collider& target = AddScenery("target", shapes[round % 3], {}, anyTurn());
        // Starts some 5 m out on the side that up points to, so the one-sided tiles are met from
        // the front, and aims within 2 m of the centre, which leaves room for misses.
        const Vec3 start = target.GetTransform().Up() * 5.0f + random.InUnitSphere();
        const Vec3 direction = Normalized(random.InUnitSphere() * 2.0f - start), arm = random.InUnitSphere();
        const auto at = [&](float distance, float radius) {
            return Capsule{start + direction * distance - arm, start + direction * distance + arm, radius};
        };

        const std::optional<CastHit> hit = CastCapsule(at(0, 0.25f), direction, 10);
        // Up to the hit, or for the full 10 m after a miss, a capsule 5 mm thinner must touch
        // nothing. At the hit, one 2 mm fatter must touch, which pins the stop from both sides.
        for (float distance = 0; distance < (hit ? hit->distance : 10); distance += 0.05f)
            ASSERT_THAT(InCapsule(at(distance, 0.245f)), IsEmpty()) << round;
        if (hit) {
            ++hits;
            ASSERT_EQ(InCapsule(at(hit->distance, 0.252f)).size(), 1) << round;
            ASSERT_THAT(target.NearestPoint(hit->point), IsNear(hit->point)) << round;
        }
        target.SetEnabled(false);
    }
    // Keeps the test from passing on misses alone: over 200 of the 600 sweeps must hit.
    EXPECT_GT(hits, 200);
}

TEST_F(PhysicsCasts, OverlapsTestTheShapesAndNotTheBoxesAroundThem) {
    const Ref<Collider> plank = AddScenery("plank", BoxShape{{0.2f, 1, 8}}, {}, FromEuler(0, 45, 0));
    const Ref<Collider> ball = AddScenery("ball", kBall, {2, 0, -2});
    const Ref<Collider> floor = AddScenery("floor", Tiles(8, 1), {0, -2, 0});
    // The plank runs along the diagonal x = z, so its bounds cover this centre, but its side is
    // 1.41 - 0.1 = 1.31 away.
    EXPECT_THAT(InSphere({1, 0, -1}, 0.8f), IsEmpty());
    EXPECT_THAT(InSphere({1, 0, -1}, 2.1f), ElementsAre(plank, ball, floor));
    EXPECT_THAT(InSphere({2, 0, 2}, 0.01f), ElementsAre(plank));
    // Parallel to the plank with 1.41 between their middles, this box stays clear of it. Turned
    // the other way it crosses the plank, and a height of 4.1 takes its underside to -2.05, just
    // through the floor.
    EXPECT_THAT(InBox({1, 0, -1}, {0.2f, 1, 8}, FromEuler(0, 45, 0)), IsEmpty());
    EXPECT_THAT(InBox({1, 0, -1}, {0.2f, 4.1f, 8}, FromEuler(0, -45, 0)), ElementsAre(plank, ball, floor));
}

TEST_F(PhysicsCasts, AnOverlapForSomeThingsFindsOnlyThoseStillByTheirShapesInTheSameOrder) {
    const Ref<Collider> plank = AddScenery("plank", BoxShape{{0.2f, 1, 8}}, {}, FromEuler(0, 45, 0));
    const Ref<Collider> ball = AddScenery("ball", kBall, {2, 0, -2});
    const Ref<Collider> floor = AddScenery("floor", Tiles(8, 1), {0, -2, 0});
    const auto notTheBall = [&](const Collider& collider) { return &collider != ball.Get(); };
    // The plank passes the filter but is out of reach, so the filter must not replace the shape
    // test.
    EXPECT_THAT(InSphere({1, 0, -1}, 0.8f, {}, notTheBall), IsEmpty());
    EXPECT_THAT(InSphere({1, 0, -1}, 2.1f, {}, notTheBall), ElementsAre(plank, floor));
    EXPECT_THAT(InSphere({2, 0, -2}, 0.5f, {}, notTheBall), IsEmpty());
}

TEST_F(PhysicsCasts, WorldTrianglesCloseAroundTheShapeFrontsOutwardEvenMirroredAndOutOfPlay) {
    Mesh cube;
    for (const Vec3& corner : AddScenery("model", kCrate, {}).WorldTriangles()) {
        // Taken before the vertex is added, so that it names the one pushed next.
        cube.indices.push_back(cube.vertices.size());
        cube.vertices.push_back({corner});
    }
    for (const ColliderShape& shape : {kCrate, kBall, kFigure, ColliderShape{std::make_shared<Mesh>(cube)}}) {
        SceneObject& object = SceneObject::Create("thing", {3, 4, 5}, FromEuler(20, 30, 40));
        object.SetActive(false);
        // One negative axis mirrors the shape, which turns its triangles inside out unless their
        // corner order is reversed.
        object.transform.SetLocalScale({-2, 2, 2});
        const Collider& collider = object.Add<Collider>(shape, kRight);
        const std::vector<Vec3> corners = collider.WorldTriangles();
        ASSERT_GE(corners.size(), 36);
        Vec3 total;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // Points where the triangle fronts, with twice its area as length. The shapes are
            // convex around their centre, which the offset puts at kRight, so an outward front has
            // a positive dot with the way from there to a corner.
            const Vec3 front = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            EXPECT_GT(glm::dot(front, corners[i] - object.transform.PointToWorld(kRight)), 0) << shape.index();
            total += front;
        }
        // The area vectors of a closed surface cancel out; a missing triangle would leave a
        // remainder.
        EXPECT_THAT(total, IsNear(Vec3{}));
    }
}

}  // namespace
}  // namespace kiramo
