/*
 * Checks the clothing swap, in which a student's record, brain state, timetable and face pass from
 * one body to another and the class list is repointed to the body now in use. The fixture builds a
 * roster of empty class lists and three pools that make their bodies on demand, and Student puts a
 * dressed body into its seat. Tests then call ChangeCloth, with an empty last argument to go into
 * a kit, or with the uniform body there to come back. The roster slot, the active flags and the
 * face's parent together show which body is live. The later cases cover refusals, template copies
 * and a list that is too short.
 */
#include <gtest/gtest.h>

#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/animation/skeleton.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using Cloth = CharacterBaseManager::Cloth;
using NextMove = CharacterAI_Time::NextMove;

/// A body as the swap sees one: a head bone, a record, a brain and a timetable, and the face on the head when it is
/// a character's own.
SceneObject& Body(const std::string& name, int id, int sex, bool withFace, const Vec3& headPos = {0, 0.04f, 0.01f}) {
    SceneObject& body = SceneObject::Create(name);
    SceneObject& head = body.AddChild("head", {0, 1.5f, 0});
    // The face hangs under this same head object, which is why FaceOn can look it up by the path
    // head/face.
    body.Add<Skeleton>().SetBone(Bone::Head, head.transform);
    if (withFace) head.AddChild("face", headPos).AddChild("hair");
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.ID = id;
    status.Sex = sex;
    // The record repeats the place the face was given, so a test can later compare a returned face
    // with status.HeadPos instead of a fixed number.
    status.HeadPos = headPos;
    CharacterAI& brain = body.Add<CharacterAI>();
    body.Add<CharacterAI_Time>().m_CharaAI = brain;
    return body;
}

// Entries are held by reference, so a copied list shares them with its source. Each call here
// makes new ones, and two days from separate calls have no entry in common.
CharacterAI_Time::Entries Day(int count) {
    CharacterAI_Time::Entries day;
    for (int k = 0; k < count; ++k) day.emplace_back(NextMove{});
    return day;
}

class ChangeCloth : public EngineTest {
protected:
    ChangeCloth() {
        roster = SceneObject::Create("StudentManager").Add<StudentManager>();
        for (int c = 0; c < StudentManager::kClassCount; ++c)
            roster->ClassStudents(c).assign(StudentManager::kStudentsPerClass, {});
        manager = SceneObject::Create("CharacterBaseManager").Add<CharacterBaseManager>();
        // Eight bodies in each pool, built when first asked for, as the town does.
        for (auto* list : {&manager->MobBody_GirlSwim, &manager->MobBody_GirlGym, &manager->MobBody_BoyGym}) {
            // Eight empty slots are laid out first; make fills one when a swap asks for it, and
            // built counts how often that happened.
            list->bodies.assign(8, {});
            list->make = [this, list](int index) {
                ++built;
                // A pool body starts as nobody, with ID -1 and no face. Its head position differs
                // from the students' default, so a face placed by the kit's measure can be told
                // from one left at its owner's.
                SceneObject& body = Body(fmt::format("Pool{}", index), -1, list == &manager->MobBody_BoyGym ? 0 : 1,
                                         false, {0, 0.03f, 0.02f});
                body.AddChild("Mesh").Add<Model>();  // Drawn at every distance.
                body.SetActive(false);
                return Ref<SceneObject>(body);
            };
        }
        RunFrames(1);
    }
    /// A student of the roster in uniform, in its class list.
    SceneObject& Student(int id, int sex) {
        SceneObject& body = Body(fmt::format("Student{}", id), id, sex, true);
        // The x position carries the ID, so a body can be recognised by where it stands: student
        // 17 is at 27, student 10 at 20.
        body.transform.SetPosition({10.0f + id, 0, 5});
        body.Get<CharacterAI_Time>()->nextMove = Day(3);
        // Sixteen IDs make a class and IDs start at 1. For 17, (17 - 1) / 16 is class 1 and the
        // remainder is slot 0, which is Students1_2[0]; 33 gives class 2, slot 0, which is
        // Students2_1[0].
        const int c = (id - 1) / 16;
        roster->ClassStudents(c)[static_cast<std::size_t>((id - 1) % 16)] = body;
        return body;
    }
    // Gives an empty reference when no face hangs on the head, which the tests use to show that
    // the face has left a body.
    static Ref<SceneObject> FaceOn(const SceneObject& body) { return body.FindChild("head/face"); }

    Ref<StudentManager> roster;
    Ref<CharacterBaseManager> manager;
    int built = 0;
};

TEST_F(ChangeCloth, AGirlGoesIntoGymKitWithHerselfAndComesBackWithHowFarHerDayHasGone) {
    SceneObject& girl = Student(17, 1);
    CharacterStatus& status = *girl.Get<CharacterStatus>();
    status.Name = "Aya Kimura";
    CharacterAI& brain = *girl.Get<CharacterAI>();
    brain.AItitle = "PE";
    // The uniform body is named as the one to return to. The swap carries this reference to the
    // kit's brain, which is checked below.
    brain.RestoreCloth = girl;
    girl.Get<CharacterAI_Time>()->NowState = 1;
    const Ref<SceneObject> face = FaceOn(girl);

    ASSERT_TRUE(manager->ChangeCloth(girl, Cloth::Gym, {}));
    // Seat 0 of the class takes entry 0 of the girls' pool.
    const Ref<SceneObject> kit = manager->MobBody_GirlGym.bodies[0];
    ASSERT_TRUE(kit);
    EXPECT_TRUE(kit->IsActiveSelf());
    EXPECT_FALSE(girl.IsActiveSelf());
    EXPECT_EQ(roster->Students1_2[0].Get(), kit.Get()) << "the class list names the body she lives on";
    EXPECT_EQ(kit->Get<CharacterStatus>()->Name, "Aya Kimura");
    EXPECT_EQ(kit->Get<CharacterStatus>()->ID, 17);
    const CharacterAI& kitBrain = *kit->Get<CharacterAI>();
    EXPECT_EQ(kitBrain.AItitle, "PE");
    EXPECT_TRUE(kitBrain.isClothChanged);
    EXPECT_EQ(kitBrain.RestoreCloth.Get(), &girl);
    EXPECT_EQ(FaceOn(*kit).Get(), face.Get()) << "her face and hair";
    // The face does not sit exactly at the kit's own HeadPos of (0, 0.03, 0.02): it is shifted
    // from there by (-0.002, 0.0033, 0.006).
    EXPECT_EQ(face->transform.LocalPosition(), (Vec3{-0.002f, 0.0333f, 0.026f}));
    EXPECT_FALSE(FaceOn(girl));
    CharacterAI_Time& kitTime = *kit->Get<CharacterAI_Time>();
    EXPECT_EQ(kitTime.NowState, 1);
    // Going out, both bodies run the very same entries.
    kitTime.nextMove[0]->Complited = true;
    EXPECT_TRUE(girl.Get<CharacterAI_Time>()->nextMove[0]->Complited);
    // The position is read only after a tenth of a second, so this check does not ask that the
    // move be finished when ChangeCloth returns.
    RunSeconds(0.1f);
    EXPECT_EQ(kit->transform.Position(), (Vec3{27, 0, 5})) << "where she stood";

    // The day moves on over there, with entries of the kit's own; coming back, hers take over how far it went.
    kitTime.nextMove = Day(3);
    kitTime.nextMove[2]->Complited = true;
    kitTime.NowState = 2;
    ASSERT_TRUE(manager->ChangeCloth(*kit, Cloth::SeihukuB, girl));
    EXPECT_TRUE(girl.IsActiveSelf());
    EXPECT_FALSE(kit->IsActiveSelf());
    EXPECT_EQ(roster->Students1_2[0].Get(), &girl);
    EXPECT_EQ(FaceOn(girl).Get(), face.Get());
    EXPECT_EQ(face->transform.LocalPosition(), status.HeadPos) << "back in its own place";
    const CharacterAI_Time& own = *girl.Get<CharacterAI_Time>();
    // The entries are still separate objects, so the finished mark on the third one must have been
    // copied across, not seen through a shared entry.
    EXPECT_FALSE(own.nextMove[2].Same(kitTime.nextMove[2]));
    EXPECT_TRUE(own.nextMove[2]->Complited);
    EXPECT_EQ(own.NowState, 2);
}

TEST_F(ChangeCloth, TheFaceIsDrawnAtEveryDistanceOnAKitWithoutAFarLevelAndWithHerAgainWhenSheComesBack) {
    SceneObject& girl = Student(18, 1);
    girl.Get<CharacterAI>()->RestoreCloth = girl;
    // Far off, her own body draws a far level that holds her head; the face gives way to it, room by room with her.
    constexpr float kFar = 7;
    Model& body = girl.AddChild("Mesh").Add<Model>();
    // The far mesh is empty because only the presence of a far level and its distance matter here.
    body.SetFarLevel(std::make_shared<const Mesh>(), kFar);
    body.SetZoned(true);
    Model& face = FaceOn(girl)->Add<Model>();
    // No mesh is given for the far level, so beyond 7 the face has nothing of its own to draw.
    face.SetFarLevel({}, kFar);
    face.SetAnchor(girl.transform);
    face.SetZoned(true);

    ASSERT_TRUE(manager->ChangeCloth(girl, Cloth::Gym, {}));
    const Ref<SceneObject> kit = roster->Students1_2[1];
    ASSERT_NE(kit.Get(), &girl);
    // A distance of 0 means that the face has no far level. If 7 were kept, the kit would lose its
    // face beyond that distance, since its own model has no far level with a head in it.
    EXPECT_EQ(face.FarBeyond(), 0) << "the kit has no head to give way to";
    EXPECT_EQ(face.Anchor().Get(), &kit->transform);
    EXPECT_FALSE(face.IsZoned());

    ASSERT_TRUE(manager->ChangeCloth(*kit, Cloth::SeihukuB, girl));
    // All three settings were changed for the kit, so finding them as they were shows that the
    // swap back sets them again for the uniform body.
    EXPECT_EQ(face.FarBeyond(), kFar);
    EXPECT_EQ(face.Anchor().Get(), &girl.transform);
    EXPECT_TRUE(face.IsZoned());
}

TEST_F(ChangeCloth, AClubSeatForABodyInKitWithoutAClubChairChangesBackAndSendsTheUniformHome) {
    SceneObject& girl = Student(17, 1);
    // Without this link the kit's brain would not know the uniform: the physics step below is
    // given no body to change into.
    girl.Get<CharacterAI>()->RestoreCloth = girl;
    ASSERT_TRUE(manager->ChangeCloth(girl, Cloth::Gym, {}));
    const Ref<SceneObject> kit = manager->MobBody_GirlGym.bodies[0];
    CharacterAI& kitBrain = *kit->Get<CharacterAI>();
    kitBrain.isMoveMode = CharacterAI::MoveMode::SitClubSeat;
    // An action is set beforehand so that the None expected afterwards is a real change.
    kitBrain.isActionMode = CharacterAI::ActionMode::ReadBook;

    // The step is called directly, so what follows is the work of this one call and no frame has
    // to pass.
    kitBrain.OnPhysicsStep();
    EXPECT_FALSE(kit->IsActiveSelf());
    EXPECT_TRUE(girl.IsActiveSelf());
    EXPECT_EQ(roster->Students1_2[0].Get(), &girl);
    EXPECT_FALSE(kitBrain.isClothChanged) << "the change back went through";
    EXPECT_EQ(kitBrain.isActionMode, CharacterAI::ActionMode::None);
    const CharacterAI& own = *girl.Get<CharacterAI>();
    EXPECT_EQ(own.isActionMode, CharacterAI::ActionMode::SleepDiss);
    EXPECT_FALSE(own.isClothChanged);
}

// IDs 17 and 33 are in different classes but both come to seat 0, as 16 % 16 and 32 % 16 are 0.
// The first girl changes back before the second asks, so the body is free, and it must then carry
// the second girl's record.
TEST_F(ChangeCloth, TheNextClassTakesTheSameBodyAtTheSameSeat) {
    SceneObject& first = Student(17, 1);
    ASSERT_TRUE(manager->ChangeCloth(first, Cloth::Swim, {}));
    const Ref<SceneObject> swimsuit = roster->Students1_2[0];
    ASSERT_TRUE(manager->ChangeCloth(*swimsuit, Cloth::SeihukuB, first));
    SceneObject& second = Student(33, 1);
    ASSERT_TRUE(manager->ChangeCloth(second, Cloth::Swim, {}));
    EXPECT_EQ(roster->Students2_1[0].Get(), swimsuit.Get());
    EXPECT_EQ(swimsuit->Get<CharacterStatus>()->ID, 33);
    EXPECT_EQ(built, 1) << "one body serves the seat in every class";
}

TEST_F(ChangeCloth, NothingChangesWithoutABodyToChangeInto) {
    struct Case {
        int id, sex;
        Cloth cloth;
        const char* why;
    };
    // The IDs are all different and lie in the first class, so each case has its own slot, at ID -
    // 1, and none disturbs another. The first case shows that a boy's pool entry is his seat less
    // 8.
    const Case cases[] = {
        {4, 0, Cloth::Gym, "a boy on seat 3 has no entry (3 - 8 is -5)"},
        {9, 0, Cloth::Swim, "boys have no swimwear"},
        {1, 1, Cloth::Dougi, "no one has martial-arts wear"},
        {2, 1, Cloth::Pajama, "nor pyjamas"},
        {3, 1, Cloth::Soccer, "nor a football kit"},
        {5, 1, Cloth::Tennis, "nor a tennis kit"},
        {6, 1, Cloth::Baske, "a pool without bodies"},
        {7, 1, Cloth::Rikujo, "a template that cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SceneObject& student = Student(c.id, c.sex);
        // A refusal has to come before anything is moved: the student stays active, keeps the face
        // and remains in the class list.
        EXPECT_FALSE(manager->ChangeCloth(student, c.cloth, {}));
        EXPECT_TRUE(student.IsActiveSelf());
        EXPECT_TRUE(FaceOn(student));
        EXPECT_EQ(roster->Students1_1[static_cast<std::size_t>(c.id - 1)].Get(), &student);
    }
    SceneObject& teacher = Body("Sensei_Kokugo", 100, 1, true);
    // With 100 taken as the seat, the index lies far outside the eight entries of the pool.
    EXPECT_FALSE(manager->ChangeCloth(teacher, Cloth::Gym, {})) << "a teacher's seat number is the ID itself";
    EXPECT_TRUE(FaceOn(teacher));

    // ID 18 gives seat 1, for which the pool has an entry, so the missing face is the only reason
    // for this refusal. Unlike the refusals above, it still switches the body off.
    SceneObject& faceless = Body("Faceless", 18, 1, false);
    EXPECT_FALSE(manager->ChangeCloth(faceless, Cloth::Gym, {}));
    EXPECT_FALSE(faceless.IsActiveSelf()) << "a body without a face is put away";
}

TEST_F(ChangeCloth, LeavingACopyOfATemplateEndsOnTheLiveBody) {
    // The template has what a swap needs of a target: a head bone, a record, a brain and a
    // timetable. It has no face, which comes from the student.
    Templates::Register("Test/track kit", [](SceneObject& body) {
        SceneObject& head = body.AddChild("head", {0, 1.5f, 0});
        body.Add<Skeleton>().SetBone(Bone::Head, head.transform);
        body.Add<CharacterStatus>().HeadPos = {0, 0.02f, 0};
        body.Add<CharacterAI>();
        body.Add<CharacterAI_Time>();
    });
    manager->MobBody_BoyRikujoFilePath = "Test/track kit";
    SceneObject& boy = Student(10, 0);
    const Ref<SceneObject> face = FaceOn(boy);

    ASSERT_TRUE(manager->ChangeCloth(boy, Cloth::Rikujo, {}));
    const Ref<SceneObject> copy = roster->Students1_1[9];
    ASSERT_NE(copy.Get(), &boy);
    EXPECT_NE(copy->name.find("Clone"), std::string::npos);
    // For this kit the face is set 0.036 below the template's HeadPos: 0.02 - 0.036 is -0.016.
    EXPECT_EQ(face->transform.LocalPosition(), (Vec3{0, -0.016f, 0}));
    EXPECT_TRUE(manager->MobBody_BoyRikujoObj) << "the template is kept";

    ASSERT_TRUE(manager->ChangeCloth(*copy, Cloth::SeihukuB, boy)) << "a completed change back";
    // The copy is still there when the call returns or goes soon after; one frame is run so that
    // its removal is complete and the reference reads as empty.
    RunFrames(1);
    EXPECT_FALSE(copy) << "the copy is done with";
    EXPECT_EQ(roster->Students1_1[9].Get(), &boy) << "the class list names the live body";
    EXPECT_TRUE(boy.IsActiveSelf());
    EXPECT_EQ(FaceOn(boy).Get(), face.Get());
    RunSeconds(0.1f);
    EXPECT_EQ(boy.transform.Position(), (Vec3{20, 0, 5}));
}

TEST_F(ChangeCloth, AStudentOfAShortListIsPutInSomeSlotOfIt) {
    roster->Students3_1.assign(4, {});
    // Body is used here because Student would write to slot 5 of a list that now has only four. ID
    // 70 gives (70 - 1) / 16 = 4, the list Students3_1, and a remainder of 5, which is also the
    // pool entry read below.
    SceneObject& girl = Body("Student70", 70, 1, true);
    ASSERT_TRUE(manager->ChangeCloth(girl, Cloth::Gym, {}));
    const Ref<SceneObject> kit = manager->MobBody_GirlGym.bodies[5];
    int naming = 0;
    // Which slot is taken is left open. The rule is that exactly one names the kit and that the
    // list does not grow.
    for (const Ref<SceneObject>& slot : roster->Students3_1) naming += slot.Get() == kit.Get();
    EXPECT_EQ(naming, 1);
    EXPECT_EQ(roster->Students3_1.size(), 4u);
}

}  // namespace
}  // namespace kiramo
