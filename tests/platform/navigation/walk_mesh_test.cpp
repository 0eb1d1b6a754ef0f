/*
 * Bakes the schoolhouse into a walk mesh and asks it for paths and nearest points, with no agent
 * involved. Each test bakes for itself, some after adding or changing scenery, since what a bake
 * covers is fixed when it runs. Barriers and loaded scenes change the mesh later on, and their
 * effect is looked for after a frame has run.
 */
#include "platform/navigation/navigation.h"
#include "platform/navigation/path_obstacle.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/system/log.h"
#include "support/schoolhouse.h"

namespace kiramo {
namespace {

using Navigation::FindPath;
using Navigation::NearestPoint;
using testing::HasSubstr;
using testing::Optional;

using WalkMeshes = Schoolhouse;

TEST_F(WalkMeshes, PathsGoThroughTheDoorBetweenTheDesksAndUpTheStair) {
    Bake();
    for (int seat = 0; seat < 16; ++seat) {
        const Vec3 aisle = Desk(seat) + Vec3{0.8f, 0, 0};
        const WalkPath path = FindPath(kGallery, aisle);
        ASSERT_EQ(path.status, PathStatus::Complete) << seat;
        EXPECT_THAT(path.corners.front(), IsNear(kGallery));
        EXPECT_THAT(path.corners.back(), IsNear(aisle, 0.1f));
        EXPECT_THAT(path.corners, testing::Contains(IsNear(kDoorway, 0.6f)));
        // This is the landing at height 2 where the two flights of the stair meet, so the path
        // cannot have reached the gallery another way.
        EXPECT_THAT(path.corners, testing::Contains(IsNear(Vec3{14.8f, 2, 3.2f}, 0.7f)));
    }
}

TEST_F(WalkMeshes, TheNearestPointIsOnTheRightFloorWithinTheRadiusAndNeverOnATable) {
    Solid({-6, 0.6f, -6}, {-4.5f, 0.75f, -4.5f});
    Bake();
    // Ground is at 0 and the gallery at 4, so the answer changes at height 2: from 1.9 the ground
    // is nearer, from 2.1 the gallery.
    EXPECT_THAT(NearestPoint({20, 1.9f, -3}, 4), Optional(IsNear(Vec3{20, 0, -3})));
    EXPECT_THAT(NearestPoint({20, 2.1f, -3}, 4), Optional(IsNear(kGallery)));
    EXPECT_THAT(NearestPoint({14, 1.2f, 1.35f}, 1), Optional(IsNear(Vec3{14, 1, 1.35f})));
    EXPECT_THAT(NearestPoint({-100, 0, -8}, 100), Optional(IsNear(Vec3{-9.7f, 0, -8}, 0.2f)));
    EXPECT_EQ(NearestPoint({-5.25f, 0.75f, -5.25f}, 2).value().y, 0);
    // The mesh ends near x -9.7, which is 2.3 away on the level but about 3.05 with the height of
    // 2 counted. The radius is therefore a true distance in space.
    EXPECT_FALSE(NearestPoint({-12, 2, -8}, 2.5f));
    EXPECT_FALSE(NearestPoint({NAN, 0, 0}, 100));
}

TEST_F(WalkMeshes, OnlySolidSceneryBlocksADoorway) {
    const struct {
        const char* what;
        std::function<void(SceneObject&)> make;
        PathStatus status;
    } kCases[] = {
        {"a wall", [](SceneObject&) {}, PathStatus::Partial},
        {"a hidden wall", [](SceneObject& o) { o.SetActive(false); }, PathStatus::Partial},
        {"left out", [](SceneObject& o) { o.name = "door"; }, PathStatus::Complete},
        {"a trigger", [](SceneObject& o) { o.Get<Collider>()->SetTrigger(true); }, PathStatus::Complete},
        {"switched off", [](SceneObject& o) { o.Get<Collider>()->SetEnabled(false); }, PathStatus::Complete},
        {"a body", [](SceneObject& o) { o.Add<PhysicsBody>(); }, PathStatus::Complete},
    };
    for (const auto& [what, make, status] : kCases) {
        SceneObject& plug = Solid({7, 0, -0.1f}, {8, 2, 0.1f});
        make(plug);
        mesh.Bake({scenery}, [](const SceneObject& object) { return object.name == "door"; });
        EXPECT_EQ(FindPath(kYard, kInClassroom).status, status) << what;
        // Taken out of the scenery, the plug is not part of the next case's bake and cannot block
        // the doorway there.
        plug.SetParent(nullptr);
    }
}

TEST_F(WalkMeshes, ABarrierBlocksItsOwnFloorForAsLongAsItStands) {
    Bake();
    const float direct = FindPath(kYard, kInClassroom).Length();
    // Turned by 90 degrees, the barrier's 1.2 lies across the doorway. If the turn were ignored,
    // only 0.1 of the opening would be covered.
    SceneObject& barrier = SceneObject::Create("barrier", kDoorway, FromEuler(0, 90, 0));
    barrier.Add<PathObstacle>(PathObstacle::Kind::Barrier).size = {0.1f, 2, 1.2f};
    RunFrames();
    EXPECT_EQ(FindPath(kYard, kInClassroom).status, PathStatus::Partial);
    EXPECT_THAT(FindPath(kYard, {7.5f, 0, 0.6f}).corners.back(), IsNear(Vec3{7.5f, 0, -0.3f}, 0.2f));
    EXPECT_EQ(FindPath(kYard, {7.5f, 0, 0.6f}).status, PathStatus::Partial);

    barrier.transform.SetPosition(Flat(kGallery));
    RunFrames();
    EXPECT_NEAR(FindPath(kYard, kInClassroom).Length(), direct, 0.01f);
    // A straight crossing is 2 long. On the ground it has to go round the barrier, while the
    // gallery above is left as it was.
    const auto crossing = [](float y) { return FindPath({20, y, -4}, {20, y, -2}).Length(); };
    EXPECT_GT(crossing(0), 2.4f);
    EXPECT_NEAR(crossing(4), 2, 0.01f);

    barrier.SetActive(false);
    RunFrames();
    EXPECT_NEAR(crossing(0), 2, 0.01f);
}

TEST_F(WalkMeshes, ABakeIsRepeatableAndComesAndGoesWithTheSceneThatLoadsIt) {
    const std::filesystem::path file = folder.Path() / "baked" / "school", again = folder.Path() / "again";
    // Each file gets a bake of its own, so equal bytes show that baking, and not just saving,
    // gives the same result twice.
    for (const auto& path : {file, again}) {
        Bake();
        ASSERT_TRUE(mesh.Save(path));
    }
    EXPECT_TRUE(ReadFile(file) == ReadFile(again));
    const WalkPath before = FindPath(kYard, kGallery);

    Restart();
    Scenes::Register("school", [&] { EXPECT_TRUE(SceneObject::Create("mesh").Add<WalkMesh>().Load(file)); });
    Scenes::Load("school");
    // A loaded scene's mesh is not there until a frame has run, and neither is its removal
    // complete before one.
    EXPECT_EQ(FindPath(kYard, kGallery).status, PathStatus::Invalid);
    RunFrames();
    EXPECT_EQ(FindPath(kYard, kGallery).corners, before.corners);
    Scenes::Unload("school");
    RunFrames();
    EXPECT_FALSE(NearestPoint(kYard, 10));
}

TEST_F(WalkMeshes, AMissingOrDamagedFileIsReportedAndChangesNothing) {
    const std::filesystem::path file = folder.Path() / "school";
    // Nothing has been baked, so there is nothing to save, and the load that follows finds no
    // file.
    EXPECT_FALSE(mesh.Save(file));
    EXPECT_FALSE(mesh.Load(file));
    EXPECT_THAT(Log::Recent().back(), HasSubstr("cannot be read"));

    Bake();
    ASSERT_TRUE(mesh.Save(file));
    const std::string whole = ReadFile(file).value();
    std::string flipped = whole;
    // One changed bit leaves the length as it was, so this case is caught only if the contents are
    // checked too.
    flipped[whole.size() - 100] ^= 1;
    for (const std::string& bytes : {std::string(), whole.substr(0, 22), whole.substr(0, whole.size() / 2), flipped}) {
        ASSERT_TRUE(WriteFile(file, bytes));
        EXPECT_FALSE(mesh.Load(file));
        EXPECT_THAT(Log::Recent().back(), HasSubstr("damaged"));
    }
    // The mesh baked before the failed loads is still in use: a load must not clear it before the
    // file has proved good.
    EXPECT_EQ(FindPath(kYard, kGallery).status, PathStatus::Complete);
}

}  // namespace
}  // namespace kiramo
