#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/student_manager/student_manager.h"
#include "charamake/change_cloth_trigger.h"
#include "content/props/prop.h"
#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/town_steps.h"
#include "world/events/ankou_ai.h"
#include "world/lessons/kateika_manager.h"

// The lessons as the town plays them: each notice goes out at its hour, and the player who goes to that lesson
// then, sits in it or comes dressed for it earns its trophy. In home economics the anglerfish on their dishes wake,
// are fought down for the room's own trophy, and at the lesson's end the class is told to eat. With KIRAMO_SHOTS set
// to a folder, the lessons are pictured there.
namespace kiramo {
namespace {

using testing::HasSubstr;

bool Earned(Trophy::ID trophy) {
    return TrophyManager::Instance()->MissionCheck(trophy);
}

const Spots& TownSpotsOf() {
    return FindFirst<TownSpots>()->spots;
}

class LessonsPlay : public testing::Test {
protected:
    LessonsPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr, .width = 1280, .height = 720}) {
        play.NewGame();
        play.Wait(0.5f);
    }

    SceneObject& Player() { return TownSteps::Player(); }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }
    void PlayTheBoy() { TownSteps::PlayCharacter(play, 0); }
    bool NoticeShows(int hour, int minute, const std::string& timeText) {
        return TownSteps::NoticeShows(play, hour, minute, timeText);
    }
    bool Teaching(const Ref<SceneObject>& teacher) { return TownSteps::Teaching(play, *teacher); }
    static Ref<SitObject> FreeSeat(const std::string& room) { return TownSteps::FreeSeat(room); }
    bool SitOn(const SitObject& seat) { return TownSteps::SitOnFromBehind(play, seat); }
    void StandUp() { TownSteps::StandUp(play); }
    void ChangeAt(const std::string& name, const Vec3& out) { TownSteps::ChangeAt(play, name, out); }

    Playthrough play;
};

// ---------------------------------------------------------------------------------------------------------------
// Home economics.

/// The front of the cookery room, by its board.
const Vec3 kCookeryFront{21.3f, 4.06f, 92.86f};

KateikaManager& Room() {
    return *KateikaManager::Instance;
}

/// Where the player stands to reach over the bench to a dish, on the bench's far side from its places.
Vec3 BeforeDish(const Transform& dish) {
    const Vec3 at = dish.Position() - dish.Forward() * 0.5f;
    return {at.x, dish.Position().y - 0.95f, at.z};
}
Vec3 BeforeFish(const SceneObject& fish) {
    const std::size_t n =
        static_cast<std::size_t>(std::ranges::find(Room().Ankous, Ref<SceneObject>(fish)) - Room().Ankous.begin());
    return BeforeDish(*Room().AnkouParent.at(n));
}

TEST_F(LessonsPlay, TheBoysCookeryLessonWakesTheFishWhichAreFoughtDownAndEndsWithTheClassEating) {
    PlayTheBoy();
    KateikaManager& room = Room();
    ASSERT_EQ(room.Ankous.size(), 8u) << "one on each cooking bench";
    for (const Ref<SceneObject>& fish : room.Ankous) {
        EXPECT_TRUE(fish->IsActive());
        EXPECT_THAT(fish->Parent()->name, HasSubstr("Ankou dish")) << "each on its dish";
    }
    const Ref<SceneObject> teacher = StudentManager::Instance->Teacher_Kateika;

    // The corridor outside the room, a minute before the lesson; the notice goes out at 8:40.
    const Spot door = TownSpotsOf().At("School/Home economics/Door 1/Outside");
    play.Place(door.position, door.yaw);
    ASSERT_TRUE(NoticeShows(8, 40, "8:40-9:30")) << "the cookery lesson's notice";
    EXPECT_THAT(play.Texts(), testing::Contains(HasSubstr("Cookery lesson")));
    ASSERT_TRUE(Teaching(teacher)) << "the teacher comes to teach";

    // The fish on their dishes, seen from the front of the room.
    play.Place(kCookeryFront, 100);
    play.Wait(0.5f);
    Shot("lessons_1_fish_on_dishes");

    // Seated in the lesson with the teacher there: its trophy.
    const Ref<SitObject> seat = FreeSeat("Home economics");
    ASSERT_TRUE(seat) << "a place free for the player";
    ASSERT_TRUE(SitOn(*seat));
    EXPECT_TRUE(Earned(Trophy::ID::Jugyou_Kateika_Ankou)) << "sitting in the cookery lesson";
    Shot("lessons_2_seated_in_cookery");
    StandUp();

    // Each fish, reached over its bench, is punched off its dish before it can leap.
    EXPECT_FALSE(room.AnkouClearFlag);
    for (int step = 0; step < 40 && teacher->Get<CharacterAI>()->AItitle != "Teach_CheckAnkouClear"; ++step)
        play.Wait(0.25f);
    EXPECT_EQ(teacher->Get<CharacterAI>()->AItitle, "Teach_CheckAnkouClear") << "the lesson waits for the fish";
    int punched = 0;
    for (const Ref<SceneObject>& fish : room.Ankous) {
        const Health& health = *fish->Get<Health>();
        if (fish->Get<AnkouAI>()->isMode == AnkouAI::Mode::EatHead) continue;  // Out of reach on someone's head.
        const Vec3 at = BeforeFish(*fish);
        play.Place(at, YawOf(fish->transform.Position() - at));
        play.Wait(0.1f);
        play.Tap("Fire");
        play.Wait(0.15f);
        if (punched == 0) Shot("lessons_3_fighting_the_fish");
        play.Wait(0.6f);
        if (health.CurrentHealth() <= 0) ++punched;
    }
    EXPECT_EQ(punched, 8) << "every fish falls to a punch before it leaps";
    // Whatever is left of the row, beaten by a blow of the player's all the same.
    for (const Ref<SceneObject>& fish : room.Ankous)
        fish->Get<Health>()->Damage(1000, fish->transform.Position(), {}, 0, SystemManager::Instance->m_Character);
    play.Wait(1);
    EXPECT_TRUE(room.AnkouClearFlag);
    EXPECT_TRUE(Earned(Trophy::ID::Event_Ankou));
    for (int step = 0; step < 20 && teacher->Get<CharacterAI>()->AItitle != "Teach_Kateika_Caught"; ++step)
        play.Wait(0.25f);
    EXPECT_EQ(teacher->Get<CharacterAI>()->AItitle, "Teach_Kateika_Caught") << "the lesson moves on";
    play.Wait(1);
    Shot("lessons_4_fish_down");

    // The lesson's end: the fish are laid back on their dishes, and the class seated at the benches eats.
    play.Place(door.position, door.yaw);
    play.SetClock(9, 19);
    ASSERT_TRUE(room.KnifeFork.front()->IsActive()) << "the knives and forks are laid";
    int eating = 0;
    for (int step = 0; step < 60 && eating == 0; ++step) {
        play.Wait(0.25f);
        for (const Ref<SceneObject>& student : StudentManager::Instance->Students2_1) {
            if (!student || !student->IsActive()) continue;
            const Ref<AnimationPlayer> motions = student->Get<AnimationPlayer>();
            if (motions && (motions->StateName(AnimationLayer::UpperBody) == "eat02" ||
                            motions->StateName(AnimationLayer::Base) == "eat02"))
                ++eating;
        }
    }
    EXPECT_GT(eating, 0) << "the seated class eats";
    EXPECT_FALSE(room.KnifeFork.front()->IsActive()) << "the table's knives and forks are taken up";
    EXPECT_TRUE(room.Hashi.front()->IsActive()) << "the chopsticks stay laid";
    EXPECT_TRUE(room.AnkouInstantDeath);
    for (const Ref<SceneObject>& fish : room.Ankous)
        EXPECT_THAT(fish->Parent()->name, HasSubstr("Ankou dish")) << "back on its dish";
    // From the front of the room, where the teacher stands, toward the class.
    play.Place(kCookeryFront, 90);
    play.Wait(1.5f);
    Shot("lessons_5_class_eats");

    // The next lesson finds the fish alive on their dishes again and the table laid.
    play.SetClock(9, 31);
    const Health& firstFish = *room.Ankous.front()->Get<Health>();
    for (int step = 0; step < 160 && firstFish.CurrentHealth() <= 0; ++step) play.Wait(0.25f);
    EXPECT_GT(firstFish.CurrentHealth(), 0);
    EXPECT_TRUE(room.KnifeFork.front()->IsActive());
    EXPECT_FALSE(room.AnkouInstantDeath);
}

// ---------------------------------------------------------------------------------------------------------------
// The seated lessons and PE, at the hours the notices give.

/// On the grass east of the track's east bend, facing it.
const Vec3 kEastOfTheTrack{212, 0.1f, 269};
/// Before the west stair up onto the gym's stage, facing it.
const Vec3 kBeforeTheStage{32.1f, 0.1f, 179.5f};

TEST_F(LessonsPlay, TheGirlSitsInJapaneseAndEnglishAndComesDressedToTheMarathonBalletAndPool) {
    ASSERT_EQ(SystemManager::Instance->m_CharaNum, 1) << "a new game plays the girl";
    const Ref<StudentManager> roster = StudentManager::Instance;
    const Spot door = TownSpotsOf().At("School/Classroom 1-1/Door 1/Outside");

    const struct {
        int hour;
        const char* timeText;
        const char* lesson;
        Ref<SceneObject> teacher;
        Trophy::ID trophy;
        const char* shot;
    } seated[] = {
        {8, "8:40-9:30", "Japanese lesson", roster->Teacher_Kokugo, Trophy::ID::Jugyou_Kokugo,
         "lessons_6_girl_in_japanese"},
        {9, "9:40-10:30", "English lesson", roster->Teacher_Eigo, Trophy::ID::Jugyou_Eigo, "lessons_7_girl_in_english"},
    };
    for (const auto& lesson : seated) {
        SCOPED_TRACE(lesson.lesson);
        play.Place(door.position, door.yaw);
        ASSERT_TRUE(NoticeShows(lesson.hour, 40, lesson.timeText));
        EXPECT_THAT(play.Texts(), testing::Contains(HasSubstr(lesson.lesson)));
        ASSERT_TRUE(Teaching(lesson.teacher));
        EXPECT_FALSE(Earned(lesson.trophy));
        const Ref<SitObject> seat = FreeSeat("Classroom 1-1");
        ASSERT_TRUE(seat);
        ASSERT_TRUE(SitOn(*seat));
        play.Wait(0.5f);
        EXPECT_TRUE(Earned(lesson.trophy));
        Shot(lesson.shot);
        StandUp();
    }

    // The marathon: in her uniform the track's bend earns nothing; in her gym kit it does.
    ASSERT_TRUE(NoticeShows(10, 40, "10:40-11:30"));
    EXPECT_THAT(play.Texts(), testing::Contains(HasSubstr("PE: Marathon")));
    play.Place(kEastOfTheTrack, -90);
    play.Stick({0, 1}, 2.5f);
    EXPECT_FALSE(Earned(Trophy::ID::Jugyou_Taiiku_Marathon)) << "not in her uniform";
    ChangeAt("Changing booth Gym kit", {0, 0, 2.6f});
    ASSERT_THAT(Player().name, HasSubstr("Gym"));
    play.Place(kEastOfTheTrack, -90);
    play.Stick({0, 1}, 2.5f);
    EXPECT_TRUE(Earned(Trophy::ID::Jugyou_Taiiku_Marathon));
    Shot("lessons_8_girl_on_the_track");

    // The ballet, on the gym's stage, in the ballet costume.
    ASSERT_TRUE(NoticeShows(11, 40, "11:40-12:30"));
    EXPECT_THAT(play.Texts(), testing::Contains(HasSubstr("PE: Ballet")));
    ChangeAt("Changing booth Ballet", {0, 0, 2.6f});
    ASSERT_THAT(Player().name, HasSubstr("Hakutyo"));
    play.Place(kBeforeTheStage, 0);
    play.Stick({0, 1}, 3.5f);
    EXPECT_GT(Player().transform.Position().y, 0.8f) << "up on the stage";
    EXPECT_TRUE(Earned(Trophy::ID::Jugyou_Taiiku_Ballet));
    Shot("lessons_9_girl_on_the_stage");

    // The pool, in a swimsuit, walking in from its deck.
    ChangeAt("Changing hut Girls", {0, 0, -3.4f});
    ASSERT_THAT(Player().name, HasSubstr("Swim"));
    const Spot deck = TownSpotsOf().At("School grounds/Pool/Deck");
    play.Place(deck.position, YawOf(Vec3{80, 0, 129} - deck.position));
    for (int step = 0; step < 20 && !Earned(Trophy::ID::Jugyou_Taiiku_Swim); ++step) play.Stick({0, 1}, 0.25f);
    EXPECT_TRUE(Earned(Trophy::ID::Jugyou_Taiiku_Swim));
    Shot("lessons_10_girl_at_the_pool");
}

TEST_F(LessonsPlay, TheBoySitsInJapaneseAndEnglishInHisOwnClassroomAndRunsInHisGymKit) {
    PlayTheBoy();
    const Ref<StudentManager> roster = StudentManager::Instance;
    const Spot door = TownSpotsOf().At("School/Classroom 2-1/Door 1/Outside");
    const struct {
        int hour;
        const char* timeText;
        Ref<SceneObject> teacher;
        Trophy::ID trophy;
    } seated[] = {
        {10, "10:40-11:30", roster->Teacher_Kokugo, Trophy::ID::Jugyou_Kokugo},
        {11, "11:40-12:30", roster->Teacher_Eigo, Trophy::ID::Jugyou_Eigo},
    };
    for (const auto& lesson : seated) {
        SCOPED_TRACE(lesson.timeText);
        play.Place(door.position, door.yaw);
        ASSERT_TRUE(NoticeShows(lesson.hour, 40, lesson.timeText));
        ASSERT_TRUE(Teaching(lesson.teacher));
        const Ref<SitObject> seat = FreeSeat("Classroom 2-1");
        ASSERT_TRUE(seat);
        ASSERT_TRUE(SitOn(*seat));
        play.Wait(0.5f);
        EXPECT_TRUE(Earned(lesson.trophy));
        StandUp();
    }
    Shot("lessons_11_boy_in_english");

    ASSERT_TRUE(NoticeShows(13, 10, "13:10-14:00"));
    ChangeAt("Changing booth Gym kit", {0, 0, 2.6f});
    ASSERT_THAT(Player().name, HasSubstr("Jaji"));
    play.Place(kEastOfTheTrack, -90);
    play.Stick({0, 1}, 2.5f);
    EXPECT_TRUE(Earned(Trophy::ID::Jugyou_Taiiku_Marathon));
    Shot("lessons_12_boy_on_the_track");
}

// ---------------------------------------------------------------------------------------------------------------
// Whatever befalls the player in the middle of the cookery lesson.

TEST_F(LessonsPlay, ASkipAWarpASwitchAndAKnockOutInTheCookeryLessonLeaveItToBeWonNextTime) {
    PlayTheBoy();
    KateikaManager& room = Room();
    const Spot door = TownSpotsOf().At("School/Home economics/Door 1/Outside");
    play.Place(door.position, door.yaw);
    ASSERT_TRUE(NoticeShows(8, 40, "8:40-9:30"));
    ASSERT_TRUE(Teaching(StudentManager::Instance->Teacher_Kateika));

    // Half the fish down, then the menu's warp away and back.
    for (std::size_t n = 0; n < 4; ++n) {
        SceneObject& fish = *room.Ankous[n];
        fish.Get<Health>()->Damage(1000, fish.transform.Position(), {}, 0, SystemManager::Instance->m_Character);
    }
    play.Wait(1);
    EXPECT_FALSE(room.AnkouClearFlag);
    play.Tap("Setting");
    play.Tap("WarpSchlGate");
    play.Wait(1);
    EXPECT_NE(SystemManager::Instance->m_CharaPlace, SystemManager::PlaceID::SchoolIn);
    play.Tap("Setting");
    play.Tap("WarpSchl2F");
    play.Wait(1);

    // A fish perched on the player's head, and the player knocked out with it there.
    SceneObject& perched = *room.Ankous[5];
    const Vec3 at = BeforeFish(perched);
    play.Place(at, YawOf(perched.transform.Position() - at));
    for (int step = 0; step < 30 && perched.Get<AnkouAI>()->isMode != AnkouAI::Mode::EatHead; ++step) play.Wait(0.1f);
    EXPECT_EQ(perched.Get<AnkouAI>()->isMode, AnkouAI::Mode::EatHead) << "it leaps onto the head";
    Shot("lessons_13_fish_on_the_head");
    Player().Get<Health>()->Kill();
    for (int step = 0; step < 40 && !testing::Value(play.Controls(), testing::Contains("GetUp")); ++step)
        play.Wait(0.25f);
    play.Tap("GetUp");
    play.Wait(1);
    EXPECT_GT(Player().Get<Health>()->CurrentHealth(), 0);

    // Played as the girl and back, then the time skip from the menu.
    play.Tap("Setting");
    play.Tap("Chara1");
    play.TapIfShown("Back");
    play.Wait(1);
    PlayTheBoy();
    play.Tap("Setting");
    play.Tap("SkipTime");
    play.TapIfShown("Back");
    play.Wait(2);
    EXPECT_GT(SystemManager::Instance->GameTime, 9 * 3600 + 30 * 60) << "past the lesson";
    EXPECT_FALSE(Earned(Trophy::ID::Event_Ankou));

    // The girl's cookery lesson in the afternoon starts the row afresh, and she wins it with her own fists.
    play.Tap("Setting");
    play.Tap("Chara1");
    play.TapIfShown("Back");
    play.Wait(1);
    ASSERT_EQ(SystemManager::Instance->m_CharaNum, 1);
    ASSERT_TRUE(NoticeShows(13, 10, "13:10-14:00")) << "her cookery lesson's notice";
    play.Place(door.position, door.yaw);
    // The teacher comes to the room again, revives the row and waits for it.
    const CharacterAI& teacher = *StudentManager::Instance->Teacher_Kateika->Get<CharacterAI>();
    const Health& firstFish = *room.Ankous.front()->Get<Health>();
    for (int step = 0; step < 160 && (firstFish.CurrentHealth() <= 0 || teacher.AItitle != "Teach_CheckAnkouClear");
         ++step)
        play.Wait(0.25f);
    ASSERT_EQ(teacher.AItitle, "Teach_CheckAnkouClear");
    for (const Ref<SceneObject>& fish : room.Ankous) {
        EXPECT_GT(fish->Get<Health>()->CurrentHealth(), 0) << "alive again";
        EXPECT_THAT(fish->Parent()->name, HasSubstr("Ankou dish"));
    }
    for (const Ref<SceneObject>& fish : room.Ankous) {
        const Vec3 at = BeforeFish(*fish);
        play.Place(at, YawOf(fish->transform.Position() - at));
        play.Wait(0.1f);
        play.Tap("Fire");
        play.Wait(0.75f);
        EXPECT_LE(fish->Get<Health>()->CurrentHealth(), 0) << fish->name << " falls to her punch";
    }
    play.Wait(1);
    EXPECT_TRUE(Earned(Trophy::ID::Event_Ankou));
}

}  // namespace
}  // namespace kiramo
