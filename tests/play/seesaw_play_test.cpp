/*
 * Seats the player on the park's seesaw through the Action button and samples the board and rider
 * while it rocks. The fixture starts a game and finds the board among the scene's seats; the test
 * then follows one ride from rest, through mounting and rocking, to getting off. Heights are
 * compared as extremes over several seconds, so the test does not depend on where in its swing the
 * board is at a given moment.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "content/props/outdoors.h"
#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// The park's seesaw, as a player meets it: sat on by the Action button, it rocks, and carries its rider up and down.
namespace kiramo {
namespace {

class SeesawPlay : public testing::Test {
protected:
    SeesawPlay() {
        play.NewGame();
        play.Wait(0.2f);
        for (const Ref<SitObject>& seat : FindAll<SitObject>())
            if (seat->Object().name == Props::kSeesawBoard) board = seat->Object();
    }

    SceneObject& player() const { return *SystemManager::Instance->m_Character; }
    /// How far the seesaw's +z end is above its other end, in metres.
    float FirstEndRise() const { return -board->transform.Right().y * 2 * Props::kSeesawHalfLength; }

    Playthrough play;
    // Stays empty if no seat bears the board's name, so a test must check it before calling
    // FirstEndRise.
    Ref<SceneObject> board;
};

TEST_F(SeesawPlay, TakenByActionItRocksItsRiderUpAndDownAndLetsHerGetOff) {
    ASSERT_TRUE(board);
    // Measured before she is placed, while nobody has yet sat down.
    EXPECT_LT(FirstEndRise(), -0.5f) << "at rest with its first end down";
    const Spot& end = FindFirst<TownSpots>()->spots.At("Park/Seesaw/End 1");
    play.Place(end.position + Vec3{0, 0.05f, 0}, end.yaw);
    play.Wait(0.4f);
    // Goes through the button instead of starting Sit directly, so finding the seat from where she
    // stands is tested too.
    play.Tap("Action");
    play.Wait(2);
    const Ref<Sit> sit = player().Get<Sit>();
    ASSERT_TRUE(sit->IsActive() && sit->isSat) << "seated on the board";
    EXPECT_EQ(sit->Sitting, 0) << "on the first end, whose rider rocks it";

    // Kept from before the sampling, to show afterwards that the board turned without drifting.
    const Vec3 pivot = board->transform.Position();
    // The starting values lie far outside any real height, so the first sample replaces them all.
    float lowest = 1e9f, highest = -1e9f, riderLow = 1e9f, riderHigh = -1e9f;
    // Sixty samples 0.1 seconds apart watch six seconds of rocking.
    for (int sample = 0; sample < 60; ++sample) {
        play.Wait(0.1f);
        lowest = std::min(lowest, FirstEndRise());
        highest = std::max(highest, FirstEndRise());
        riderLow = std::min(riderLow, player().transform.Position().y);
        riderHigh = std::max(riderHigh, player().transform.Position().y);
    }
    EXPECT_GT(highest, 0.5f) << "her end goes up";
    EXPECT_LT(lowest, -0.5f) << "and comes down again";
    // The rise is the difference between the two ends, so going from -0.5 to 0.5 moves each end by
    // only half of that, 0.5 metres, about the middle. The 0.4 asked of the rider sits a little
    // under it.
    EXPECT_GT(riderHigh - riderLow, 0.4f) << "she rides with it";
    EXPECT_LT(glm::distance(board->transform.Position(), pivot), 1e-3f) << "the board stays on its rod";

    play.Stick({0, -1}, 0.6f);
    play.Wait(1);
    EXPECT_FALSE(sit->IsActive()) << "she gets off";
}

}  // namespace
}  // namespace kiramo
