#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "characters/controller/chat_hp_ui.h"
#include "characters/controller/sit.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/chat_event.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// The speech bubbles over the people who speak, in the real town. With KIRAMO_SHOTS set to a folder, each view is
// also written there as a picture to look at.
namespace kiramo {
namespace {

class SpeechBubblesPlay : public testing::Test {
protected:
    SpeechBubblesPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }
    /// The bubble that `speaker` speaks in now, if any.
    static Ref<ChatHP_UI> BubbleOf(const SceneObject& speaker) {
        for (const Ref<ChatHP_UI>& bubble : FindAll<ChatHP_UI>())
            if (bubble->m_Character.Get() == &speaker) return bubble;
        return {};
    }
    /// Has `speaker` say a line and lets a moment pass.
    void Says(SceneObject& speaker) {
        speaker.Get<ChatEvent>()->Chat("Is it lunch yet?", 4);
        play.Wait(0.5f);
    }

    Playthrough play;
};

TEST_F(SpeechBubblesPlay, ASpeakerInTheRoomIsHeardThroughItsWallAsASubtitleAndSeenInItWithABubble) {
    // In the lesson, everyone at a desk.
    play.SetClock(8, 50);
    play.Wait(15);
    // The seated student of class 1-1 nearest the corridor's wall.
    Ref<SceneObject> speaker;
    for (const Ref<SceneObject>& student : StudentManager::Instance->Students1_1) {
        if (!student || !student->IsActive()) continue;
        const Ref<Sit> sit = student->Get<Sit>();
        if (!sit || !sit->IsSeated()) continue;
        if (!speaker || student->transform.Position().z > speaker->transform.Position().z) speaker = student;
    }
    ASSERT_TRUE(speaker);
    const Vec3 seat = speaker->transform.Position();

    // In the corridor, the wall between, within hearing.
    play.Place({seat.x, 0.05f, 98.4f}, 180);
    play.Wait(1);
    Says(*speaker);
    Ref<ChatHP_UI> bubble = BubbleOf(*speaker);
    ASSERT_TRUE(bubble);
    Shot("bubble behind the wall");
    EXPECT_FALSE(bubble->ShowsBubble()) << "the bubble shows through the wall";
    EXPECT_TRUE(bubble->ShowsSubtitle());

    // In the room, two rows in front of the speaker, looking back at it.
    const Vec3 inside{seat.x + 1.6f, 0.05f, seat.z - 2.5f};
    play.Place(inside, glm::degrees(std::atan2(seat.x - inside.x, seat.z - inside.z)));
    play.Wait(1);
    Says(*speaker);
    bubble = BubbleOf(*speaker);
    ASSERT_TRUE(bubble);
    Shot("bubble in the room");
    EXPECT_TRUE(bubble->ShowsBubble());
    EXPECT_FALSE(bubble->ShowsSubtitle());
}

}  // namespace
}  // namespace kiramo
