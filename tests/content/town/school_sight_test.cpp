/*
 * Checks which parts of the school a person is drawn from, by standing one person and one camera
 * at pairs of places and comparing the result with a table. The sight zones are built once, then
 * each row moves the same two objects, runs frames and reads back whether the body was shown and
 * whether triangles were drawn. Rows share no other state, as each one sets both poses afresh.
 */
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
    // The floor counts from 0 and indexes the plan's heights unchecked, so it must be one that the
    // plan has.
    return {x, SchoolPlan::kFloors[floor], z};
}

TEST_F(SchoolSight, APersonOnAnotherFloorOrInAnotherRoomIsDrawnOnlyFromWhereTheyCanBeSeenThroughTheDoors) {
    SchoolParts::BuildSightZones(SceneObject::Create("School"));
    // A fixed seed keeps the person's varied look the same from run to run.
    RandomSource random(5);
    SceneObject& person =
        People::BuildPerson(People::VariedLook(People::Build::Girl, "school blazer, girls", random), "Student");
    SceneObject& eye = SceneObject::Create("Camera");
    // Far beyond the longest distance in the table, about 77 m from the gate to a classroom, so
    // distance alone hides nobody.
    eye.Add<Camera>().farClip = 300;
    const Ref<Model> body = person.FindChild("Mesh")->Get<Model>();

    const struct {
        const char* what;
        // Both are heights at the feet: the loop adds 1.5 m to the eye, so the gate's 1.5 becomes
        // 3.
        Vec3 person, eye;
        bool seen;
    } cases[] = {
        {"in one's own classroom", OnFloor(0, 60, 92), OnFloor(0, 52, 92), true},
        {"in the classroom above", OnFloor(1, 60, 92), OnFloor(0, 52, 92), false},
        {"in the classroom next door", OnFloor(0, 86, 92), OnFloor(0, 52, 92), false},
        {"in the corridor, through one's door", OnFloor(0, 51, 100), OnFloor(0, 52, 93), true},
        {"in the corridor, out of line of one's doors", OnFloor(0, 86, 100), OnFloor(0, 52, 92), false},
        {"leaning out of the next door's door", OnFloor(0, 86, 97.2f), OnFloor(0, 52, 92), true},
        {"in the corridor above", OnFloor(1, 86, 100), OnFloor(0, 52, 92), false},
        {"in a classroom, from the corridor before its door", OnFloor(0, 52, 94), OnFloor(0, 51.3f, 101), true},
        {"in a classroom, from the corridor through its wall", OnFloor(0, 60, 92), OnFloor(0, 60, 101), false},
        {"in a classroom, from far down the corridor", OnFloor(0, 60, 92), OnFloor(0, 30, 100.5f), false},
        {"in the room beside the stairs, from the stair hall, through its door", OnFloor(1, 108.7f, 96),
         OnFloor(1, 113, 100), true},
        {"in a classroom, from the stair hall through the wall", OnFloor(1, 60, 92), OnFloor(1, 113, 100), false},
        {"downstairs, from the stair hall", OnFloor(0, 60, 92), OnFloor(2, 113, 95), true},
        {"on the stairs, from a classroom", OnFloor(0, 113, 94) + Vec3{0, 2, 0}, OnFloor(2, 60, 92), true},
        {"in a classroom, from the gate", OnFloor(0, 60, 92), {80, 1.5f, 17.5f}, false},
        {"in the entrance hall, from the gate", OnFloor(0, 72, 90), {80, 1.5f, 17.5f}, true},
        {"in a classroom, from just outside its window", OnFloor(0, 60, 90), {60, 1.5f, 86.5f}, true},
        {"outside the building, from a classroom, behind its windows", {60, 0.03f, 80}, OnFloor(0, 60, 90), false},
        {"outside the building, from a classroom, in line with its door and the back door",
         {79.5f, 0.03f, 110},
         OnFloor(0, 61, 92),
         true},
        {"outside the building, from a classroom, with the eye against its windows",
         {60, 0.03f, 80},
         OnFloor(0, 60, 88.25f),
         true},
        {"outside the building, from the corridor, behind its windows",
         {60, 0.03f, 115},
         OnFloor(0, 60, 100.5f),
         false},
        {"outside the building, from the corridor, through the back door",
         {72, 0.03f, 115},
         OnFloor(0, 72, 100.5f),
         true},
        {"outside the building, from the corridor, through the entrance hall and the main doors",
         {71.5f, 0.03f, 80},
         OnFloor(0, 71.5f, 100.5f),
         true},
    };
    for (const auto& test : cases) {
        person.transform.SetPosition(test.person);
        // At eye height, looking at the person.
        const Vec3 eyeAt = test.eye + Vec3{0, 1.5f, 0};
        // Aiming 1 m above the feet keeps the person mid-view, so a hidden result can't come from
        // looking elsewhere. In the first row the eye looks 8 m along x and 0.5 m down.
        eye.transform.SetPose(eyeAt, Facing(test.person + Vec3{0, 1, 0} - eyeAt));
        // The new poses count only once frames have run; both checks below read what those frames
        // left.
        RunFrames();
        EXPECT_EQ(body->IsShown(), test.seen) << test.what;
        // A row expecting false needs a frame with no triangles at all, so anything else drawable
        // added to this scene would fail it.
        EXPECT_EQ(Graphics::FrameStats().triangles > 0, test.seen) << test.what;
    }
}

}  // namespace
}  // namespace kiramo
