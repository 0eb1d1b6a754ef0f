/*
 * Builds a board with a seat and a rider for each case, has the rider push once and reads the
 * board's spin from its physics body. The push goes from the rider through the seat it holds to
 * the board, where the name and the place decide whether it counts.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "world/actions/add_toruku.h"

// The seesaw's push: a torque about the board's forward axis, given by the one on its first place.
namespace kiramo {
namespace {

using Seesaw = EngineTest;

TEST_F(Seesaw, OnlyTheRiderOfTheFirstPlaceOfTheBoardNamedSisoitaTurnsIt) {
    struct Case {
        const char* board;
        int place;
        bool turns;
    };
    for (const Case& c : {Case{"sisoita", 0, true}, Case{"sisoita", 1, false}, Case{"bench", 0, false}}) {
        SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.place));
        // Turned by 90 degrees, so that the board's forward axis differs from the world's and a
        // torque about a fixed world axis would be caught.
        SceneObject& board = SceneObject::Create(c.board, {}, FromEuler(0, 90, 0));
        board.Add<Collider>(BoxShape{{0.3f, 0.06f, 3.2f}});
        board.Add<PhysicsBody>().SetUsesGravity(false);
        SitObject& seat = board.Add<SitObject>();
        board.Add<AddToruku>();
        Sit& rider = SceneObject::Create("Rider").Add<Sit>();
        RunFrames(1);
        rider.m_SitObject = seat;
        rider.Sitting = c.place;
        rider.AddTorque(5);
        RunFrames(1);
        const Vec3 spin = board.Get<PhysicsBody>()->AngularVelocity();
        if (c.turns) {
            EXPECT_GT(glm::dot(spin, board.transform.Forward()), 0.01f);
            // Taking away the part of the spin along the forward axis must leave nothing, so a
            // wobble about another axis fails.
            EXPECT_NEAR(glm::length(spin - board.transform.Forward() * glm::dot(spin, board.transform.Forward())), 0,
                        1e-3f)
                << "about its forward axis alone";
        } else {
            EXPECT_NEAR(glm::length(spin), 0, 1e-6f);
        }
        // The next case builds its board on the same spot, so this one is removed and given a
        // frame to go.
        Destroy(board);
        Destroy(rider.Object());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace kiramo
