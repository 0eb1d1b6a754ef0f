/*
 * Runs a physics step over the bodies, joints and collider pairs it holds. Joints become links and
 * nearby pairs become touches, the solver works out new velocities from both, and only then do
 * bodies move. Waking, rest times and shortened moves spread from body to body along links, and
 * the first two along touches as well. Triggers are looked at after the move, and the game is told
 * last, when the step no longer depends on what it changes.
 */
#include "platform/physics/internal/simulation.h"

#include "platform/physics/internal/fast_movers.h"
#include "platform/system/per_run.h"

namespace kiramo::Physics::detail {

namespace {
constexpr float kSecondsBeforeSleep = 1;

BodyState* StateOf(const Ref<PhysicsBody>& body) {
    BodyState* state = body ? BodyState::Of(*body).get() : nullptr;
    return state && !state->IsLost() ? state : nullptr;
}

Vec3 VelocityOf(const Proxy& proxy) {
    return proxy.body ? proxy.body->Body().Velocity() : Vec3{};
}

// An object without a parent has depth 0, its grandchild 2.
int DepthOf(const BodyState* body) {
    int depth = 0;
    for (Ref<SceneObject> above = body->Body().Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// True only if the value went down, which is what lets Spread come to an end. Lowering 3 to 1
// answers true; doing so again answers false.
bool LowerTo(float limit, float& value) {
    return std::exchange(value, std::min(value, limit)) > limit;
}
}  // namespace

Simulation::Simulation() : index_(Service<ColliderIndex>()), solids_(index_), triggers_(index_) {}

std::shared_ptr<BodyState> Simulation::Add(PhysicsBody& body) {
    return bodies_.emplace_back(std::make_shared<BodyState>(body));
}

void Simulation::Step() {
    index_.CatchUp();
    std::erase_if(bodies_, [](const auto& body) { return !body->InPlay(); });
    for (const auto& body : bodies_) body->Prepare();
    LinkBodies();
    FindNewPairs();
    solids_.Update();

    Solve();
    // Reads the impulses that the solver has just left in the touches, so it cannot go before
    // Solve.
    solids_.Report(reports_);
    PutRestingBodiesToSleep();
    MoveBodies();

    // Bodies have moved since the first search, and triggers must see whom they reach now.
    FindNewPairs();
    triggers_.Update(reports_);
    reports_.Deliver();
}

void Simulation::LinkBodies() {
    links_.clear();
    for (const Ref<SwingTwistJoint>& joint : joints_) {
        const Link link{joint.Get(), StateOf(joint->Object().Get<PhysicsBody>()), StateOf(joint->Connected())};
        if (link.own && link.connected && link.own != link.connected) links_.push_back(link);
    }

    std::unordered_map<const BodyState*, std::vector<const BodyState*>> partners;
    for (const Link& link : links_) {
        partners[link.own].push_back(link.connected);
        partners[link.connected].push_back(link.own);
    }
    for (const auto& body : bodies_) {
        const auto found = partners.find(body.get());
        // A body that has no partners now is unchanged only if it had none before.
        if (found == partners.end() ? body->jointedTo.empty() : body->jointedTo == found->second) continue;
        // For a body that has lost its last joint this makes an empty list, which clears the old
        // partners.
        body->jointedTo = partners[body.get()];
        body->WakeUp();
        // Jointed bodies do not collide with each other, so a change of partners bears on which
        // pairs may exist.
        index_.NoteAllBelow(body->Body().Object(), ColliderIndex::Refiltered);
    }
}

void Simulation::FindNewPairs() {
    index_.FindNewPairs([this](Proxy& a, Proxy& b) {
        solids_.Consider(a, b);
        triggers_.Consider(a, b);
    });
}

template <class Pass>
void Simulation::Spread(bool throughTouches, Pass&& pass) {
    std::vector<std::pair<BodyState*, BodyState*>> neighbours;
    const auto add = [&](BodyState* a, BodyState* b) {
        if (a && b && a->IsFree() && b->IsFree()) neighbours.insert(neighbours.end(), {{a, b}, {b, a}});
    };
    for (const Link& link : links_) add(link.own, link.connected);
    if (throughTouches)
        for (const SolidPair* pair : solids_.Touching()) add(pair->mover->body.get(), pair->other->body.get());

    // Sweeps until nothing changes, so `pass` must answer true only when it has changed something.
    // With rest times of 5, 3 and 0.2 along a chain, the first sweep can leave 3, 0.2 and 0.2, the
    // second 0.2 throughout, and the next ends it.
    for (bool changed = true; std::exchange(changed, false);)
        for (const auto& [from, to] : neighbours) changed |= pass(*from, *to);
}

std::vector<BodyState*> Simulation::AwakeBodies() const {
    std::vector<BodyState*> awake;
    for (const auto& body : bodies_)
        if (body->IsAwake()) awake.push_back(body.get());
    return awake;
}

void Simulation::Solve() {
    const auto stir = [](BodyState& a, BodyState& b) {
        if (a.IsStirred()) b.WakeUp();
        if (b.IsStirred()) a.WakeUp();
    };
    for (const Link& link : links_) stir(*link.own, *link.connected);
    for (const SolidPair* pair : solids_.Touching())
        if (pair->mover->body && pair->other->body) stir(*pair->mover->body, *pair->other->body);
    // After this no free body sleeps while linked to or touching a free one that is awake.
    Spread(true, [](const BodyState& from, BodyState& to) {
        if (from.IsAsleep() || !to.IsAsleep()) return false;
        to.WakeUp();
        return true;
    });

    // Taken before Accelerate and the solver change the velocities, so that bounces and reports go
    // by the speed at which the two met.
    for (SolidPair* pair : solids_.Touching())
        pair->relativeVelocity = VelocityOf(*pair->other) - VelocityOf(*pair->mover);
    const std::vector<BodyState*> awake = AwakeBodies();
    for (BodyState* body : awake) body->Accelerate();
    solver_.Solve(awake, solids_.Touching(), links_);
}

/// What lies together sleeps together.
void Simulation::PutRestingBodiesToSleep() {
    const std::vector<BodyState*> awake = AwakeBodies();
    for (BodyState* body : awake) body->WatchForRest();
    // The least rested body decides for its whole group, so one that still moves keeps the others
    // awake.
    Spread(true, [](const BodyState& from, BodyState& to) { return LowerTo(from.restSeconds, to.restSeconds); });
    for (BodyState* body : awake)
        if (body->restSeconds >= kSecondsBeforeSleep) body->FallAsleep();
}

void Simulation::MoveBodies() {
    std::vector<BodyState*> awake = AwakeBodies();
    if (!awake.empty()) HoldBackFastMovers(index_, solids_);
    // Follows joints but not touches: if one of two jointed bodies may go only 0.25 of its step,
    // so may the other, and the joint is not pulled apart.
    Spread(false, [](const BodyState& from, BodyState& to) { return LowerTo(from.stepShare, to.stepShare); });
    // Bodies higher in the scene go first; those of equal depth keep their order.
    std::ranges::stable_sort(awake, {}, DepthOf);
    for (BodyState* body : awake) body->Advance();

    // These go last, and so carry whatever hangs below them.
    std::vector<BodyState*> travelling;
    for (const auto& body : bodies_)
        if (body->IsTravelling()) travelling.push_back(body.get());
    std::ranges::stable_sort(travelling, {}, DepthOf);
    for (BodyState* body : travelling) body->Arrive();
}

void Simulation::BeginStep() {
    for (const auto& body : bodies_) {
        if (!body->InPlay()) continue;
        body->RestoreTruePose();
        body->NoteStepStart();
    }
}

void Simulation::ShowSmoothedPoses(float blend) {
    for (const auto& body : bodies_)
        if (body->InPlay()) body->ShowSmoothedPose(blend);
}

}  // namespace kiramo::Physics::detail
