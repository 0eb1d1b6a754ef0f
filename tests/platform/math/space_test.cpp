/*
 * Pins down the conventions that the rest of the engine's geometry rests on: +z is forward, +x is
 * right, +y is up and angles are in degrees. The first tests check pure rotation helpers,
 * including inputs with no clear answer; the later ones build small object trees and check world
 * poses and lookups through them.
 */
#include "platform/math/random.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

TEST(Space, EulerAnglesTurnAsTheGamesTablesAssume) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight)) << "yaw 90 faces east";
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(-kUp)) << "pitch 90 faces down";
    EXPECT_THAT(FromEuler(0, 0, 90) * -kRight, IsNear(-kUp)) << "a positive z lowers the left arm";
    EXPECT_THAT(FromEuler(-90, 0, 0) * -kUp, IsNear(kForward)) << "a negative x lifts a thigh forward";
    // Traced: z turns right into up, x turns up into forward, and y turns forward back into right.
    // Another order would end elsewhere.
    EXPECT_THAT(FromEuler(90, 90, 90) * kRight, IsNear(kRight)) << "z, then x, then y";
    EXPECT_THAT(Facing(kRight) * kRight, IsNear(-kForward));
}

TEST(Space, EulerAnglesReadBack) {
    // Angles read back within a full positive turn, so -10 becomes 350 and -90 becomes 270.
    EXPECT_THAT(ToEuler(FromEuler(-10, -90, 0)), IsNear({350, 270, 0}));
    RandomSource random;
    for (int i = 0; i < 500; ++i) {
        // Every fifth round uses a multiple of 90. Looking straight up or down, yaw and roll turn
        // about the same line and many angle triples mean one rotation, so the check compares
        // rotations and not angles.
        const float pitch = i % 5 == 0 ? 90.0f * random.Int(-1, 2) : random.Float(-180, 180);
        const Quat rotation = FromEuler(pitch, random.Float(0, 360), random.Float(0, 360));
        ASSERT_LT(AngleBetween(FromEuler(ToEuler(rotation)), rotation), 0.05f) << "pitch " << pitch;
    }
}

TEST(Space, DirectionsWithoutAnAnswerGiveNoNotANumber) {
    EXPECT_EQ(Facing({}), Quat{});
    EXPECT_THAT(Facing(kUp) * kForward, IsNear(kUp));
    // Opposite directions have no single turning axis, so one has to be chosen.
    EXPECT_THAT(RotationBetween(kForward, -kForward) * kForward, IsNear(-kForward));
    EXPECT_EQ(AngleBetween(Vec3{}, kUp), 0);
}

TEST(Chance, PickingFromNothingThrows) {
    EXPECT_THROW(RandomSource().Pick(std::vector<int>()), std::out_of_range);
}

using Hierarchy = EngineTest;

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& ride = SceneObject::Create("ride", {10, 0, 0}, FromEuler(0, 90, 0));
    ride.transform.SetLocalScale(Vec3{2});
    SceneObject& rider = SceneObject::Create("rider", {12, 1, 0});
    const Transform& hat = rider.AddChild("hat", {0, 2, 0}).transform;

    rider.SetParent(ride);
    // The rider is (2, 1, 0) from the ride. Undoing the quarter turn gives (0, 1, 2), and undoing
    // the scale of 2 gives (0, 0.5, 1).
    EXPECT_THAT(rider.transform.LocalPosition(), IsNear({0, 0.5f, 1}));
    EXPECT_THAT(hat.Position(), IsNear({12, 3, 0}));
    EXPECT_THAT(hat.Forward(), IsNear(kForward));

    ride.transform.Orbit({10, 0, 0}, kUp, 90);
    EXPECT_THAT(hat.Position(), IsNear({10, 3, -2}));
    rider.SetParent(nullptr, Keep::LocalPose);
    // The rider's local scale became 0.5 when it joined the ride at scale 2, and it is kept here.
    // The hat's 2 m therefore count as 1, on top of the rider's 0.5.
    EXPECT_THAT(hat.Position(), IsNear({0, 1.5f, 1}));
    // An object cannot hang from its own descendant.
    EXPECT_THROW(rider.SetParent(hat.Object()), std::logic_error);
}

TEST_F(Hierarchy, SearchesTellActiveFromInactiveAndPathsFromNames) {
    struct Mark : Component {};
    SceneObject& body = SceneObject::Create("body");
    body.AddChild("Mesh");
    // Two children share the name "Mesh" and the face is under the second, so a path search must
    // not give up at the first match.
    SceneObject& face = body.AddChild("Mesh").AddChild("face");
    const Ref<Mark> mark = face.Add<Mark>();
    face.SetActive(false);

    EXPECT_EQ(body.FindChild("Mesh/face"), face);
    EXPECT_FALSE(body.FindChild("face"));
    EXPECT_EQ(body.FindDescendant("face"), face);
    EXPECT_FALSE(body.GetInChildren<Mark>());
    EXPECT_EQ(body.GetInChildren<Mark>(Search::IncludeInactive), mark);
    EXPECT_EQ(face.AddChild("pupil").GetInParents<Mark>(), mark);
}

}  // namespace
}  // namespace kiramo
