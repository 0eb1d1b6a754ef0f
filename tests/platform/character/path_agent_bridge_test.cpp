/*
 * Checks which component moves a walking body: the mover, steered along the agent's path, or the
 * agent itself while the body's mesh is out of sight. Each test puts a walker into the
 * schoolhouse, runs a few frames, sets a destination and waits for arrival. The second then
 * switches the bridge off and expects control to be handed back.
 */
#include "platform/character/path_agent_bridge.h"

#include "content/kits/solids.h"
#include "platform/character/character_mover.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "support/schoolhouse.h"

namespace kiramo {
namespace {

class PathAgentBridges : public Schoolhouse {
protected:
    PathAgentBridges() { Bake(); }

    SceneObject& Walker(const Vec3& at) {
        SceneObject& body = SceneObject::Create("walker", at);
        body.Add<CharacterMover>();
        body.Add<PathAgent>().speed = 2;
        body.Add<PathAgentBridge>();
        return body;
    }
    /// Runs until the agent has arrived, and notes the highest point reached.
    float RunToArrival(const PathAgent& agent, float seconds) {
        float highest = -1;
        // Arrival is read from the agent dropping its destination. The limit is in clock time,
        // counted from the call.
        for (const double limit = Clock::Now() + seconds; agent.Destination(); RunFrames()) {
            EXPECT_LT(Clock::Now(), limit);
            // EXPECT_LT records a failure but does not stop the loop, so without this break an
            // agent that got stuck would keep the test running for ever.
            if (Clock::Now() >= limit) break;
            highest = std::max(highest, agent.GetTransform().Position().y);
        }
        return highest;
    }
};

TEST_F(PathAgentBridges, TheAgentSteersTheMoverUpTheStairToTheGallery) {
    // This walker has no model at all, and the bridge then leaves the walking to the mover.
    SceneObject& body = Walker(kYard);
    PathAgent& agent = *body.Get<PathAgent>();
    RunFrames(2);
    ASSERT_TRUE(agent.SetDestination(kGallery));
    RunToArrival(agent, 40);
    EXPECT_THAT(body.transform.Position(), IsNear(kGallery, 0.3f));
    EXPECT_FALSE(agent.movesBody) << "the mover did the walking";
    EXPECT_FALSE(body.Get<PathAgentBridge>()->AgentCarriesBody());
    EXPECT_TRUE(body.Get<CharacterMover>()->IsGrounded());
}

TEST_F(PathAgentBridges, UnseenTheAgentAloneCarriesTheBodyAndSwitchedOffTheBridgeLeavesTheAgentAsItWas) {
    SceneObject& body = Walker(kYard);
    body.AddChild("Mesh").Add<Model>(Solids::Sphere(0.3f).Build());  // no camera sees it
    PathAgent& agent = *body.Get<PathAgent>();
    RunFrames(2);
    ASSERT_TRUE(agent.SetDestination(kInClassroom));
    RunFrames(2);
    const PathAgentBridge& bridge = *body.Get<PathAgentBridge>();
    EXPECT_TRUE(bridge.AgentCarriesBody());
    // With the body kinematic and the mover off, neither physics nor the mover competes with the
    // agent over the position.
    EXPECT_TRUE(body.Get<PhysicsBody>()->IsKinematic());
    EXPECT_FALSE(body.Get<CharacterMover>()->IsEnabled());
    RunToArrival(agent, 30);
    EXPECT_THAT(body.transform.Position(), IsNear(kInClassroom, 0.3f));

    // A body whose mesh is put away is no more seen than one out of view.
    SceneObject& hidden = Walker(kYard);
    SceneObject& mesh = hidden.AddChild("Mesh");
    mesh.Add<Model>(Solids::Sphere(0.3f).Build());
    mesh.SetActive(false);
    RunFrames(2);
    ASSERT_TRUE(hidden.Get<PathAgent>()->SetDestination(kInClassroom));
    RunFrames(2);
    EXPECT_TRUE(hidden.Get<PathAgentBridge>()->AgentCarriesBody());
    EXPECT_FALSE(hidden.Get<CharacterMover>()->IsEnabled());

    // Checked with no frame in between, so disabling must itself undo the takeover: the agent's
    // two flags on again, the body no longer kinematic and the mover enabled.
    body.Get<PathAgentBridge>()->SetEnabled(false);
    EXPECT_TRUE(agent.movesBody && agent.turnsBody);
    EXPECT_FALSE(body.Get<PhysicsBody>()->IsKinematic());
    EXPECT_TRUE(body.Get<CharacterMover>()->IsEnabled());
}

}  // namespace
}  // namespace kiramo
