/*
 * Plays one lesson through in a running town. The fixture starts the Playthrough, finds the spots
 * and the blackboards, and builds people whose movement is left to their AI. The test then sends
 * the teacher along the board, starts a chat, swaps the boards and tries facial expressions, in
 * one sequence whose later steps rely on the state the earlier ones left. Checks run either way;
 * naming a picture folder also turns drawing on.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/chat_hp_ui.h"
#include "content/people/person.h"
#include "content/people/playable.h"
#include "content/people/speech.h"
#include "content/town/school/school_plan.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_player_input.h"
#include "platform/math/random.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "play/playthrough.h"
#include "town/town_walk.h"
#include "world/lessons/school_itagaki_manager.h"

// A lesson in the town's classroom 2-1: a teacher walks the board and writes the English lesson on it, and two
// classmates at the back chat. With KIRAMO_LESSON_SHOTS set to a folder, it draws and leaves pictures there.
namespace kiramo {
namespace {

// Null when the variable is unset, and callers take that to mean no pictures.
const char* ShotFolder() {
    return std::getenv("KIRAMO_LESSON_SHOTS");
}

class Lesson : public testing::Test {
protected:
    // The members are initialised before this body runs, so the town already exists and has run
    // 0.2 s when objects are looked up in it.
    Lesson() {
        play.Wait(0.2f);
        spots = &FindFirst<TownSpots>()->spots;
        boards = SchoolItagakiManager::Instance;
        school = boards->Object().Parent();
    }

    /// One of the town's people with a brain and speech, standing still at `at`.
    CharacterAI& Person(const std::string& name, People::Build build, const char* outfit, std::uint64_t seed, int id,
                        int classRoom, const Spot& at) {
        // Each person gets a generator of their own from the given seed, so the look does not
        // depend on who was built before.
        RandomSource random(seed);
        SceneObject& body = People::BuildPlayableBody(People::VariedLook(build, outfit, random), name);
        body.SetLayerWithChildren(GameLayers::kPlayer);
        body.tag = "Character 1";
        // Player input is switched off so that it does not compete with the AI for the body.
        body.Get<CharacterPlayerInput>()->SetEnabled(false);
        CharacterStatus& status = body.Add<CharacterStatus>();
        status.ID = id;
        status.Sex = People::IsFemale(build) ? 1 : 0;
        status.ClassRoom = classRoom;
        status.Name = name;
        status.NameChange = true;
        People::AddSpeech(body);
        body.transform.SetPose(at.position, FromEuler(0, at.yaw, 0));
        // Added last, when the status, the speech and the pose are already on the body. The
        // reference returned belongs to the body, so callers must not outlive it.
        return body.Add<CharacterAI>();
    }

    /// Route points under the school's root, where the brain measures them from.
    std::vector<Ref<Transform>> BoardRoute(const std::string& room) {
        std::vector<Ref<Transform>> route;
        for (int piece = 1; piece <= 4; ++piece) {
            const Spot at = spots->At(fmt::format("School/{}/Board write {}", room, piece));
            // AddChild takes a pose relative to the school, while spots hold town positions, hence
            // the conversion. Each call leaves four more children under the school.
            route.push_back(
                school->AddChild("Board point", SchoolPlan::Local(at.position), FromEuler(0, at.yaw, 0)).transform);
        }
        return route;
    }

    std::vector<std::string> Bubbles() const {
        std::vector<std::string> lines;
        // Slots without a bubble or with an empty name are passed over, so the result counts only
        // bubbles in use, each as "name: text".
        for (const Ref<SceneObject>& slot : SystemManager::Instance->chatUI)
            if (const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>();
                bubble->NameText && !bubble->NameText->text.empty())
                lines.push_back(bubble->NameText->text + ": " + bubble->ChatText->text);
        return lines;
    }
    void Shot(const std::string& name) {
        if (ShotFolder()) play.Shot(std::filesystem::path(ShotFolder()) / name);
    }

    // Declared before the references into its scene, so it is built first and destroyed last.
    Playthrough play{{.draw = ShotFolder() != nullptr, .registerContent = RegisterTownWalk}};
    const Spots* spots = nullptr;
    Ref<SchoolItagakiManager> boards;
    Ref<SceneObject> school;
};

TEST_F(Lesson, TheTeacherFillsTheBoardOfClassroom21PieceByPieceAndTheClassmatesChat) {
    CharacterAI& teacher = Person("Sato Sensei", People::Build::Woman, "teacher suit, woman", 3, 120, 0,
                                  spots->At("School/Classroom 2-1/Board write 1"));
    std::vector<Ref<SceneObject>> pieces;
    // Child order matters: the teacher is handed the pieces in this order, and the first is
    // expected to show first.
    for (const Ref<SceneObject>& piece : boards->Itagaki_Eigo->FindChild("Chalk")->Children()) pieces.push_back(piece);
    // Four pieces, to go with the four points that BoardRoute makes.
    ASSERT_EQ(pieces.size(), 4u);
    for (const Ref<SceneObject>& piece : pieces) {
        const Ref<Model> chalk = piece->Get<Model>();
        ASSERT_EQ(chalk->GetMesh()->SectionCount(), 2) << "the lines and the heading";
        for (int part = 0; part < 2; ++part)
            EXPECT_FALSE(chalk->GetMaterial(part)->texture->Tones().IsEmpty())
                << piece->name << " waits for the driver as the share of its chalk at each pixel";
    }
    // No time passes before the first Wait below, so the AI sees all these settings together and
    // not a half-made patrol.
    teacher.PatrolPoint = Record(BoardRoute("Classroom 2-1"));
    teacher.SceneObjects = Record(pieces);
    teacher.isPatrolMode = CharacterAI::PatrolMode::Point;
    // Without a loop the patrol can end, which is what the wait for the full board depends on.
    teacher.PatrolLoop = false;
    teacher.Patrol = true;
    teacher.isPatroled = -1;
    teacher.Speed = 0.6f;
    teacher.isMoveMode = CharacterAI::MoveMode::Itagaki;

    // Two classmates of 2-1 facing each other before the front row, walking nowhere for now.
    const Vec3 front{52.5f, TownPlan::kFloorHeights[1], 96.2f};
    CharacterAI& aoi = Person("Aoi", People::Build::Girl, "school blazer, girls", 11, 33, 21, {front, 90});
    CharacterAI& ren =
        Person("Ren", People::Build::Boy, "school blazer, boys", 12, 34, 21, {front + Vec3{0.75f, 0, 0}, -90});
    for (CharacterAI* student : {&aoi, &ren}) {
        // The only route point is the student's own transform, so the patrol's goal is wherever
        // the student already stands.
        student->PatrolPoint = Record(std::vector<Ref<Transform>>{student->GetTransform()});
        student->isPatrolMode = CharacterAI::PatrolMode::Point;
        student->Patrol = true;
    }
    play.Place({57.5f, TownPlan::kFloorHeights[1], 91.6f}, -80);
    play.Wait(0.5f);
    play.Wait(2);
    Shot("lesson-1-first-piece.png");
    // About 2.5 s have passed by now. Only the first piece is checked, as the others depend on how
    // far the teacher has walked.
    EXPECT_TRUE(pieces[0]->IsActiveSelf());
    const Vec3 board = boards->Itagaki_Eigo->transform.Position();
    EXPECT_EQ(board, boards->ItagakiPos[2]->Position()) << "the western classroom of the first floor";

    *CharacterAI::ZatudanCnt = 0;
    // Only Aoi is told to begin, yet two named bubbles are expected half a second later.
    aoi.ZatudanStart();
    play.Wait(0.5f);
    Shot("lesson-2-small-talk.png");
    const std::vector<std::string> bubbles = Bubbles();
    EXPECT_EQ(bubbles.size(), 2u) << testing::PrintToString(bubbles);

    // Waits up to 40 * 0.5 = 20 s but leaves as soon as the patrol ends. A teacher who never
    // finishes makes the checks below fail instead of hanging the test.
    for (int wait = 0; wait < 40 && teacher.Patrol; ++wait) play.Wait(0.5f);
    Shot("lesson-3-board-full.png");
    for (const Ref<SceneObject>& piece : pieces) EXPECT_TRUE(piece->IsActiveSelf()) << piece->name;
    EXPECT_FALSE(teacher.Patrol) << "the walk along the board came to its end";

    // Up close, and the Japanese lesson's board in the English one's place once it is wiped.
    play.Place({55.2f, TownPlan::kFloorHeights[1], 93.4f}, -95);
    play.Wait(0.5f);
    Shot("lesson-4-board-close.png");
    boards->ResetEigo();
    for (const Ref<SceneObject>& piece : pieces) EXPECT_FALSE(piece->IsActiveSelf()) << piece->name;
    boards->Itagaki_Kokugo->transform.SetPose(board, boards->ItagakiPos[2]->Rotation());
    // No teacher writes on this board, so its pieces are switched on by hand.
    for (const Ref<SceneObject>& piece : boards->Itagaki_Kokugo->FindChild("Chalk")->Children()) piece->SetActive(true);
    play.Wait(0.2f);
    Shot("lesson-5-japanese-close.png");

    // Aoi's face, up close: a smile, then angry brows over closed eyes; each goes back to neutral after its time.
    CharacterStatus& face = *aoi.m_CharacterStatus;
    aoi.GetTransform().SetRotation(FromEuler(0, 180, 0));
    play.Place(front + Vec3{1.6f, 0, -1.7f}, -22);
    face.SetShapeSmile(3);
    play.Wait(0.3f);
    Shot("lesson-6-smile.png");
    // Only about 0.3 of the smile's 3 has run, so it is cleared first; otherwise it could still
    // show under the anger.
    face.SetShapeReset();
    face.SetShapeAnger(3);
    face.SetShapeEyeClose();
    play.Wait(0.3f);
    Shot("lesson-7-anger.png");
    // Together with the 0.3 before the picture this makes 3.3 s, just past the 3 given to the
    // anger, so its weight has to be back at 0.
    play.Wait(3);
    EXPECT_EQ(face.m_SkinnedMeshRendererFace->ShapeWeight(face.ShapeKey_EyeBrowAnger), 0);
}

}  // namespace
}  // namespace kiramo
