/*
 * Checks what counts as shown and what is really drawn: culling by frustum, layer, distance, fog,
 * bones and zones, the notices of changes, camera lookup and projection, and the merging of static
 * models. The visibility tests move or switch something, run frames, then compare IsShown, a
 * Watcher's string or the counts in FrameStats. Shown and drawn are checked apart, since a model
 * can be shown and add no triangles. The counts cover the whole scene, so every cube in view
 * enters the expected totals.
 */
#include "platform/render/atmosphere.h"
#include "platform/render/distance_bands.h"
#include "platform/render/sight_zones.h"
#include "platform/render/static_group.h"
#include "platform/render/sun.h"
#include "platform/system/screen.h"
#include "scenery.h"

namespace kiramo {
namespace {

using testing::ElementsAre;

// Writes notices in order into one string, "+" for shown and "-" for hidden, so a single
// comparison checks both their number and their order. The "+" is written before whenShown runs
// and so stays even if that throws.
struct Watcher : Component {
    std::string notices;
    // Starts as a lambda that does nothing, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> whenShown = [] {};

    void OnShown() override {
        notices += "+";
        whenShown();
    }
    void OnHidden() override { notices += "-"; }
};

int Triangles() {
    return Graphics::FrameStats().triangles;
}

using Visibility = EngineTest;

TEST_F(Visibility, AModelIsShownAndDrawnOnlyWithinTheFrustumItsLayersAndItsDistances) {
    Camera& camera = AddCamera({100, 0, 0}, {0, 90, 0});
    // Puts the far plane at x 150. A cube around 150.3 begins at 149.8 and is seen; one around 151
    // begins at 150.5 and is not.
    camera.farClip = 50;
    camera.layers = LayerSet::AllBut({9});
    // A cube at x 120 has its centre exactly 20 m from the camera and still counts as within; at
    // 121 even its near face is 20.5 m away.
    camera.layerDistances[18] = 20;
    const struct {
        const char* what;
        Vec3 position;
        int layer;
        // Zero sets no limit: such cases are seen at 10 m and at 50 m alike.
        float drawDistance;
        bool seen;
    } cases[] = {
        {"ahead", {110, 0, 0}, 0, 0, true},
        {"behind", {90, 0, 0}, 0, 0, false},
        {"across the side", {110, 0, 11}, 0, 0, true},
        {"beside", {110, 0, 12}, 0, 0, false},
        {"above", {110, 7, 0}, 0, 0, false},
        {"across the far clip", {150.3f, 0, 0}, 0, 0, true},
        {"beyond the far clip", {151, 0, 0}, 0, 0, false},
        {"on a layer left out", {110, 0, 0}, 9, 0, false},
        {"within its layer's distance", {120, 0, 0}, 18, 0, true},
        {"beyond its layer's distance", {121, 0, 0}, 18, 0, false},
        {"within its own distance", {110, 0, 0}, 0, 10, true},
        {"beyond its own distance", {111, 0, 0}, 0, 10, false},
    };
    // One cube serves all the cases, so each must set position, layer and distance anew or it
    // would inherit them from the case before.
    Model& cube = AddCube({});
    for (const auto& test : cases) {
        cube.GetTransform().SetPosition(test.position);
        cube.Object().SetLayer(test.layer);
        cube.SetDrawDistance(test.drawDistance);
        RunFrames();
        EXPECT_EQ(cube.IsShown(), test.seen) << test.what;
        EXPECT_EQ(Triangles(), test.seen ? kCubeTriangles : 0) << test.what;
    }
}

TEST_F(Visibility, NoticesComeOnceForEachChangeAndCountEveryRunningCamera) {
    Camera& ahead = AddCamera();
    Camera& back = AddCamera({}, {0, 180, 0});
    Model& cube = AddCube({0, 0, 5});
    Watcher& watcher = cube.Object().Add<Watcher>();
    // Notices must reach a disabled component too, so the whole test runs with the watcher off.
    watcher.SetEnabled(false);
    RunFrames(2);
    // Out of the first camera's view and into that of the one turned by 180 degrees. Some camera
    // sees the cube in every frame, so no notice comes.
    cube.GetTransform().SetPosition({0, 0, -5});
    RunFrames();
    EXPECT_EQ(watcher.notices, "+");

    // Now no running camera sees the cube, and two frames still bring only one "-".
    back.Object().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(watcher.notices, "+-");
    ahead.GetTransform().LookAt({0, 0, -5});
    RunFrames();
    EXPECT_EQ(watcher.notices, "+-+");
}

TEST_F(Visibility, AModelThatIsSwitchedOffOrDestroyedIsHiddenUnlessItIsBackWithinTheFrame) {
    AddCamera();
    Model& cube = AddCube({0, 0, 5});
    const Watcher& watcher = cube.Object().Add<Watcher>();
    RunFrames();
    // Notices compare one frame with the next, so going off and on between them leaves no trace.
    cube.SetEnabled(false);
    cube.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(watcher.notices, "+");

    cube.Object().SetActive(false);
    RunFrames();
    EXPECT_FALSE(cube.IsShown());
    EXPECT_EQ(Triangles(), 0);
    cube.Object().SetActive(true);
    RunFrames();
    // Destroys the Model alone. The object and its watcher live on, so the watcher gets the last
    // "-" and can still be read.
    Destroy(cube);
    RunFrames(2);
    EXPECT_EQ(watcher.notices, "+-+-");
}

TEST_F(Visibility, ANoticeMayChangeTheSceneOrThrow) {
    AddCamera();
    SceneObject& first = AddCube({0, 0, 5}).Object();
    const Watcher& second = AddCube({0, 0, 6}).Object().Add<Watcher>();
    // Within its own notice the object switches itself off, adds 50 models to the scene and
    // throws. None of this may keep the second watcher from its "+" or the first from its later
    // "-".
    first.Add<Watcher>().whenShown = [&] {
        first.SetActive(false);
        for (int i = 0; i < 50; ++i) AddCube({0, 0, 7});
        throw std::runtime_error("oops");
    };
    RunFrames(2);
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_EQ(first.Get<Watcher>()->notices, "+-");
    EXPECT_EQ(second.notices, "+");
    // The 50 new cubes and the second one; the first is off.
    EXPECT_EQ(Triangles(), 51 * kCubeTriangles);
}

TEST_F(Visibility, WhatIsLostInFogIsNotDrawnButStillCountsAsShown) {
    // Fog is complete at 70 m and the cube's near face is 79.5 m away. Only the drawing is
    // skipped: it lies in the frustum and so stays shown.
    AddCamera().Object().Add<Atmosphere>().fog = {.on = true, .end = 70};
    const Model& cube = AddCube({0, 0, 80});
    RunFrames();
    EXPECT_TRUE(cube.IsShown());
    EXPECT_EQ(Triangles(), 0);
}

TEST_F(Visibility, SkinnedBoundsFollowTheBonesOnRequestAndACloneFollowsItsOwn) {
    AddCamera();
    SkinnedModel& body = AddSkinnedCube({0, 0, -20});
    SkinnedModel& copy = *Clone(body.Object()).Get<SkinnedModel>();
    // Moves the mesh into view, but the bounds stay with the object at z -20 until they are told
    // to follow the bones.
    copy.Bones()[1]->SetPosition({0, 0, 10});
    RunFrames();
    EXPECT_FALSE(copy.IsShown());

    body.SetBoundsFollowBones(true);
    copy.SetBoundsFollowBones(true);
    RunFrames();
    EXPECT_TRUE(copy.IsShown());
    // The body follows its bones as well, but its own have not moved. If the clone shared them,
    // both would be shown.
    EXPECT_FALSE(body.IsShown());
    // The bone is now at y 0 and the cube's centre hangs half a metre below it.
    EXPECT_THAT(copy.Bounds().Center(), IsNear(Vec3{0, -0.5f, 10}));
    copy.Bones()[1]->SetPosition({0, 0, -10});
    RunFrames();
    EXPECT_FALSE(copy.IsShown());
}

TEST_F(Visibility, RoomyBoundsStandRoundTheRootBoneWhereverItTakesTheMesh) {
    AddCamera();
    SkinnedModel& body = AddSkinnedCube({0, 0, -20});
    body.Bones()[1]->SetPosition({0, 0, 10});
    // Here SetBoundsFollowBones is never called: the root bone alone carries the bounds to z 10,
    // and clearing it returns them to the object at z -20.
    body.SetRootBone(body.Bones()[1]);
    RunFrames();
    EXPECT_TRUE(body.IsShown());
    EXPECT_THAT(body.Bounds().Center(), IsNear(Vec3{0, -0.5f, 10}));
    body.SetRootBone(nullptr);
    RunFrames();
    EXPECT_FALSE(body.IsShown()) << "back with its object";
}

TEST(SightZoneOpenings, AThingIsSeenThroughAnOpeningWhenSomeLineFromTheEyeToItPassesThrough) {
    // A doorway 1 m wide and 2 m high in a wall 0.2 m thick along z 0.
    const Box doorway{{-0.5f, 0, -0.1f}, {0.5f, 2, 0.1f}};
    // The doorway begins 3.9 m from this eye and reaches 0.5 m to each side, so at z 4, 8 m away,
    // lines through it spread to about 1 m. A thing around x 0.8 is therefore seen, one around x 6
    // is not.
    const Vec3 eye{0, 1.5f, -4};
    // Seen through it at all, and seen beyond its wall, where what is on the eye's side counts for nothing.
    const struct {
        const char* what;
        Vec3 eye;
        Box thing;
        bool seen, seenBeyond;
    } cases[] = {
        {"straight through", eye, Box::Around({0, 1, 4}, Vec3{0.5f}), true, true},
        {"off to the side, just past the edge of the doorway", eye, Box::Around({0.8f, 1, 4}, Vec3{0.5f}), true, true},
        {"off to the side behind the wall", eye, Box::Around({6, 1, 4}, Vec3{0.5f}), false, false},
        {"high above the doorway", eye, Box::Around({0, 8, 3}, Vec3{0.5f}), false, false},
        {"behind the wall but reaching through it", eye, Box::Around({6, 1, 0}, Vec3{0.5f}), true, false},
        {"reaching from the eye's side through the doorway", eye, Box::Around({0, 1, 0}, Vec3{0.5f}), true, true},
        {"on the eye's own side", eye, Box::Around({6, 1, -2}, Vec3{0.5f}), true, false},
        {"from within the wall", {3, 1, 0.05f}, Box::Around({-6, 1, 4}, Vec3{0.5f}), true, true},
        {"from the other side", {0, 1.5f, 4}, Box::Around({0, 1, -4}, Vec3{0.5f}), true, true},
        {"from the other side, behind the wall", {0, 1.5f, 4}, Box::Around({-6, 1, -4}, Vec3{0.5f}), false, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(SightZones::SeenThrough(test.eye, doorway, test.thing), test.seen) << test.what;
        // The two answers part for a thing that is on the eye's side but out of reach beyond the
        // wall: around (6, 1, 0) it pokes through, around (6, 1, -2) it stands in front.
        EXPECT_EQ(SightZones::SeenBeyond(test.eye, doorway, test.thing), test.seenBeyond) << test.what;
    }
}

TEST_F(Visibility, AZoneSeenThroughAnOpeningShowsOnlyWhatLinesFromTheEyeThroughItReach) {
    SightZones& zones = SceneObject::Create("Zones").Add<SightZones>();
    const int hall = zones.Add({{-10, -1, -10}, {10, 5, 0}}), room = zones.Add({{-10, -1, 0}, {10, 5, 10}});
    zones.SeesThrough(hall, room, {{-0.5f, 0, -0.1f}, {0.5f, 2, 0.1f}});
    AddCamera({0, 1, -5});
    Model& zoned = AddCube({0, 1, 5});
    zoned.SetZoned(true);
    RunFrames();
    EXPECT_EQ(Triangles(), kCubeTriangles) << "through the opening";
    EXPECT_TRUE(zoned.IsShown());
    // Lines from the eye through the opening reach about 1.07 m aside at the cube's far face, z
    // 5.5, and the cube begins at x 3.5.
    zoned.GetTransform().SetPosition({4, 1, 5});
    RunFrames();
    EXPECT_EQ(Triangles(), 0) << "behind the wall";
    EXPECT_FALSE(zoned.IsShown());
    // Without SetZoned, and with the camera in a zone that is not closed, the wall does not hide
    // it.
    AddCube({4, 1, 6});
    RunFrames();
    EXPECT_EQ(Triangles(), kCubeTriangles) << "one that is not zoned, behind the wall";
}

TEST_F(Visibility, FromWithinAClosedZoneWhatIsInNoZoneIsDrawnOnlyWithinItsWallsOrThroughItsOpeningsYetCastsItsShadow) {
    // A room from z 0 to 10 with walls 0.2 m thick and a doorway in its north wall, and the hall beyond.
    SightZones& zones = SceneObject::Create("Zones").Add<SightZones>();
    // Being closed is what lets the room hide a cube that is in no zone. One around z 10.2 begins
    // at 9.7, within the walls, and is drawn; one over the ceiling begins at y 4, above 3.2, and
    // is not.
    const Enclosure walls{.inside = {{-9.9f, 0, 0.1f}, {9.9f, 3, 9.9f}}, .outside = {{-10, -0.2f, 0}, {10, 3.2f, 10}}};
    const int room = zones.Add({{-10, -1, 0}, {10, 3, 10}}, {.closedBy = walls});
    const int hall = zones.Add({{-10, -1, 10}, {10, 3, 20}});
    zones.SeesThrough(room, hall, {{-0.5f, 0, 9.9f}, {0.5f, 2, 10.1f}});
    SceneObject::Create("Sun", {}, FromEuler(50, 30, 0)).Add<Sun>().castsShadows = true;
    Camera& camera = AddCamera({0, 1.5f, 2});
    Model& cube = AddCube({});
    const auto drawn = [] { return Graphics::FrameStats().triangles / kCubeTriangles; };
    const auto casting = [] { return Graphics::FrameStats().shadowTriangles / kCubeTriangles; };
    const struct {
        const char* what;
        Vec3 cube;
        // The cube at z 40 lies past the end of the hall at 20, yet on a line through the doorway,
        // and that is enough.
        bool seen;
    } cases[] = {
        {"in the room", {3, 1, 6}, true},
        {"in the north wall", {3, 1.5f, 10.2f}, true},
        {"beyond the doorway", {0, 1, 16}, true},
        {"behind the north wall", {6, 1, 16}, false},
        {"far off, in line with the doorway", {0, 1, 40}, true},
        {"over the ceiling", {0, 4.5f, 9}, false},
    };
    for (const auto& test : cases) {
        cube.GetTransform().SetPosition(test.cube);
        RunFrames();
        EXPECT_EQ(drawn(), test.seen ? 1 : 0) << test.what;
        EXPECT_EQ(cube.IsShown(), test.seen) << test.what;
        if (!test.seen) {
            EXPECT_EQ(casting(), 1) << test.what << ": its shadow may fall where it is seen";
        }
    }

    cube.GetTransform().SetPosition({6, 1, 16});
    // Only 5 cm from the inner face at z 9.9. The camera is still in the room, but hiding the cube
    // now could leave a hole where the near clip cuts the wall away.
    camera.GetTransform().SetPosition({6, 1.5f, 9.85f});
    RunFrames();
    EXPECT_EQ(drawn(), 1) << "from so near the wall that the near clip may cut through it";
    // The hall was added without closedBy, so it hides nothing that is in no zone.
    camera.GetTransform().SetPosition({6, 1.5f, 12});
    RunFrames();
    EXPECT_EQ(drawn(), 1) << "from the hall";
}

TEST_F(Visibility, DistanceBandsReportEachTargetAtFirstAndThenOnChangesEvenWhileItIsInactive) {
    // The tag by which Camera::Main() finds this camera.
    AddCamera().Object().tag = "MainCamera";
    SceneObject& target = SceneObject::Create("Target", {0, 0, -3});
    target.SetActive(false);
    auto& bands = SceneObject::Create("Bands").Add<DistanceBands>();
    bands.distances = {1, 5, 10, 30, 100};
    // Comes off the distance: at z 11 the target counts as 9.5 m away, in band 2 from 5 to 10 m,
    // and at z 12 as 10.5 m, in band 3.
    bands.radius = 1.5f;
    // The empty entry is passed over but keeps its place, so the target reports as index 1.
    bands.targets = {nullptr, target.transform};
    std::vector<std::tuple<int, bool, int>> reports;
    bands.changed.Listen(bands, [&](int index, auto now) { reports.emplace_back(index, now.visible, now.band); });
    // Five positions give four reports: from -3 to -4 the target stays unseen in band 1. At 4 only
    // its visibility changes, at 11 and 12 only its band.
    for (const float z : {-3.0f, -4.0f, 4.0f, 11.0f, 12.0f}) {
        target.transform.SetPosition({0, 0, z});
        RunFrames();
    }
    EXPECT_THAT(reports, ElementsAre(std::tuple(1, false, 1), std::tuple(1, true, 1), std::tuple(1, true, 2),
                                     std::tuple(1, true, 3)));
}

using Cameras = EngineTest;

// No frame runs here, so a change of tag or a camera switched off must tell at the very next call.
TEST_F(Cameras, TheMainOneIsWhicheverRunningCameraHasTheTagNow) {
    Camera &first = AddCamera(), &second = AddCamera();
    EXPECT_FALSE(Camera::Main());
    first.Object().tag = "MainCamera";
    EXPECT_EQ(Camera::Main().Get(), &first);
    second.Object().tag = "MainCamera";
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main().Get(), &second);
}

TEST_F(Cameras, AScreenPointAndItsRayAgreeWithAndWithoutPerspective) {
    Camera& camera = AddCamera({3, 4, 5}, {20, 130, 10});
    // The centre of this viewport is at (0.75, 0.25) of the screen. A point straight ahead lands
    // there however the camera is turned, with its depth of 7 as z.
    camera.viewport = {{0.5f, 0}, {1, 0.5f}};
    const Vec3 ahead = camera.GetTransform().PointToWorld({0, 0, 7});
    EXPECT_THAT(camera.WorldToScreen(ahead), IsNear(Vec3{Screen::Size() * Vec2{0.75f, 0.25f}, 7}, 0.01f));
    // No height means perspective. In both modes a pixel's ray, followed for 25 m and projected
    // back, must return to that pixel.
    for (const std::optional<float> height : {std::optional<float>{}, std::optional(30.0f)}) {
        camera.orthographicHeight = height;
        EXPECT_THAT(Vec2{camera.WorldToScreen(camera.ScreenToRay({600, 40}).At(25))}, IsNear(Vec2{600, 40}, 0.05f));
    }
}

/// A row of ten cubes in two materials in one cell, and one more in a cell behind the camera.
class StaticGroups : public EngineTest {
protected:
    // The group's initialiser runs before this body, so the object is already there. The frame at
    // the end lets the group merge before a test begins.
    StaticGroups() {
        AddCamera();
        group.Add<StaticGroup>();
        const MaterialPtr materials[] = {Materials::Make({}), Materials::Make({})};
        for (int i = 0; i < 10; ++i) AddCube({i, 0, 15}, materials[i % 2]).Object().SetParent(group);
        AddCube({0, 0, -15}, materials[0]).Object().SetParent(group);
        RunFrames();
    }
    /// Cubes and draw calls.
    static std::pair<int, int> Drawn() { return {Triangles() / kCubeTriangles, Graphics::FrameStats().drawCalls}; }

    SceneObject& group = SceneObject::Create("Group");
};

TEST_F(StaticGroups, MergeByCellAndMaterialAndSwitchAsAWhole) {
    EXPECT_EQ(Drawn(), std::pair(10, 2));
    EXPECT_TRUE(group.Child(0).Get<Model>()->IsShown());
    EXPECT_FALSE(group.Child(10).Get<Model>()->IsShown());

    // The counts are read with no frame in between, so the switch must tell at once.
    group.SetActive(false);
    EXPECT_EQ(Drawn(), std::pair(0, 0));
    group.SetActive(true);
    EXPECT_EQ(Drawn(), std::pair(10, 2));

    // The clone merges on its own: two batches for each group, although they share materials and
    // place.
    Clone(group);
    RunFrames();
    EXPECT_EQ(Drawn(), std::pair(20, 4));
    // Takes the component and leaves the cubes, which now need 10 calls of their own beside the
    // clone's 2.
    Destroy(group.Get<StaticGroup>());
    RunFrames();
    EXPECT_EQ(Drawn(), std::pair(20, 12));
}

TEST_F(StaticGroups, AMemberThatChangesDropsOut) {
    EXPECT_EQ(Drawn(), std::pair(10, 2));
    // The moved cube leaves its batch and is drawn alone, beside the two batches.
    group.Child(0).transform.Move(kUp);
    EXPECT_EQ(Drawn(), std::pair(10, 3));
    // Child 1 is off and child 9 destroyed, which leaves 8 cubes. Child 2 now stands alone like
    // child 0, so two batches and two single cubes make 4 calls.
    group.Child(1).SetActive(false);
    group.Child(2).Get<Model>()->SetMaterial(Materials::Make({}));
    Destroy(group.Child(9));
    RunFrames();
    EXPECT_EQ(Drawn(), std::pair(8, 4));
    // It comes back as a single cube and not into its old batch, hence a fifth call.
    group.Child(1).SetActive(true);
    EXPECT_EQ(Drawn(), std::pair(9, 5));
}

TEST_F(StaticGroups, WhatHappensToMembersWhileTheGroupIsOffShowsWhenItIsBack) {
    EXPECT_EQ(Drawn(), std::pair(10, 2));
    group.SetActive(false);
    // Children 0 and 5 differ in material, so each batch shrinks from five cubes to four and both
    // calls remain.
    group.Child(0).Get<Model>()->SetEnabled(false);
    Destroy(group.Child(5));
    RunFrames();
    group.SetActive(true);
    EXPECT_EQ(Drawn(), std::pair(8, 2));
}

TEST_F(StaticGroups, ListenersKeepTheirNoticesAndLayersTheirDistances) {
    // The row stands at z 15, so child 0 is too far to be drawn once it is on layer 25.
    Camera::AllRunning()[0]->layerDistances[25] = 5;
    group.Child(0).SetLayer(25);
    // A cube with a listener stays out of the batches. Nine of the row and this clone make 10
    // cubes, in two batches and one single call.
    const Watcher& watcher = Clone(group.Child(1), group).Add<Watcher>();
    group.Get<StaticGroup>()->SetEnabled(false);
    group.Get<StaticGroup>()->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(watcher.notices, "+");
    EXPECT_EQ(Drawn(), std::pair(10, 3));
}

TEST_F(Visibility, ZonedModelsOfAStaticGroupMergeWithTheirZoneAndAreDrawnWhereItIsSeen) {
    SightZones& zones = SceneObject::Create("Zones").Add<SightZones>();
    const int near = zones.Add({{-20, -5, -20}, {20, 5, 10}}), far = zones.Add({{-20, -5, 10}, {20, 5, 40}});
    AddCamera();
    SceneObject& group = SceneObject::Create("Group");
    group.Add<StaticGroup>();
    const MaterialPtr material = Materials::Make({});
    // Five cubes on each side of the border at z 10, all of one material, so material alone would
    // not split them.
    for (int i = 0; i < 5; ++i)
        for (const float z : {5.0f, 15.0f}) {
            Model& cube = AddCube({i, 0, z}, material);
            cube.Object().SetParent(group);
            cube.SetZoned(true);
        }
    RunFrames();
    EXPECT_EQ(Triangles(), 5 * kCubeTriangles) << "the far zone unseen";
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 1);
    // Until this link is made, a camera in the near zone leaves out the far one, even straight
    // ahead.
    zones.Sees(near, far);
    RunFrames();
    EXPECT_EQ(Triangles(), 10 * kCubeTriangles) << "both seen";
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 2) << "one batch for each zone";
}

}  // namespace
}  // namespace kiramo
