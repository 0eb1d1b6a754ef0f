#include <gmock/gmock.h>

#include "content/people/person.h"
#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/model.h"
#include "platform/render/sight_zones.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using SchoolSight = EngineTest;

/// Feet on each floor, in town metres.
Vec3 OnFloor(int floor, float x, float z) {
    return {x, SchoolPlan::kFloors[floor], z};
}

TEST_F(SchoolSight, APersonOnAnotherFloorOrInAnotherRoomIsDrawnOnlyFromWhereTheyCanBeSeen) {
    SchoolParts::BuildSightZones(SceneObject::Create("School"));
    RandomSource random(5);
    SceneObject& person =
        People::BuildPerson(People::VariedLook(People::Build::Girl, "school blazer, girls", random), "Student");
    SceneObject& eye = SceneObject::Create("Camera");
    eye.Add<Camera>().farClip = 300;
    const Ref<Model> body = person.FindChild("Mesh")->Get<Model>();

    const struct {
        const char* what;
        Vec3 person, eye;
        bool seen;
    } cases[] = {
        {"in one's own classroom", OnFloor(0, 60, 92), OnFloor(0, 52, 92), true},
        {"in the classroom above", OnFloor(1, 60, 92), OnFloor(0, 52, 92), false},
        {"in the classroom next door", OnFloor(0, 86, 92), OnFloor(0, 52, 92), false},
        {"in the corridor", OnFloor(0, 86, 100), OnFloor(0, 52, 92), true},
        {"leaning out of the next door's door", OnFloor(0, 86, 97.2f), OnFloor(0, 52, 92), true},
        {"in the corridor above", OnFloor(1, 86, 100), OnFloor(0, 52, 92), false},
        {"upstairs, from the stair hall that sees it", OnFloor(1, 60, 92), OnFloor(1, 113, 100), true},
        {"downstairs, from the stair hall", OnFloor(0, 60, 92), OnFloor(2, 113, 95), true},
        {"on the stairs, from a classroom", OnFloor(0, 113, 94) + Vec3{0, 2, 0}, OnFloor(2, 60, 92), true},
        {"in a classroom, from the gate", OnFloor(0, 60, 92), {80, 1.5f, 17.5f}, false},
        {"in the entrance hall, from the gate", OnFloor(0, 72, 90), {80, 1.5f, 17.5f}, true},
        {"in a classroom, from just outside its window", OnFloor(0, 60, 90), {60, 1.5f, 86.5f}, true},
        {"outside the building, from a classroom", {60, 0.03f, 80}, OnFloor(0, 60, 90), true},
    };
    for (const auto& test : cases) {
        person.transform.SetPosition(test.person);
        // At eye height, looking at the person.
        const Vec3 eyeAt = test.eye + Vec3{0, 1.5f, 0};
        eye.transform.SetPose(eyeAt, Facing(test.person + Vec3{0, 1, 0} - eyeAt));
        RunFrames();
        EXPECT_EQ(body->IsShown(), test.seen) << test.what;
        EXPECT_EQ(Graphics::FrameStats().triangles > 0, test.seen) << test.what;
    }
}

}  // namespace
}  // namespace kiramo
